/*
 * Runs the receive loop: it awaits a message, lets `PassOn` report it to the listener, and goes on
 * until the answer is `End`. Exceptions take the same path through a second overload, so `next`
 * alone steers the loop. Text and oversized messages let it continue, and a receive tried while
 * still connecting is repeated a frame later. After the loop, the client's `OnReceivingEnded` is
 * raised from the main thread.
 */
#include "live/websocket/MessageReceiveThread.h"

#include "live/PostEvent.h"
#include "live/websocket/LogHelper.h"
#include "live/websocket/WebSocketClient.h"
#include "platform/FrameClock.h"
#include "platform/Text.h"

namespace kemu::live {
namespace {

using Listener = MessageReceiveThread::Listener;

enum class Next
{
    Receive,
    // Waiting a frame before the next attempt keeps the loop from spinning while the socket
    // connects.
    ReceiveNextFrame,
    End,
};

Next PassOn(const WebSocketMessage& message, const std::shared_ptr<Listener>& listener)
{
    switch (message.Type) {
    case WebSocketMessageType::Text:
        LogHelper::d("receive msg => "_L1 + message.Text);
        PostEvent(listener, &Listener::OnMessageReceived, message.Text);
        return Next::Receive;
    case WebSocketMessageType::TooBig:
        // Being a direct call inside the loop's `try`, an exception from the listener is treated
        // like a failed receive.
        listener->OnTooBigMessageReceived();
        return Next::Receive;
    case WebSocketMessageType::Binary:
        PostEvent(listener, &Listener::OnNotSupportedMessageTypeReceived);
        break;
    case WebSocketMessageType::Close:
        PostEvent(listener, &Listener::OnSocketWasClosed);
        break;
    }
    return Next::End;
}

Next PassOn(const std::exception_ptr& failure, const WebSocketClient& client,
            const std::shared_ptr<Listener>& listener)
{
    // Stays null for a failure that fits no known case. `OnUnrecognizedError` then carries the
    // exception itself, so an ending failure posts one event either way.
    void (Listener::*recognized)() = nullptr;
    if (ExceptionAs<OperationCanceled>(failure)) {
        recognized = &Listener::OnReceiveMessageCanceled;
    } else if (ExceptionAs<InvalidOperation>(failure)) {
        LogHelper::e(ExceptionAs<WebSocketDisposed>(failure) ? u"WS error WS was disposed."_s
                                                             : u"WS error access to disposed ws."_s);
        if (client.IsOpen())
            recognized = &Listener::OnSocketWasClosed;
    } else if (const auto* error = ExceptionAs<WebSocketError>(failure)) {
        LogHelper::e(error->Describe());
        // `InvalidState` alone does not say why the receive failed, so the client's present state
        // decides: connecting means a retry without an event, aborted and closed have events of
        // their own, and the rest is unrecognized.
        const bool invalidState = error->GetKind() == WebSocketError::Kind::InvalidState;
        if (invalidState && client.IsConnecting()) {
            LogHelper::w(u"Try receive message when connecting, so retry."_s);
            return Next::ReceiveNextFrame;
        }
        if (invalidState && client.IsAborted())
            recognized = &Listener::OnSocketWasAborted;
        else if (invalidState && client.IsClosed())
            recognized = &Listener::OnSocketWasClosed;
    } else {
        LogHelper::e("WS error unexpected. cause -> "_L1 + ExceptionMessage(failure));
    }

    if (recognized)
        PostEvent(listener, recognized);
    else
        PostEvent(listener, &Listener::OnUnrecognizedError, failure);
    return Next::End;
}

} // namespace

MessageReceiveThread::MessageReceiveThread(std::weak_ptr<WebSocketClient> client,
                                           std::weak_ptr<Listener> listener)
    : _client(std::move(client))
    , _listener(std::move(listener))
{}

void MessageReceiveThread::Run()
{
    // Unlike `lock`, this constructor throws `std::bad_weak_ptr` if the object is gone, so the
    // loop does not start without both. As coroutine parameters, the two pointers then live in its
    // frame.
    _thread = Loop(std::shared_ptr(_client), std::shared_ptr(_listener));
}

Task<> MessageReceiveThread::Loop(std::shared_ptr<WebSocketClient> client, std::shared_ptr<Listener> listener)
{
    LogHelper::d(u"Start receive message."_s);
    // From here on the loop uses locals and parameters, and no member of this object.
    const std::stop_token token = _cancellation.get_token();
    for (Next next = Next::Receive; next != Next::End;) {
        try {
            if (next == Next::ReceiveNextFrame)
                co_await NextFrame(token);
            next = PassOn(co_await client->ReceiveMessageAsync(token), listener);
        } catch (...) {
            // `co_await` is not allowed in a handler, so a wait for the next frame is passed on
            // through `next` and happens at the top of the next round.
            next = PassOn(std::current_exception(), *client, listener);
        }
    }
    LogHelper::i(u"WS receive message thread exited."_s);
    // The captured pointer keeps the client alive until the event has been raised, even if the
    // loop's own reference is gone by then.
    PostToMainThread([client] { client->OnReceivingEnded.Raise(); });
}

} // namespace kemu::live

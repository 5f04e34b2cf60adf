/*
 * Sends a request over a web socket again and again and posts to a listener how that began and
 * ended. Run starts Loop, which alternates between a beat and a wait: Beat turns the outcome of
 * one send into the length of the next wait, or into nothing to end the loop. Dispose only
 * requests a stop, which surfaces as OperationCanceled in the send or the wait.
 */
#include "live/kemuserver/HeartBeatThread.h"

#include "live/PostEvent.h"
#include "live/websocket/LogHelper.h"
#include "platform/Cancellation.h"
#include "platform/Text.h"

#include <QScopedValueRollback>
#include <QThread>

namespace kemu::live {

HeartBeatThread::HeartBeatThread(std::weak_ptr<WebSocketClient> client, std::weak_ptr<Listener> listener,
                                 std::shared_ptr<const IHeartBeatRequest> request, Duration heartbeatInterval,
                                 std::unique_ptr<HeartBeatTimer> watchdog)
    : _ws(std::move(client))
    , _listener(std::move(listener))
    , _request(std::move(request))
    , _heartbeatInterval(heartbeatInterval)
    , _heartBeatTimer(std::move(watchdog))
{}

// Client and listener must still exist: a shared_ptr made from an expired weak_ptr throws
// std::bad_weak_ptr. The stop source is never renewed, so a run after Dispose ends at its first
// beat.
void HeartBeatThread::Run()
{
    if (_isRunning)
        LogHelper::w(u"Try run heartbeat thread. but already running."_s);
    else
        Forget(Loop(std::shared_ptr(_ws), std::shared_ptr(_listener)));
}

Task<> HeartBeatThread::SendHeartBeatAsync(std::stop_token token)
{
    // Comes before the look at the socket, so that a stopped heart-beat ends as canceled and not
    // as a skipped beat.
    ThrowIfCancelled(token);
    const std::shared_ptr<WebSocketClient> client = _ws.lock();
    if (!client || !client->IsOpen()) {
        LogHelper::e(u"Try send HeartBeat. but ws is not opened."_s);
        co_return;
    }
    const QString text = QString::fromUtf8(ToJsonText(_request->ToJson()));
    LogHelper::d("[WebSocket] send data "_L1 + text);
    co_await client->SendMessageAsync(text, token);
}

Task<> HeartBeatThread::Loop(std::shared_ptr<WebSocketClient> client, std::shared_ptr<Listener> listener)
{
    const QScopedValueRollback running(_isRunning, true);
    LogHelper::d(u"Start HeartBeat. thread => %1 interval=>%2sec"_s
                     .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()))
                     .arg(std::chrono::duration<double>(_heartbeatInterval).count()));
    PostEvent(listener, &Listener::OnStartHeartBeat);
    if (_heartBeatTimer)
        _heartBeatTimer->Run();

    try {
        // With an interval of 10 s, a beat that succeeds gives 10 s, counted from the end of the
        // send.
        while (const std::optional<Duration> pause = co_await Beat(client))
            co_await Delay(*pause, _cancellation.get_token());
        PostEvent(listener, &Listener::OnSendHeartBeatFailed);
    } catch (const OperationCanceled&) {
        LogHelper::d(u"HeartBeat was canceled."_s);
        PostEvent(listener, &Listener::OnHeartBeatCanceled);
    }

    LogHelper::i(u"HeartBeat thread end."_s);
    // The watchdog serves one run: it leaves the member here, and a later run goes without.
    if (const auto watchdog = std::move(_heartBeatTimer))
        watchdog->Dispose();
}

/// Gives the time until the next beat, or nothing when the heart-beat has failed for good.
Task<std::optional<Duration>> HeartBeatThread::Beat(std::shared_ptr<WebSocketClient> client)
{
    try {
        co_await SendHeartBeatAsync(_cancellation.get_token());
        if (_heartBeatTimer)
            _heartBeatTimer->Restart();
        co_return _heartbeatInterval;
    } catch (const OperationCanceled&) {
        // Without this clause the catch-all below would report a cancellation as a failure.
        throw;
    } catch (const WebSocketError& error) {
        LogHelper::e(error.Describe());
        // Other socket errors keep the usual pace but leave the watchdog unrestarted, so its
        // time-out runs on while they repeat.
        if (error.GetKind() != WebSocketError::Kind::InvalidState)
            co_return _heartbeatInterval;
        if (client->IsConnecting()) {
            LogHelper::w(u"Try receive message when connecting, so retry."_s);
            // The handshake may be done by the next frame, so a whole interval is not lost.
            co_return FrameClock::FrameInterval;
        }
    } catch (...) {
        const std::optional<WebSocketCloseStatus> status = client->CloseStatus();
        LogHelper::e(u"[WebSocket] Send heartbeat failed. cause => %1 state=>%2 %3"_s.arg(
            ExceptionMessage(std::current_exception()), NameOf(client->CurrentState()),
            status ? QString::number(static_cast<int>(*status)) : QString()));
    }
    co_return std::nullopt;
}

} // namespace kemu::live

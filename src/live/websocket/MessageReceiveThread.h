#pragma once

#include "live/websocket/WebSocketTypes.h"
#include "platform/Task.h"

#include <memory>
#include <stop_token>

namespace kemu::live {

class WebSocketClient;

class IMessageReceiverThreadEventListener
{
public:
    virtual ~IMessageReceiverThreadEventListener() = default;

    virtual void OnMessageReceived(const QString& message) = 0;
    virtual void OnReceiveMessageCanceled() = 0;
    /// The one event that is not posted, so that a close can stop the loop before it reads again.
    virtual void OnTooBigMessageReceived() = 0;
    virtual void OnParseMessageFailed() = 0;
    virtual void OnNotSupportedMessageTypeReceived() = 0;
    virtual void OnSocketWasClosed() = 0;
    virtual void OnSocketWasAborted() = 0;
    virtual void OnUnrecognizedError(const std::exception_ptr& failure) = 0;
};

/// One receive loop over one client. It is a task on the main thread, since Qt's socket never blocks, and
/// keeps client and listener alive while it runs. It ends with exactly one event that says why.
class MessageReceiveThread : public std::enable_shared_from_this<MessageReceiveThread>
{
public:
    using Listener = IMessageReceiverThreadEventListener;

    MessageReceiveThread(std::weak_ptr<WebSocketClient> client, std::weak_ptr<Listener> listener);

    void Run();
    void StopThread() { _cancellation.request_stop(); }
    bool IsRunning() const { return _thread && !_thread->IsDone(); }

private:
    Task<> Loop(std::shared_ptr<WebSocketClient> client, std::shared_ptr<Listener> listener);

    std::stop_source _cancellation;
    std::weak_ptr<WebSocketClient> _client;
    std::weak_ptr<Listener> _listener;
    std::optional<Task<>> _thread;
};

} // namespace kemu::live

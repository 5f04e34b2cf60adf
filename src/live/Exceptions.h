#pragma once

#include "platform/Exception.h"

#include <QMetaType>

namespace kemu::live {

/// A failure of the live channel. Unless it is given a message, its message is its class name.
template <typename Self>
class ChannelFailure : public Exception
{
public:
    explicit ChannelFailure(std::exception_ptr cause = {}) : Exception(ClassName(), std::move(cause)) {}
    explicit ChannelFailure(QString message, std::exception_ptr cause = {})
        : Exception(std::move(message), std::move(cause))
    {}

private:
    static QString ClassName()
    {
        return QString::fromLatin1(QMetaType::fromType<Self>().name()).section(u':', -1);
    }
};

/// Every attempt to connect failed, or connecting was cancelled; the cause is the last failure.
struct WSConnectionCanNotEstablished final : ChannelFailure<WSConnectionCanNotEstablished>
{
    using ChannelFailure::ChannelFailure;
};

struct CloseFailed final : ChannelFailure<CloseFailed>
{
    using ChannelFailure::ChannelFailure;
};

struct ReceiveMessageAlreadyStartedOnThisClient final
    : ChannelFailure<ReceiveMessageAlreadyStartedOnThisClient>
{
    using ChannelFailure::ChannelFailure;
};

/// The game server sent a text that is neither a plain answer nor a JSON object.
struct ParseResponseError final : ChannelFailure<ParseResponseError>
{
    using ChannelFailure::ChannelFailure;
};

/// Follows every close of a connection that was receiving.
struct ReceiveMessageCanceled final : ChannelFailure<ReceiveMessageCanceled>
{
    using ChannelFailure::ChannelFailure;
};

/// Follows every stop of a running heart-beat.
struct HeartBeatCanceled final : ChannelFailure<HeartBeatCanceled>
{
    using ChannelFailure::ChannelFailure;
};

struct HeartBeatSendFailed final : ChannelFailure<HeartBeatSendFailed>
{
    using ChannelFailure::ChannelFailure;
};

/// The watchdog saw no beat within its time-out.
struct HeartBeatUnAvailable final : ChannelFailure<HeartBeatUnAvailable>
{
    using ChannelFailure::ChannelFailure;
};

// The channel itself raises none of the failures below.
struct ReceiveMessageWasCanceled final : ChannelFailure<ReceiveMessageWasCanceled>
{
    using ChannelFailure::ChannelFailure;
};

struct TooLongMessage final : ChannelFailure<TooLongMessage>
{
    using ChannelFailure::ChannelFailure;
};

struct BinaryMessageNotSupport final : ChannelFailure<BinaryMessageNotSupport>
{
    using ChannelFailure::ChannelFailure;
};

struct AlreadyClosed final : ChannelFailure<AlreadyClosed>
{
    using ChannelFailure::ChannelFailure;
};

} // namespace kemu::live

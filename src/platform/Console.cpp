#include "platform/Console.h"

#include "platform/Exception.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <cstdio>

namespace kemu {

namespace {

class DefaultLogHandler final : public ILogHandler
{
public:
    void LogMessage(LogType type, const QString& message) override;
    void LogException(const std::exception_ptr& failure) override;
};

struct ConsoleState
{
    std::mutex Lock;
    std::shared_ptr<ILogHandler> Handler = std::make_shared<DefaultLogHandler>();
    Event<const QString&, const QString&, LogType> MessageReceived;
    std::atomic<bool> Echo = true;
    std::atomic<bool> FontWarned = false;
};

void Publish(LogType type, const QString& message, const QString& stackTrace)
{
    auto& state = ProcessWide<ConsoleState>();
    if (state.Echo)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    state.MessageReceived.Raise(message, stackTrace, type);
}

void DefaultLogHandler::LogMessage(LogType type, const QString& message)
{
    Publish(type, message, {});
}

void DefaultLogHandler::LogException(const std::exception_ptr& failure)
{
    QString message = ExceptionName(failure) + ": "_L1 + ExceptionMessage(failure);
    // Causes go by name only: their messages may quote a server's answer, and so what was sent to it.
    for (const auto* error = ExceptionAs<Exception>(failure); error && error->Cause();
         error = ExceptionAs<Exception>(error->Cause())) {
        message += " <- "_L1 + ExceptionName(error->Cause());
    }
    Publish(LogType::Exception, message, ExceptionStackTrace(failure));
}

LogType ToLogType(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return LogType::Warning;
    case QtCriticalMsg:
        return LogType::Error;
    case QtFatalMsg:
        return LogType::Assert;
    default:
        return LogType::Log;
    }
}

/// Qt warns of each face that a text in a script such as Bengali or Khmer tries before the one that shapes
/// it, at each size and weight: thousands of lines in a chat, which would crowd everything else out of an
/// error report. The first of them says all there is to say.
bool IsRepeatedFontWarning(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && QStringView(message).trimmed().startsWith("OpenType support missing"_L1) &&
           ProcessWide<ConsoleState>().FontWarned.exchange(true);
}

/// Routes Qt's messages for as long as the rest of the process-wide state lives.
struct QtMessageRoute
{
    QtMessageRoute() = default;
    Q_DISABLE_COPY_MOVE(QtMessageRoute)
    ~QtMessageRoute() { qInstallMessageHandler(Previous); }

    QtMessageHandler Previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (!IsRepeatedFontWarning(type, message))
                Publish(ToLogType(type), message, {});
        });
};

} // namespace

void Console::Write(LogType type, const QString& message)
{
    Handler()->LogMessage(type, message);
}

void Console::LogException(const std::exception_ptr& failure) noexcept
{
    try {
        Handler()->LogException(failure);
    } catch (...) {
        DefaultLogHandler fallback;
        fallback.LogException(failure);
        fallback.LogException(std::current_exception());
    }
}

std::shared_ptr<ILogHandler> Console::Handler()
{
    auto& state = ProcessWide<ConsoleState>();
    const std::scoped_lock lock(state.Lock);
    return state.Handler;
}

void Console::SetHandler(std::shared_ptr<ILogHandler> handler)
{
    auto& state = ProcessWide<ConsoleState>();
    const std::scoped_lock lock(state.Lock);
    state.Handler.swap(handler);
}

Event<const QString&, const QString&, LogType>& Console::MessageReceived()
{
    return ProcessWide<ConsoleState>().MessageReceived;
}

void Console::SetEcho(bool echo)
{
    ProcessWide<ConsoleState>().Echo = echo;
}

void Console::CaptureQtMessages()
{
    ProcessWide<QtMessageRoute>();
}

} // namespace kemu

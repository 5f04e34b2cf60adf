#pragma once

#include "platform/Event.h"

#include <QString>

#include <exception>
#include <memory>

namespace kemu {

enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

/// Decides what becomes of a line or an unhandled failure. Called from any thread.
class ILogHandler
{
public:
    virtual ~ILogHandler() = default;

    virtual void LogMessage(LogType type, const QString& message) = 0;
    virtual void LogException(const std::exception_ptr& failure) = 0;
};

/// The log console. Everything passes the current handler; the default one writes to standard
/// error and raises `MessageReceived`. Safe to use from any thread.
namespace Console {

void Write(LogType type, const QString& message);
void LogException(const std::exception_ptr& failure) noexcept;

std::shared_ptr<ILogHandler> Handler();
void SetHandler(std::shared_ptr<ILogHandler> handler);

/// Message, stack trace and type of what reached the console, on the thread that wrote it.
Event<const QString&, const QString&, LogType>& MessageReceived();

/// Whether the default handler also writes to standard error, as it does at first.
void SetEcho(bool echo);

/// Brings Qt's own messages, QML warnings among them, to the console.
void CaptureQtMessages();

} // namespace Console

/// Runs the action and hands what it throws to the log handler. For slots, invokables and other
/// calls that come straight from Qt's event loop, which no exception may cross.
template <typename Action>
void ReportingFailures(Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Console::LogException(std::current_exception());
    }
}

} // namespace kemu

/*
 * Turns each call into one finished line and writes it to the log console. Debug and info lines
 * both go out as LogType::Log, so only their prefix tells them apart there. The two loggers at the
 * end differ just in the builder they hand to the base class.
 */
#include "foundation/logging/ConsoleLogger.h"

#include "platform/Console.h"

namespace kemu {

ConsoleLogger::ConsoleLogger(std::unique_ptr<ILogStringBuilder> builder) : _builder(std::move(builder)) {}

void ConsoleLogger::d(const QString& message, const QString& label, std::optional<QColor> color)
{
    Console::Write(LogType::Log, Line(LogLevel::Debug, message, label, color));
}

void ConsoleLogger::i(const QString& message, const QString& label, std::optional<QColor> color)
{
    Console::Write(LogType::Log, Line(LogLevel::Info, message, label, color));
}

void ConsoleLogger::w(const QString& message, const QString& label, std::optional<QColor> color)
{
    Console::Write(LogType::Warning, Line(LogLevel::Warn, message, label, color));
}

void ConsoleLogger::e(const QString& message, const QString& label, std::optional<QColor> color)
{
    Console::Write(LogType::Error, Line(LogLevel::Error, message, label, color));
}

QString ConsoleLogger::Line(LogLevel level, const QString& message, const QString& label,
                            std::optional<QColor> color)
{
    // One builder and its buffer serve every thread, so the lock spans all appends and Build;
    // without it two lines would mix. It is released on return, before the caller writes to the
    // console.
    const std::scoped_lock lock(_lock);
    _builder->AppendLogLevel(level).AppendLabel(label);
    return (color ? _builder->AppendColoredMessage(*color, message) : _builder->AppendMessage(message))
        .Build();
}

NativeLogger::NativeLogger() : ConsoleLogger(std::make_unique<NativeLogStringBuilder>()) {}

BroltLogger::BroltLogger() : ConsoleLogger(std::make_unique<BroltLogStringBuilder>()) {}

} // namespace kemu

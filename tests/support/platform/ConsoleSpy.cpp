/*
 * Records console messages with their type, from construction on and in order of arrival, and
 * hands out copies of them, whole, by type or joined into one text.
 */
#include "support/platform/ConsoleSpy.h"

namespace kemu::test {

ConsoleSpy::ConsoleSpy()
    : _subscription(
          Console::MessageReceived().Subscribe([this](const QString& message, const QString&, LogType type) {
              // Shares its lock with the readers, so a message logged on another thread cannot
              // grow the list while they walk it.
              const std::scoped_lock lock(_lock);
              _messages.emplace_back(type, message);
          }))
{}

QStringList ConsoleSpy::Messages() const
{
    const std::scoped_lock lock(_lock);
    QStringList messages;
    for (const auto& [type, message] : _messages)
        messages << message;
    return messages;
}

QStringList ConsoleSpy::Messages(LogType type) const
{
    const std::scoped_lock lock(_lock);
    QStringList messages;
    for (const auto& [messageType, message] : _messages) {
        if (messageType == type)
            messages << message;
    }
    return messages;
}

QString ConsoleSpy::Text() const
{
    QString text;
    for (const QString& message : Messages())
        text += message + u'\n';
    return text;
}

} // namespace kemu::test

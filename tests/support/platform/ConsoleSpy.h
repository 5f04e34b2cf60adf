#pragma once

#include "platform/Console.h"

#include <QStringList>

#include <mutex>
#include <vector>

namespace kemu::test {

/// Records what reaches the console, from any thread, while it lives.
class ConsoleSpy
{
public:
    ConsoleSpy();

    QStringList Messages() const;
    QStringList Messages(LogType type) const;
    /// All messages, each ended by a line break.
    QString Text() const;

private:
    mutable std::mutex _lock;
    std::vector<std::pair<LogType, QString>> _messages;
    Subscription _subscription;
};

} // namespace kemu::test

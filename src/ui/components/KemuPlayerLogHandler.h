#pragma once

#include "platform/Console.h"

namespace kemu::ui {

/// Turns the failures that no screen catches into what the player should see: a message, a forced sign-out
/// or the offer of an error report. Cancellations and failures of the live channel are only warned of.
class KemuPlayerLogHandler final : public ILogHandler
{
public:
    /// Puts one in front of the console's handler, unless one is there already.
    static void Install();

    explicit KemuPlayerLogHandler(std::shared_ptr<ILogHandler> handler);

    void LogMessage(LogType type, const QString& message) override;
    void LogException(const std::exception_ptr& failure) override;

private:
    std::shared_ptr<ILogHandler> _handler;
};

} // namespace kemu::ui

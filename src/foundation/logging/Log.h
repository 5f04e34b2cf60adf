#pragma once

#include "foundation/logging/ILogger.h"

#include <memory>

/// The one way to write a diagnostic line, from any thread. Lines end up in error reports that leave the
/// device, so none may carry a password, a verification code, a token or a purchase receipt.
namespace kemu::Log {

/// Debug lines are not written.
inline void d(const QString& /*message*/, const QString& /*label*/ = {}, std::optional<QColor> /*color*/ = {})
{}
void i(const QString& message, const QString& label = {}, std::optional<QColor> color = {});
void w(const QString& message, const QString& label = {}, std::optional<QColor> color = {});
void e(const QString& message, const QString& label = {}, std::optional<QColor> color = {});

/// The current logger; made by `CreateLogger` when there is none.
std::shared_ptr<ILogger> Logger();
std::shared_ptr<ILogger> CreateLogger();
void SetLogger(std::shared_ptr<ILogger> logger);

} // namespace kemu::Log

#pragma once

#include <QColor>
#include <QString>

namespace kemu::live::Constraints {

inline constexpr QStringView LOG_LABEL = u"BroltWebSocket";
inline constexpr QColor LOG_COLOR(128, 128, 128);

} // namespace kemu::live::Constraints

/// `Log`, with the channel's label and colour.
namespace kemu::live::LogHelper {

void d(const QString& message);
void i(const QString& message);
void w(const QString& message);
void e(const QString& message);

} // namespace kemu::live::LogHelper

/*
 * Forwards each message to the `Log` function of the same level with the channel's label and
 * colour. The label is stored as a view, so each call makes a `QString` of it.
 */
#include "live/websocket/LogHelper.h"

#include "foundation/logging/Log.h"

namespace kemu::live::LogHelper {

void d(const QString& message)
{
    Log::d(message, Constraints::LOG_LABEL.toString(), Constraints::LOG_COLOR);
}

void i(const QString& message)
{
    Log::i(message, Constraints::LOG_LABEL.toString(), Constraints::LOG_COLOR);
}

void w(const QString& message)
{
    Log::w(message, Constraints::LOG_LABEL.toString(), Constraints::LOG_COLOR);
}

void e(const QString& message)
{
    Log::e(message, Constraints::LOG_LABEL.toString(), Constraints::LOG_COLOR);
}

} // namespace kemu::live::LogHelper

#include "storage/media/Downloads.h"

#include "platform/Text.h"

namespace kemu::storage {

namespace {

constexpr qint64 MinimumBytes = 10;

} // namespace

std::optional<QString> Downloads::FindFault(QLatin1StringView subject, int status, qint64 size)
{
    if (status < 200 || status >= 300) {
        return u"Download %1 failed. cause => \n msg:HTTP %2 \n BroltWebRequestResult:UnexpectedStatus\n httpCode:%2"_s
            .arg(subject, QString::number(status));
    }
    if (size < MinimumBytes)
        return u"Download %1 failed. too small."_s.arg(subject);
    return std::nullopt;
}

} // namespace kemu::storage

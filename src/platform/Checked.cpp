/*
 * Builds and throws the errors for the `Require` and `At` templates.
 */
#include "platform/Checked.h"

#include "platform/Text.h"

namespace kemu::detail {

void ThrowMissingValue(std::source_location where)
{
    // Keeps only what follows the last slash, so "src/platform/Device.cpp" is reported as
    // "Device.cpp".
    const QString file = QString::fromUtf8(where.file_name()).section(u'/', -1);
    throw MissingValue(u"A required value is absent (%1:%2)."_s.arg(file).arg(where.line()));
}

void ThrowOutOfRange(qint64 index, qint64 size)
{
    throw ArgumentOutOfRange(u"Index %1 is outside a list of %2."_s.arg(index).arg(size));
}

} // namespace kemu::detail

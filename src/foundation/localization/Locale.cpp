#include "foundation/localization/Locale.h"

#include "platform/Text.h"

namespace kemu {

QLocale Locale::Culture() const
{
    return QLocale(Code);
}

QStringList Locale::FontFamilies() const
{
    return {u"Inter"_s, u"Noto Sans CJK "_s + CjkVariant};
}

} // namespace kemu

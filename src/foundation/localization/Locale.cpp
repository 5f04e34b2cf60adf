#include "foundation/localization/Locale.h"

#include "platform/Text.h"

namespace kemu {

QLocale Locale::Culture() const
{
    return QLocale(Code);
}

QStringList Locale::FontFamilies() const
{
    // A character draws in the first of these that has it, and only then in what the system offers. The
    // colour emoji come right after the Latin face, which the app brings without pictographs, and ahead of
    // every face that draws some of them in one colour. The faces of the scripts that players write their
    // names in follow, so that each draws as a sans serif beside the Latin face, whatever the system has:
    // their UI forms where there are any, which keep to the height of a line of the others.
    return {u"Inter KemuPlayer"_s,
            u"Noto Color Emoji KemuPlayer"_s,
            u"Noto Sans CJK "_s + CjkVariant,
            u"Noto Sans Arabic UI"_s,
            u"Noto Sans Hebrew"_s,
            u"Noto Sans Devanagari UI"_s,
            u"Noto Sans Bengali UI"_s,
            u"Noto Sans Tamil UI"_s,
            u"Noto Sans Thai UI"_s,
            u"Noto Sans Lao UI"_s,
            u"Noto Sans Khmer UI"_s,
            u"Noto Sans Myanmar UI"_s,
            u"Noto Sans Sinhala UI"_s,
            u"Noto Sans Armenian"_s,
            u"Noto Sans Georgian"_s,
            u"Noto Sans Ethiopic"_s};
}

} // namespace kemu

/*
 * Builds the name-to-value map of the palette by walking the enums' meta-objects, so a new
 * enumerator appears in it under its own name.
 */
#include "ui/kit/theme/Palette.h"

#include <QMetaEnum>

namespace kemu::ui::Palette {
namespace {

template <typename Enum, typename Value>
void AddAll(QVariantMap& entries, Value (*valueOf)(Enum))
{
    const auto names = QMetaEnum::fromType<Enum>();
    for (int i = 0; i < names.keyCount(); ++i) {
        // `value` returns an int, so 0xFFF4F6FA arrives negative; the cast to the unsigned-based
        // `Entry` restores its bits.
        entries.insert(QString::fromLatin1(names.key(i)),
                       QVariant::fromValue(valueOf(static_cast<Enum>(names.value(i)))));
    }
}

} // namespace

ColorRamp Gradient(GradientEntry entry)
{
    switch (entry) {
    case GradientEntry::RankColor_KM:
        return {QColor(0xFFB02E), QColor(0xFFF0A0)};
    case GradientEntry::RankColor_M:
        return {QColor(0xC9D2E3), QColor(0xFFFFFF)};
    case GradientEntry::RankColor_S:
        return {QColor(0xB48CFF), QColor(0xF078D0)};
    }
    // Reaching this is undefined behaviour, so a new gradient needs its own case.
    Q_UNREACHABLE();
}

QVariantMap Entries()
{
    QVariantMap entries;
    AddAll(entries, &Color);
    AddAll(entries, &Gradient);
    return entries;
}

} // namespace kemu::ui::Palette

/*
 * Chooses colours for ranks and player statuses. Ranks from S upwards take a gradient from the
 * palette, while lower ones turn a single palette colour into a ramp with equal ends. RankColor
 * reads its answer off that ramp, so a rank's flat colour and gradient cannot drift apart.
 */
#include "ui/components/display/Colors.h"

#include "foundation/logging/Log.h"
#include "platform/Text.h"

namespace kemu::ui {

ColorRamp ColorExtensions::ToGradient(const QColor& color)
{
    // Any transparency of the input is dropped: an alpha of 0.3 becomes 1 at both ends.
    const QColor opaque = WithAlpha(color, 1);
    return {.Start = opaque, .End = opaque};
}

QColor ColorExtensions::WithAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

ColorRamp RankExtensions::RankGradient(domain::Rank rank)
{
    using enum domain::Rank;
    using ColorExtensions::ToGradient;

    switch (rank) {
    case KemuMaster:
        return Palette::Gradient(Palette::GradientEntry::RankColor_KM);
    case Master:
        return Palette::Gradient(Palette::GradientEntry::RankColor_M);
    case SS:
    case S:
        return Palette::Gradient(Palette::GradientEntry::RankColor_S);
    case AA:
    case A:
        return ToGradient(Palette::Color(Palette::Entry::RankColor_A));
    case BB:
    case B:
        return ToGradient(Palette::Color(Palette::Entry::RankColor_B));
    case CC:
    case C:
        return ToGradient(Palette::Color(Palette::Entry::RankColor_C));
    }
    // Reached only by a value that matches no case, since each case returns.
    Log::w(u"Rank color not found in palette. %1"_s.arg(NameOf(rank)));
    return ToGradient(QColor::fromRgbF(0.5F, 0.5F, 0.5F));
}

QColor RankExtensions::RankColor(domain::Rank rank)
{
    return RankGradient(rank).Start;
}

QColor PlayerStatusExtensions::Color(domain::PlayerStatus status)
{
    switch (status) {
    case domain::PlayerStatus::Online:
        return {0xFF, 0x00, 0x32};
    case domain::PlayerStatus::Local:
        return {0x00, 0xFF, 0x50};
    case domain::PlayerStatus::Inactive:
        break;
    }
    // Stands after the switch so that a value outside the enumerators gets the same grey as
    // Inactive.
    return {0x5A, 0x5A, 0x5A};
}

} // namespace kemu::ui

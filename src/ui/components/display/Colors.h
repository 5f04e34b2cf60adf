#pragma once

#include "domain/player/Player.h"
#include "domain/rank/Rank.h"
#include "ui/kit/theme/Palette.h"

namespace kemu::ui {

namespace ColorExtensions {

/// Flat and opaque.
ColorRamp ToGradient(const QColor& color);
QColor WithAlpha(QColor color, float alpha);

inline QColor Clone(const QColor& color)
{
    return color;
}

} // namespace ColorExtensions

/// An unknown rank is grey, with a warning.
namespace RankExtensions {

ColorRamp RankGradient(domain::Rank rank);
/// Where the rank's gradient starts.
QColor RankColor(domain::Rank rank);

} // namespace RankExtensions

namespace PlayerStatusExtensions {

QColor Color(domain::PlayerStatus status);

} // namespace PlayerStatusExtensions

} // namespace kemu::ui

#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace kemu::ui {

/// A gradient of two colours.
struct ColorRamp
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor start MEMBER Start CONSTANT)
    Q_PROPERTY(QColor end MEMBER End CONSTANT)

public:
    QColor Start;
    QColor End;

    bool operator==(const ColorRamp&) const = default;
};

/// The app's named colours and gradients. QML reads them as `Theme.palette.<name>`.
namespace Palette {
Q_NAMESPACE

/// The value of an entry is its colour, as 0xAARRGGBB.
enum class Entry : QRgb
{
    BaseColor_White = 0xFFF4F6FA,
    BaseColor_White_half = 0x80F4F6FA,
    BaseColor_Red = 0xFFE11D3F,
    BaseColor_Red02 = 0xFFFF5A6E,
    RedDisabledColor = 0xFF5A1F2B,
    BlackDisabledColor = 0xFF5C6477,
    BaseColor_Black = 0xFF0D0F14,
    BaseColor_lightBlue = 0xFF6CC4FF,
    ButtonBaseColor = 0xFF232733,
    ModalButtonColor = 0xFF353B4D,
    BaseColor_Gray = 0xFF181B23,
    BaseGray2 = 0xFF232733,
    BaseColor_Gray02 = 0xFF2E3342,
    ToggleBaseColor = 0xFF2E3342,
    DarkGray = 0xFF12151C,
    BlurBaseColor02 = 0xB3000000,
    TextColorGray = 0xFF9AA3B5,
    RankColor_C = 0xFF3DDC97,
    RankColor_B = 0xFF3FA9FF,
    RankColor_A = 0xFFFF9F43,
    IconBaseColor = 0xFFF4F6FA,
    ZeroOneColor = 0xFFFF5A6E,
    CRColor = 0xFF3FA9FF,
    MedleyColor = 0xFFB48CFF,
    DropDownColor = 0xFF232733,
    SearchInputBg = 0xFF232733,
    ModalBGColor = 0xFF232733,
    CountUpColor = 0xFF3DDC97,
    CRCountUp = 0xFF38D6E0,
    BorderColor = 0xFF2E3342,
    RotationColor = 0xFFFF9F43,
    DeltaShootColor = 0xFFF078D0,
    HalfItColor = 0xFFA4E04A,
    Target20Color = 0xFFFFD84D,
    TargetBullColor = 0xFFFF7A59,
    HeaderHighlightColor = 0xFF181B23,
    IconBaseDisableColor = 0xFF5C6477,
    ComparisonLoseColor = 0xFF5C6477,
    CalenderOverAllColor = 0xFF3DDC97,
    StarWinColor = 0xFFFFD84D,
    BaseColor_lightGray = 0xFFC9D2E3,
    /// The texts of the rows of the main target in the CountUp and 01 hit-rate lists.
    CountUpHighlightColor = 0xFFEAE22B,
    /// The texts of the rows on the main target in the miss lists of Target 20 and Target Bull.
    Target20HighlightColor = 0xFF813927,
    TargetBullHighlightColor = 0xFFFFF754,
    /// The help tips of the 01 analysis: the finish's, and every other measure's.
    TipBgPurpleColor = 0xFF4C385F,
    TipFramePurpleColor = 0xFF9E8BA9,
    TipBgNavyBlueColor = 0xFF263042,
    TipFrameNavyBlueColor = 0xFF616264,
    /// The two alternating shades of the dartboard's uncoloured segments.
    BoardDarkSegmentColor = 0xFF1B1E26,
    BoardLightSegmentColor = 0xFF2B303C,
};
Q_ENUM_NS(Entry)

enum class GradientEntry
{
    RankColor_KM,
    RankColor_M,
    RankColor_S,
};
Q_ENUM_NS(GradientEntry)

[[nodiscard]] constexpr QColor Color(Entry entry)
{
    const auto argb = static_cast<QRgb>(entry);
    return {qRed(argb), qGreen(argb), qBlue(argb), qAlpha(argb)};
}

[[nodiscard]] ColorRamp Gradient(GradientEntry entry);

/// Every colour and gradient under its name.
[[nodiscard]] QVariantMap Entries();

} // namespace Palette
} // namespace kemu::ui

/*
 * Computes all shades once, in the constructor, by lowering or raising the HSV value while hue and
 * saturation stay fixed.
 */
#include "ui/components/display/FadeColors.h"

#include "platform/Checked.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <cmath>

namespace kemu::ui {

FadeColors::FadeColors(const QColor& baseColor, int fadeCount, int valueDiffBetweenMinAndMax)
{
    constexpr int Brightest = 255;
    if (valueDiffBetweenMinAndMax < 0 || valueDiffBetweenMinAndMax > Brightest) {
        throw ArgumentError(u"valueDiffBetweenMinAndMax must in range from 0 to 255."_s);
    }
    // Leaves the list empty and keeps zero out of the division below.
    if (fadeCount <= 0) {
        return;
    }

    const QColor base = baseColor.toHsv();
    const int first = static_cast<int>(std::nearbyint(base.valueF() * Brightest));
    // Integer division: from 255 towards 50 in 4 shades the step is 51, giving 255, 204, 153 and
    // 102. A base darker than the target gets a negative step: from 30 it gives 30, 35, 40 and 45.
    const int step = (first - valueDiffBetweenMinAndMax) / fadeCount;
    for (int index = 0; index < fadeCount; ++index) {
        const float value = static_cast<float>(first - index * step) / Brightest;
        _fadeColors.push_back(QColor::fromHsvF(base.hsvHueF(), base.hsvSaturationF(), value).toRgb());
    }
}

QColor FadeColors::GetColor(int index) const
{
    return index < Count() ? At(_fadeColors, index) : QColor(Qt::transparent);
}

} // namespace kemu::ui

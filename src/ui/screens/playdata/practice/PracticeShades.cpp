/*
 * Turns rates and ranks into shade numbers and shade counts, and picks text colours that stand out
 * from a background. The functions keep no state. Below three shades the counts fall back to the
 * caller's number, and the text colours rest on a contrast ratio computed from the relative
 * luminance of two colours.
 */
#include "ui/screens/playdata/practice/PracticeShades.h"

#include "platform/Numbers.h"
#include "ui/kit/theme/Theme.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace kemu::ui::PracticeShades {

namespace {

constexpr int FewestShades = 3;
constexpr int NoDataChannel = 34;
constexpr int OpaqueEnough = 127;
/// Of the contrast ratio between two colours.
constexpr double Flare = 0.05;
/// What text of any size needs to be read.
constexpr double ReadableContrast = 4.5;

/// The relative luminance of an sRGB colour.
double Luminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double Contrast(const QColor& first, const QColor& second)
{
    const double a = Luminance(first) + Flare;
    const double b = Luminance(second) + Flare;
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is at least 1; white on black gives 1.05 / 0.05 = 21. Flare also keeps the divisor above
    // zero.
    return std::max(a, b) / std::min(a, b);
}

} // namespace

QColor NoData()
{
    return QColor::fromRgb(NoDataChannel, NoDataChannel, NoDataChannel);
}

QColor Transparent()
{
    return {0, 0, 0, 0};
}

QColor InkOn(const QColor& background)
{
    // A clear background shows the dark page beneath it.
    if (background.alpha() <= OpaqueEnough) {
        return Theme::TextPrimary;
    }
    return Contrast(background, Theme::TextOnLight) > Contrast(background, Theme::TextOnAction)
               ? Theme::TextOnLight
               : Theme::TextOnAction;
}

QColor ChipUnder(const QColor& highlight, const QColor& background)
{
    // A clear background shows the dark page beneath it.
    const QColor beneath = background.alpha() <= OpaqueEnough ? Theme::Page : background;
    if (Contrast(highlight, beneath) >= ReadableContrast) {
        return Transparent();
    }
    // Takes whichever of the two bands contrasts more with the highlight; a tie goes to the page
    // colour.
    return Contrast(highlight, Theme::Page) >= Contrast(highlight, Theme::TextPrimary) ? Theme::Page
                                                                                       : Theme::TextPrimary;
}

domain::SegmentRates ByRate(domain::SegmentRates rates)
{
    std::ranges::stable_sort(rates, std::greater(), &domain::SegmentRate::Rate);
    return rates;
}

double RoundedRate(double rate)
{
    return RoundHalfAway(rate, 1);
}

int NonZeroShadeCount(const domain::SegmentRates& rates, int rows)
{
    const auto nonZero = std::ranges::count_if(rates, [](const auto& entry) { return entry.Rate != 0; });
    // With 22 rows, 30 non-zero rates give 22 and 5 give 5, but 2 give 22 again.
    const int count = static_cast<int>(std::min<std::ptrdiff_t>(nonZero, rows));
    return count < FewestShades ? rows : count;
}

int LargestRankShadeCount(const std::vector<int>& ranks, int fallback)
{
    const int largest = ranks.empty() ? 0 : std::ranges::max(ranks);
    return largest < FewestShades ? fallback : largest;
}

int DistinctRateShadeCount(const domain::SegmentRates& listed, int rows)
{
    std::set<double> rates;
    for (const auto& entry : listed) {
        // Compared unrounded, so 12.34 and 12.31 count as two even though both round to 12.3.
        rates.insert(entry.Rate);
    }
    const int count = static_cast<int>(rates.size());
    return count < FewestShades ? rows : count;
}

std::vector<int> RoundedRateShades(const domain::SegmentRates& listed)
{
    std::vector<int> shades;
    shades.reserve(listed.size());
    double previous = 0;
    for (const auto& entry : listed) {
        const double rounded = RoundedRate(entry.Rate);
        // The first row gets 0 whatever its rate, and this test also keeps back() off an empty
        // vector. Rates of 12.34, 12.31 and 9.0 round to 12.3, 12.3 and 9.0, which gives 0, 0, 1.
        if (shades.empty()) {
            shades.push_back(0);
        } else {
            shades.push_back(rounded == previous ? shades.back() : shades.back() + 1);
        }
        previous = rounded;
    }
    return shades;
}

} // namespace kemu::ui::PracticeShades

/*
 * Rounds floating-point numbers and turns them into decimal text. The fixed forms share one
 * routine that prints the significant digits in exponent form, then cuts and rounds that text by
 * hand, so binary error beyond those digits has no effect. The shortest forms rely on
 * std::to_chars and borrow the fixed routine only for NaN and the infinities.
 */
#include "platform/Numbers.h"

#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace kemu {

namespace {

void Increment(QString& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != u'9') {
            *digit = QChar(digit->unicode() + 1);
            return;
        }
        *digit = u'0';
    }
    // Reached when every digit was a nine, or there was none: "999" becomes "1000" and "" becomes
    // "1".
    digits.prepend(u'1');
}

QString Format(double value, int significantDigits, int decimals)
{
    if (std::isnan(value))
        return u"NaN"_s;
    if (std::isinf(value))
        return value < 0 ? u"-Infinity"_s : u"Infinity"_s;

    const QString scientific = QString::number(std::abs(value), 'e', significantDigits - 1);
    const QString mantissa = scientific.section(u'e', 0, 0).remove(u'.');
    // How many mantissa digits survive. 2.675 to 2 places has exponent 0, so 3 are kept: "267",
    // and the next digit, 5, raises it to "268".
    const int kept = scientific.section(u'e', 1).toInt() + 1 + decimals;

    QString digits = mantissa.leftJustified(std::max(kept, 0), u'0', true);
    // With kept at 0 the first digit still decides: 0.006 to 2 places turns "" into "1", padded
    // below to "001" and so "0.01".
    if (kept >= 0 && kept < mantissa.size() && mantissa[kept] >= u'5')
        Increment(digits);

    // Text of zeros alone gets no sign: -0.001 to 2 places is "0.00".
    const bool negative = value < 0 && digits.count(u'0') != digits.size();
    digits = digits.rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    return negative ? u'-' + digits : digits;
}

template <typename Number>
QString Shortest(Number value)
{
    if (!std::isfinite(value))
        return Format(static_cast<double>(value), 1, 0);
    std::array<char, 400> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr;
    QString shortest = QString::fromLatin1(text.data(), end - text.data());
    return shortest == u"-0"_s ? u"0"_s : shortest;
}

} // namespace

double RoundHalfAway(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // When scaling overflows, the value comes back unrounded instead of as infinity.
    return std::isfinite(scaled) ? std::round(scaled) / scale : value;
}

QString FormatFixed(double value, int decimals)
{
    return Format(value, 15, decimals);
}

QString FormatFixed(float value, int decimals)
{
    return Format(static_cast<double>(value), 7, decimals);
}

QString FormatTrimmed(double value, int maxDecimals)
{
    QString text = FormatFixed(value, maxDecimals);
    // Without the test for a point, "100" would lose its zeros.
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

QString FormatShortest(double value)
{
    return Shortest(value);
}

QString FormatShortest(float value)
{
    return Shortest(value);
}

} // namespace kemu

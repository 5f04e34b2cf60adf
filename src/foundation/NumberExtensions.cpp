/*
 * Turns numbers into display text. The percentage overloads share one template, so `float`,
 * `double` and an absent value follow the same rules, while month names come from the selected
 * locale.
 */
#include "foundation/NumberExtensions.h"

#include "foundation/localization/LocalizationSettings.h"
#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kemu {
namespace {

template <typename T>
QString Percentage(T value)
{
    if (value == 100)
        return u"100%"_s;
    // The test rounds first, as the output does: 0.04 gives "0%" instead of "0.0%", and -0.04
    // shows no minus sign.
    if (RoundHalfAway(value, 1) == 0)
        return u"0%"_s;
    return FormatFixed(value, 1) + u'%';
}

} // namespace

QString FloatExtensions::ToPercentageFormat(double value)
{
    return Percentage(value);
}

QString FloatExtensions::ToPercentageFormat(float value)
{
    return Percentage(value);
}

QString FloatExtensions::ToPercentageFormat(std::optional<double> value)
{
    return Percentage(value.value_or(0));
}

QString IntExtensions::ToLocalizedMonthName(int month)
{
    if (month < 1 || month > 12)
        throw ArgumentOutOfRange(u"There is no month %1."_s.arg(month));
    return LocalizationSettings::SelectedLocale().Culture().standaloneMonthName(month);
}

QString IntExtensions::ToTimeString(int value)
{
    // The precision pads with zeros to two digits, so 7 gives "07:00".
    return QString::asprintf("%.2d:00", value);
}

} // namespace kemu

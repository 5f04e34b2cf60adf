/*
 * Checks how numbers become display text: percentages, clock hours and month names. Month names
 * depend on the locale selected in the shared localization settings.
 */
#include "foundation/NumberExtensions.h"

#include "foundation/localization/LocalizationSettings.h"
#include "platform/Exception.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

TEST(NumberExtensions, PercentagesHaveOneDecimalExceptAtTheEnds)
{
    // Only an exact 100 drops its decimal; 99.96 and 100.0001 merely round to it and keep ".0". At
    // the low end whatever rounds to zero is a plain "0%", without a minus sign. 12.25 is exact in
    // binary and thus a true midpoint, which goes up to 12.3.
    const std::pair<double, QString> cases[] = {
        {100, u"100%"_s}, {99.96, u"100.0%"_s}, {100.0001, u"100.0%"_s}, {0.04, u"0%"_s},
        {-0.04, u"0%"_s}, {0.05, u"0.1%"_s},    {12.34, u"12.3%"_s},     {12.25, u"12.3%"_s},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatExtensions::ToPercentageFormat(value), text);
        EXPECT_EQ(FloatExtensions::ToPercentageFormat(static_cast<float>(value)), text);
    }
    EXPECT_EQ(FloatExtensions::ToPercentageFormat(std::nullopt), u"0%"_s);
}

TEST(NumberExtensions, HoursHaveAtLeastTwoDigits)
{
    EXPECT_EQ(IntExtensions::ToTimeString(0), u"00:00"_s);
    EXPECT_EQ(IntExtensions::ToTimeString(7), u"07:00"_s);
    // Hours are not wrapped at 24, so durations work too.
    EXPECT_EQ(IntExtensions::ToTimeString(100), u"100:00"_s);
}

TEST(NumberExtensions, MonthsAreNamedInTheSelectedLanguage)
{
    for (const auto& [language, august] : {std::pair{u"fr"_s, u"août"_s}, {u"ja"_s, u"8月"_s}}) {
        // The locale has to be selected before the name is asked for, as the call takes only the
        // month.
        LocalizationSettings::SelectLocale(LocalizationSettings::StartupLocaleFor(language));
        EXPECT_EQ(IntExtensions::ToLocalizedMonthName(8), august);
    }
    EXPECT_THROW(IntExtensions::ToLocalizedMonthName(0), ArgumentOutOfRange);
    EXPECT_THROW(IntExtensions::ToLocalizedMonthName(13), ArgumentOutOfRange);
}

} // namespace
} // namespace kemu::test

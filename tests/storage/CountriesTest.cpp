/*
 * Checks the loading of the country list with its flag images, first on the repository's own data
 * and then on rows made by hand. Text goes through ParseCSV, which drops rows of the wrong width,
 * and then through WithFlags, which drops rows that have no flag.
 */
#include "storage/CSVCountriesRepository.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

using storage::CSVCountriesRepository;

TEST(Countries, EveryCountryIsThereWithItsOwnFlag)
{
    const auto all = Await(CSVCountriesRepository().LoadAllCountriesAsync());
    EXPECT_EQ(all.size(), 249U);
    EXPECT_EQ(ConsoleText(), QString());

    const auto supported = Await(CSVCountriesRepository().LoadAllSupportedCountriesAsync());
    ASSERT_EQ(supported.size(), 8U);
    EXPECT_EQ(std::ranges::find_if(supported, &domain::Country::IsKo)->ShortenedTo2Name, u"KR"_s);
    const QImage japan = std::ranges::find_if(supported, &domain::Country::IsJp)->FlagImage();
    EXPECT_EQ(japan.pixelColor(1, 1), Qt::white);
    EXPECT_EQ(japan.pixelColor(japan.rect().center()).green(), 0);
}

TEST(Countries, UnusableRowsAreLeftOutWithAWarning)
{
    const ConsoleSpy console;
    // Its five fields rule out the second row in ParseCSV. The third one parses, but its
    // lower-case fr does not match the key FR, so WithFlags drops it.
    const auto rows =
        CSVCountriesRepository::ParseCSV(u" 1392 ,Japan,JPN,JP\r\n1,a,b,c,d\n1250,France,FRA,fr"_s);
    const QImage flag(1, 1, QImage::Format_RGB32);
    const auto countries = CSVCountriesRepository::WithFlags(rows, {{u"JP"_s, flag}, {u"FR"_s, flag}});

    ASSERT_EQ(countries.size(), 1U);
    EXPECT_TRUE(countries[0].IsJp());
    EXPECT_EQ(console.Messages(),
              (QStringList{u"[Warning] Country data was invalid format. so skip. 1,a,b,c,d"_s,
                           u"[Warning] Flag image not found. fr"_s}));
    // A code that is no number throws instead of being skipped.
    EXPECT_THROW(CSVCountriesRepository::ParseCSV(u"code,name,three,two"_s), FormatError);
}

} // namespace
} // namespace kemu::test

/*
 * Looks up a displayed text and gets back the table and key that hold it, once with a match and
 * once without.
 */
#include "foundation/localization/StringTableHelper.h"

#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

using StringTableHelper::FindTableNameAndKeyFromValue;

TEST(StringTableHelper, FindsTheFirstEntryWithTheTextInTheGivenCulture)
{
    EXPECT_EQ(Await(FindTableNameAndKeyFromValue(u"Sign in"_s)),
              (LocalizedString{Table::Label, u"SignIn"_s}));
    // Without a culture argument the lookup uses en-US, as the message in the failing test shows,
    // so the German text needs de-DE named.
    EXPECT_EQ(Await(FindTableNameAndKeyFromValue(u"Anmelden"_s, u"de-DE"_s)),
              (LocalizedString{Table::Label, u"SignIn"_s}));
    // The Message table has this text too.
    EXPECT_EQ(Await(FindTableNameAndKeyFromValue(u"You can't follow a player you've blocked."_s)),
              (LocalizedString{Table::Error, u"UnabletoFollowtoBlockingPlayer"_s}));
}

TEST(StringTableHelper, FailsWithoutAnExactMatch)
{
    // The same text is found for en-US above, so a miss in pt-BR does not fall back to another
    // culture.
    EXPECT_THROW(Await(FindTableNameAndKeyFromValue(u"Sign in"_s, u"pt-BR"_s)), ValueNotFoundInTable);
    try {
        Await(FindTableNameAndKeyFromValue(u"sign in"_s));
        FAIL() << "Case must count";
    } catch (const ValueNotFoundInTable& error) {
        EXPECT_EQ(error.Message(), u"sign in not found in all tables with culture = en-US."_s);
    }
}

} // namespace
} // namespace kemu::test

#include "foundation/localization/LocalizedString.h"

#include "foundation/localization/LocalizeKey.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

TEST(LocalizedString, AKeyIsLookedUpInItsOwnTableOnly)
{
    EXPECT_EQ(LocalizedString::Get(Table::Label, LocalizeKey::Label::MessageDelete), u"Delete message"_s);
    EXPECT_EQ(LocalizedString::Get(Table::Message, LocalizeKey::Message::MessageDelete),
              u"Delete this chat and its\u00A0messages?"_s);
    EXPECT_EQ(LocalizedString::Get(Table::Error, LocalizeKey::Label::MessageDelete),
              u"No translation found for 'MessageDelete' in Error"_s);
    EXPECT_EQ(LocalizedString::Get(u"Nowhere"_s, u"OK"_s), u"No translation found for 'OK' in Nowhere"_s);
}

TEST(LocalizedString, AConstantKeepsThePointOfItsKey)
{
    EXPECT_EQ(QString(LocalizeKey::Message::explanation_3mark), u"explanation.3mark"_s);
    EXPECT_EQ(QString(LocalizeKey::Message::_30StatsResult), u"_30StatsResult"_s);
}

TEST(LocalizedString, FormatsTextsAndNumbers)
{
    EXPECT_EQ(LocalizedString::Format(Table::Label, LocalizeKey::Label::ExperienceYears, 12), u"12 years"_s);
    EXPECT_EQ(LocalizedString::Format(Table::Label, LocalizeKey::Label::NextRankBoarder, u"KM"_s),
              u"Target for rank\u00A0KM"_s);
}

TEST(LocalizedString, FillsEveryPlaceholderButNeverOneInsideAnArgument)
{
    EXPECT_EQ(LocalizedString::FillPlaceholders(u"{1} {0}{0} {2} {x} {"_s, {u"{1}"_s, u"%1\\1"_s}),
              u"%1\\1 {1}{1} {2} {x} {"_s);
}

} // namespace
} // namespace kemu::test

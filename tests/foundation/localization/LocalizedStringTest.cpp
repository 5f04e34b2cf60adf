/*
 * Follows a localized text from its table and key through the filling of numbered placeholders to
 * the choice of a plural form. Lookups read the tables of the selected locale, and the tests
 * before the plural one expect English there. The plural test changes that shared selection for
 * each case and leaves French selected.
 */
#include "foundation/localization/LocalizedString.h"

#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/PluralForm.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

TEST(LocalizedString, AKeyIsLookedUpInItsOwnTableOnly)
{
    EXPECT_EQ(LocalizedString::Get(Table::Label, LocalizeKey::Label::MessageDelete), u"Delete message"_s);
    // The same key has another text in Label, so a lookup in the wrong table would show. The
    // no-break space keeps the short last word from standing alone on a line.
    EXPECT_EQ(LocalizedString::Get(Table::Message, LocalizeKey::Message::MessageDelete),
              u"Delete this chat and its\u00A0messages?"_s);
    // A failed lookup does not throw: it returns a text naming the key and the table, and an
    // unknown table is reported in the same way.
    EXPECT_EQ(LocalizedString::Get(Table::Error, LocalizeKey::Label::MessageDelete),
              u"No translation found for 'MessageDelete' in Error"_s);
    EXPECT_EQ(LocalizedString::Get(u"Nowhere"_s, u"OK"_s), u"No translation found for 'OK' in Nowhere"_s);
}

TEST(LocalizedString, AConstantKeepsThePointOfItsKey)
{
    // A C++ name cannot contain a point, so the constant has an underscore where its key has the
    // point. The underscore that starts _30StatsResult belongs to the key itself, so a key cannot
    // be worked out from its constant's name.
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
    // The first argument looks like a placeholder and must survive, which a separate replacement
    // for each argument could break. The second holds "%1" and "\1", which QString::arg or a
    // regular expression replacement would interpret. {2} has no argument and {x} no number, so
    // both stay.
    EXPECT_EQ(LocalizedString::FillPlaceholders(u"{1} {0}{0} {2} {x} {"_s, {u"{1}"_s, u"%1\\1"_s}),
              u"%1\\1 {1}{1} {2} {x} {"_s);
}

TEST(LocalizedString, AWordAgreesWithItsCountAsEachLanguageCounts)
{
    struct Case
    {
        const char* locale;
        qint64 count;
        PluralForm form;
    };
    using enum PluralForm;
    // The sign is ignored, so -1 counts as one in English. French takes 0 as singular, while
    // Italian does not, and Japanese, Korean and Chinese use Other even for 1.
    for (const auto& [locale, count, form] : {
             Case{"en-US", 1, One},
             Case{"en-US", 0, Other},
             Case{"en-US", 2, Other},
             Case{"en-US", -1, One},
             Case{"de-DE", 1, One},
             Case{"de-DE", 21, Other},
             Case{"es-ES", 1, One},
             Case{"it-IT", 0, Other},
             Case{"fr-FR", 0, One},
             Case{"fr-FR", 1, One},
             Case{"fr-FR", 2, Other},
             Case{"ja-JP", 1, Other},
             Case{"ko-KR", 1, Other},
             Case{"zh-Hans", 1, Other},
             Case{"zh-Hant", 1, Other},
         }) {
        const auto selected = LocalizationSettings::AvailableLocales().GetLocale(QString::fromLatin1(locale));
        ASSERT_TRUE(selected) << locale;
        EXPECT_EQ(PluralFormOf(selected->Culture(), count), form) << locale << " " << count;
        // ChoosePlural is given no locale and goes by the selected one, so the selection has to
        // come first.
        LocalizationSettings::SelectLocale(*selected);
        EXPECT_EQ(LocalizedString::ChoosePlural(u"{0} one"_s, u"{0} other"_s, count),
                  u"%1 %2"_s.arg(count).arg(form == One ? u"one"_s : u"other"_s));
    }

    LocalizationSettings::SelectLocale(*LocalizationSettings::AvailableLocales().GetLocale(u"fr-FR"_s));
    // A count of 0 picks the first, singular key in French, and the count then fills its
    // placeholder.
    EXPECT_EQ(LocalizedString::Plural(Table::Label, LocalizeKey::Label::ExperienceYear,
                                      LocalizeKey::Label::ExperienceYears, 0),
              u"0 an"_s);
}

} // namespace
} // namespace kemu::test

/*
 * Covers which languages are offered, which of them a device culture starts in, and what a change
 * of selection does. The selection is state shared through SelectLocale, SelectedLocale and
 * SelectedTables. The first test ends with German selected, while the last one expects to begin
 * with the English texts, so it must not inherit that selection.
 */
#include "foundation/localization/LocalizationSettings.h"

#include "foundation/localization/LocalesSerector_zh.h"
#include "foundation/localization/StringTables.h"
#include "foundation/localization/WordJoiner.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

using namespace LocalizationSettings;

TEST(LocalizationSettings, OffersNineLanguagesEachWithItsOwnCompleteTables)
{
    const std::vector<std::pair<QString, QString>> signInByTag = {
        {u"ja-JP"_s, u"ログイン"_s}, {u"en-US"_s, u"Sign in"_s},        {u"fr-FR"_s, u"Se connecter"_s},
        {u"it-IT"_s, u"Accedi"_s},   {u"ko-KR"_s, u"로그인"_s},         {u"zh-Hans"_s, u"登录"_s},
        {u"zh-Hant"_s, u"登入"_s},   {u"es-ES"_s, u"Iniciar sesión"_s}, {u"de-DE"_s, u"Anmelden"_s},
    };
    // Together with the lookup of each tag below, the equal count means that a newly offered
    // language fails here until it is listed with its text.
    ASSERT_EQ(AvailableLocales().Locales.size(), signInByTag.size());

    for (const auto& [tag, signIn] : signInByTag) {
        SCOPED_TRACE(tag);
        SelectLocale(AvailableLocales().FindByName(tag).value());
        EXPECT_EQ(SelectedLocale().Code, tag);
        // Japanese and Chinese texts carry word joiners, which only steer line breaking.
        EXPECT_EQ(SelectedTables().ByName[u"Label"_s][u"SignIn"_s].remove(QChar(0x2060)), signIn);
        // QLocale::name() joins language and territory with an underscore, as in "zh_CN", so only
        // the two language letters can be compared with the tag.
        EXPECT_TRUE(SelectedLocale().Culture().name().startsWith(tag.left(2)));
    }
}

TEST(LocalizationSettings, TheRotationTabsOfDoublesAndTriplesAreWordedAlike)
{
    // What the two texts share at their start and end is the wording; between, each names its ring in a word.
    for (const Locale& locale : AvailableLocales().Locales) {
        StringTables tables = StringTables::Load(locale);
        const QString doubles = WithoutJoins(tables.ByName[u"Label"_s][u"OnlyDouble"_s]);
        const QString triples = WithoutJoins(tables.ByName[u"Label"_s][u"ui_OnlyTriple"_s]);
        // Neither scan may run past the shorter text, and both together may not either, or a
        // character could count for the start and the end at once. For "ab" and "aab" the start
        // takes one character and the end one, which uses up "ab" and leaves "a" of the other.
        const qsizetype shorter = std::min(doubles.size(), triples.size());
        qsizetype start = 0;
        while (start < shorter && doubles[start] == triples[start]) {
            ++start;
        }
        qsizetype end = 0;
        while (start + end < shorter &&
               doubles[doubles.size() - 1 - end] == triples[triples.size() - 1 - end]) {
            ++end;
        }
        for (const QString& text : {doubles, triples}) {
            // A space in what remains means that the texts differ in more than one word. "Only
            // doubles" and "Only triples" would leave "doub" and "trip", which pass.
            EXPECT_FALSE(text.mid(start, text.size() - start - end).contains(u' '))
                << locale.Code.toStdString() << ": " << doubles.toStdString() << " / "
                << triples.toStdString();
        }
    }
}

TEST(LocalizationSettings, StartsInTheLanguageOfTheDevice)
{
    // An unlisted region falls back to its language, as de-AT does, and an unlisted language or an
    // empty name to English. For Chinese a script in the name outweighs the region: zh-Hans-HK is
    // simplified although zh-HK alone is traditional.
    const std::vector<std::pair<QString, QString>> codeByCulture = {
        {u"ja-JP"_s, u"ja-JP"_s},
        {u"de-AT"_s, u"de-DE"_s},
        {u"fr"_s, u"fr-FR"_s},
        {u"pt-BR"_s, u"en-US"_s},
        {u""_s, u"en-US"_s},
        {u"zh"_s, u"zh-Hans"_s},
        {u"zh-CN"_s, u"zh-Hans"_s},
        {u"zh-Hans-CN"_s, u"zh-Hans"_s},
        {u"zh-Hans-HK"_s, u"zh-Hans"_s},
        {u"zh-Hant-CN"_s, u"zh-Hant"_s},
        {u"zh-TW"_s, u"zh-Hant"_s},
        {u"zh-HK"_s, u"zh-Hant"_s},
    };
    for (const auto& [culture, code] : codeByCulture) {
        EXPECT_EQ(StartupLocaleFor(culture).Code, code) << culture;
    }
}

TEST(LocalizationSettings, TheChineseSelectorPassesWhenItHasNothingToOffer)
{
    EXPECT_FALSE(LocalesSerector_zh::GetStartupLocale(AvailableLocales(), u"ja-JP"_s));
    // Even a Chinese culture gets no result when the provider holds no locales.
    EXPECT_FALSE(LocalesSerector_zh::GetStartupLocale(LocalesProvider{}, u"zh-CN"_s));
    EXPECT_FALSE(AvailableLocales().GetLocale({}));
}

TEST(LocalizationSettings, AnnouncesOnlyARealChangeAndWithTheNewTextsInPlace)
{
    const Locale german = AvailableLocales().GetLocale(u"de-DE"_s).value();
    QStringList seen;
    // The tables are read inside the callback, so an announcement made before they were replaced
    // would record the old word.
    const auto readText = [&] { seen << SelectedTables().ByName[u"Label"_s][u"Next"_s]; };
    const Subscription subscription = SelectedLocaleChanged().Subscribe(readText);
    // Records the text before any change, which becomes the first entry of seen.
    readText();

    SelectLocale(german);
    // Selecting the current locale again must stay silent, or seen would end with a second
    // "Weiter".
    SelectLocale(german);

    EXPECT_EQ(seen, (QStringList{u"Next"_s, u"Weiter"_s}));
}

} // namespace
} // namespace kemu::test

/*
 * Gathers the spellings under which the app's languages appear: short codes, names found in a
 * selected locale, native display names and full locale names. `LocalizeLocale` ties one native
 * name, one short code and one full name together as a value, and reuses the constants of the
 * smaller structs instead of spelling them again. Its static factories all pass through one
 * constructor, whose flag says whether the text is a display name or a locale text. Unknown text
 * ends as English rather than as an error, so a caller that must detect a bad name has to check it
 * beforehand.
 */
#pragma once

#include "platform/Text.h"

#include <QString>

#include <vector>

namespace kemu::domain {

/// A language code.
struct LocalizeLanguage
{
    static constexpr auto Japanese = "ja"_L1;
    static constexpr auto English = "en"_L1;
    static constexpr auto French = "fr"_L1;
    static constexpr auto Italian = "it"_L1;
    static constexpr auto Korean = "ko"_L1;
    static constexpr auto Chinese_Simplified = "zh-Hans"_L1;
    static constexpr auto Chinese_Traditional = "zh-Hant"_L1;
    static constexpr auto Spanish = "es"_L1;
    static constexpr auto German = "de"_L1;
    // "zh" is also the beginning of "zh-Hans" and "zh-Hant". Code that tests whether a text
    // contains a code must try the two longer ones first, or both scripts end up as plain Chinese.
    static constexpr auto Chinese = "zh"_L1;

    // Nothing ties this to the constants above: the struct is an aggregate that takes any text,
    // and is a null string when default-constructed.
    QString Value;
};

/// A text that the name of the selected locale contains when it is that language.
struct LocalizeLocaleName
{
    static constexpr auto Japanese = "Japanese"_L1;
    static constexpr auto English = "English"_L1;
    static constexpr auto French = "French"_L1;
    static constexpr auto Italian = "Italian"_L1;
    static constexpr auto Korean = "Korean"_L1;
    // The two Chinese entries are script codes, unlike the English words around them, so a search
    // for "Chinese" finds neither.
    static constexpr auto Chinese_Simplified = "zh-Hans"_L1;
    static constexpr auto Chinese_Traditional = "zh-Hant"_L1;
    static constexpr auto Spanish = "Spanish"_L1;
    static constexpr auto German = "German"_L1;

    QString Value;
};

/// A language's name in that language.
struct LanguageName
{
    // UTF-16 literals, because Latin-1, used for the other constants, cannot hold Japanese, Korean
    // or Chinese characters. The views point at literals and so stay valid for the whole run.
    static constexpr QStringView Japanese = u"日本語";
    static constexpr QStringView English = u"English";
    static constexpr QStringView French = u"français";
    static constexpr QStringView Italian = u"italiano";
    static constexpr QStringView Korean = u"한국어";
    static constexpr QStringView Chinese_Simplified = u"簡体中文";
    static constexpr QStringView Chinese_Traditional = u"繁体中文";
    static constexpr QStringView Spanish = u"español";
    static constexpr QStringView German = u"Deutsch";

    QString Value;
};

/// The country of a session.
struct LocalizeCountry
{
    static constexpr auto Japan = "JAPAN"_L1;
    static constexpr auto UnitedStates = "United States"_L1;
    static constexpr auto France = "France"_L1;
    static constexpr auto Spain = "Spain"_L1;
    static constexpr auto Italy = "Italy"_L1;
    static constexpr auto Korean = "South Korea"_L1;
    static constexpr auto China = "China"_L1;
    static constexpr auto Germany = "Germany"_L1;

    QString ShortenedTo2Name;

    // The comparison is that of `QString`, exact and case-sensitive: "JAPAN" and "Japan" are two
    // different countries. Text from elsewhere has to use the spelling of the constants above to
    // be equal to them.
    bool operator==(const LocalizeCountry&) const = default;
};

/// One of the app's nine languages.
struct LocalizeLocale
{
    static constexpr auto JapaneseName = LanguageName::Japanese;
    static constexpr auto EnglishName = LanguageName::English;
    static constexpr auto FrenchName = LanguageName::French;
    static constexpr auto ItalianName = LanguageName::Italian;
    static constexpr auto KoreanName = LanguageName::Korean;
    static constexpr auto Chinese_SimplifiedName = LanguageName::Chinese_Simplified;
    static constexpr auto Chinese_TraditionalName = LanguageName::Chinese_Traditional;
    static constexpr auto SpanishName = LanguageName::Spanish;
    static constexpr auto GermanName = LanguageName::German;

    // Despite the name, a value can be longer than two characters: the Chinese ones are "zh-Hans"
    // and "zh-Hant", since "zh" alone would not tell the scripts apart. Do not cut or size these
    // to two.
    static constexpr auto Japanese_ShortenedTo2Name = LocalizeLanguage::Japanese;
    static constexpr auto English_ShortenedTo2Name = LocalizeLanguage::English;
    static constexpr auto French_ShortenedTo2Name = LocalizeLanguage::French;
    static constexpr auto Italian_ShortenedTo2Name = LocalizeLanguage::Italian;
    static constexpr auto Korean_ShortenedTo2Name = LocalizeLanguage::Korean;
    static constexpr auto Chinese_Simplified_ShortenedTo2Name = LocalizeLanguage::Chinese_Simplified;
    static constexpr auto Chinese_Traditional_ShortenedTo2Name = LocalizeLanguage::Chinese_Traditional;
    static constexpr auto Spanish_ShortenedTo2Name = LocalizeLanguage::Spanish;
    static constexpr auto German_ShortenedTo2Name = LocalizeLanguage::German;

    static constexpr auto Japanese_LocaleName = "ja-JP"_L1;
    static constexpr auto English_LocaleName = "en-US"_L1;
    static constexpr auto French_LocaleName = "fr-FR"_L1;
    static constexpr auto Italian_LocaleName = "it-IT"_L1;
    static constexpr auto Korean_LocaleName = "ko-KR"_L1;
    // Chinese is told apart by script, not by region, so its full names are the same texts as its
    // short codes, whereas Japanese has "ja-JP" beside "ja".
    static constexpr auto Chinese_Simplified_LocaleName = "zh-Hans"_L1;
    static constexpr auto Chinese_Traditional_LocaleName = "zh-Hant"_L1;
    static constexpr auto Spanish_LocaleName = "es-ES"_L1;
    static constexpr auto German_LocaleName = "de-DE"_L1;
    static constexpr auto Chinese_LocaleName = "zh"_L1;

    /// From an exact display name, or from a text that contains a locale name such as "ja-JP".
    /// Anything else gives English, a bare "ja" included.
    LocalizeLocale(const QString& text, bool isLanguageName);

    static LocalizeLocale FromLanguageName(const QString& name) { return {name, true}; }
    static LocalizeLocale FromLocaleText(const QString& text) { return {text, false}; }
    static std::vector<LocalizeLocale> All();

    // The named locales go through the same matching as outside text, so each must pass its full
    // locale name. Passing the short code "ja" here would yield English.
    static LocalizeLocale JapaneseLocale() { return FromLocaleText(Japanese_LocaleName); }
    static LocalizeLocale EnglishLocale() { return FromLocaleText(English_LocaleName); }
    static LocalizeLocale FrenchLocale() { return FromLocaleText(French_LocaleName); }
    static LocalizeLocale ItalianLocale() { return FromLocaleText(Italian_LocaleName); }
    static LocalizeLocale KoreanLocale() { return FromLocaleText(Korean_LocaleName); }
    static LocalizeLocale Chinese_SimplifiedLocale() { return FromLocaleText(Chinese_Simplified_LocaleName); }
    static LocalizeLocale Chinese_TraditionalLocale()
    {
        return FromLocaleText(Chinese_Traditional_LocaleName);
    }
    static LocalizeLocale SpanishLocale() { return FromLocaleText(Spanish_LocaleName); }
    static LocalizeLocale GermanLocale() { return FromLocaleText(German_LocaleName); }

    /// "日本語"
    QString Name;
    /// "ja"
    QString LocaleShortenedTo2Name;
    /// "ja-JP"
    QString LocaleName;

    // Compares all three strings, so a locale whose fields were edited one at a time is unequal to
    // the one that a factory returns.
    bool operator==(const LocalizeLocale&) const = default;
};

} // namespace kemu::domain

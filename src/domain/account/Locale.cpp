/*
 * Finds the language that belongs to a language name or a locale text in one fixed table. Text
 * that matches no entry yields English, so a constructed LocalizeLocale always names a language of
 * the table.
 */
#include "domain/account/Locale.h"

#include <algorithm>
#include <array>

namespace kemu::domain {

namespace {

struct Language
{
    QStringView Name;
    QLatin1StringView Code;
    QLatin1StringView LocaleName;
};

using L = LocalizeLocale;

// Has a name of its own because it is both a table entry and the fallback.
constexpr Language English{L::EnglishName, L::English_ShortenedTo2Name, L::English_LocaleName};

// The order matters twice: All() lists the languages in it, and the first match wins when a text
// contains several locale names.
constexpr std::array Languages{
    Language{L::JapaneseName, L::Japanese_ShortenedTo2Name, L::Japanese_LocaleName},
    English,
    Language{L::FrenchName, L::French_ShortenedTo2Name, L::French_LocaleName},
    Language{L::ItalianName, L::Italian_ShortenedTo2Name, L::Italian_LocaleName},
    Language{L::KoreanName, L::Korean_ShortenedTo2Name, L::Korean_LocaleName},
    Language{L::Chinese_SimplifiedName, L::Chinese_Simplified_ShortenedTo2Name,
             L::Chinese_Simplified_LocaleName},
    Language{L::Chinese_TraditionalName, L::Chinese_Traditional_ShortenedTo2Name,
             L::Chinese_Traditional_LocaleName},
    Language{L::SpanishName, L::Spanish_ShortenedTo2Name, L::Spanish_LocaleName},
    Language{L::GermanName, L::German_ShortenedTo2Name, L::German_LocaleName},
};

} // namespace

LocalizeLocale::LocalizeLocale(const QString& text, bool isLanguageName)
{
    const auto match = std::ranges::find_if(Languages, [&](const Language& language) {
        // A language name has to match exactly, whereas a locale text may have more around the
        // locale name.
        return isLanguageName ? text == language.Name : text.contains(language.LocaleName);
    });
    const Language& language = match == Languages.end() ? English : *match;
    Name = language.Name.toString();
    LocaleShortenedTo2Name = language.Code;
    LocaleName = language.LocaleName;
}

std::vector<LocalizeLocale> LocalizeLocale::All()
{
    std::vector<LocalizeLocale> locales;
    locales.reserve(Languages.size());
    // Adding a row to the table is enough for a language to appear here.
    for (const Language& language : Languages)
        locales.push_back(FromLocaleText(language.LocaleName));
    return locales;
}

} // namespace kemu::domain

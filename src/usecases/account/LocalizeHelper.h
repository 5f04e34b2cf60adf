/*
 * Answers whether a given language is selected by testing the start of the selected locale's code,
 * read afresh on each call so that a change of language takes effect at once.
 */
#pragma once

#include "foundation/localization/LocalizationSettings.h"
#include "platform/Text.h"

/// Tests on the selected language.
namespace kemu::usecases::LocalizeHelper {

inline bool IsSelected(QLatin1StringView languageCode)
{
    // A prefix test ignores the region: "zh-CN" and "zh-TW" both count as "zh". It is
    // case-sensitive, so the codes must be in lower case.
    return LocalizationSettings::SelectedLocale().Code.startsWith(languageCode);
}

// clang-format off
inline bool IsSelectedJapan()   { return IsSelected("ja"_L1); }
inline bool IsSelectedChinese() { return IsSelected("zh"_L1); }
/// German, despite the name.
inline bool IsSelectedDutch()   { return IsSelected("de"_L1); }
inline bool IsSelectedSpanish() { return IsSelected("es"_L1); }
inline bool IsSelectedEnglish() { return IsSelected("en"_L1); }
inline bool IsSelectedFrench()  { return IsSelected("fr"_L1); }
inline bool IsSelectedItaly()   { return IsSelected("it"_L1); }
inline bool IsSelectedKorean()  { return IsSelected("ko"_L1); }
// clang-format on

} // namespace kemu::usecases::LocalizeHelper

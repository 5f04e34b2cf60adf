/*
 * Holds the list of locales and one process-wide selection, made of a locale, its tables and a
 * change event. The locale starts from the device's culture, and the tables are loaded when first
 * asked for. Selecting another locale drops the tables and then raises the event.
 */
#include "foundation/localization/LocalizationSettings.h"

#include "foundation/localization/LocalesSerector_zh.h"
#include "platform/Checked.h"
#include "platform/Device.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

namespace kemu {
namespace {

struct Selection
{
    Locale Selected = LocalizationSettings::StartupLocaleFor(Device::Facts().UiCulture);
    std::optional<StringTables> Tables;
    Event<> Changed;
};

} // namespace

const LocalesProvider& LocalizationSettings::AvailableLocales()
{
    // The order matters to lookups by language, which take the first match. The third column is
    // not unique, so it cannot identify a locale.
    static const LocalesProvider Provider{{
        {u"en-US"_s, u"English (United States) (en-US)"_s, u"JP"_s, {}},
        {u"ja-JP"_s, u"Japanese (Japan) (ja-JP)"_s, u"JP"_s, {}},
        {u"fr-FR"_s, u"French (France) (fr-FR)"_s, u"JP"_s, {}},
        {u"it-IT"_s, u"Italian (Italy) (it-IT)"_s, u"JP"_s, {}},
        {u"ko-KR"_s, u"Korean (South Korea) (ko-KR)"_s, u"KR"_s, {}},
        {u"zh-Hans"_s, u"Chinese (Simplified) (zh-Hans)"_s, u"SC"_s, u"zh-SC"_s},
        {u"zh-Hant"_s, u"Chinese (Traditional) (zh-Hant)"_s, u"TC"_s, u"zh-TC"_s},
        {u"es-ES"_s, u"Spanish (Spain) (es-ES)"_s, u"JP"_s, {}},
        {u"de-DE"_s, u"German (Germany) (de-DE)"_s, u"JP"_s, {}},
    }};
    return Provider;
}

Locale LocalizationSettings::StartupLocaleFor(const QString& cultureName)
{
    const LocalesProvider& locales = AvailableLocales();
    // Chinese is settled first because a lookup by language alone would give "zh-Hans" for "zh-TW"
    // too, as it comes earlier in the list.
    if (const auto chinese = LocalesSerector_zh::GetStartupLocale(locales, cultureName)) {
        return *chinese;
    }
    if (const auto sameLanguage = locales.FindByLanguage(cultureName)) {
        return *sameLanguage;
    }
    // Reached by a culture such as "pt-BR", whose language is not in the list. The default code
    // must therefore stay in it.
    return Require(locales.GetLocale(DefaultLocaleCode));
}

const Locale& LocalizationSettings::SelectedLocale()
{
    return ProcessWide<Selection>().Selected;
}

void LocalizationSettings::SelectLocale(const Locale& locale)
{
    auto& selection = ProcessWide<Selection>();
    // Selecting the same locale again keeps the loaded tables, so references to them stay valid.
    if (selection.Selected == locale) {
        return;
    }
    selection.Selected = locale;
    // Dropped before the event is raised, so that a subscriber asking for the tables gets those of
    // the new locale.
    selection.Tables.reset();
    selection.Changed.Raise();
}

Event<>& LocalizationSettings::SelectedLocaleChanged()
{
    return ProcessWide<Selection>().Changed;
}

const StringTables& LocalizationSettings::SelectedTables()
{
    auto& selection = ProcessWide<Selection>();
    if (!selection.Tables) {
        selection.Tables = StringTables::Load(selection.Selected);
    }
    return *selection.Tables;
}

} // namespace kemu

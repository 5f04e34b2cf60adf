/*
 * Offers a fixed list of languages and switches the app's locale to the chosen one. OnOpen wires
 * the scroll controller to Select and gives it IsInUse to find the language to mark.
 */
#include "ui/screens/global/PanelLanguageSelectList.h"

#include "foundation/localization/LocalizationSettings.h"

namespace kemu::ui {

void PanelLanguageSelectList::OnOpen(const PanelParam& param)
{
    using L = domain::LocalizeLocale;

    if (const auto* own = param.As<Param>()) {
        _scrollController->OnSelect = Callback(this, &PanelLanguageSelectList::Select);
        _onSelectLanguageCallback = own->OnParamSelectLanguageCallback;
        // The false stands where the country list passes hasAll: Select requires a language, so a
        // row without one must not be offered.
        _scrollController->Bind({L::JapaneseLocale(), L::EnglishLocale(), L::FrenchLocale(),
                                 L::ItalianLocale(), L::KoreanLocale(), L::Chinese_SimplifiedLocale(),
                                 L::Chinese_TraditionalLocale(), L::GermanLocale(), L::SpanishLocale()},
                                false, &PanelLanguageSelectList::IsInUse);
    }
}

bool PanelLanguageSelectList::IsInUse(const domain::LocalizeLocale& language)
{
    // The same look-up as a choice makes, so that the language marked is the one that choosing it selects.
    return LocalizationSettings::AvailableLocales().GetLocale(language.LocaleName) ==
           LocalizationSettings::SelectedLocale();
}

void PanelLanguageSelectList::Select(const std::optional<domain::LocalizeLocale>& choice)
{
    const domain::LocalizeLocale& language = Require(choice);
    const auto locale = LocalizationSettings::AvailableLocales().GetLocale(language.LocaleName);
    // Selected before the callback, so that the opener is told after the switch. If no available
    // locale matches, Require throws, the opener hears nothing and the panel stays open.
    LocalizationSettings::SelectLocale(Require(locale));
    Notify(_onSelectLanguageCallback, language);
    Close();
}

} // namespace kemu::ui

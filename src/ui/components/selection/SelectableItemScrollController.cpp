#include "ui/components/selection/SelectableItemScrollController.h"

#include "foundation/localization/LabelKeys.h"
#include "foundation/localization/LocalizedString.h"

namespace kemu::ui {

QString SelectableItemData::AllCountriesText()
{
    return LocalizedString::Get(Table::Label, LocalizeKey::Label::AllCountries);
}

QString SelectableItemData::AllRanksText()
{
    return LocalizedString::Get(Table::Label, LocalizeKey::Label::AllRanks);
}

SelectableItemData SelectableItemData::Of(const std::optional<domain::Country>& country)
{
    return {.Label = country ? country->Name : AllCountriesText(), .Country = country};
}

SelectableItemData SelectableItemData::Of(const std::optional<domain::LocalizeLocale>& locale)
{
    return {.Label = locale ? locale->Name : QString()};
}

SelectableItemData SelectableItemData::Of(std::optional<domain::Rank> rank)
{
    return {.Label = rank ? ShortName(*rank) : AllRanksText()};
}

} // namespace kemu::ui

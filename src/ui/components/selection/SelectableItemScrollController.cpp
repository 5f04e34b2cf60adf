/*
 * Makes the row for one choice, where an empty optional stands for all of them.
 */
#include "ui/components/selection/SelectableItemScrollController.h"

namespace kemu::ui {

SelectableItemData SelectableItemData::Of(const std::optional<domain::Country>& country)
{
    return {.Label = country ? country->Name : AllCountriesText.toString(), .Country = country};
}

// Unlike countries and ranks, locales have no text for all of them, so an empty one gives an empty
// label.
SelectableItemData SelectableItemData::Of(const std::optional<domain::LocalizeLocale>& locale)
{
    return {.Label = locale ? locale->Name : QString()};
}

SelectableItemData SelectableItemData::Of(std::optional<domain::Rank> rank)
{
    return {.Label = rank ? ShortName(*rank) : AllRanksText.toString()};
}

} // namespace kemu::ui

/*
 * Lets a screen choose a country or a rank through a panel and hear of the choice. A click on a
 * select button opens the panel with callbacks to the button's own private methods, which update
 * the label and then raise an event. The public bind methods change the label without raising, so
 * a screen can set a button without hearing its own change back. Items on the sheet remember what
 * they stand for and report it through plain callbacks.
 */
#include "ui/components/selection/FilterButtons.h"

#include "ui/components/PanelUtility.h"
#include "ui/components/selection/SelectableItemScrollController.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void CountrySelectButtonModel::Click()
{
    Forget(PanelUtility::OpenFlagSelect(Callback(this, &CountrySelectButtonModel::Choose), true));
}

// No country stands for all of them: the label becomes `AllCountriesText` and the country value is
// not valid.
void CountrySelectButtonModel::Show(const std::optional<domain::Country>& country)
{
    SetCountry({country});
    SetLabel(SelectableItemData::Of(country).Label);
}

void CountrySelectButtonModel::Choose(const std::optional<domain::Country>& country)
{
    Show(country);
    if (country) {
        OnSelectCountry.Raise(*country);
    } else {
        OnSelectAllCountries.Raise();
    }
}

void RankSelectButtonModel::BindRank(domain::Rank rank)
{
    SetLabel(ShortName(rank));
}

void RankSelectButtonModel::BindAll()
{
    SetLabel(SelectableItemData::AllRanksText.toString());
}

void RankSelectButtonModel::Click()
{
    Forget(Panels().OpenAsync(
        RankSelectParam{.OnSelectAll = Callback(this, &RankSelectButtonModel::ChooseAll),
                        .OnSelectRank = Callback(this, &RankSelectButtonModel::ChooseRank)},
        Transitions::SlideUp, PanelOpenOption::Additive));
}

void RankSelectButtonModel::ChooseRank(domain::Rank rank)
{
    BindRank(rank);
    OnSelectRank.Raise(rank);
}

void RankSelectButtonModel::ChooseAll()
{
    BindAll();
    OnSelectAll.Raise();
}

void RankItemButtonModel::Bind(domain::Rank rank)
{
    _rank = rank;
    SetLabel(NameOf(rank));
}

void RankItemButtonModel::BindAll()
{
    // Without this, an item that had shown a rank would still report that rank when clicked.
    _rank.reset();
    SetLabel(SelectableItemData::AllRanksText.toString());
}

void RankItemButtonModel::Click() const
{
    if (_rank) {
        Notify(OnSelectRank, domain::Rank(*_rank));
    } else {
        Notify(OnSelectAll);
    }
}

} // namespace kemu::ui

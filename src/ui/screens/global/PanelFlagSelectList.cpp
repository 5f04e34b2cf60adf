/*
 * Loads the countries at each opening, binds them to the scroll controller and hands the choice to
 * the opener's callback before closing.
 */
#include "ui/screens/global/PanelFlagSelectList.h"

namespace kemu::ui {

void PanelFlagSelectList::OnOpen(const PanelParam& param)
{
    if (const auto* own = param.As<Param>()) {
        _scrollController->OnSelect = Callback(this, &PanelFlagSelectList::Select);
        _onSelectContryCallback = own->OnParamSelectContryCallback;
        Forget(LoadCountries(own->HasAll));
    }
}

Task<> PanelFlagSelectList::LoadCountries(bool hasAll)
{
    const auto load = _latestLoad.Begin();
    const auto countries = co_await _countriesRepository->LoadAllCountriesAsync();
    // Two openings may be loading at once. The load begun last is the one that binds, so an
    // earlier one that ends late cannot replace its list.
    if (load.IsLatest()) {
        _scrollController->Bind(countries, hasAll);
    }
}

void PanelFlagSelectList::Select(const std::optional<domain::Country>& country)
{
    Notify(_onSelectContryCallback, country);
    Close();
}

} // namespace kemu::ui

/*
 * Joins a scroll controller, a country repository and the opener's callback into one panel. OnOpen
 * stores the callback and starts the load; the controller then calls Select with the choice.
 */
#pragma once

#include "storage/CSVCountriesRepository.h"
#include "ui/components/params/SelectListParams.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/screens/global/SelectListPanel.h"

namespace kemu::ui {

/// Lists the countries, reports the chosen one and closes.
class PanelFlagSelectList : public kemu::ui::SelectListPanel
{
    Q_OBJECT

public:
    using Param = FlagSelectListParam;
    static constexpr auto PanelName = Param::PanelName;

    SelectableItemScrollControllerBase* ScrollController() const override { return _scrollController.get(); }

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> LoadCountries(bool hasAll);
    void Select(const std::optional<domain::Country>& country);

    // Made once with the panel, since the base class exposes it as a constant property.
    std::shared_ptr<SelectableCountryItemScrollController> _scrollController =
        MakeViewModel<SelectableCountryItemScrollController>();
    domain::CountriesRepositoryPtr _countriesRepository = storage::CSVCountriesRepository::Create();
    // Replaced by each opening that carries a Param.
    Param::Callback _onSelectContryCallback;
    LatestLoad _latestLoad;
};

} // namespace kemu::ui

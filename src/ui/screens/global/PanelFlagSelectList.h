#pragma once

#include "storage/CSVCountriesRepository.h"
#include "ui/components/params/SelectListParams.h"
#include "ui/components/selection/SelectableItemScrollController.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LatestLoad.h"

namespace kemu::ui {

/// Lists the countries, reports the chosen one and closes.
class PanelFlagSelectList : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(
        kemu::ui::SelectableItemScrollControllerBase* scrollController READ ScrollController CONSTANT FINAL)

public:
    using Param = FlagSelectListParam;

    SelectableItemScrollControllerBase* ScrollController() const { return _scrollController.get(); }
    Q_INVOKABLE void Close();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> LoadCountries(bool hasAll);
    void Select(const std::optional<domain::Country>& country);

    std::shared_ptr<SelectableCountryItemScrollController> _scrollController =
        MakeViewModel<SelectableCountryItemScrollController>();
    domain::CountriesRepositoryPtr _countriesRepository = storage::CSVCountriesRepository::Create();
    Param::Callback _onSelectContryCallback;
    LatestLoad _latestLoad;
};

} // namespace kemu::ui

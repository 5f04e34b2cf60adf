#pragma once

#include "domain/account/KemuCoin.h"
#include "foundation/PageableList.h"
#include "platform/Task.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/customize/coins/KemuCoinPurchaseHistoryScrollerController.h"

namespace kemu::ui {

/// The account's coin purchases, twenty a page; a pull past the end appends the next page.
class PanelKemuCoinTransitionHistory : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::KemuCoinPurchaseHistoryScrollerController* scroller READ Scroller CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)

public:
    static constexpr auto PanelName = "PanelKemuCoinTransitionHistory"_L1;
    static constexpr int PageSize = 20;

    KemuCoinPurchaseHistoryScrollerController* Scroller() const { return _scroller.get(); }
    LoadStatus* Load() const { return _load.get(); }

    Q_INVOKABLE void Reload();
    Q_INVOKABLE static void OnSwipeDown();

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;
    void OnClose() override;

private:
    using History = PageableListWithStringCursor<domain::KemuCoinPurchaseEvent>;

    Task<> LoadFirstPage(std::stop_token opening);
    /// One page at a time: a pull while one loads is ignored.
    Task<> LoadNextPage();

    std::shared_ptr<KemuCoinPurchaseHistoryScrollerController> _scroller =
        MakeViewModel<KemuCoinPurchaseHistoryScrollerController>();
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    std::shared_ptr<History> _purchasedHistory;
    /// Fires when the opening ends.
    std::optional<std::stop_source> _cts;
    bool _loadingNext = false;
};

} // namespace kemu::ui

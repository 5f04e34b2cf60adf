#pragma once

#include "domain/analysis/PlayDataAnalysis.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/navigation/viewmodel/RowModel.h"

namespace kemu::ui {

/// One award with its counts for today, this month and in total.
struct AwardRow
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(QString today MEMBER Today)
    Q_PROPERTY(QString month MEMBER Month)
    Q_PROPERTY(QString total MEMBER Total)

public:
    QString Name;
    /// Empty until the first load.
    QString Today;
    QString Month;
    QString Total;
};

/// The current player's seven movie awards and eight hit awards, counted for today, this month and in total.
class PanelAward : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* movieAwards READ MovieAwards CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* hitAwards READ HitAwards CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)

public:
    static constexpr auto PanelName = "PanelAward"_L1;

    PanelAward();

    Q_INVOKABLE static void Back();
    Q_INVOKABLE void Reload() { Forget(LoadAsync()); }

    RowModelBase* MovieAwards() const { return _movieAwards.get(); }
    RowModelBase* HitAwards() const { return _hitAwards.get(); }
    LoadStatus* Load() const { return _load.get(); }

    void Bind(const domain::AwardsAnalysis& awards);

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> LoadAsync();
    void Blank();

    std::shared_ptr<RowModel<AwardRow>> _movieAwards = std::make_shared<RowModel<AwardRow>>();
    std::shared_ptr<RowModel<AwardRow>> _hitAwards = std::make_shared<RowModel<AwardRow>>();
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    int _playerId = 0;
};

} // namespace kemu::ui

#pragma once

#include "ui/components/params/SelectListParams.h"
#include "ui/components/selection/FilterButtons.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// The sheet of ranks over the player search: all ranks, then each from the highest. Either answer, and
/// going back without one, returns to the search beneath.
class PanelRankSelect : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int rankButtonCount READ RankButtonCount CONSTANT FINAL)

public:
    using Param = RankSelectParam;
    static constexpr auto PanelName = Param::PanelName;

    PanelRankSelect();

    int RankButtonCount() const { return static_cast<int>(_rankButtons.size()); }
    /// The button for all ranks first, then one for each rank from the highest.
    Q_INVOKABLE kemu::ui::RankItemButtonModel* RankButton(int index) const;

    Q_INVOKABLE static void Back();

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    void ChooseAll();
    void ChooseRank(domain::Rank rank);

    std::vector<std::shared_ptr<RankItemButtonModel>> _rankButtons;
    Param _param;
};

} // namespace kemu::ui

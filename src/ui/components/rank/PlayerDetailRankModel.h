#pragma once

#include "domain/player/Player.h"
#include "ui/components/rank/PlayerRankCircleModel.h"

namespace kemu::ui {

/// A player's overall, 01 and Cricket ranks with their figures. `PlayerDetailRank` draws it.
class PlayerDetailRankModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::PlayerRankCircleModel* overAllCircle READ OverAllCircle CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::PlayerRankCircleModel* zeroOneCircle READ ZeroOneCircle CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::PlayerRankCircleModel* crCircle READ CRCircle CONSTANT FINAL)
    KEMU_PROPERTY(QString, overAllRating, OverAllRating)
    KEMU_PROPERTY(QString, zeroOneFigure, ZeroOneFigure)
    KEMU_PROPERTY(QString, zeroOneTitle, ZeroOneTitle)
    KEMU_PROPERTY(QString, crFigure, CRFigure)

public:
    /// On the scale that is the player's own default.
    void Bind(const domain::PlayerPtr& player);
    /// Throws `MissingValue` for a player without stats.
    void Bind(const domain::PlayerPtr& player, domain::StatsType scale);

    PlayerRankCircleModel* OverAllCircle() const { return _overAllCircle.get(); }
    PlayerRankCircleModel* ZeroOneCircle() const { return _zeroOneCircle.get(); }
    PlayerRankCircleModel* CRCircle() const { return _crCircle.get(); }

private:
    std::shared_ptr<PlayerRankCircleModel> _overAllCircle = MakeViewModel<PlayerOverallRankCircle>();
    std::shared_ptr<PlayerRankCircleModel> _zeroOneCircle = MakeViewModel<Player01RankCircle>();
    std::shared_ptr<PlayerRankCircleModel> _crCircle = MakeViewModel<PlayerCRRankCircle>();
};

} // namespace kemu::ui

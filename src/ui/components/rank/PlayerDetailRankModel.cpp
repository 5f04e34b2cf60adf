/*
 * Fills three rank rings and their captions from one player's stats, on either the 100 or the 80
 * scale. The shorter `Bind` asks the player for its default scale and hands over to the longer
 * one. That one requires all three groups of stats before it sets anything, so a missing group
 * leaves the model as it was.
 */
#include "ui/components/rank/PlayerDetailRankModel.h"

#include "platform/Checked.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "storage/preferences/PPDefaultStatsRepository.h"

namespace kemu::ui {

void PlayerDetailRankModel::Bind(const domain::PlayerPtr& player)
{
    storage::PPDefaultStatsRepository repository;
    Bind(player, Require(player).GetDefaultStats(repository));
}

void PlayerDetailRankModel::Bind(const domain::PlayerPtr& player, domain::StatsType scale)
{
    const domain::OverallStats& overall = Require(Require(player).OverallStats);
    const domain::ZeroOneStats& zeroOne = Require(player->ZeroOneStats);
    const domain::CRStats& cricket = Require(player->CRStats);

    const bool is100 = scale == domain::StatsType::Use100;
    // Binds the ring and returns the same figure as text, so that ring and caption share one
    // number. The ring comes first: if its `Bind` throws, that caption keeps its old text.
    const auto bind = [is100](PlayerRankCircleModel& circle, domain::Rank rank, float figure) {
        circle.Bind(rank, figure, is100);
        return FormatFixed(figure, 2);
    };
    if (is100) {
        SetOverAllRating(bind(*_overAllCircle, overall.Rank100, overall.Rating100));
        SetZeroOneFigure(bind(*_zeroOneCircle, zeroOne.Rank100, zeroOne.PPD));
        SetCRFigure(bind(*_crCircle, cricket.Rank100, cricket.Mpr100));
    } else {
        SetOverAllRating(bind(*_overAllCircle, overall.Rank80, overall.Rating80));
        SetZeroOneFigure(bind(*_zeroOneCircle, zeroOne.Rank80, zeroOne.PPR));
        SetCRFigure(bind(*_crCircle, cricket.Rank80, cricket.Mpr80));
    }
    SetZeroOneTitle(is100 ? u"PPD"_s : u"PPR"_s);
}

} // namespace kemu::ui

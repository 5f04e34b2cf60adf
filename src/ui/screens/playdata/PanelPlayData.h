#pragma once

#include "domain/analysis/PlayDataAnalysis.h"
#include "ui/components/params/PanelNames.h"
#include "ui/components/rank/PlayerDetailRankModel.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/navigation/viewmodel/RowModel.h"

#include <QColor>

#include <optional>

namespace kemu::ui {

/// One practice game on the hub: the average of its latest 30 games, its trend and its best.
struct PracticeRow
{
    Q_GADGET
    Q_PROPERTY(QString gameName MEMBER GameName)
    Q_PROPERTY(QColor color MEMBER Color)
    Q_PROPERTY(QString average MEMBER Average)
    Q_PROPERTY(QString best MEMBER Best)
    Q_PROPERTY(QString bestTitle MEMBER BestTitle)
    Q_PROPERTY(bool isUp MEMBER IsUp)

public:
    QString GameName;
    QColor Color;
    /// Empty until the first load.
    QString Average;
    /// The second figure: the best score, or a rate.
    QString Best;
    QString BestTitle;
    bool IsUp = true;
};

/// The current player's play data: ranks, the day's most frequent awards and the practice games, with
/// the ways into the statistics and the practice analyses.
class PanelPlayData : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PlayerDetailRankModel* rank READ Rank CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* practiceRows READ PracticeRows CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    KEMU_PROPERTY(QString, movieAward, MovieAward)
    KEMU_PROPERTY(QString, movieAwardCount, MovieAwardCount)
    KEMU_PROPERTY(QString, hitAward, HitAward)
    KEMU_PROPERTY(QString, hitAwardCount, HitAwardCount)
    /// The practice analyses open only with figures to hand them.
    KEMU_PROPERTY(bool, loaded, Loaded)

public:
    static constexpr auto PanelName = PanelNames::PlayData;
    /// How far the page is pulled down before it reloads.
    static constexpr qreal PullDownThreshold = 100;
    /// The practice games in the order in which the play data lists them.
    static constexpr std::array PracticeGames{domain::GameCode::CountUp,  domain::GameCode::CRCountUp,
                                              domain::GameCode::HalfIt,   domain::GameCode::DeltaShoot,
                                              domain::GameCode::Rotation, domain::GameCode::TargetBull,
                                              domain::GameCode::Target20};

    PanelPlayData();

    PlayerDetailRankModel* Rank() const { return _rank.get(); }
    RowModelBase* PracticeRows() const { return _practiceRows.get(); }
    LoadStatus* Load() const { return _load.get(); }

    Q_INVOKABLE static void Back();
    Q_INVOKABLE static void OpenZeroOne();
    Q_INVOKABLE static void OpenCricket();
    Q_INVOKABLE static void OpenRating();
    Q_INVOKABLE static void OpenAwards();
    /// The practice game of that row; nothing before the first load.
    Q_INVOKABLE void OpenPractice(int row) const;
    Q_INVOKABLE void Reload() { Forget(GetPlayData()); }
    /// Is told how far the page is pulled down. A pull reloads once, until that load ends.
    Q_INVOKABLE void PullDown(qreal distance);

    const std::optional<domain::PlayDataAnalysis>& PlayData() const { return _playDataAnalysis; }

protected:
    void OnOpen(const PanelParam& param) override;

private:
    void UpdateRank();
    Task<> GetPlayData();
    void Bind(const domain::PlayDataAnalysis& analysis);

    std::shared_ptr<PlayerDetailRankModel> _rank = MakeViewModel<PlayerDetailRankModel>();
    std::shared_ptr<RowModel<PracticeRow>> _practiceRows = std::make_shared<RowModel<PracticeRow>>();
    std::optional<domain::PlayDataAnalysis> _playDataAnalysis;
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    /// Whose figures are on show.
    int _playerId = 0;
    bool _isUpdatePlayer = false;
};

} // namespace kemu::ui

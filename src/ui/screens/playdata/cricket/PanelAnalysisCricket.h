#pragma once

#include "domain/analysis/CricketAnalysis.h"
#include "domain/player/Player.h"
#include "domain/rank/Rank.h"
#include "platform/Task.h"
#include "ui/components/params/AnalysisParams.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/playdata/cricket/CricketFigure.h"
#include "ui/screens/playdata/help/CricketPlayTypes.h"
#include "ui/screens/playdata/help/GameTypeDescription.h"
#include "ui/screens/playdata/help/ItemDescription2.h"

#include <QPointF>
#include <QSizeF>
#include <QUrl>

namespace kemu::ui {

/// What the server makes of a player's latest 30 Cricket games: the play type, the figures on the viewer's
/// scale, the rates, the marks per round, and per target the darts to three marks, the attack or the
/// defence rate. Help bubbles explain the measures, a pop-up the play types.
class PanelAnalysisCricket : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::LoadStatus* analysisLoad READ AnalysisLoad CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* figures READ Figures CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* marks READ Marks CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* areas READ Areas CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::ItemDescription2* itemDescription2 READ Description CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::GameTypeDescription* gameTypeDescription READ TypeDescription CONSTANT FINAL)
    /// The play type's name, and its picture at its own size; nothing for a type that we do not know.
    KEMU_PROPERTY(QString, playType, PlayType)
    KEMU_PROPERTY(QUrl, playTypePicture, PlayTypePicture)
    KEMU_PROPERTY(QSizeF, playTypePictureSize, PlayTypePictureSize)
    KEMU_PROPERTY(bool, isUp, IsUp)
    /// On the viewer's scale.
    KEMU_PROPERTY(QString, mpr, Mpr)
    KEMU_PROPERTY(QString, bestStats, BestStats)
    KEMU_PROPERTY(QString, tripleRate, TripleRate)
    KEMU_PROPERTY(QString, mark9Rate, Mark9Rate)
    /// The area tab on show, 1 to 3 as `GameType` counts them; it stays from one opening to the next.
    KEMU_PROPERTY(int, areaTab, AreaTab)

public:
    using Param = PanelAnalysisCricketParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr auto SlideUpAnimationName = Param::SlideUpAnimationName;

    /// The area tabs.
    enum class GameType
    {
        AvgThrowsTo3Mark = 1,
        AttackRate = 2,
        DefenceRate = 3,
    };
    Q_ENUM(GameType)

    /// The help buttons beside the measures.
    enum class Help
    {
        GameControl,
        Comeback,
        TargetShoot,
        Keep,
    };
    Q_ENUM(Help)

    /// The targets of the area values: 20 to 15, then the bull.
    static constexpr int AreaCount = 7;

    PanelAnalysisCricket();

    LoadStatus* AnalysisLoad() const { return _analysisLoad.get(); }
    RowModelBase* Figures() { return &_figures; }
    RowModelBase* Marks() { return &_marks; }
    RowModelBase* Areas() { return &_areas; }
    ItemDescription2* Description() const { return _itemDescription2.get(); }
    GameTypeDescription* TypeDescription() const { return _gameTypeDescription.get(); }
    const std::vector<CricketFigure>& FigureRows() const { return _figures.Rows(); }
    const std::vector<CricketFigure>& AreaRows() const { return _areas.Rows(); }
    CRGameType CurrentGameType() const { return _crGameType; }

    Q_INVOKABLE void Reload() { Forget(LoadAsync(_player, _statsType)); }
    Q_INVOKABLE void Close();
    Q_INVOKABLE void OnSwipeDown() { Close(); }
    /// A tap on an area tab. `at` is where its help mark lies, in the space of the help bubble's parent: a
    /// tap on the tab that is on already opens its help.
    Q_INVOKABLE void ChooseAreaTab(int tab, QPointF at);
    /// The help of the area tab on show.
    Q_INVOKABLE void ShowAreaHelp(QPointF at);
    Q_INVOKABLE void ShowHelp(int help, QPointF at);
    /// The play types, opened on the player's.
    Q_INVOKABLE void ShowGameType();
    /// The help screen that explains every measure.
    Q_INVOKABLE static void OpenHelpScreen();

    /// Shows the analysis, with `statsType` choosing the figures of a scale.
    void Bind(const domain::CricketAnalysis& analysis, domain::StatsType statsType);

signals:
    /// Each opening returns the scroll view to the top, unless it rests at the very bottom.
    void scrollReset();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> LoadAsync(domain::PlayerPtr player, domain::StatsType statsType);
    void BindAreas();
    /// Forgets the figures on show, as when another player's analysis opens.
    void Clear();

    std::shared_ptr<LoadStatus> _analysisLoad = MakeViewModel<LoadStatus>();
    std::shared_ptr<ItemDescription2> _itemDescription2 = MakeViewModel<ItemDescription2>();
    std::shared_ptr<GameTypeDescription> _gameTypeDescription = MakeViewModel<GameTypeDescription>();
    RowModel<CricketFigure> _figures;
    RowModel<CricketFigure> _marks;
    RowModel<CricketFigure> _areas;
    domain::PlayerPtr _player;
    domain::StatsType _statsType = domain::StatsType::Use80;
    domain::CricketAnalysis _analysisResultLast30;
    CRGameType _crGameType = CRGameType::STANDARD;
};

} // namespace kemu::ui

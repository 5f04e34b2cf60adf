#pragma once

#include "domain/analysis/ZeroOneAnalysis.h"
#include "domain/analysis/ZeroOneAnalysisSettings.h"
#include "domain/player/Player.h"
#include "platform/Task.h"
#include "ui/components/params/AnalysisParams.h"
#include "ui/kit/theme/Palette.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/playdata/analysis01/ZeroOnePlayTrendBarChart.h"
#include "ui/screens/playdata/help/ItemDescription.h"
#include "ui/screens/playdata/help/ItemDescription2.h"

#include <optional>

namespace kemu::ui {

/// What the 01 analysis writes into its tables; all empty before the first bind.
struct ZeroOneAnalysisTexts
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString statsLabel MEMBER StatsLabel CONSTANT)
    Q_PROPERTY(QString statsValue MEMBER StatsValue CONSTANT)
    Q_PROPERTY(QString bestStats MEMBER BestStats CONSTANT)
    Q_PROPERTY(QString sBullHitRate MEMBER SBullHitRate CONSTANT)
    Q_PROPERTY(QString dBullHitRate MEMBER DBullHitRate CONSTANT)
    Q_PROPERTY(QString dBullRateInWholeBullHit MEMBER DBullRateInWholeBullHit CONSTANT)
    Q_PROPERTY(QString noBullRate MEMBER NoBullRate CONSTANT)
    Q_PROPERTY(QString lowTonRate MEMBER LowTonRate CONSTANT)
    Q_PROPERTY(QString hatTrickRate MEMBER HatTrickRate CONSTANT)
    Q_PROPERTY(QString bustAverage MEMBER BustAverage CONSTANT)
    Q_PROPERTY(QString hatChanceCount MEMBER HatChanceCount CONSTANT)
    Q_PROPERTY(QString hatSuccessCount MEMBER HatSuccessCount CONSTANT)
    Q_PROPERTY(QString hatSuccessRate MEMBER HatSuccessRate CONSTANT)
    Q_PROPERTY(QString highOffTryCount MEMBER HighOffTryCount CONSTANT)
    Q_PROPERTY(QString highOffSuccessCount MEMBER HighOffSuccessCount CONSTANT)
    Q_PROPERTY(QString highOffSuccessRate MEMBER HighOffSuccessRate CONSTANT)
    Q_PROPERTY(QString t20HitRate MEMBER T20HitRate CONSTANT)
    Q_PROPERTY(QString ton80Average MEMBER Ton80Average CONSTANT)
    Q_PROPERTY(QString over100Average MEMBER Over100Average CONSTANT)
    Q_PROPERTY(QString over140Average MEMBER Over140Average CONSTANT)
    Q_PROPERTY(QString bustAverageSepa MEMBER BustAverageSepa CONSTANT)
    Q_PROPERTY(QString ton80ChanceCount MEMBER Ton80ChanceCount CONSTANT)
    Q_PROPERTY(QString ton80SuccessCount MEMBER Ton80SuccessCount CONSTANT)
    Q_PROPERTY(QString ton80SuccessRate MEMBER Ton80SuccessRate CONSTANT)

public:
    QString StatsLabel;
    QString StatsValue;
    QString BestStats;
    QString SBullHitRate;
    QString DBullHitRate;
    QString DBullRateInWholeBullHit;
    QString NoBullRate;
    QString LowTonRate;
    QString HatTrickRate;
    QString BustAverage;
    QString HatChanceCount;
    QString HatSuccessCount;
    QString HatSuccessRate;
    QString HighOffTryCount;
    QString HighOffSuccessCount;
    QString HighOffSuccessRate;
    QString T20HitRate;
    QString Ton80Average;
    QString Over100Average;
    QString Over140Average;
    QString BustAverageSepa;
    QString Ton80ChanceCount;
    QString Ton80SuccessCount;
    QString Ton80SuccessRate;

    bool operator==(const ZeroOneAnalysisTexts&) const = default;
};

/// A player's latest 30 01 games of the kind that the viewer's settings choose: the 01 value, the trend of
/// the game's phases against the next rank, and the event rates of the bull option. The settings and the
/// scale are the viewer's, also for another player's analysis.
class PanelAnalysis01 : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::ZeroOnePlayTrendBarChart* trendChart READ TrendChart CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::ItemDescription* itemDescription READ Description CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::ItemDescription2* itemDescription2 READ Description2 CONSTANT FINAL)
    KEMU_PROPERTY(kemu::ui::ZeroOneAnalysisTexts, texts, Texts)
    /// The separate-bull table and ton-80 block in place of the fat-bull table and hat-trick block.
    KEMU_PROPERTY(bool, isSeparate, IsSeparate)
    KEMU_PROPERTY(bool, highOffShown, HighOffShown)
    KEMU_PROPERTY(bool, canOpenFinishRate, CanOpenFinishRate)
    KEMU_PROPERTY(bool, finishRateHelpShown, FinishRateHelpShown)
    KEMU_PROPERTY(bool, canOpenHitRate, CanOpenHitRate)

public:
    using Param = PanelAnalysis01Param;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr int GameCount = 30;

    /// The measures that a help button explains.
    enum class Help
    {
        Reduce,
        Arrange,
        Finish,
        FinishRate,
        NoBull,
        HatChance,
        HighOffChance,
        Plus100,
        Plus140,
        Ton80Chance,
    };
    Q_ENUM(Help)

    static constexpr QColor TipBgPurpleColor = Palette::Color(Palette::Entry::TipBgPurpleColor);
    static constexpr QColor TipFramePurpleColor = Palette::Color(Palette::Entry::TipFramePurpleColor);
    static constexpr QColor TipBgNavyBlueColor = Palette::Color(Palette::Entry::TipBgNavyBlueColor);
    static constexpr QColor TipFrameNavyBlueColor = Palette::Color(Palette::Entry::TipFrameNavyBlueColor);

    LoadStatus* Load() const { return _load.get(); }
    ZeroOnePlayTrendBarChart* TrendChart() const { return _trendChart.get(); }
    ItemDescription* Description() const { return _itemDescription.get(); }
    ItemDescription2* Description2() const { return _itemDescription2.get(); }

    Q_INVOKABLE void Close();
    Q_INVOKABLE void Reload() { Forget(RefreshAsync()); }
    Q_INVOKABLE void OpenSetting();
    Q_INVOKABLE void OpenHitRate();
    Q_INVOKABLE void OpenFinishRate();
    /// `position` is the centre of the tapped button in the space of the help bubbles' parent.
    Q_INVOKABLE void ShowHelp(kemu::ui::PanelAnalysis01::Help help, QPointF position);

    void OnSettingUpdated(domain::ZeroOneAnalysisSettings settings);

    /// "{0:F1}" and the times sign; exactly 0 is "0".
    static QString CountText(float value);

signals:
    /// The layout scrolls back to the top.
    void scrolledToTop();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> RefreshAsync();
    void Bind30GameAnalysis(const domain::ZeroOneAnalysis& analysis,
                            const domain::ZeroOneAnalysisSettings& settings);
    void Unbind();

    domain::PlayerPtr _player;
    domain::ZeroOneAnalysisSettings _analysisSettings;
    domain::StatsType _defaultStats = domain::StatsType::Use80;
    /// The analysis on show, with the settings that it was asked for.
    std::optional<domain::ZeroOneAnalysis> _analysis;
    domain::ZeroOneAnalysisSettings _shownSettings;

    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    std::shared_ptr<ZeroOnePlayTrendBarChart> _trendChart = MakeViewModel<ZeroOnePlayTrendBarChart>();
    std::shared_ptr<ItemDescription> _itemDescription = MakeViewModel<ItemDescription>();
    std::shared_ptr<ItemDescription2> _itemDescription2 = MakeViewModel<ItemDescription2>();
};

} // namespace kemu::ui

#pragma once

#include "domain/analysis/ZeroOneAnalysisSettings.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/playdata/analysis01/Analysis01Params.h"

namespace kemu::ui {

/// Which 01 games the viewer's 01 analysis looks at: the game, its in and out rule and the bull option. They
/// are stored for the current player as the screen closes, changed or not.
class Panel01AnalysisSetting : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// 0 for 301, 1 for 501, 2 for 701.
    KEMU_PROPERTY(int, game, Game)
    /// Open, double and master: 0, 1 and 2.
    KEMU_PROPERTY(int, inOption, InOption)
    KEMU_PROPERTY(int, outOption, OutOption)
    /// Fat bull 0, separate bull 1.
    KEMU_PROPERTY(int, bullOption, BullOption)
    Q_PROPERTY(QStringList gameNames READ GameNames CONSTANT FINAL)

public:
    using Param = Panel01AnalysisSettingParam;
    static constexpr auto PanelName = Param::PanelName;

    // A toggle that turns on; the others of its group turn off in the layout.
    Q_INVOKABLE void ChooseGame(int game);
    Q_INVOKABLE void ChooseIn(int option);
    Q_INVOKABLE void ChooseOut(int option);
    Q_INVOKABLE void ChooseBull(int option);
    /// Saves the draft and tells the analysis, then returns.
    Q_INVOKABLE void Back();

    const domain::ZeroOneAnalysisSettings& Draft() const { return _settingsDraft; }
    static QStringList GameNames();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    void Show();
    void SaveSetting();

    Param::Callback _onSettingUpdated;
    domain::ZeroOneAnalysisSettings _settings;
    domain::ZeroOneAnalysisSettings _settingsDraft;
};

} // namespace kemu::ui

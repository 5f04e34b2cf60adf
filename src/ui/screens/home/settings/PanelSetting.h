#pragma once

#include "domain/account/UserSession.h"
#include "foundation/localization/Locale.h"
#include "platform/FrameClock.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LatestLoad.h"

namespace kemu::ui {

/// The account's language, and the scale on which the current player's figures are shown.
class PanelSetting : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, languageName, LanguageName)
    KEMU_PROPERTY(bool, usesStats100, UsesStats100)
    // Where the choice of scales is sliding to, and in how many milliseconds.
    KEMU_PROPERTY(bool, statsRevealed, StatsRevealed)
    KEMU_PROPERTY(int, statsSlideDuration, StatsSlideDuration)

public:
    static constexpr auto PanelName = "PanelSetting"_L1;

    Q_INVOKABLE void ChooseLanguage();
    Q_INVOKABLE void ToggleStats();
    Q_INVOKABLE void SelectStats(bool uses100);
    Q_INVOKABLE static void Back();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> SwitchStatsToggle(bool switchStats, Duration time);
    void OnSelectLanguage(const domain::LocalizeLocale& language);
    Task<> UpdateUserlanguageRequest(domain::LocalizeLocale language);
    void ShowSelectedLanguage();

    int _userId = 0;
    domain::UserSessionPtr _session;
    /// The language list switches the app before the server has agreed; a refusal brings this one back.
    Locale _localeBeforeChoice;
    /// As the last slide that ran to its end left it.
    bool _showStatsToggle = false;
    LatestLoad _latestSlide;
};

} // namespace kemu::ui

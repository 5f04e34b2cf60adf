#pragma once

#include "platform/Text.h"
#include "support/requests/SignedIn.h"

#include <vector>

namespace kemu::test {

/// One tap. Items are named as `FindItems` names them.
struct Step
{
    const char* Control;
    /// The screen or overlay that the tap opens; none for a tap that leaves one or stays on it.
    const char* Opens = nullptr;
    /// What is then typed into the control.
    QString Text{};
};

using Walk = std::vector<Step>;

/// From the sign-in screen to the home screen, past the screens of a sign-up and of a new player.
inline Walk WayIn()
{
    return {{"buttonCreateAccount", "PanelSignUpPolicy"},
            {"tglCheck"},
            {"buttonNext", "PanelSignUp"},
            {"buttonBack"},
            {"buttonBack"},
            {.Control = "inputMailAddress", .Text = DemoAccount.Email},
            {.Control = "inputPassword", .Text = DemoAccount.Password},
            {"buttonSignIn", "PanelPlayerSelect"},
            {"addBtn", "PanelBoardSelect"},
            {"buttonNext", "PanelPlayerName_KemuId_Registration"},
            {"buttonBack"},
            {"buttonBack"},
            {"player[0]", "PanelDashBoard"}};
}

inline Walk Joined(Walk first, const Walk& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// From the first screen after an installation to the home screen.
inline Walk FirstStart()
{
    return Joined({{"buttonFlag", "PanelFlagSelectList"},
                   {"buttomClose"},
                   {"buttonLanguage", "PanelLanguageSelectList"},
                   {"buttomClose"},
                   {"buttonNext", "PanelSignIn"}},
                  WayIn());
}

/// Each begins and ends on the home screen.
inline std::vector<Walk> RoundTrips()
{
    const Step menu{"buttonSlideMenu", "slideMenu"};
    const Step account{"buttonAccount", "PanelAccount"};
    const Step back{"buttonBack"};
    const Step close{"buttonClose"};
    return {
        {{"buttonNews", "PanelNews"}, back},
        {{"buttonQRScan", "Panel_QRScan"}, back},
        {{"buttonPlayer", "playerSetting"}, close},
        {menu,
         {"buttonSetting", "PanelSetting"},
         {"buttonLanguage", "PanelLanguageSelectList"},
         {"buttomClose"},
         back,
         close},
        {menu, {"buttonHelp", "PanelHelp"}, back, close},
        {{"playDataButton", "PanelPlayData"},
         {"button01", "Panel01Game"},
         {"btnAnalysis", "PanelAnalysis01"},
         {"buttonSetting", "Panel01AnalysisSetting"},
         back,
         {"buttonHitRate", "PanelAnalysis01HitRate"},
         back,
         back,
         back,
         back},
        {menu,
         {"buttonEditPlayer", "Panel_EditPlayer"},
         {"buttonStartEdit", "PanelEditPlayerModal"},
         back,
         {"buttonSwitchPlayer", "PanelSwitchPlayer"},
         back,
         back},
        {menu,
         account,
         {"buttonChangeEmail", "PanelEmailChange"},
         back,
         {"buttonChangePwd", "PanelPasswordChange"},
         back,
         back},
        {{"playDataButton", "PanelPlayData"},
         {"button01", "Panel01Game"},
         {"btnLatest30", "PanelChart01"},
         back,
         {"btnCalendar", "PanelCalendar"},
         back,
         back,
         {"buttonStandardCR", "PanelCricket"},
         {"btnLatest30", "PanelChartCR"},
         back,
         back,
         {"buttonOverAll", "PanelRating"},
         {"btnRankList", "PanelRankList"},
         back,
         back,
         {"btnAwards", "PanelAward"},
         back,
         back},
        {{"playDataButton", "PanelPlayData"},
         {"practice[0]", "PanelAnalysisCountUp"},
         {"tglSeparateBull"},
         {"tglFatBull"},
         back,
         {"practice[4]", "PanelAnalysisRotation"},
         {"tglOnlyTriple"},
         {"tglClockwise"},
         back,
         {"practice[6]", "PanelAnalysisTarget20"},
         back,
         {"buttonStandardCR", "PanelCricket"},
         {"btnAnalysis", "PanelAnalysisCricket"},
         {"tglArea2"},
         // The tab stays chosen for the next visit, where a tap on the tab on show would open its help.
         {"tglArea1"},
         {"buttonHelpScreen", "PanelAnalysisCricketHelp"},
         back,
         back,
         back,
         back},
        Joined(
            {menu, account, {"buttonSignOut", "PanelSelectMessageModal"}, {"positiveButton", "PanelSignIn"}},
            WayIn()),
    };
}

} // namespace kemu::test

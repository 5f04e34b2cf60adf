#pragma once

#include "application/ApplicationMemoryCache.h"
#include "domain/player/Player.h"
#include "platform/Task.h"
#include "platform/Text.h"
#include "storage/PpUserSessionRepository.h"
#include "support/requests/SignedIn.h"
#include "ui/components/params/ToastParam.h"
#include "ui/components/pictures/ImageCropper.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/AllPanels.h"
#include "ui/screens/account/credentials/PanelEmailChangeCode.h"
#include "ui/screens/account/credentials/PanelPasswordChangeCode.h"
#include "ui/screens/onboarding/Params.h"
#include "ui/screens/onboarding/players/PlayerRegistrationParam.h"

#include <QImage>

#include <functional>
#include <set>
#include <vector>

namespace kemu::test {

/// One tap. Items are named as `FindItems` names them.
struct Step
{
    const char* Control = nullptr;
    /// The screen or overlay that the tap opens; none for a tap that leaves one or stays on it.
    const char* Opens = nullptr;
    /// What is then typed into the control.
    QString Text{};
    /// Done in place of the tap, for a screen that no tap reaches from home without changing the account.
    std::function<void()> Call{};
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

/// Opens a screen of the stack as the screen before it would, with its parameter record.
inline Step
Opening(QLatin1StringView panel, std::function<ui::PanelParam()> param = [] { return ui::PanelParam{}; })
{
    return {.Opens = panel.data(), .Call = [panel, param] {
                Forget(ui::Panels().OpenAsync(panel, ui::Transitions::SlideIn, param()));
            }};
}

/// Leaves a screen that has no way back of its own, as its last step would.
inline Step Leaving()
{
    return {.Call = [] { Forget(ui::Panels().BackAsync(ui::Transitions::SlideOut, true)); }};
}

/// The screens that only a new account, a mailed code or a new player leads to, the cropper that only a
/// picked picture opens, and the toast that only a message from another player brings.
inline Walk Unreached()
{
    const auto session = [] { return storage::PpUserSessionRepository().Get().UserSession; };
    const auto address = [session] { return session()->EmailAddress; };
    const auto newPlayer = [] {
        return ui::PlayerRegistrationParam{.User = application::ApplicationMemoryCache::LoginUser(),
                                           .Player = std::make_shared<domain::Player>(
                                               *application::ApplicationMemoryCache::CurrentPlayer())};
    };
    return {
        Opening("PanelCodeInput"_L1, [session] { return ui::CodeInputParam{.Session = session()}; }),
        Leaving(),
        Opening("PanelCodePasswordInput"_L1),
        Leaving(),
        Opening("PanelChangePassword"_L1),
        {"buttonBack"},
        Opening(ui::PanelEmailChangeCode::PanelName,
                [address] { return ui::PanelEmailChangeCode::Param{.NewEmailAddress = address()}; }),
        Leaving(),
        Opening(ui::PanelPasswordChangeCode::PanelName,
                [address] { return ui::PanelPasswordChangeCode::Param{.Email = address()}; }),
        Leaving(),
        Opening("PanelPlayerIconRegistration"_L1, newPlayer),
        Leaving(),
        Opening("PanelRegistrationComp"_L1),
        Leaving(),
        {.Opens = "PanelImageCropper",
         .Call =
             [] {
                 QImage picture(600, 800, QImage::Format_RGB32);
                 picture.fill(Qt::darkCyan);
                 Forget(FailureOf(ui::ImageCropper::CropAsPlayerIcon(std::move(picture))));
             }},
        {"buttonCancel"},
        {.Opens = "PanelToaster",
         .Call =
             [] {
                 Forget(ui::Panels().OpenAsGlobalAsync(
                     ui::ToastParam::PanelName, {},
                     ui::ToastParam{.Player = application::ApplicationMemoryCache::CurrentPlayer()}));
             }},
        {.Call = [] { Forget(ui::Panels().CloseAsync(ui::ToastParam::PanelName)); }},
    };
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
        {{"buttonMatchHistory", "PanelDashBoardMatchHistoryList"},
         {"day[0]/buttonDay"},
         {"day[0]/match[0]", "PanelMatchHistoryDetail"},
         back,
         back},
        {{"buttonFriendList", "PanelFriend"},
         {"row[0]", "PanelPlayerProfile"},
         {"compareButton", "PanelComparison"},
         {"PanelComparison/buttonBack"},
         {"matchHistoryButton", "FriendMatchHistory"},
         {"btnZeroOne", "PanelFriendMatchHistoryList"},
         {"PanelFriendMatchHistoryList/buttonBack"},
         {"FriendMatchHistory/buttonBack"},
         {"PanelPlayerProfile/buttonBack"},
         {"PanelFriend/buttonBack"}},
        {{"buttonPlayer", "playerSetting"},
         {"buttonHome", "PanelPlayerProfile"},
         {"editButton", "PanelPlayerProfileEdit"},
         {"favoriteTarget", "PanelWheelPicker"},
         {"buttonPick"},
         {"PanelPlayerProfileEdit/buttonBack"},
         {"PanelPlayerProfile/buttonBack"},
         close},
        {menu, {"buttonBlockList", "PanelBlockList"}, back, close},
        {{"buttonMessage", "PanelChatRoomList"}, {"room[0]", "PanelChatMessage"}, back, back},
        {{"buttonRanking", "PanelRankingList"},
         {"entry=Bulls", "PanelRankingBoard"},
         {"boardSelectButton", "PanelRankingBoardSelect"},
         {"boardAll"},
         {"countrySelectButton", "PanelFlagSelectList"},
         {"buttomClose"},
         back,
         back},
        {{"buttonSearchPlayers", "PanelPlayerSearch"},
         {"rankFilterButton", "PanelRankSelect"},
         {"rankButton[0]"},
         back},
        {{"toCustomizeButton", "PanelCustomizeMenu"},
         {"toBackgroundCustomizeButton", "PanelMyBackgroundItemSelect"},
         back,
         {"toAwardCustomizeButton", "PanelMyAwardItemSelect"},
         back,
         {"toSoundEffectCustomizeButton", "PanelMySoundItemSelect"},
         back,
         {"toHitEffectCustomizeButton", "PanelMyHitEffectItemSelect"},
         back,
         back},
        {{"toItemShopButton", "PanelItemShopMenu"},
         {"toBackgroundCustomizeButton", "PanelBackgroundItemShop"},
         back,
         {"toAwardCustomizeButton", "PanelAwardItemShop"},
         back,
         {"toSoundEffectCustomizeButton", "PanelSoundItemShop"},
         {"kemuCoinButton", "PanelKemuCoinShop"},
         // Without a store on this machine, the sheet says that purchases must wait.
         {"PanelMessageModal/button"},
         // A sheet is closed by a swipe, which the tour cannot make.
         {.Call = [] { Forget(ui::Panels().BackAsync(ui::Transitions::SlideDown, false)); }},
         back,
         {"toHitEffectCustomizeButton", "PanelHitEffectItemShop"},
         back,
         {"toPurchaseHistoryButton", "PanelKemuCoinTransitionHistory"},
         back,
         back},
        {{"playDataButton", "PanelPlayData"},
         {"practice[1]", "PanelAnalysisCRCountUp"},
         back,
         {"practice[2]", "PanelAnalysisHalfIt"},
         back,
         {"practice[3]", "PanelAnalysisDeltaShoot"},
         back,
         {"practice[5]", "PanelAnalysisTargetBull"},
         back,
         {"button01", "Panel01Game"},
         {"btnAnalysis", "PanelAnalysis01"},
         // Only a double out has finishes to rate; the next visit finds the single out again.
         {"buttonSetting", "Panel01AnalysisSetting"},
         {"toggleOut[1]"},
         {"Panel01AnalysisSetting/buttonBack"},
         {"buttonFinishRate", "PanelAnalysis01FinishRate"},
         back,
         {"buttonSetting", "Panel01AnalysisSetting"},
         {"toggleOut[0]"},
         {"Panel01AnalysisSetting/buttonBack"},
         back,
         back,
         back},
        {menu, {"buttonHelp", "PanelHelp"}, {"logButton", "PanelBugReport"}, {"cancelButton"}, back, close},
        Unreached(),
        Joined(
            {menu, account, {"buttonSignOut", "PanelSelectMessageModal"}, {"positiveButton", "PanelSignIn"}},
            WayIn()),
    };
}

/// Every panel that the app lists, by name.
inline std::set<QString> AllPanelNames()
{
    std::set<QString> names;
    for (const ui::PanelCategory& category : ui::AllPanels()) {
        for (const ui::PanelEntry& panel : category.Panels) {
            names.insert(panel.Name);
        }
    }
    return names;
}

} // namespace kemu::test

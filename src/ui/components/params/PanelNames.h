#pragma once

#include "platform/Text.h"

/// The names of the panels that other areas open and that take no parameter record of their own. The others
/// are the `PanelName` of their record beside this file, or of their class where only their area opens them.
namespace kemu::ui::PanelNames {

inline constexpr auto Splash = "PanelSplash"_L1;
inline constexpr auto SignIn = "PanelSignIn"_L1;
inline constexpr auto DashBoard = "PanelDashBoard"_L1;
inline constexpr auto LoadingModal = "PanelLoadingModal"_L1;
inline constexpr auto BugReport = "PanelBugReport"_L1;
inline constexpr auto Account = "PanelAccount"_L1;
inline constexpr auto AccountSlideInAnimation = "SlideInAccount"_L1;
inline constexpr auto EditPlayer = "Panel_EditPlayer"_L1;
inline constexpr auto SwitchPlayer = "PanelSwitchPlayer"_L1;
inline constexpr auto SwitchPlayerSlideUpAnimation = "SlideUpSwitchPlayer"_L1;
inline constexpr auto PlayData = "PanelPlayData"_L1;
inline constexpr auto ChatRoomList = "PanelChatRoomList"_L1;
inline constexpr auto PlayerSearch = "PanelPlayerSearch"_L1;
inline constexpr auto RankingList = "PanelRankingList"_L1;
inline constexpr auto CustomizeMenu = "PanelCustomizeMenu"_L1;
inline constexpr auto ItemShopMenu = "PanelItemShopMenu"_L1;
inline constexpr auto KemuCoinShop = "PanelKemuCoinShop"_L1;

} // namespace kemu::ui::PanelNames

#pragma once

#include "platform/Text.h"

/// The names of the animations that the layouts' roots bring (`ScreenLayout`, `SheetLayout`, `ModalLayout`).
/// An animation of one panel's own is a constant of its class, declared under that name in its layout.
namespace kemu::ui::Transitions {

inline constexpr auto SlideIn = "SlideIn"_L1;
inline constexpr auto SlideOut = "SlideOut"_L1;
inline constexpr auto SlideOutWithSceneBackground = "SlideOutWithSceneBackground"_L1;
inline constexpr auto SlideUp = "SlideUp"_L1;
inline constexpr auto SlideDown = "SlideDown"_L1;
/// A modal's, and the news screen's own growing in.
inline constexpr auto Popup = "Popup"_L1;
inline constexpr auto PopDown = "PopDown"_L1;

} // namespace kemu::ui::Transitions

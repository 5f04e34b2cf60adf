/*
 * Turns showing or hiding the status bar into a pair of window flags, one to clear and one to add,
 * and applies them on the system's UI thread.
 */
#include "ui/navigation/shell/StatusBarManager.h"

#include "platform/ProcessState.h"
#include "platform/SystemWindow.h"

namespace kemu::ui {
namespace {

constexpr int FirstLevelWithContrast = 29;
constexpr int FirstLevelWithInsets = 30;

void UpdateWindow(ISystemWindow& window, WindowFlag clearStatusBarFlag, WindowFlag addStatusBarFlag)
{
    // Android honours the bar colours set below only with the translucent flags cleared and
    // DrawsSystemBarBackgrounds set.
    window.ClearFlag(WindowFlag::TranslucentStatus);
    window.ClearFlag(WindowFlag::TranslucentNavigation);
    window.AddFlag(WindowFlag::DrawsSystemBarBackgrounds);
    window.SetBarColor(SystemBar::Status, 0);
    window.SetBarColor(SystemBar::Navigation, 0);

    const int level = window.SdkVersion();
    // With contrast enforced, the system may draw its own scrim behind a transparent bar.
    if (level >= FirstLevelWithContrast) {
        window.SetBarContrastEnforced(SystemBar::Status, false);
        window.SetBarContrastEnforced(SystemBar::Navigation, false);
    }
    if (level < FirstLevelWithInsets) {
        window.ClearFlag(clearStatusBarFlag);
        window.AddFlag(addStatusBarFlag);
        return;
    }
    window.SetDecorFitsSystemWindows(false);
    // From level 30 the flags themselves are not applied; the one to clear tells the direction.
    // Show clears Fullscreen, which gives true here, and Hide gives false.
    window.SetBarVisible(SystemBar::Status, clearStatusBarFlag == WindowFlag::Fullscreen);
    window.SetBarVisible(SystemBar::Navigation, false);
}

void ChangeFlags(WindowFlag clear, WindowFlag add)
{
    auto& window = Service<ISystemWindow>::Get();
    window.RunOnUiThread([&window, clear, add] { UpdateWindow(window, clear, add); });
}

} // namespace

void AndroidStatusBarController::Show()
{
    ChangeFlags(WindowFlag::Fullscreen, WindowFlag::ForceNotFullscreen);
}

void AndroidStatusBarController::Hide()
{
    ChangeFlags(WindowFlag::ForceNotFullscreen, WindowFlag::Fullscreen);
}

std::unique_ptr<IStatusBarController> StatusBarManager::StatusBarController()
{
    return std::make_unique<AndroidStatusBarController>();
}

} // namespace kemu::ui

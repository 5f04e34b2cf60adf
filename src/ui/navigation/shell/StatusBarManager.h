#pragma once

#include <memory>

namespace kemu::ui {

class IStatusBarController
{
public:
    virtual ~IStatusBarController() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Makes both system bars transparent and draws the app beneath them; from API level 30 it also hides the
/// navigation bar. The window changes later, on the system's UI thread.
class AndroidStatusBarController final : public IStatusBarController
{
public:
    void Show() override;
    void Hide() override;
};

namespace StatusBarManager {

std::unique_ptr<IStatusBarController> StatusBarController();

} // namespace StatusBarManager

} // namespace kemu::ui

#pragma once

#include "platform/SystemWindow.h"

namespace kemu {

/// A window that has no system bars to change and no cut-outs, and leaves the display's sleep to the desktop.
class DesktopWindow : public ISystemWindow
{
public:
    QRectF SafeArea() const override { return {0, 0, 1, 1}; }
    int SdkVersion() const override { return 0; }
    void KeepScreenAwake() override {}
    void Quit() override;
    void RunOnUiThread(std::function<void()> update) override { update(); }

    void AddFlag(WindowFlag /*flag*/) override {}
    void ClearFlag(WindowFlag /*flag*/) override {}
    void SetBarColor(SystemBar /*bar*/, std::uint32_t /*argb*/) override {}
    void SetBarContrastEnforced(SystemBar /*bar*/, bool /*isEnforced*/) override {}
    void SetBarVisible(SystemBar /*bar*/, bool /*isVisible*/) override {}
    void SetDecorFitsSystemWindows(bool /*fits*/) override {}
};

} // namespace kemu

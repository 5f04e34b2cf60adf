#pragma once

#include <QRectF>

#include <cstdint>
#include <functional>
#include <memory>

namespace kemu {

/// With the values of Android's window layout parameters.
enum class WindowFlag : std::uint32_t
{
    Fullscreen = 0x400,
    ForceNotFullscreen = 0x800,
    TranslucentStatus = 0x400'0000,
    TranslucentNavigation = 0x800'0000,
    DrawsSystemBarBackgrounds = 0x8000'0000,
};

enum class SystemBar
{
    Status,
    Navigation,
};

/// The system's side of the app's window: its bars and its cut-outs.
class ISystemWindow
{
public:
    virtual ~ISystemWindow() = default;

    /// The part of the display that no cut-out hides, in fractions of the display from its top left.
    virtual QRectF SafeArea() const = 0;

    /// The Android API level.
    virtual int SdkVersion() const = 0;

    /// Keeps the display from dimming or sleeping for as long as the app is in front.
    virtual void KeepScreenAwake() = 0;

    /// Ends the app.
    virtual void Quit() = 0;

    /// The operations below may be called only from within `update`.
    virtual void RunOnUiThread(std::function<void()> update) = 0;

    virtual void AddFlag(WindowFlag flag) = 0;
    virtual void ClearFlag(WindowFlag flag) = 0;
    virtual void SetBarColor(SystemBar bar, std::uint32_t argb) = 0;
    virtual void SetBarContrastEnforced(SystemBar bar, bool isEnforced) = 0;
    virtual void SetBarVisible(SystemBar bar, bool isVisible) = 0;
    virtual void SetDecorFitsSystemWindows(bool fits) = 0;

    static std::shared_ptr<ISystemWindow> CreateDefault();
};

} // namespace kemu

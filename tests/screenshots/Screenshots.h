#pragma once

#include "support/app/Journey.h"

#include <functional>

namespace kemu::test {

/// A journey that takes pictures, in the language and size that scripts/screenshots asks for. As an ordinary
/// test it saves nothing, and still proves that every panel draws without a warning.
class Screenshots : public Journey
{
protected:
    Screenshots();

    /// Signing in selects the account's language: call this after it.
    static void SelectLanguage();

    /// Saves `<name of the front panel>.png`, or `<name>-<state>.png`.
    void Shoot(const QString& state = {});
    /// Saves `<panelName>.png`, for a panel that is shown but takes no input, such as a toast.
    void ShootShown(const QString& panelName);
    /// Saves `<panelName>-<state>.png`, for a panel under the loading indicator.
    void ShootBeneath(const QString& panelName, const QString& state);

    /// Runs `act` while the sandbox holds the answers to `operation` (the first `times` of them, or all) and
    /// the driver does not wait for them: the way to a picture of a load under way. Then lets them go and
    /// settles.
    void WhileHeld(const QString& operation, int times, const std::function<void()>& act);
    void WhileHeld(const QString& operation, const std::function<void()>& act)
    {
        WhileHeld(operation, Sandbox::Always, act);
    }

private:
    void Save(const QString& name);
    /// Fails the test on what a designer would reject in the picture.
    void Audit(const QString& name, const QImage& picture);
};

} // namespace kemu::test

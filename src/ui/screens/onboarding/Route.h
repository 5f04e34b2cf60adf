#pragma once

#include "domain/account/User.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::ui {

/// A screen to go on to, and how.
struct Route
{
    QString PanelName;
    PanelParam Param = {};
    Transition Animation = {};
    PanelOpenOption Option = PanelOpenOption::Replace;

    /// Where a user who has just signed in belongs: creating a player, choosing one, or at home.
    static Route AfterSignIn(const domain::UserPtr& user);
};

} // namespace kemu::ui

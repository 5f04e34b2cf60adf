/*
 * Picks the screen that follows a sign-in by two tests on the user, whose order matters, with the
 * home screen as the remaining case.
 */
#include "ui/screens/onboarding/Route.h"

#include "ui/components/params/BoardSelectParam.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/onboarding/players/PanelPlayerSelect.h"

namespace kemu::ui {

Route Route::AfterSignIn(const domain::UserPtr& user)
{
    // Tested first, because a user without such a player is to create one before any choice
    // between players.
    if (!user->HasKemuBoardPlayer()) {
        return {.PanelName = BoardSelectParam::PanelName,
                .Param = BoardSelectParam{.User = user},
                .Animation = Transitions::SlideIn};
    }
    if (!user->HasCurrentPlayer()) {
        return {.PanelName = PanelPlayerSelect::PanelName};
    }
    // Clears the history, so that going back from home does not lead into the sign-in screens.
    return {.PanelName = PanelNames::DashBoard, .Option = PanelOpenOption::WithAllClearHistory};
}

} // namespace kemu::ui

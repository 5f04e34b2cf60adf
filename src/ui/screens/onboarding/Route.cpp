#include "ui/screens/onboarding/Route.h"

#include "ui/components/params/BoardSelectParam.h"

namespace kemu::ui {

Route Route::AfterSignIn(const domain::UserPtr& user)
{
    if (!user->HasKemuBoardPlayer()) {
        return {.PanelName = u"PanelBoardSelect"_s,
                .Param = BoardSelectParam{.User = user},
                .Animation = u"SlideIn"_s};
    }
    if (!user->HasCurrentPlayer()) {
        return {.PanelName = u"PanelPlayerSelect"_s};
    }
    return {.PanelName = u"PanelDashBoard"_s, .Option = PanelOpenOption::WithAllClearHistory};
}

} // namespace kemu::ui

#include "ui/screens/onboarding/players/PanelRegistrationComp.h"

#include "application/ApplicationMemoryCache.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::ui {

void PanelRegistrationComp::Next()
{
    Forget(Panels().OpenAsync(PanelNames::DashBoard, {}, {}, PanelOpenOption::WithAllClearHistory));
}

void PanelRegistrationComp::OnOpen(const PanelParam& /*param*/)
{
    SetPlayer({application::ApplicationMemoryCache::CurrentPlayer()});
}

} // namespace kemu::ui

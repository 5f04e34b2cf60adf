#include "app/EntryPoint.h"

#include "ui/components/params/PanelNames.h"
#include "ui/navigation/PanelManager.h"
#include "usecases/coins/BroltServiceInitializer.h"

namespace kemu::app {

void EntryPoint::Start()
{
    Forget(ui::Panels().OpenAsync(ui::PanelNames::Splash));
    Forget(usecases::BroltServiceInitializer::StartAsync());
}

} // namespace kemu::app

#include "app/EntryPoint.h"

#include "ui/navigation/PanelManager.h"
#include "usecases/coins/BroltServiceInitializer.h"

namespace kemu::app {

void EntryPoint::Start()
{
    Forget(ui::Panels().OpenAsync(u"PanelSplash"_s));
    Forget(usecases::BroltServiceInitializer::StartAsync());
}

} // namespace kemu::app

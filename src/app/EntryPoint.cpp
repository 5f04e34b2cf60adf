#include "app/EntryPoint.h"

#include "ui/navigation/PanelManager.h"

namespace kemu::app {

void EntryPoint::Start()
{
    Forget(ui::Panels().OpenAsync(u"PanelSplash"_s));
}

} // namespace kemu::app

#include "platform/desktop/DesktopWindow.h"

namespace kemu {

std::shared_ptr<ISystemWindow> ISystemWindow::CreateDefault()
{
    return std::make_shared<DesktopWindow>();
}

} // namespace kemu

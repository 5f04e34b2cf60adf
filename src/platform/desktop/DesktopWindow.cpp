/*
 * Supplies the desktop's system window, whose Quit asks Qt's event loop to end.
 */
#include "platform/desktop/DesktopWindow.h"

#include <QCoreApplication>

namespace kemu {

void DesktopWindow::Quit()
{
    QCoreApplication::quit();
}

std::shared_ptr<ISystemWindow> ISystemWindow::CreateDefault()
{
    return std::make_shared<DesktopWindow>();
}

} // namespace kemu

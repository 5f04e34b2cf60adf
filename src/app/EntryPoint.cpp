#include "app/EntryPoint.h"

#include "ui/components/params/PanelNames.h"
#include "ui/navigation/PanelManager.h"

#include <QQuickWindow>

namespace kemu::app {

void EntryPoint::Start(QQuickWindow& window)
{
    // The first frame is the window's page colour, which the splash opens on. Opened before it, the splash
    // would hold it back by the time its layout takes to load and its shapes take to be compiled for drawing.
    // Drawn, not shown: the software renderer of the tests draws frames without swapping them.
    // Single shot: the render thread's next frames find the connection gone.
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [] { Forget(ui::Panels().OpenAsync(ui::PanelNames::Splash)); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace kemu::app

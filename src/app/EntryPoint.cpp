#include "app/EntryPoint.h"

#include "ui/components/params/PanelNames.h"
#include "ui/navigation/PanelManager.h"
#include "usecases/coins/BroltServiceInitializer.h"

#include <QQuickWindow>

#include <memory>

namespace kemu::app {

void EntryPoint::Start(QQuickWindow& window)
{
    // The first frame is the window's page colour, which the splash opens on. Opened before it, the splash
    // would hold it back by the time its layout takes to load and its shapes take to be compiled for drawing.
    // Drawn, not shown: the software renderer of the tests draws frames without swapping them.
    auto firstFrame = std::make_shared<QMetaObject::Connection>();
    *firstFrame = QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [firstFrame] {
            // False for a frame that was queued before the first one was handled.
            if (QObject::disconnect(*firstFrame)) {
                Forget(ui::Panels().OpenAsync(ui::PanelNames::Splash));
            }
        },
        Qt::QueuedConnection);
    Forget(usecases::BroltServiceInitializer::StartAsync());
}

} // namespace kemu::app

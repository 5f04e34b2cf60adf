#include "app/Application.h"

#include "foundation/ApplicationLifeCycle.h"
#include "foundation/localization/QtTranslations.h"
#include "foundation/logging/LogFileCreator.h"
#include "platform/Allocator.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/PanelStage.h"
#include "ui/screens/AllPanels.h"

#include <QQmlComponent>
#include <QSGRendererInterface>

namespace kemu::app {

Application::Application(QSize size)
{
    ReturnLargeBlocksWhenFreed();
    // From here on no log line and no trip to the background is missed.
    LogFileCreator::Instance();
    ApplicationLifeCycle::Init();
    QtTranslations::FollowSelectedLocale();

    // With distance fields, each screen that brings a new letter copies a texture of megabytes to open.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    _engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&_engine, QUrl(u"qrc:/qt/qml/Kemu/App/Main.qml"_s));
    _window.reset(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{u"width"_s, size.width()}, {u"height"_s, size.height()}})));
    if (!_window) {
        throw InvalidOperation(component.errorString());
    }
    _panels = ui::PanelManager::Create(*_window->property("stage").value<ui::PanelStage*>(), ui::AllPanels());
    _window->show();
}

Application::~Application()
{
    _panels->Shutdown();
    // Qt's picture cache outlives the window, and the software renderer frees the texture of a picture that
    // the cache lets go of only at its next frame. So the layouts go first, then the pictures that they
    // showed, and a last frame frees their textures.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _window->releaseResources();
    if (_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        static_cast<void>(_window->grabWindow());
    }
}

} // namespace kemu::app

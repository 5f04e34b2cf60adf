#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace kemu::ui {
class PanelManager;
}

namespace kemu::app {

/// The app's window and everything that lives as long as it. The executable and the journeys start the same.
class Application
{
public:
    static constexpr QSize DefaultSize{390, 844};

    /// Shows the window, with no panel in it until `EntryPoint::Start`.
    explicit Application(QSize size = DefaultSize);
    Q_DISABLE_COPY_MOVE(Application)
    ~Application();

    QQuickWindow& Window() const { return *_window; }

private:
    QQmlEngine _engine;
    std::unique_ptr<QQuickWindow> _window;
    std::shared_ptr<ui::PanelManager> _panels;
};

} // namespace kemu::app

#pragma once

#include "app/Application.h"
#include "support/ui/WindowDriver.h"
#include "ui/navigation/PanelManager.h"

#include <optional>

namespace kemu::test {

/// The real app in a real window. The window stays empty until `Start`, `Open` or `OpenAsGlobal`.
class AppDriver : public WindowDriver
{
public:
    explicit AppDriver(QSize size = app::Application::DefaultSize);

    /// Starts as the executable does, with the splash screen.
    void Start();

    /// Quits, forgets all but the data folder and the settings, and starts again.
    void Restart();

    /// Short cuts to a screen that a test is about. They install the log handler, as the splash screen
    /// would have, settle, and throw what the opening throws.
    void Open(const QString& panelName, ui::PanelParam param = {});
    void OpenAsGlobal(const QString& panelName, ui::Transition animation, ui::PanelParam param = {});

    /// How many rows the model of the list view has, those that it has not made included.
    int RowCount(const ItemPath& view);

    /// The name of the panel that takes the input: a screen, the loading indicator or a modal.
    QString FrontPanel() const;

    /// Waits for the message modal, presses its button and returns what it said.
    QString DismissMessage(std::source_location where = std::source_location::current());

private:
    void Launch();

    QSize _size;
    std::optional<app::Application> _application;
};

} // namespace kemu::test

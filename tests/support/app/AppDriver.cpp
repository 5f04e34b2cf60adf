/*
 * Owns the application under test and keeps the window driver attached to its current window.
 * Construction only launches it; content comes from the entry point or from opening a panel
 * directly.
 */
#include "support/app/AppDriver.h"

#include "app/EntryPoint.h"
#include "ui/components/KemuPlayerLogHandler.h"

namespace kemu::test {

AppDriver::AppDriver(QSize size) : _size(size)
{
    Launch();
}

void AppDriver::Start()
{
    app::EntryPoint::Start(_application->Window());
    Settle();
}

void AppDriver::Restart()
{
    // Destroyed before the process state is reset; left to `emplace` in `Launch`, the old
    // application would outlive that reset.
    _application.reset();
    RestartProcess();
    Launch();
    Start();
}

void AppDriver::Open(const QString& panelName, ui::PanelParam param)
{
    ui::KemuPlayerLogHandler::Install();
    const auto opening = ui::Panels().OpenAsync(panelName, {}, std::move(param));
    WaitUntil([&] { return opening.IsDone(); });
    // Throws here if the opening failed; waiting alone would hide it.
    opening.Result();
}

void AppDriver::OpenAsGlobal(const QString& panelName, ui::Transition animation, ui::PanelParam param)
{
    ui::KemuPlayerLogHandler::Install();
    const auto opening = ui::Panels().OpenAsGlobalAsync(panelName, std::move(animation), std::move(param));
    WaitUntil([&] { return opening.IsDone(); });
    opening.Result();
}

int AppDriver::RowCount(const ItemPath& view)
{
    const QQuickItem& list = Item(view);
    // Without this check, an item that has no `count` would read as a list of 0 rows.
    if (!list.inherits("QQuickItemView")) {
        throw DriverError(u"%1 is a %2, not a list view."_s
                              .arg(view.Path, QLatin1StringView(list.metaObject()->className()))
                              .toStdString());
    }
    return list.property("count").toInt();
}

QString AppDriver::FrontPanel() const
{
    const auto* panel = ui::Panels().FrontPanel();
    return panel != nullptr ? panel->Name() : QString();
}

QString AppDriver::DismissMessage(std::source_location where)
{
    WaitFor({"PanelMessageModal", where});
    // Read before the tap, which dismisses the modal.
    QString message = Text({"PanelMessageModal/messageText", where});
    Tap({"PanelMessageModal/button", where});
    return message;
}

void AppDriver::Launch()
{
    Attach(_application.emplace(_size).Window());
}

} // namespace kemu::test

#pragma once

#include "platform/Task.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// Sends the captured log with the player's own words. The text stays from one opening to the next.
class PanelBugReport : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(bool, canSend, CanSend)

public:
    static constexpr auto PanelName = PanelNames::BugReport;

    Q_INVOKABLE void EditMessage(const QString& text);
    Q_INVOKABLE void Send() { Forget(SendAsync()); }
    Q_INVOKABLE void Close();

private:
    Task<> SendAsync();

    QString _userMessage;
};

} // namespace kemu::ui

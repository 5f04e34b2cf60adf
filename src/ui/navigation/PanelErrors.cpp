/*
 * Builds the message text of the navigation errors, so that code that throws one passes only the
 * names involved.
 */
#include "ui/navigation/PanelErrors.h"

#include "platform/Text.h"

namespace kemu::ui {

NoCategoryFound::NoCategoryFound(const QString& panelName)
    : Exception(u"PanelCategory not found related to %1."_s.arg(panelName))
{}

// The text names the panel first, unlike the parameters: category "B" and panel "A" give "Panel A
// not found in B". Both names are filled in by one arg call, so a "%1" inside a name is left
// alone.
NoPanelFound::NoPanelFound(const QString& category, const QString& panelName)
    : Exception(u"Panel %1 not found in %2"_s.arg(panelName, category))
    , Category(category)
    , PanelName(panelName)
{}

SceneLoadFailed::SceneLoadFailed(const QString& sceneName) : Exception(u"%1 load failed."_s.arg(sceneName)) {}

NoPreviousPanel::NoPreviousPanel() : Exception(u"No previous panel found."_s) {}

NoCurrentPanel::NoCurrentPanel() : Exception(u"Current Panel is null. this is unexpected."_s) {}

CallCloseFromNotGlobalPanel::CallCloseFromNotGlobalPanel(const QString& panelName, const QString& category)
    : Exception(u"Call close %1. but %2 is not Global! "
                "Close can be call for Panel that contained by global category."_s.arg(panelName, category))
{}

} // namespace kemu::ui

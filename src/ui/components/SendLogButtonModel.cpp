/*
 * Opens the bug report as a global panel with the popup transition, inside `ReportingFailures`,
 * without awaiting it.
 */
#include "ui/components/SendLogButtonModel.h"

#include "ui/components/params/PanelNames.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void SendLogButtonModel::OpenBugReport()
{
    ReportingFailures([] { Forget(Panels().OpenAsGlobalAsync(PanelNames::BugReport, Transitions::Popup)); });
}

} // namespace kemu::ui

#include "ui/components/SendLogButtonModel.h"

#include "ui/navigation/PanelManager.h"

namespace kemu::ui {

void SendLogButtonModel::OpenBugReport()
{
    ReportingFailures([] { Forget(Panels().OpenAsGlobalAsync(u"PanelBugReport"_s, u"Popup"_s)); });
}

} // namespace kemu::ui

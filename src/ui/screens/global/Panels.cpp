/*
 * Enters the global panels into the panel table, each as a type with a text and, where one is
 * given, a layer. The layer decides what a panel covers when several are open.
 */
#include "ui/navigation/PanelTable.h"
#include "ui/screens/global/PanelBugReport.h"
#include "ui/screens/global/PanelFlagSelectList.h"
#include "ui/screens/global/PanelLanguageSelectList.h"
#include "ui/screens/global/PanelLoadingModal.h"
#include "ui/screens/global/PanelMessageModal.h"
#include "ui/screens/global/PanelSelectMessageModal.h"
#include "ui/screens/global/PanelToaster.h"
#include "ui/screens/global/PanelWheelPicker.h"
#include "ui/screens/global/cropper/PanelImageCropper.h"

namespace kemu::ui {

void ListGlobalPanels(PanelTable& table)
{
    table.AddGlobal<PanelLoadingModal>(u"Global"_s, PanelLayer::Loading);
    // The modal layer lies above the loading one, so a message can be read and answered while the
    // loading indicator is still up.
    table.AddGlobal<PanelMessageModal>(u"Global"_s, PanelLayer::Modal);
    table.AddGlobal<PanelSelectMessageModal>(u"Global"_s, PanelLayer::Modal);
    table.AddGlobal<PanelToaster>(u"Global"_s, PanelLayer::Toast);
    // Without a layer the default of AddGlobal applies, as for the wheel picker and the two select
    // lists below.
    table.AddGlobal<PanelBugReport>(u"Global"_s);
    table.AddGlobal<PanelWheelPicker>(u"Global"_s);
    // Above the loading indicator, which a caller may hold from the crop to the end of its upload.
    table.AddGlobal<PanelImageCropper>(u"ImageCropper"_s, PanelLayer::Modal);
    table.AddGlobal<PanelFlagSelectList>(u"FlagSelect"_s);
    table.AddGlobal<PanelLanguageSelectList>(u"LanguageSelect"_s);
}

} // namespace kemu::ui

/*
 * Enters the account area's panels in the table it is given, each with the name of its scene.
 * Panels that belong to one flow are entered under the same scene name.
 */
#include "ui/navigation/PanelTable.h"
#include "ui/screens/account/PanelAccount.h"
#include "ui/screens/account/credentials/PanelEmailChange.h"
#include "ui/screens/account/credentials/PanelEmailChangeCode.h"
#include "ui/screens/account/credentials/PanelPasswordChange.h"
#include "ui/screens/account/credentials/PanelPasswordChangeCode.h"
#include "ui/screens/account/player/PanelEditPlayerModal.h"
#include "ui/screens/account/player/Panel_EditPlayer.h"

namespace kemu::ui {

void ListAccountPanels(PanelTable& table)
{
    table.Add<Panel_EditPlayer>(u"EditPlayer"_s);
    table.Add<PanelEditPlayerModal>(u"EditPlayer"_s);
    // In the home screen's scene, so that it is found as it was left.
    table.Add<PanelAccount>(u"DashBoard"_s);
    // The address screen and the code screen of a change share one scene, here and for the
    // password below.
    table.Add<PanelEmailChange>(u"EmailChange"_s);
    table.Add<PanelEmailChangeCode>(u"EmailChange"_s);
    table.Add<PanelPasswordChange>(u"PasswordChange"_s);
    table.Add<PanelPasswordChangeCode>(u"PasswordChange"_s);
}

} // namespace kemu::ui

/*
 * Takes pictures of controls that open above any screen: the bug report, the pickers and the chat
 * toast. No test here goes to the home screen first; each opens its control directly.
 */
#include "Screenshots.h"
#include "ui/components/Toaster.h"
#include "ui/components/pickers/Pickers.h"

namespace kemu::test {
namespace {

using Global = Screenshots;

TEST_F(Global, BugReport)
{
    app.OpenAsGlobal(u"PanelBugReport"_s, u"Popup"_s);
    Shoot(u"empty"_s);

    app.Type("userMessage", u"The chart of my latest games stayed empty after I had switched players."_s);
    Shoot();
}

TEST_F(Global, Pickers)
{
    // Turns the first wheel away from its starting value, shoots, and then confirms, which closes
    // the picker before the next one is opened.
    const auto shoot = [this](const QString& state) {
        app.Settle();
        app.Drag("scroller[0]", {0, -200});
        Shoot(state);
        app.Tap("buttonPick");
    };
    Forget(ui::GameCodePicker::ShowAndPickAsync());
    shoot({});
    Forget(ui::TimeRangePicker::ShowAndSelectAsync());
    shoot(u"hours"_s);
    Forget(ui::YearAndMonthPicker::ShowAndSelectAsync());
    shoot(u"month"_s);
}

TEST_F(Global, ChatToast)
{
    // Signing in as the rival supplies a real player to act as the sender of the chat.
    const auto sender = SignInAs(RivalAccount)->CurrentPlayer();
    SelectLanguage();
    app.OpenAsGlobal(u"PanelBugReport"_s, u"Popup"_s);
    ui::Toaster::OnReceiveChat(sender, 1, {}, {});
    app.Advance(500ms);
    ShootShown(u"PanelToaster"_s);
}

} // namespace
} // namespace kemu::test

/*
 * Pictures the choice and registration of a player, and the editing of one. Both tests sign in
 * without going home and open their panel directly.
 */
#include "Screenshots.h"
#include "support/platform/FakeImagePicker.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using Players = Screenshots;

TEST_F(Players, SelectionAndRegistration)
{
    // The fake picker is installed before the icon is tapped, so that the tap gets its picture at
    // once.
    FakeImagePicker::Install()->WillChoose(FakeImagePicker::Quarters());
    SignInAs(DemoAccount);
    SelectLanguage();
    app.Open(u"PanelPlayerSelect"_s);
    app.WaitFor("addBtn");
    Shoot();
    app.Tap("addBtn");
    Shoot();
    app.Tap("buttonNext");
    Shoot();
    // A name of 17 characters and an id of 5 give the picture of refused input; 5 and 10 then let
    // the registration go on.
    app.Type("inputName", u"Robin of Sherwood"_s);
    app.Type("inputKemuId", u"robin"_s);
    Shoot(u"invalid"_s);
    app.Type("inputName", u"Robin"_s);
    app.Type("inputKemuId", u"robin_hood"_s);
    app.Tap("buttonNext");
    Shoot();
    app.Tap("playerIconItemButton");
    app.Tap("buttonCrop");
    Shoot(u"cropped"_s);
    app.Tap("buttonNext");
    Shoot();
}

TEST_F(Players, Editing)
{
    SignInAs(DemoAccount);
    SelectLanguage();
    app.Open(u"Panel_EditPlayer"_s);
    Shoot();
    app.Tap("buttonStartEdit");
    Shoot();
}

} // namespace
} // namespace kemu::test

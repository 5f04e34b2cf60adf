/*
 * Edits the current player's name, icon and flag and follows each change to the screen, the memory
 * cache and the requests the sandbox received. Name and icon travel in one request and the flag in
 * another, so one half of a save can fail alone. The constructor leaves each test in the editing
 * panel; Save() ends the edit and returns the message, after which editing has to be started
 * again.
 */
#include "application/ApplicationMemoryCache.h"
#include "foundation/localization/LocalizedString.h"
#include "foundation/localization/MessageKeys.h"
#include "support/app/Journey.h"
#include "support/platform/FakeImagePicker.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

namespace Cache = application::ApplicationMemoryCache;
namespace Message = LocalizeKey::Message;

const QString UpdatePlayer = u"UpdatePlayer"_s;
const QString UpdateFlag = u"UpdateUserFlag"_s;

class EditPlayer : public Journey
{
protected:
    EditPlayer()
    {
        // Installed before the panel opens, so that tapping the icon gets this picture instead of
        // the platform's picker.
        FakeImagePicker::Install()->WillChoose(FakeImagePicker::Quarters());
        ArriveHome();
        app.Tap("buttonSlideMenu");
        app.Tap("buttonEditPlayer");
        app.Tap("buttonStartEdit");
    }

    static QString MessageText(const QString& key) { return LocalizedString::Get(Table::Message, key); }

    void CropIcon()
    {
        app.Tap("buttonEditIcon");
        app.Tap("buttonCrop");
    }

    // The picker opens from two places, the flag button and the country flag; the parameter
    // chooses between them.
    void ChooseAlbania(const ItemPath& button = "buttonFlag")
    {
        app.Tap(button);
        app.Tap("row=Albania");
    }

    /// Gives the message that ends the save.
    QString Save()
    {
        app.Tap("buttonEndEdit");
        return app.DismissMessage();
    }
};

TEST_F(EditPlayer, ANewNameLeavesTheIconAloneAndANewCropReplacesIt)
{
    const QString formerIcon = Cache::CurrentPlayer()->IconUrl;
    app.Type("inputFieldName", u"Alexis"_s);
    EXPECT_EQ(Save(), MessageText(Message::ChangeNicknameCompleted));
    // A null key tells the server to leave the icon alone; a string, as after a crop, replaces it.
    EXPECT_TRUE(sandbox.LastVariables(UpdatePlayer)["input"]["iconImgKey"].is_null());
    EXPECT_EQ(app.Text("playerItem/txtName"), u"Alexis"_s);

    app.Tap("buttonStartEdit");
    CropIcon();
    EXPECT_FALSE(app.IsShown("iconMask"));
    Save();
    // Looked up in the login user's list rather than as the current player, so that a list entry
    // left stale would be noticed.
    const domain::PlayerPtr listed = Cache::LoginUser()->FindPlayer(DemoAccount.MainPlayer155);
    EXPECT_NE(listed->IconUrl, formerIcon);
    EXPECT_EQ(listed->NickName.Value, u"Alexis"_s);

    app.Tap("buttonBack");
    EXPECT_EQ(app.Text("buttonPlayer/txtOwnName"), u"Alexis"_s);
}

TEST_F(EditPlayer, AbandonedEditsAreNotSavedOnTheNextVisit)
{
    app.Type("inputFieldName", u"Alexis"_s);
    CropIcon();
    ChooseAlbania();
    // Leaves the editor without saving, with all three kinds of edit pending.
    app.SwipeDown();

    app.Tap("buttonStartEdit");
    EXPECT_EQ(app.Text("inputFieldName"), u"Alex"_s);
    app.Tap("buttonEditIcon");
    app.Tap("buttonCancel");
    EXPECT_TRUE(app.IsShown("iconMask"));
    // Nothing has been edited in this visit, so ending it must send neither request.
    app.Tap("buttonEndEdit");

    EXPECT_EQ(app.FrontPanel(), u"Panel_EditPlayer"_s);
    EXPECT_EQ(sandbox.CountReceived(UpdatePlayer) + sandbox.CountReceived(UpdateFlag), 0);
}

TEST_F(EditPlayer, AFailedHalfOfASaveIsReportedAndKeptForAnotherTry)
{
    app.Type("inputFieldName", u"Alexis"_s);
    ChooseAlbania("countryFlag");
    // The name is saved and the flag is refused, so the message must not claim success and the
    // cached country must stay.
    sandbox.Fail(UpdateFlag, u"RDBError"_s);
    EXPECT_NE(Save(), MessageText(Message::ChangeNicknameCompleted));
    EXPECT_EQ(app.FrontPanel(), u"PanelEditPlayerModal"_s);
    EXPECT_TRUE(Cache::CurrentPlayer()->Country.value().IsUs());

    // The second try sends just the flag: the count of player updates stays at 1 because the name
    // already went through.
    EXPECT_EQ(Save(), MessageText(Message::ChangeNationalFlagCompleted));
    EXPECT_EQ(Cache::CurrentPlayer()->Country.value().Name, u"Albania"_s);
    EXPECT_EQ(sandbox.CountReceived(UpdatePlayer), 1);

    app.Tap("buttonStartEdit");
    CropIcon();
    sandbox.Fail(UpdatePlayer, u"RDBError"_s);
    EXPECT_NE(Save(), MessageText(Message::ChangeNicknameCompleted));
    EXPECT_EQ(Save(), MessageText(Message::ChangeNicknameCompleted));
    // The retry must still carry the cropped icon's key; a null here would save without the new
    // picture.
    EXPECT_TRUE(sandbox.LastVariables(UpdatePlayer)["input"]["iconImgKey"].is_string());
}

TEST_F(EditPlayer, ALaterAccountSavesUnderItsOwnId)
{
    // The constructor signed in as the demo account, so an id kept from then would put the flag on
    // the wrong account. The server's own record is asked for that reason.
    ArriveHome(RivalAccount);
    app.Open(u"PanelEditPlayerModal"_s);
    ChooseAlbania();

    EXPECT_EQ(Save(), MessageText(Message::ChangeNationalFlagCompleted));
    EXPECT_EQ(sandbox.Control(u"account"_s, {{"email", RivalAccount.Email}})["country_code"], "AL");
}

TEST_F(EditPlayer, TheSwitchScreenMakesAnotherPlayerCurrent)
{
    app.Tap("buttonBack");
    app.Tap("buttonSwitchPlayer");
    app.Tap("player=Night Owl");

    EXPECT_EQ(app.Text("buttonPlayer/txtOwnName"), u"Night Owl"_s);
}

} // namespace
} // namespace kemu::test

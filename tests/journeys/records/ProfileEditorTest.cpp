/*
 * Drives the profile editor from the player's own profile: it fills fields, turns wheel pickers,
 * links services, changes pictures and saves. A save can send separate requests for the profile,
 * the player, the flag and the pictures, and the tests hold or fail one of them to see what
 * happens to the rest. Results are checked by counting requests in the sandbox and by reading the
 * profile page afterwards. The editor can be opened only after the profile behind it has loaded,
 * so the helpers go through that page.
 */
#include "RecordsJourney.h"
#include "application/ApplicationMemoryCache.h"
#include "domain/player/SNS.h"
#include "requests/Fetch.h"
#include "requests/player/ProfileRequests.h"
#include "support/platform/FakeImagePicker.h"
#include "support/platform/Waiting.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/params/PlayerProfileEditParam.h"
#include "ui/components/params/PlayerProfileParam.h"

namespace kemu::test {
namespace {

using domain::SNSService;

// In pixels. It has to agree with the height of a row in the wheel picker, because Turn converts
// rows into a drag distance.
constexpr double RowHeight = 50;

class ProfileEditor : public RecordsJourney
{
protected:
    void OpenOwnProfile()
    {
        ui::PlayerProfileParam own;
        // Read from the cache at each call, so a profile opened again after a save starts from the
        // player as the cache then holds it.
        own.Player = application::ApplicationMemoryCache::CurrentPlayer();
        own.RelationShip = domain::PlayerRelationShip::MySelf;
        app.OpenAsGlobal(ui::PlayerProfileParam::PanelName, u"SlideUp"_s, own);
    }

    void OpenEditor()
    {
        OpenOwnProfile();
        app.Tap("editButton");
        app.WaitFor("PanelPlayerProfileEdit");
        // The editor must be at rest before fields are filled or tapped, as it may still be
        // sliding in when it is first found.
        app.Settle();
    }

    // A negative y drags upwards, towards later rows. One row gives -1.25 * 1 * 50 = -62.5 pixels,
    // three rows give -187.5.
    void Turn(const ItemPath& wheel, int rows) { app.Drag(wheel, {0, -1.25 * rows * RowHeight}); }
    // The point has to lie outside the picker, since it is the tap beside it that closes it.
    void TapBackdrop() { app.TapAt({100, 100}); }
    QString Shows(const char* button) { return app.Item(button).property("text").toString(); }
    // The properties are looked up by name at run time, so the compiler does not notice a renamed
    // one. A missing "hasConnectionToService" would simply read as false.
    bool IsLinked(const char* button)
    {
        return app.Item(button)
            .property("model")
            .value<QObject*>()
            ->property("hasConnectionToService")
            .toBool();
    }

    /// Turns each wheel of the picker that a select button opens until it shows that text; an empty text
    /// leaves the wheel on "--".
    void Pick(const char* button, std::initializer_list<QString> picks)
    {
        app.Tap(button);
        app.WaitFor("PanelWheelPicker");
        int wheel = 0;
        for (const QString& pick : picks) {
            // Several wheels are told apart by an index from 0, as in scroller[0] and scroller[1].
            // A picker with a single wheel is addressed without one.
            const QString path = picks.size() > 1 ? u"PanelWheelPicker/scroller[%1]"_s.arg(wheel)
                                                  : u"PanelWheelPicker/scroller"_s;
            // Reads the wheel after every turn instead of working out a distance. The limit of 40
            // ends the search for a text the wheel does not have; nothing is reported here, so the
            // caller must check what the button shows.
            for (int turns = 0; !pick.isEmpty() && app.Text(path + u"/pickedItem"_s) != pick && turns < 40;
                 ++turns) {
                Turn(path, 1);
            }
            // Counts skipped wheels too, so that each text stays matched to its own wheel.
            ++wheel;
        }
        TapBackdrop();
        app.WaitUntilGone("PanelWheelPicker");
    }

    /// Adds a link to every service that has none until the limit refuses one; gives the services linked.
    std::vector<const char*> LinkUpToTheLimit()
    {
        const std::pair<const char*, SNSService> buttons[] = {
            {"facebookButton", SNSService::Facebook},   {"twitterButton", SNSService::Twitter},
            {"instagramButton", SNSService::Instagram}, {"WeChatButton", SNSService::WeChat},
            {"WeiboButton", SNSService::Weibo},         {"TumbrButton", SNSService::Tumblr},
            {"discordButton", SNSService::Discord},     {"lineButton", SNSService::LINE}};
        std::vector<const char*> linked;
        for (const auto& [button, service] : buttons) {
            // Tapping a linked service would lead to unlinking it, so those are passed over and
            // left out of the result.
            if (IsLinked(button)) {
                continue;
            }
            app.Tap(button);
            // A message in place of the URL popup means the limit is reached. With a limit of 5
            // and two links set beforehand, three are added and the next tap ends here.
            if (app.IsShown("PanelMessageModal")) {
                limitMessage = app.DismissMessage();
                break;
            }
            // The link starts with the service's own URL beginning, so that it suits the service
            // whose button was tapped.
            app.Fill("urlText", domain::URLTypeSNS(service).BeginningOfURL() + u"alex180"_s);
            app.Tap("snsURLInputPopUp/saveButton");
            linked.push_back(button);
        }
        return linked;
    }

    // Stays empty unless LinkUpToTheLimit is refused, so comparing it also proves that the limit
    // was met.
    QString limitMessage;
};

TEST_F(ProfileEditor, EverythingEditedIsSavedUnderOneIndicatorAndReadBack)
{
    OpenEditor();
    app.Fill("introductinComment", u"Doubles on Thursdays."_s);
    app.Fill("playLocation", u"The Oche"_s);
    Pick("onlineTimeFrom", {u"09:00"_s, u"18:00"_s});
    // One picker sets both hours, so the second button must change although only the first was
    // tapped.
    EXPECT_EQ(Shows("onlineTimeFrom") + u" "_s + Shows("onlineTimeTo"), u"09:00 18:00"_s);
    Pick("onlineTimeTo", {u"21:00"_s, {}});
    EXPECT_EQ(Shows("onlineTimeFrom"), u"----"_s) << "\"--\" on one wheel clears the hours.";
    EXPECT_EQ(Shows("onlineTimeTo"), u"----"_s);
    Pick("startDartsMonth", {u"2019"_s, u"March"_s});
    EXPECT_EQ(Shows("startDartsMonth"), u"March"_s);
    Pick("favoriteGame", {u"Count Up"_s});
    // Read from the button and compared with the profile page later, which saves repeating the
    // wording there.
    const QString game = Shows("favoriteGame");
    EXPECT_NE(game, u"----"_s);
    app.Tap("favoriteTarget");
    app.WaitFor("PanelWheelPicker");
    Turn("PanelWheelPicker/scroller", 3);
    // Whatever three rows down turns out to be is taken as the choice, so the test does not depend
    // on the wheel's contents.
    const QString target = app.Text("PanelWheelPicker/scroller/pickedItem");
    TapBackdrop();
    app.WaitUntilGone("PanelWheelPicker");
    EXPECT_EQ(Shows("favoriteTarget"), target);

    const auto linked = LinkUpToTheLimit();
    EXPECT_EQ(limitMessage, u"You can link up to 5 social media\u00A0accounts."_s);
    // Needs at least one link added above, as front() on an empty list is undefined. The same kind
    // of tap that is refused for a new link opens the unlink popup for a set one.
    app.Tap(linked.front());
    app.Tap("snsUnLinkPopUp/unlinkButton");
    EXPECT_FALSE(IsLinked(linked.front())) << "A set link can go at the limit.";

    app.Fill("inputFieldName", u"Alexander"_s);
    app.Tap("countryFlag");
    app.Tap("row=Albania");

    // Holding the flag request stops the save halfway, which makes the loading panel and the still
    // open editor observable.
    sandbox.Hold(u"UpdateUserFlag"_s);
    app.SetWaitsForRequests(false);
    app.Tap("saveButton");
    // With waiting switched off, the tap returns at once, so the test itself has to see the
    // request arrive.
    WaitUntil([this] { return sandbox.CountReceived(u"UpdateUserFlag"_s) == 1; });
    app.Settle();
    EXPECT_EQ(app.FrontPanel(), u"PanelLoadingModal"_s);
    EXPECT_TRUE(app.IsShown("PanelPlayerProfileEdit")) << "The editor waits for the flag.";
    // The hold is lifted before waiting is switched on again, because the save cannot finish until
    // the flag is answered.
    sandbox.Release(u"UpdateUserFlag"_s);
    sandbox.ClearFaults();
    app.SetWaitsForRequests(true);
    app.WaitUntilGone("PanelPlayerProfileEdit");
    EXPECT_EQ(sandbox.CountReceived(u"UpdatePlayerProfile"_s), 1);
    EXPECT_EQ(sandbox.CountReceived(u"UpdatePlayer"_s), 1);
    EXPECT_EQ(sandbox.Received(u"FileUpload"_s).size(), 0u) << "Neither picture was changed.";

    app.SwipeDown();
    // Opening the page asks for the profile again, so the checks below read what was stored and
    // not what the editor still held.
    OpenOwnProfile();
    EXPECT_EQ(app.Text("introductionComment"), u"Doubles on Thursdays."_s);
    // Compares the end of the text, which leaves room for a label in front of the value.
    EXPECT_TRUE(app.Text("onlineTime").endsWith(u"----"_s));
    EXPECT_TRUE(app.Text("favoriteGame").endsWith(game));
    EXPECT_TRUE(app.Text("favoriteTarget").endsWith(target));
    EXPECT_TRUE(app.Text("playLocation").endsWith(u"The Oche"_s));
    EXPECT_EQ(app.Text("head/txtName"), u"Alexander"_s);
}

TEST_F(ProfileEditor, AFailedSaveKeepsTheEditorOpenWithItsEdits)
{
    OpenEditor();
    app.Fill("favoriteMaker", u"Kestrel Darts"_s);
    sandbox.Fail(u"UpdatePlayerProfile"_s, u"RDBError"_s);
    app.Tap("saveButton");
    app.DismissMessage();
    EXPECT_TRUE(app.IsShown("PanelPlayerProfileEdit"));
    EXPECT_EQ(app.Item("favoriteMaker").property("text").toString(), u"Kestrel Darts"_s);
    EXPECT_EQ(sandbox.CountReceived(u"UpdatePlayer"_s), 0);

    // The failure was good for one request, so the same edits now go through without being typed
    // again.
    app.Tap("saveButton");
    app.WaitUntilGone("PanelPlayerProfileEdit");
    EXPECT_TRUE(app.Text("favoriteMaker").endsWith(u"Kestrel Darts"_s));
}

TEST_F(ProfileEditor, ARefusedFlagLeavesTheSavedProfileAndPlayerShown)
{
    // Copied before anything is edited. The last check reads the cache afresh and must find the
    // same name.
    const QString country = application::ApplicationMemoryCache::CurrentPlayer()->Country.value().Name;
    OpenEditor();
    app.Fill("favoriteMaker", u"Kestrel Darts"_s);
    app.Fill("inputFieldName", u"Alexander"_s);
    app.Tap("countryFlag");
    app.Tap("row=Albania");
    sandbox.Fail(u"UpdateUserFlag"_s, u"RDBError"_s);
    app.Tap("saveButton");
    app.DismissMessage();
    // Unlike a refused name, a refused flag still lets the editor close once its message is
    // dismissed.
    app.WaitUntilGone("PanelPlayerProfileEdit");
    EXPECT_EQ(sandbox.CountReceived(u"UpdatePlayer"_s), 1) << "The flag does not stop the name.";
    EXPECT_TRUE(app.Text("favoriteMaker").endsWith(u"Kestrel Darts"_s));
    EXPECT_EQ(app.Text("head/txtName"), u"Alexander"_s);
    EXPECT_EQ(application::ApplicationMemoryCache::CurrentPlayer()->Country.value().Name, country);
}

TEST_F(ProfileEditor, ARefusedNameKeepsTheEditorOpenOverTheSavedProfile)
{
    OpenEditor();
    app.Fill("favoriteMaker", u"Kestrel Darts"_s);
    app.Fill("inputFieldName", u"Alexander"_s);
    sandbox.Fail(u"UpdatePlayer"_s, u"RDBError"_s);
    app.Tap("saveButton");
    app.DismissMessage();
    EXPECT_TRUE(app.IsShown("PanelPlayerProfileEdit"));
    // The editor stays open after the refusal, so it has to be left by hand before the page behind
    // it can be read.
    app.Tap("PanelPlayerProfileEdit/buttonBack");
    app.WaitUntilGone("PanelPlayerProfileEdit");
    // The profile was accepted even though the name was refused, so the page has to show the new
    // maker beside the old name.
    EXPECT_TRUE(app.Text("favoriteMaker").endsWith(u"Kestrel Darts"_s)) << "The server holds the profile.";
    EXPECT_NE(app.Text("head/txtName"), u"Alexander"_s);
}

TEST_F(ProfileEditor, OnlyANewlyCroppedPictureIsUploaded)
{
    OpenEditor();
    const auto picker = FakeImagePicker::Install();
    // The choice must be laid down before the tap that asks the picker for an image.
    picker->WillChoose(FakeImagePicker::Quarters({600, 800}));
    app.Tap("thumbnailEditButton");
    app.Tap("buttonCrop");
    app.Tap("saveButton");
    app.WaitUntilGone("PanelPlayerProfileEdit");
    EXPECT_EQ(sandbox.Received(u"FileUpload"_s).size(), 1u);
    EXPECT_EQ(sandbox.CountReceived(u"UpdatePlayer"_s), 0) << "The player was not changed.";

    app.Tap("editButton");
    app.WaitFor("PanelPlayerProfileEdit");
    picker->WillChoose(FakeImagePicker::Quarters({600, 600}));
    app.Tap("buttonEditIcon");
    app.Tap("buttonCrop");
    app.Tap("saveButton");
    app.WaitUntilGone("PanelPlayerProfileEdit");
    // The count runs on from the first save, so 2 means that this save added exactly one upload.
    EXPECT_EQ(sandbox.Received(u"FileUpload"_s).size(), 2u)
        << "The new icon, and not the profile picture again.";
    // A new icon changes the player and sends UpdatePlayer, whereas the profile picture above did
    // not.
    EXPECT_EQ(sandbox.CountReceived(u"UpdatePlayer"_s), 1);
}

TEST_F(ProfileEditor, OnlyOnesOwnProfileIsEditedAndOnlyOnceItHasLoaded)
{
    sandbox.Hold(u"GetPlayerProfile"_s);
    app.SetWaitsForRequests(false);
    OpenOwnProfile();
    // The profile is still on its way here, and editing it now would start from fields that have
    // not arrived.
    EXPECT_FALSE(app.IsShown("editButton"));
    sandbox.Release(u"GetPlayerProfile"_s);
    sandbox.ClearFaults();
    app.SetWaitsForRequests(true);
    app.Settle();
    EXPECT_TRUE(app.IsShown("editButton"));

    // Fetched directly and not through a panel, to get a complete profile that belongs to somebody
    // else. The editor must then refuse it because of its owner.
    const auto other = Await(requests::FetchAsync(
        std::make_shared<requests::GetProfile>(domain::MakePlayer({.ID = PlayerId(u"kenji_501"_s)}))));
    EXPECT_THROW(app.OpenAsGlobal(ui::PlayerProfileEditParam::PanelName, u"SlideUp"_s,
                                  ui::PlayerProfileEditParam{.Profile = other}),
                 ui::InvalidPanelParameter);
}

} // namespace
} // namespace kemu::test

/*
 * Walks the player list and the registration that starts from its add button, with a sandbox
 * answering the app's requests. The fixture signs in, clears the current player and waits for the
 * list, so each test begins at the same screen. From there the path runs through size, names and
 * icon to the finished registration. The tests also read and change the signed-in user in the
 * application's memory cache, which they share with the app.
 */
#include "Onboarding.h"
#include "application/ApplicationMemoryCache.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

namespace Cache = application::ApplicationMemoryCache;
namespace Error = LocalizeKey::Error;

class Players : public Onboarding
{
protected:
    Players()
    {
        // Clearing the current player before the panel opens means that a current player found
        // later was set by the test's own steps.
        SignInAs(DemoAccount)->SetCurrentPlayer(nullptr);
        app.Open(u"PanelPlayerSelect"_s);
        app.WaitFor("addBtn");
    }

    bool IsChecked(const ItemPath& path) { return app.Item(path).property("checked").toBool(); }
};

TEST_F(Players, TheChosenPlayerBecomesCurrentAndArrivesHomeWithNoWayBack)
{
    // The list opens with three players, and Lefty is tapped after the switch to the 132 tab.
    EXPECT_EQ(app.Count("player"), 3);
    app.Tap("tglBoard132");
    app.Tap("player=Lefty");

    app.WaitFor("PanelDashBoard");
    EXPECT_EQ(Cache::CurrentPlayer()->NickName.Value, u"Lefty"_s);
    EXPECT_EQ(app.Text("buttonPlayer/txtOwnName"), u"Lefty"_s);
    EXPECT_FALSE(ui::Panels().HasPreviousPanel());
}

TEST_F(Players, OfOverlappingRefreshesOnlyTheLatestFillsTheList)
{
    // The second call follows the first without a wait, so two refreshes can overlap. Tab 0 has
    // three players and tab 1 has two; if both answers filled the list, it would count five.
    for (const int tab : {0, 1}) {
        QMetaObject::invokeMethod(ui::Panels().CurrentPanel().get(), "ShowTab", Q_ARG(int, tab));
    }
    app.WaitFor("addBtn");
    // The extra second gives a late answer the time to do its harm before the rows are counted.
    app.Advance(std::chrono::seconds(1));

    EXPECT_EQ(app.Count("player"), 2);
    EXPECT_TRUE(IsChecked("tglBoard132"));
}

TEST_F(Players, AddingStartsFromTheTabsSizeAndAFullSizeCannotBeChosen)
{
    // These go straight into the cached user and bring the 155 list from three to five players. At
    // five, the size can no longer be chosen and the add button goes.
    Cache::LoginUser()->UpsertPlayer(domain::MakePlayer({.ID = 901}));
    Cache::LoginUser()->UpsertPlayer(domain::MakePlayer({.ID = 902}));
    app.Tap("tglBoard132");
    app.Tap("addBtn");
    EXPECT_TRUE(IsChecked("button132Click"));
    EXPECT_FALSE(app.IsEnabled("button155Click"));

    // The way back lands on the 155 tab, although 132 was on show when adding began.
    app.SwipeBack();
    EXPECT_TRUE(IsChecked("tglBoard155"));
    EXPECT_EQ(app.Count("player"), 5);
    EXPECT_FALSE(app.IsShown("addBtn"));
}

TEST_F(Players, OnlyValidNamesAndAFreePublicIdLeadOn)
{
    app.Tap("addBtn");
    app.Tap("buttonNext");
    app.Type("inputName", QString(17, u'a'));
    app.Type("inputKemuId", u"short"_s);
    EXPECT_EQ(app.Text("inputName/error"), ErrorText(Error::InvalidNickName));
    EXPECT_EQ(app.Text("inputKemuId/error"), ErrorText(Error::InvalidKemuID));
    app.Type("inputKemuId", u"long-enough"_s);
    // The name of 17 characters still stands, so Return must not get past the disabled button, and
    // no duplication check may go out.
    app.PressKey(Qt::Key_Return);
    EXPECT_FALSE(app.IsEnabled("buttonNext"));
    EXPECT_EQ(sandbox.CountReceived(u"CheckKemuIdDuplication"_s), 0);

    GiveNames(u"Robin"_s, u"alex_180"_s);
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::DuplicatedKemuID));
    // A new name does not help while the refused id stands unchanged.
    app.Type("inputName", u"Robin H"_s);
    EXPECT_FALSE(app.IsEnabled("buttonNext"));

    // The fault is spent on one request: the same names pass at the next tap. Its message must not
    // claim that the id is taken.
    sandbox.Fail(u"CheckKemuIdDuplication"_s, u"RDBError"_s);
    GiveNames(u"Robin"_s, u"robin_hood"_s);
    EXPECT_NE(app.DismissMessage(), ErrorText(Error::DuplicatedKemuID));
    app.Tap("buttonNext");
    EXPECT_EQ(app.FrontPanel(), u"PanelPlayerIconRegistration"_s);

    app.Tap("buttonBack");
    EXPECT_TRUE(app.Texts("inputKemuId").contains(u"robin_hood"_s));
    EXPECT_TRUE(app.IsEnabled("buttonNext"));
}

TEST_F(Players, APlayerIsCreatedOnlyWithAnIconAndTheNextRegistrationStartsEmpty)
{
    app.Tap("addBtn");
    app.Tap("button132Click");
    app.Tap("buttonNext");
    GiveNames(u"Robin"_s, u"robin_hood"_s);
    OpenCropper();
    app.Tap("buttonCancel");
    EXPECT_FALSE(app.IsEnabled("buttonNext"));

    CropIcon();
    // A refused creation must leave no current player behind, yet keep the entries, since the next
    // tap succeeds without typing anything again.
    sandbox.Fail(u"AddPlayer"_s, u"PlayerCountLimitReached"_s);
    app.Tap("buttonNext");
    app.DismissMessage();
    EXPECT_FALSE(Cache::LoginUser()->HasCurrentPlayer());

    app.Tap("buttonNext");
    EXPECT_EQ(app.FrontPanel(), u"PanelRegistrationComp"_s);
    const domain::PlayerPtr player = Cache::CurrentPlayer();
    EXPECT_EQ(player->KemuID.Value, u"robin_hood"_s);
    EXPECT_TRUE(player->Is132Player());
    EXPECT_FALSE(player->IconUrl.isEmpty());

    app.Open(u"PanelPlayerSelect"_s);
    app.Tap("addBtn");
    app.Tap("buttonNext");
    EXPECT_FALSE(app.Texts("inputName").contains(u"Robin"_s));
    EXPECT_FALSE(app.IsShown("error"));
    // These names lead on to the icon step, where the disabled button shows that the first
    // player's icon was not carried over.
    GiveNames(u"Marian"_s, u"maid_marian"_s);
    EXPECT_FALSE(app.IsEnabled("buttonNext"));
}

} // namespace
} // namespace kemu::test

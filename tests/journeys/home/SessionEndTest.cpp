#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "support/app/Journey.h"

#include <limits>

namespace kemu::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr QPointF PullDown(0, 200);

class SessionEnd : public Journey
{
protected:
    void Chat(int from, int to, const QString& content)
    {
        sandbox.Control(u"chat"_s, {{"from", from}, {"to", to}, {"content", content}});
    }

    /// The toasts' texts, once their slide-in has ended.
    QStringList Toasts()
    {
        app.Advance(1s);
        return app.Count("toast") == 0 ? QStringList() : app.Texts("toast");
    }
};

TEST_F(SessionEnd, AChatToastsOverTheHomeScreenAndTheNextAccountFindsNothingOfTheFormer)
{
    // As the app starts: the start-up loads the toast, which follows every live channel from then on.
    SignInAs(DemoAccount);
    storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
    app.Restart();
    app.WaitFor("PanelDashBoard");
    const QStringList formerFriends = app.Texts("buttonFriendList") + app.Texts("friendList");
    ASSERT_THAT(formerFriends, Contains(u"15 / 45"_s));
    Chat(RivalAccount.MainPlayer155, DemoAccount.MainPlayer155, u"Game on?"_s);
    app.WaitFor("toast");
    EXPECT_THAT(Toasts(), Contains(u"Mika"_s));
    app.Advance(3s);
    app.WaitUntilGone("toast");

    // The server no longer knows the session, nor lets it be renewed.
    sandbox.ExpireAccessTokens();
    sandbox.Fail(u"RefreshToken"_s, u"Unauthenticated"_s, Sandbox::Always);
    app.Drag("playerDetailRank", PullDown);
    EXPECT_EQ(app.DismissMessage(), LocalizedString::Get(Table::Error, LocalizeKey::Error::UnAuthorized));
    app.WaitFor("PanelSignIn");
    EXPECT_THAT(app.Texts("inputMailAddress"), Not(Contains(DemoAccount.Email)));

    sandbox.ClearFaults();
    app.Type("inputMailAddress", RivalAccount.Email);
    app.Type("inputPassword", RivalAccount.Password);
    app.Tap("buttonSignIn");
    app.WaitFor("player=Mika");
    app.Tap("player=Mika");
    app.WaitFor("PanelDashBoard");

    EXPECT_EQ(app.Text("buttonPlayer/txtOwnName"), u"Mika"_s);
    app.Tap("buttonSlideMenu");
    EXPECT_EQ(app.Text("currentPlayerName"), u"Mika"_s);
    app.Tap("buttonCloseRight");
    EXPECT_NE(app.Texts("buttonFriendList") + app.Texts("friendList"), formerFriends);
    EXPECT_THAT(app.Texts("buttonFriendList"), Not(Contains(u"15 / 45"_s)));

    // The former account's channel is closed: what is written to its player reaches nobody here.
    Chat(RivalAccount.MainPlayer155, DemoAccount.MainPlayer155, u"Still there?"_s);
    EXPECT_THAT(Toasts(), ElementsAre());
    Chat(DemoAccount.MainPlayer155, RivalAccount.MainPlayer155, u"Rematch?"_s);
    app.WaitFor("toast");
    EXPECT_THAT(Toasts(), Contains(u"Alex"_s));
}

} // namespace
} // namespace kemu::test

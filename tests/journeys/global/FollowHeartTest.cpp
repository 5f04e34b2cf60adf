/*
 * Clicks the follow heart's model without a screen around it and checks its look, its questions
 * and the calls it makes to its host. The fixture's callbacks write each call into a list, so a
 * test can check the order and number of calls as well as the final look.
 */
#include "support/app/Journey.h"
#include "ui/components/players/HeartIconButtonModel.h"

namespace kemu::test {
namespace {

using domain::PlayerRelationShip;
using testing::ElementsAre;
using Look = ui::HeartIconButtonModel::Look;

class FollowHeart : public Journey
{
protected:
    FollowHeart()
    {
        heart->OnToFollower = [this] { calls << u"follow"_s; };
        heart->OnFollowBack = [this] { calls << u"back"_s; };
        heart->OnUnfollow = [this] { calls << u"unfollow"_s; };
    }

    std::shared_ptr<ui::HeartIconButtonModel> heart = ui::MakeViewModel<ui::HeartIconButtonModel>();
    QStringList calls;
};

TEST_F(FollowHeart, FollowsAtOnceAndUnfollowsOnlyWhenConfirmed)
{
    struct Case
    {
        PlayerRelationShip Bound;
        Look Unfollowed;
        Look Followed;
        QString Call;
        QString Question;
    };
    for (const Case& test : {Case{PlayerRelationShip::None, Look::NoRelation, Look::Following, u"follow"_s,
                                  u"Unfollow this\u00A0player?"_s},
                             Case{PlayerRelationShip::Follower, Look::Follower, Look::Friend, u"back"_s,
                                  u"Remove this player from your\u00A0friends?"_s}}) {
        // Both cases share the heart and the list, so the calls of the first must go before the
        // second starts.
        calls.clear();
        heart->BindRelationShip(test.Bound);
        heart->Click();
        // The first click follows without a question; the second, right after it, already finds a
        // followed player and asks.
        heart->Click();
        app.Settle();
        EXPECT_TRUE(app.Texts("PanelSelectMessageModal").contains(test.Question));
        app.Tap("negativeButton");
        // A declined question changes nothing, so the next click asks again.
        EXPECT_EQ(heart->CurrentLook(), test.Followed);

        heart->Click();
        app.Tap("positiveButton");
        EXPECT_EQ(heart->CurrentLook(), test.Unfollowed);
        // Three clicks give exactly two calls, because the declined one makes none.
        EXPECT_THAT(calls, ElementsAre(test.Call, u"unfollow"_s));
    }
}

TEST_F(FollowHeart, NobodyIsFollowedAcrossABlockNorIsOneself)
{
    heart->BindRelationShip(PlayerRelationShip::Blocking);
    heart->Click();
    EXPECT_EQ(app.DismissMessage(), u"You can't follow a player you've\u00A0blocked."_s);
    heart->BindRelationShip(PlayerRelationShip::Blocked);
    heart->Click();
    EXPECT_EQ(app.DismissMessage(), u"You can't follow this\u00A0player."_s);
    // The binding was Blocked, yet the look is the same as for no relation.
    EXPECT_EQ(heart->CurrentLook(), Look::NoRelation);

    heart->BindRelationShip(PlayerRelationShip::MySelf);
    heart->Click();
    // Covers all three clicks of this test: neither a block in either direction nor oneself
    // reaches the host.
    EXPECT_THAT(calls, ElementsAre());
}

TEST_F(FollowHeart, AHostThatFailsAtOnceHasTheLastWord)
{
    // Replaces the recording callback with one that takes the follow back while the click is still
    // being handled. Click() must not put the followed look over it afterwards.
    heart->OnToFollower = [this] { heart->BindRelationShip(PlayerRelationShip::None); };
    heart->Click();
    EXPECT_EQ(heart->CurrentLook(), Look::NoRelation);
}

} // namespace
} // namespace kemu::test

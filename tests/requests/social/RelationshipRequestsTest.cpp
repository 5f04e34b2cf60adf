/*
 * Follows, blocks and releases players between two accounts and checks the relationship as each
 * side sees it. The steps of a test build on the state left in the sandbox by earlier ones, so
 * their order matters. Changes are made by the account signed in at that moment, and a helper asks
 * for the relationship afresh after a change. Refusals are expected as distinct exceptions, and
 * unusable answers as a general one.
 */
#include "requests/social/RelationshipRequests.h"

#include "application/Errors.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using namespace requests;
using domain::PlayerRelationShip;
using RelationshipRequests = SignedIn;

const int Alex = DemoAccount.MainPlayer155;
const int Mika = RivalAccount.MainPlayer155;

// Sends a new CheckFriendship each time and turns the flags of the first entry into one value,
// seen from self towards other.
PlayerRelationShip Relation(int self, int other)
{
    return domain::CreateRelationShip(At(Fetch<CheckFriendship>(self, other), 0));
}

TEST_F(RelationshipRequests, TwoAccountsFollowAndBlockEachOther)
{
    EXPECT_EQ(Relation(Alex, Mika), PlayerRelationShip::None);
    // A single target is still sent as an array with one element.
    EXPECT_EQ(sandbox.LastVariables(u"CheckFriendship"_s)["input"]["targetPlayerIds"], Json::array({Mika}));
    EXPECT_EQ(Fetch<Follow>(Alex, Mika), Mika);
    EXPECT_EQ(Relation(Alex, Mika), PlayerRelationShip::Following);

    // The account has to change before the other side can act: a follow in the name of a player
    // who is not one's own is refused, as the next test shows.
    SignInAs(RivalAccount);
    EXPECT_EQ(Relation(Mika, Alex), PlayerRelationShip::Follower);
    Fetch<Follow>(Mika, Alex);
    EXPECT_EQ(Relation(Mika, Alex), PlayerRelationShip::Friend);
    EXPECT_EQ(Fetch<UnFollow>(Mika, Alex), Alex);
    EXPECT_EQ(Relation(Mika, Alex), PlayerRelationShip::Follower);
    EXPECT_TRUE(Fetch<Block>(Mika, Alex));
    // Alex still follows Mika at this point, but blocking takes precedence over Follower in the
    // result.
    EXPECT_EQ(Relation(Mika, Alex), PlayerRelationShip::Blocking);

    SignInAs(DemoAccount);
    EXPECT_EQ(Relation(Alex, Mika), PlayerRelationShip::Blocked);
    EXPECT_THROW(Fetch<Follow>(Alex, Mika), application::BlockedFriendship);

    SignInAs(RivalAccount);
    EXPECT_TRUE(Fetch<UnBlock>(Mika, Alex));
    // Unblocking does not bring back the earlier state: the follow Alex made at the start is gone,
    // so the result is None and not Follower.
    EXPECT_EQ(Relation(Mika, Alex), PlayerRelationShip::None);
}

TEST_F(RelationshipRequests, EachRefusalIsItsOwnError)
{
    // These two refusals depend on a fresh state, so they must come before the follow and the
    // block further down.
    EXPECT_THROW(Fetch<UnFollow>(Alex, Mika), application::NotFollowedPlayer);
    EXPECT_THROW(Fetch<UnBlock>(Alex, Mika), application::UnBlockFailed);
    EXPECT_THROW(Fetch<Follow>(Alex, 9999), application::PlayerNotFound);
    // Following oneself and acting for another account's player give the same error.
    EXPECT_THROW(Fetch<Follow>(Alex, Alex), application::InvalidApplication);
    EXPECT_THROW(Fetch<Follow>(Mika, Alex), application::InvalidApplication);

    Fetch<Follow>(Alex, Mika);
    EXPECT_THROW(Fetch<Follow>(Alex, Mika), application::AlreadyFollowed);
    Fetch<Block>(Alex, Mika);
    EXPECT_THROW(Fetch<Block>(Alex, Mika), application::AlreadyBlocked);
    // Here the caller did the blocking. The player who has been blocked gets BlockedFriendship
    // instead.
    EXPECT_THROW(Fetch<Follow>(Alex, Mika), application::BlockingFriendship);
}

TEST_F(RelationshipRequests, SeveralTargetsAreAnsweredInOrder)
{
    // Just the target asked for first is blocked, so an answer in reversed order would fail both
    // checks.
    Fetch<Block>(Alex, RivalAccount.MainPlayer132);
    const auto relations = Fetch<CheckFriendship>(Alex, std::vector{RivalAccount.MainPlayer132, Mika});
    ASSERT_EQ(relations.size(), 2U);
    EXPECT_TRUE(relations[0].Blocking);
    EXPECT_FALSE(relations[1].Blocking);
}

TEST_F(RelationshipRequests, AnIdOfZeroIsNoSuccessAndAnAbsentRecordIsASystemError)
{
    // The planted answer has to serve all five requests below, hence Always. An id of 0 makes both
    // block requests return false, while the other three do not find their own record in it and
    // throw.
    sandbox.AnswerData({}, {{"block_follow", {{"id", 0}}}, {"unblock_follow", {{"id", 0}}}}, Sandbox::Always);
    EXPECT_FALSE(Fetch<Block>(Alex, Mika));
    EXPECT_FALSE(Fetch<UnBlock>(Alex, Mika));
    EXPECT_THROW(Fetch<Follow>(Alex, Mika), application::SystemError);
    EXPECT_THROW(Fetch<UnFollow>(Alex, Mika), application::SystemError);
    EXPECT_THROW(Fetch<CheckFriendship>(Alex, Mika), application::SystemError);
}

} // namespace
} // namespace kemu::test

/*
 * Checks the social records: which relationship follows from each action or set of flags, when two
 * chat messages count as the same, and how page counts, absent values and scanned codes are read.
 * Chat messages have three separate comparisons, which the tests keep apart: equality, Equals and
 * IsSamePost.
 */
#include "domain/Exceptions.h"
#include "domain/social/Chat.h"
#include "domain/social/News.h"
#include "domain/social/PlayerRelationShip.h"
#include "domain/social/QRCode.h"
#include "domain/social/Ranking.h"
#include "support/platform/Testing.h"

#include <climits>

namespace kemu::test {

using namespace domain;
using enum PlayerRelationShip;

// Every relationship is tried with all four actions. An empty outcome means the action must be
// refused with InvalidOperation.
TEST(PlayerRelationShip, EveryTransitionLeadsWhereItShould)
{
    using Outcome = std::optional<PlayerRelationShip>;
    // Turns a refusal into an empty optional so that it can sit in the table beside real results.
    // Other exceptions are not caught and fail the test.
    const auto attempt = [](auto action, PlayerRelationShip from) -> Outcome {
        try {
            return action(from);
        } catch (const domain::InvalidOperation&) {
            return std::nullopt;
        }
    };
    const std::vector<std::tuple<PlayerRelationShip, Outcome, Outcome>> transitions{
        {None, Following, {}}, {Friend, {}, Follower}, {Follower, Friend, {}}, {Following, {}, None},
        {MySelf, {}, {}},      {Blocked, {}, {}},      {Blocking, {}, {}},
    };
    for (const auto& [from, afterFollow, afterUnFollow] : transitions) {
        SCOPED_TRACE(NameOf(from).toStdString());
        EXPECT_EQ(attempt(Follow, from), afterFollow);
        EXPECT_EQ(attempt(UnFollow, from), afterUnFollow);
        // Blocking and unblocking are accepted from every state. Unblocking always ends at None,
        // so an earlier follow is not restored.
        EXPECT_EQ(Block(from), Blocking);
        EXPECT_EQ(UnBlock(from), None);
    }
}

TEST(PlayerRelationShip, BlocksOutweighFollows)
{
    // Blocked comes before Blocking, and both come before the follow flags, which are combined
    // only when neither block is set.
    EXPECT_EQ(CreateRelationShip({true, true, true, true}), Blocked);
    EXPECT_EQ(CreateRelationShip({.Followed = true, .Following = true, .Blocking = true}), Blocking);
    EXPECT_EQ(CreateRelationShip({.Followed = true, .Following = true}), Friend);
    EXPECT_EQ(CreateRelationShip({.Followed = true}), Follower);
    EXPECT_EQ(CreateRelationShip({.Following = true}), Following);
    EXPECT_EQ(CreateRelationShip({}), None);
}

// Equality ignores the text, so an edited message still matches in a set or hash, while Equals
// also compares the content.
TEST(ChatMessage, IsTheSamePostWhateverItsContent)
{
    const DateTime noon(2024, 5, 1, 12, 0, 0);
    const ChatMessage message(1, u"Hi"_s, noon, MakePlayer({.ID = 1}), 5);
    const ChatMessage reworded(1, u"Hello"_s, noon, MakePlayer({.ID = 1}), 5);
    EXPECT_TRUE(message.IsMyPost);
    EXPECT_EQ(message, reworded);
    // Equal keys must hash alike, so the text must stay out of the hash as well.
    EXPECT_EQ(qHash(message), qHash(reworded));
    EXPECT_FALSE(message.Equals(reworded));

    EXPECT_NE(message, ChatMessage(2, u"Hi"_s, noon, message.PostedBy, 5));
    EXPECT_NE(message, ChatMessage(1, u"Hi"_s, noon.AddDays(1), message.PostedBy, 5));
    EXPECT_NE(message, ChatMessage(2, u"Hi"_s, noon, MakePlayer({.ID = 2}), 5));
    EXPECT_NE(message, ChatMessage(1, u"Hi"_s, noon, message.PostedBy, 6));
    EXPECT_THROW(ChatMessage(1, u"Hi"_s, noon, nullptr, 5), MissingValue);
}

// Ids decide when both messages have one. If either lacks it, author, time and text must all
// agree.
TEST(ChatMessage, IsTheSameServerPostByItsIdOrWithoutOneByAuthorTimeAndText)
{
    const DateTime noon(2024, 5, 1, 12, 0, 0);
    const auto post = [&](const QString& text, std::optional<QString> id, const DateTime& at) {
        ChatMessage message(1, text, at, MakePlayer({.ID = 2}), 5);
        // The id is not a constructor argument, so it is assigned after construction.
        message.Id = std::move(id);
        return message;
    };
    const ChatMessage hi = post(u"Hi"_s, u"5-7"_s, noon);
    // The same id outweighs a different text and a different day.
    EXPECT_TRUE(hi.IsSamePost(post(u"Hi, edited"_s, u"5-7"_s, noon.AddDays(1))));
    EXPECT_FALSE(hi.IsSamePost(post(u"Hi"_s, u"5-8"_s, noon))) << "A repeat at the same moment.";
    // Only one side has an id here, so the comparison falls back to author, time and text.
    EXPECT_TRUE(post(u"Hi"_s, {}, noon).IsSamePost(post(u"Hi"_s, u"5-7"_s, noon)));
    EXPECT_FALSE(post(u"Hi"_s, {}, noon).IsSamePost(post(u"Hello"_s, {}, noon)));
    EXPECT_FALSE(post(u"Hi"_s, {}, noon).IsSamePost(post(u"Hi"_s, {}, noon.Add(std::chrono::seconds(1)))));
}

// A page holds 25 entries and a started page counts, so 26 entries need 2 pages. 101 entries would
// need 5 but are capped at 4. INT_MAX guards the rounding up: adding 24 to it first would overflow
// an int.
TEST(Ranking, HasAtMostFourPages)
{
    for (const auto& [entries, pages] :
         {std::pair{0, 0}, {1, 1}, {25, 1}, {26, 2}, {75, 3}, {76, 4}, {101, 4}, {INT_MAX, 4}})
        EXPECT_EQ(RankingDetailsData({}, {}, entries).TotalPage, pages) << entries;
}

TEST(SocialRecords, AbsentValuesReadAsNothing)
{
    EXPECT_EQ(ChatInfo(MakePlayer({}), {}, 1, std::nullopt).UnReadCount, 0);
    EXPECT_EQ(News(1, std::nullopt, u"page"_s).NewsImageUrl, QString());
}

// The match is case sensitive, so the lower-case spelling is not recognised.
TEST(QRCode, AProEntryIsToldByItsExactWord)
{
    EXPECT_TRUE(QRCode{u"x/ProEntry?id=4"_s}.IsKemuProCode());
    EXPECT_FALSE(QRCode{u"x/proentry?id=4"_s}.IsKemuProCode());
}

} // namespace kemu::test

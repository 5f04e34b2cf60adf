/*
 * Reads JSON text into the GraphQL records and compares fields, limits and refusals, then checks
 * the other direction, where input records list the fields to be sent. ReadText parses and reads
 * one value, and ExpectRefused runs it over texts that must fail. The remaining tests pin the
 * names and numbers of enumerations and the identity of operations.
 */
#include "graphql/APIName.h"
#include "graphql/ErrorCode.h"
#include "graphql/MatchAward.h"
#include "graphql/PlayData.h"
#include "graphql/TournamentStageFormatUnions.h"
#include "graphql/types/AddPlayerInput.h"
#include "graphql/types/AwardRanking.h"
#include "graphql/types/ChatRoomListInput.h"
#include "graphql/types/PlayerConnection.h"
#include "graphql/types/TournamentBase.h"
#include "graphql/types/TournamentFinalStage.h"
#include "graphql/types/User.h"
#include "platform/Checked.h"
#include "support/platform/Testing.h"

#include <limits>
#include <unordered_set>

namespace kemu::graphql {
namespace {

using testing::ElementsAre;
using testing::Optional;

template <typename T>
T ReadText(const char* text)
{
    return Read<T>(Json::parse(text));
}

template <typename T>
void ExpectRefused(std::initializer_list<const char*> texts)
{
    // The text is added to the failure output, since the line number is the same for the whole
    // list.
    for (const char* text : texts)
        EXPECT_THROW(ReadText<T>(text), JsonReadError) << text;
}

TEST(Records, AreReadThroughListsAndCycles)
{
    // A player holds a user, which holds players again, so the record types refer to each other in
    // a circle. The unknown key is skipped, and the null edge keeps its place in the list.
    const auto page = ReadText<GraphQLTypes::PlayerConnection>(R"({
        "totalCount": 7, "unknown": [1],
        "edges": [{"node": {"id": 1, "player_name": "的", "user": {"player": [{"id": 2}]}}}, null]
    })");

    EXPECT_EQ(page.totalCount, 7);
    EXPECT_EQ(page.pageInfo, nullptr);
    EXPECT_EQ(At(Require(page.edges), 1), nullptr);
    const auto& player = Require(Require(At(Require(page.edges), 0)).node);
    EXPECT_EQ(player.player_name, u"的"_s);
    EXPECT_EQ(Require(At(Require(Require(player.user).player), 0)).id, 2);
}

TEST(Records, TellAbsentFromEmpty)
{
    using GraphQLTypes::PlayerConnection;
    // A missing key and a null both read as no value, while an empty list or an empty string is a
    // value that happens to be empty.
    EXPECT_EQ(ReadText<PlayerConnection>("{}").edges, std::nullopt);
    EXPECT_EQ(ReadText<PlayerConnection>(R"({"edges": null})").edges, std::nullopt);
    EXPECT_THAT(ReadText<PlayerConnection>(R"({"edges": []})").edges, Optional(ElementsAre()));
    EXPECT_EQ(ReadText<GraphQLTypes::PageInfo>(R"({"endCursor": null})").endCursor, std::nullopt);
    EXPECT_EQ(ReadText<GraphQLTypes::PageInfo>(R"({"endCursor": ""})").endCursor, QString());
}

TEST(Records, ScalarsAreReadUpToTheirLimits)
{
    // 3.0 is accepted as an integer because it has no fraction; 1.5 is refused in the next test.
    EXPECT_THAT(ReadText<std::vector<int>>("[2147483647, -2147483648, 3.0]"),
                ElementsAre(std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 3));
    EXPECT_EQ(ReadText<double>("4"), 4.0);
    EXPECT_EQ(ReadText<DateTime>(R"("2024-02-29T10:20:30.400Z")"), DateTime(2024, 2, 29, 10, 20, 30, 400));
    EXPECT_THAT(ReadText<std::vector<std::optional<bool>>>("[true, null]"), ElementsAre(true, std::nullopt));
    // A raw Json field keeps its keys in the order in which they were written, b before a.
    EXPECT_EQ(Require(ReadText<std::optional<Json>>(R"({"b": [1], "a": 2})")).dump(), R"({"b":[1],"a":2})");
}

TEST(Records, NothingIsCoerced)
{
    // The numbers lie just outside 32 bits, in integer and in decimal form. 18446744073709551615
    // is 2^64 - 1, which would turn into -1 if it were simply cast.
    ExpectRefused<int>({"null", "2147483648", "-2147483649", "2147483648.0", "18446744073709551615", "1e300",
                        "1.5", R"("1")", "true"});
    // Both are 2^63, one more than the largest 64-bit integer.
    ExpectRefused<std::int64_t>({"9223372036854775808", "9223372036854775808.0"});
    // The largest float is about 3.4e38, so these would become infinite.
    ExpectRefused<float>({"1e39", "-1e39"});
    ExpectRefused<double>({"null", R"("1.5")", "false"});
    ExpectRefused<bool>({"null", "0", R"("true")"});
    ExpectRefused<std::optional<QString>>({"1", "{}"});
    // 2023 is not a leap year, so its 29 February is refused, while that of 2024 is read above.
    ExpectRefused<DateTime>({"null", "0", R"("2023-02-29T00:00:00Z")", R"("soon")"});
    // Names must match in case, and "private_" is the name in C++, not the one that travels.
    ExpectRefused<GraphQLTypes::ChatRoomType>({"null", "0", R"("Club")", R"("private_")"});
    ExpectRefused<List<int>>({"1", "{}", "[null]"});
    ExpectRefused<Ref<GraphQLTypes::Player>>({"[]", "1", R"({"id": null})"});
}

TEST(Records, AFailureNamesThePlaceAndNotTheValue)
{
    // The path names the fields down to the bad value but gives neither the list index nor the
    // value, which could be confidential.
    EXPECT_THAT(
        [] { ReadText<GraphQLTypes::PlayerConnection>(R"({"edges": [{"node": {"id": "secret"}}]})"); },
        testing::ThrowsMessage<JsonReadError>(testing::StrEq("Expected a 32-bit integer at edges.node.id.")));
}

TEST(Records, ServeTheirInterfacesWhichCannotBeReadThemselves)
{
    // The id belongs to the PlayerIdentity part of the record and is filled in along with the
    // record's own score.
    const auto ranking = ReadText<GraphQLTypes::AwardRanking>(R"({"id": 5, "score": 9})");
    const GraphQLTypes::PlayerIdentity& identity = ranking;
    EXPECT_EQ(identity.id, 5);
    EXPECT_EQ(ranking.score, 9);

    EXPECT_EQ(ReadText<GraphQLTypes::TournamentBase>(R"({"organizer": null})").organizer, nullptr);
    // A field whose type is an interface can be null, but an object cannot be read into it, since
    // nothing says which record to create.
    ExpectRefused<GraphQLTypes::TournamentBase>({R"({"organizer": {"id": 1}})"});
}

TEST(Records, AUnionIsOneFlatRecord)
{
    // Fields of different union members share one record. What the answer leaves out keeps its
    // default: NONE for the enumeration and no value for the list.
    const auto stage =
        ReadText<GraphQLTypes::TournamentFinalStage>(R"({"format": {"legs": [], "numberOfIterations": 2}})");
    const TournamentStageFormatUnions& format = Require(stage.format);
    EXPECT_EQ(format.numberOfIterations, 2);
    EXPECT_EQ(format.grandFinalType, GraphQLTypes::GrandFinalType::NONE);
    EXPECT_EQ(format.losersLegs, std::nullopt);

    // A missing number is allowed, but an explicit null is not.
    ExpectRefused<TournamentStageFormatUnions>({R"({"numberOfIterations": null})"});
    // 0.1 has no exact float, so the value read must be the nearest one, equal to 0.1F.
    EXPECT_EQ(ReadText<PlayData>(R"({"stats80": 0.1})").stats80, 0.1F);
    EXPECT_NO_THROW(ReadText<MatchAward>(R"({"anything": 1})"));
}

TEST(Enumerations, TravelByNameAndKeepTheirNumbers)
{
    EXPECT_EQ(ReadText<GraphQLTypes::ChatRoomType>(R"("private")"), GraphQLTypes::ChatRoomType::private_);
    EXPECT_EQ(NameOf(GraphQLTypes::ChatRoomType::private_), u"private"_s);
    // The numbers have gaps, here between 31 and 36, so a number in range need not have a name.
    EXPECT_THROW(NameOf(static_cast<ErrorCode>(32)), ArgumentOutOfRange);

    std::vector<int> numbers;
    for (const ErrorCode code : ReadText<std::vector<ErrorCode>>(R"([
             "PlayerNotFound", "InvalidPaginationArgument", "KemuIDWasFrozen", "ChatRoomNotFound",
             "PLAYER_NOT_FOUND", "TOURNAMENT_UNIT_MEMBER_NOT_FOUND"])"))
        numbers.push_back(static_cast<int>(code));
    // PlayerNotFound is 7 and PLAYER_NOT_FOUND is 251: two codes that differ just in spelling and
    // must not be merged. The numbers are pinned because adding a code in the middle could shift
    // them.
    EXPECT_THAT(numbers, ElementsAre(7, 31, 36, 60, 251, 265));
}

TEST(InputObject, HoldsEveryRequiredFieldAndTheOthersOnceSet)
{
    GraphQLTypes::AddPlayerInput input;
    const InputObject fresh = input.GetInputObject();
    // Required fields are listed even before they are set. boardSize has a default, while kemuId
    // is present with an empty value.
    EXPECT_THAT(fresh.Keys(), ElementsAre("boardSize", "kemuId", "playerName", "userId"));
    EXPECT_EQ(std::any_cast<GraphQLTypes::BoardSize>(fresh.At("boardSize")),
              GraphQLTypes::BoardSize::SoftTip132);
    EXPECT_FALSE(fresh.At("kemuId").has_value());
    EXPECT_THROW(fresh.At("iconImgKey"), MissingValue);

    // Even a null QString counts as set, since what matters is that the optional field holds
    // something. The key then appears at its fixed place, between kemuId and playerName.
    input.iconImgKey = QString();
    EXPECT_THAT(input.GetInputObject().Keys(),
                ElementsAre("boardSize", "kemuId", "iconImgKey", "playerName", "userId"));

    GraphQLTypes::ChatRoomListInput rooms;
    EXPECT_THAT(rooms.GetInputObject().Keys(), ElementsAre("playerId"));
    rooms.type = GraphQLTypes::ChatRoomType::club;
    // The enumeration is stored as itself and not as its name, so the cast must use its exact
    // type.
    EXPECT_EQ(std::any_cast<GraphQLTypes::ChatRoomType>(rooms.GetInputObject().At("type")), rooms.type);
}

TEST(APIName, IdentitiesAreTheSameWhenTheirNamesAre)
{
    const std::unordered_set<API> operations{APIName::FriendList, APIName::GetStoreHitEffectItemList};

    // The set finds an operation made through the other spelling, so equal names give equal hashes
    // as well as equal identities.
    EXPECT_TRUE(operations.contains(APIName::API_FriendList()));
    // The two names differ in spelling, and so they are different operations.
    EXPECT_FALSE(operations.contains(APIName::GetStpreHotEffectItemList));
    // The name that is sent can differ from that of the constant.
    EXPECT_EQ(APIName::AppVersionCheck.Name(), u"KemuPlayerAppVersion"_s);
}

} // namespace
} // namespace kemu::graphql

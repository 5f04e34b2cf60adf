/*
 * Fetches weekly rankings from the sandbox under a fixed clock and checks the operation chosen,
 * the variables sent, the paging arithmetic and the defaults for sparse rows. The tests go through
 * two helpers, the general one and a shortcut for the current week's bull count, whose operation
 * name is kept as a constant for looking up variables and planting answers. Rows are expected in
 * pages of 25, and the current player's own row comes separately from the listed ones.
 */
#include "requests/ranking/GetWeeklyRanking.h"

#include "application/Errors.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "storage/CSVCountriesRepository.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using namespace domain;
using application::SwitchPlayerUseCase::SwitchTo;
using enum RankingWeekType;
using enum RankingFilterBoardType;

const QString BullOperation = u"CurrentWeeklyBullCountRanking"_s;
const Country Japan{.ShortenedTo2Name = u"JP"_s};

// The clock is set during construction, before a test body can send a request. Ranking() adds the
// countries repository to every fetch, and Bulls() narrows it to one ranking so that tests vary
// just page, country and board.
class WeeklyRankings : public SignedIn
{
protected:
    // A Friday, so that the current week has seen some play.
    WeeklyRankings() { sandbox.Control(u"setClock"_s, {{"now", "2026-03-20T12:00:00Z"}}); }

    static RankingDetailsData Ranking(RankingWeekType week, RankingType type, int page = 1,
                                      std::optional<Country> country = {},
                                      RankingFilterBoardType board = None)
    {
        return Fetch<requests::GetWeeklyRanking>(week, type, page, storage::CSVCountriesRepository::Create(),
                                                 std::move(country), board);
    }

    static RankingDetailsData Bulls(int page = 1, std::optional<Country> country = {},
                                    RankingFilterBoardType board = None)
    {
        return Ranking(CurrentWeek, RankingType::BullCount, page, std::move(country), board);
    }
};

TEST_F(WeeklyRankings, EveryKindOfEitherWeekRunsItsOwnOperation)
{
    // The position of a name is the numeric value of its RankingType, since the loop casts the
    // index. A new or moved enumerator needs the same change here, or the wrong operation is
    // looked up.
    const QStringList names =
        u"OnlineZeroOneMatchCountScore OnlineCricketMatchCountScore OnlineZeroOneMatchWinCountScore "
        "OnlineCricketMatchWinCountScore BullCount Triple20Count HatTrickCount ThreeInTheBlackCount "
        "Ton80Count "
        "ThreeInABedCount WhiteHorseCount CountUpScore CricketCountUpScore HalfItScore DeltaShootScore "
        "ShootForceScore"_s.split(u' ');
    for (int type = 0; type < names.size(); ++type) {
        for (const RankingWeekType week : {CurrentWeek, PreviousWeek}) {
            // For index 4 and the current week this gives "CurrentWeek" + "ly" + "BullCount" +
            // "Ranking", the same text as BullOperation.
            const QString operation = NameOf(week) + u"ly"_s + names[type] + u"Ranking"_s;
            SCOPED_TRACE(operation.toStdString());
            const auto rows = Ranking(week, static_cast<RankingType>(type), 1, {}, SoftTip155).RankingList;
            EXPECT_FALSE(rows.empty());
            // Sorting with greater lets equal neighbours pass, so tied scores are accepted.
            EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &RankingData::Score));
            // The four match rankings, 0 to 3, must leave the key out altogether even though a
            // board was passed. From 4 on it is present.
            EXPECT_EQ(sandbox.LastVariables(operation)["inputRank"]["filter"].contains("boardType"),
                      type >= 4);
        }
    }
}

TEST_F(WeeklyRankings, BothInputsCarryTheFilterAndLaterPagesAnOffset)
{
    // Page 2 skips (2 - 1) * 25 = 25 rows, and the offset travels as a string. The own-player
    // input repeats the filter but has no pagination.
    Bulls(2, {}, SoftTip132);
    EXPECT_EQ(sandbox.LastVariables(BullOperation).dump(),
              R"({"inputRank":{"filter":{"countryCode":null,"boardType":"SoftTip132"},)"
              R"("pagination":{"first":25,"after":"25"}},)"
              R"("inputPlayer":{"playerId":1,"filter":{"countryCode":null,"boardType":"SoftTip132"}}})");

    // The first page sends null as its offset rather than "0", and a board of None becomes null
    // too.
    const auto japanese = Bulls(1, Japan).RankingList;
    EXPECT_EQ(sandbox.LastVariables(BullOperation)["inputRank"].dump(),
              R"({"filter":{"countryCode":"JP","boardType":null},"pagination":{"first":25,"after":null}})");
    // An empty list would let the loop below pass without checking a row.
    ASSERT_FALSE(japanese.empty());
    for (const RankingData& row : japanese)
        EXPECT_TRUE(row.Player->Country->IsJp());
}

TEST_F(WeeklyRankings, FourPagesGiveAHundredConsecutivePlacesThroughTies)
{
    std::vector<RankingData> rows;
    for (int page = 1; page <= 4; ++page) {
        const RankingDetailsData details = Bulls(page);
        // Four pages of 25 rows make the hundred places that are collected here.
        EXPECT_EQ(details.TotalPage, 4);
        std::ranges::copy(details.RankingList, std::back_inserter(rows));
    }
    ASSERT_EQ(rows.size(), 100U);
    // The count carries on across page borders, so row 26, the first of page 2, must be place 26.
    // Tied players still get different places.
    for (int place = 1; const RankingData& row : rows)
        EXPECT_EQ(row.RankingId, place++);
    // Makes sure the data holds at least two neighbours with equal scores, without which the
    // numbering through ties would not be put to the test.
    EXPECT_NE(std::ranges::adjacent_find(rows, {}, &RankingData::Score), rows.end());

    const RankingData own = Bulls().SelfRankingData.value();
    // Places start at 1 and the vector at 0, hence the subtraction. This relies on the own place
    // lying within the hundred rows gathered above.
    const RankingData& listed = At(rows, own.RankingId - 1);
    EXPECT_EQ(own.Player, user->CurrentPlayer());
    EXPECT_EQ(
        std::tie(listed.Player->ID, listed.Player->NickName, listed.Score, listed.Rank80, listed.Rank100),
        std::tie(own.Player->ID, own.Player->NickName, own.Score, own.Rank80, own.Rank100));
}

TEST_F(WeeklyRankings, APlayerWhoIsUnrankedOrFilteredOutHasNoOwnRow)
{
    EXPECT_FALSE(Bulls(1, {}, SoftTip132).SelfRankingData);
    // The first case is ranked but removed by the board filter. After the switch no filter is
    // needed, because this player has no scores.
    SwitchTo(PlayerWhoNeverPlayed);
    EXPECT_FALSE(Bulls().SelfRankingData);
}

TEST_F(WeeklyRankings, ABareRowIsAmericanAndOnTheCurrentPlayersBoard)
{
    SwitchTo(DemoAccount.MainPlayer132);
    // The first row has no country at all and the second has a lower-case code, and both are
    // expected to come out American. Neither names a board, so the rows take the 132 board of the
    // player switched to, not the SoftTip155 that the filter asks for.
    sandbox.AnswerData(BullOperation, Json::parse(R"({"rankingData": {"totalCount": 26, "edges": [
        {"node": {"id": 9, "score": 4}}, {"node": {"id": 8, "score": 7, "countryCode": "jp"}}]}})"));
    const RankingDetailsData details = Bulls(3, {}, SoftTip155);
    // A total of 26 rows at 25 a page rounds up to 2 pages, whatever page was requested.
    EXPECT_EQ(details.TotalPage, 2);
    ASSERT_EQ(details.RankingList.size(), 2U);
    // Places are worked out from the requested page: page 3 starts after 50 rows, so the row at
    // index 1 is place 50 + 1 + 1 = 52.
    EXPECT_EQ(details.RankingList[1].RankingId, 52);
    EXPECT_EQ(details.RankingList[1].Score, 7);
    for (const RankingData& row : details.RankingList)
        EXPECT_TRUE(row.Player->Country->IsUs() && row.Player->Is132Player());
}

TEST_F(WeeklyRankings, AnAnswerWithAHoleIsASystemError)
{
    // The holes go one level deeper each time: no page, no edges, an edge that is null, and an
    // edge without its node.
    for (const char* page : {"null", R"({"edges": null})", R"({"edges": [null]})", R"({"edges": [{}]})"}) {
        sandbox.AnswerData(BullOperation, {{"rankingData", Json::parse(page)}});
        EXPECT_THROW(Bulls(), application::SystemError) << page;
    }
}

} // namespace
} // namespace kemu::test

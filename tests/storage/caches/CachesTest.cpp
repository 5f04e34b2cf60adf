/*
 * Runs the in-memory caches for ranking pages, ranking filters, match history and monthly activity
 * through saving, lookup and clearing. The fixture signs in a user with players 1 and 2, and the
 * caches depend on that sign-in: pages and history are dropped when the player or user changes,
 * filters stay, and months are kept apart by player. Filters live in a process-wide table with a
 * stored copy under the RankingFilter key, so LoadFilters writes the setting first and loads it
 * afterwards. Month calls finish only once the test clock has been advanced.
 */
#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "application/signin/SignOutUseCase.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "platform/ProcessState.h"
#include "platform/SettingsStore.h"
#include "storage/PpUserSessionRepository.h"
#include "storage/caches/InMemoryDashBoardMatchHistoryRepository.h"
#include "storage/caches/InMemoryMonthlyActivityRepository.h"
#include "storage/caches/InMemoryRankingRepository.h"
#include "storage/caches/RankingFilterTable.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

using namespace domain;
using application::SwitchPlayerUseCase::SwitchTo;
using enum RankingWeekType;
using enum RankingFilterBoardType;

constexpr RankingType Bulls = RankingType::BullCount;

/// With the first of the players current.
void SignInWithPlayers(const std::vector<int>& ids)
{
    const auto user = std::make_shared<User>(1, u"US"_s, 0);
    for (const int id : ids)
        user->UpsertPlayer(MakePlayer({.ID = id}));
    // The list must hold at least one id, since front() of an empty vector is undefined. The
    // players are added before this so that FindPlayer has one to return.
    user->SetCurrentPlayer(user->FindPlayer(ids.front()));
    application::ApplicationMemoryCache::SetLoginUser(user);
}

class Caches : public testing::Test
{
protected:
    Caches() { SignInWithPlayers({1, 2}); }

    void SavePage(const QString& country, int page)
    {
        // Saving a page also records its country and board as the filter for that week and
        // ranking. Several tests rely on this instead of calling SaveFilter.
        rankings.SaveAsync(CurrentWeek, Bulls, country, SoftTip155, page, {{}, {}, 30}).Result();
    }

    bool HasPage(const QString& country, int page)
    {
        return rankings.HasDataAsync(CurrentWeek, Bulls, country, SoftTip155, page).Result();
    }

    void LoadFilters(const char* stored)
    {
        SettingsStore::Instance().SetString(u"RankingFilter"_s, QString::fromUtf8(stored));
        rankings.LoadFilterList().Result();
    }

    storage::InMemoryRankingRepository rankings;
    storage::InMemoryMonthlyActivityRepository months;
    storage::InMemoryDashBoardMatchHistoryRepository history;
};

TEST_F(Caches, RankingPagesAreHeldByFilterAndForgottenWithoutTheFilter)
{
    SavePage({}, 1);
    // Five pages, because ClearItem is expected to reach page 4 of the filter but to leave page 5.
    for (int page = 1; page <= 5; ++page)
        SavePage(u"JP"_s, page);
    EXPECT_EQ(rankings.GetAsync(CurrentWeek, Bulls, {}, SoftTip155, 1).Result().TotalPage, 2);
    EXPECT_THROW(rankings.GetAsync(PreviousWeek, Bulls, {}, SoftTip155, 1).Result(),
                 application::NoDataFound);

    rankings.ClearItem(CurrentWeek, Bulls, u"JP"_s, SoftTip155).Result();
    EXPECT_FALSE(HasPage(u"JP"_s, 1) || HasPage(u"JP"_s, 4));
    EXPECT_TRUE(HasPage(u"JP"_s, 5) && HasPage({}, 1));

    rankings.Clear().Result();
    EXPECT_FALSE(HasPage({}, 1));
    // Clear drops the pages but not the filter, which has been in the table since the JP pages
    // were saved, although nothing is stored under its key.
    EXPECT_EQ(rankings.GetFilter(CurrentWeek, Bulls), (RankingFilter{u"JP"_s, 1}));
    EXPECT_FALSE(SettingsStore::Instance().HasKey(u"RankingFilter"_s));
}

TEST_F(Caches, FiltersAreStoredInTheOrderFirstRecordedAndReadBack)
{
    rankings.SaveFilter(PreviousWeek, RankingType::CountUp, u"DE"_s, SoftTip132).Result();
    SavePage(u"JP"_s, 1);
    // A second filter for the same week and ranking overwrites DE but keeps the first place in the
    // text, ahead of the JP filter recorded in between.
    rankings.SaveFilter(PreviousWeek, RankingType::CountUp, {}, None).Result();
    EXPECT_EQ(SettingsStore().GetString(u"RankingFilter"_s).toStdString(),
              R"({"PreviousWeek,CountUp":{"0":{"Item1":"","Item2":0}},)"
              R"("CurrentWeek,BullCount":{"1":{"Item1":"JP","Item2":1}}})");

    // Emptying the table leaves the stored text as the one source from which the JP filter can
    // come back.
    ProcessWide<storage::RankingFilterTable>() = {};
    EXPECT_EQ(rankings.GetFilter(CurrentWeek, Bulls), RankingFilter());
    rankings.LoadFilterList().Result();
    EXPECT_EQ(rankings.GetFilter(CurrentWeek, Bulls), (RankingFilter{u"JP"_s, 1}));
}

TEST_F(Caches, LoadingReplacesTheFiltersAndSkipsWhatNamesNoRanking)
{
    SavePage(u"JP"_s, 1);
    // BullCount has no week and NextWeek is not a known one, so both are passed over without an
    // error. The JP filter is gone afterwards because loading replaces the table instead of
    // merging into it.
    LoadFilters(R"({"BullCount":{}, "NextWeek,BullCount":{"1":{"Item1":"FR","Item2":1}},
                    "PreviousWeek,ShootForce":{"2":{"Item1":"ES","Item2":2}}})");
    EXPECT_EQ(rankings.GetFilter(CurrentWeek, Bulls), RankingFilter());
    EXPECT_EQ(rankings.GetFilter(PreviousWeek, RankingType::ShootForce), (RankingFilter{u"ES"_s, 2}));
}

TEST_F(Caches, DamagedFiltersAreInvalidJsonAndChangeNothing)
{
    SavePage(u"JP"_s, 1);
    // The sixth text names the BullCount ranking ahead of a broken Ton80 entry. A load that
    // applied entries as it read them could lose the JP filter there, so the whole text has to be
    // accepted before the table changes.
    for (const char* stored : {"", "{", "null", "[]", R"({"CurrentWeek,Ton80":null})",
                               R"({"CurrentWeek,BullCount":{"0":{}},"CurrentWeek,Ton80":{"1":null}})",
                               R"({"CurrentWeek,Ton80":{"1":{"Item1":"JP","Item2":[]}}})"}) {
        EXPECT_THROW(LoadFilters(stored), application::InvalidJson) << stored;
        EXPECT_EQ(rankings.GetFilter(CurrentWeek, Bulls), (RankingFilter{u"JP"_s, 1})) << stored;
    }
}

TEST_F(Caches, PagesAndHistoryGoWithEverySwitchSignInAndSignOut)
{
    // The order matters: SwitchTo(2) needs the fixture's user, and the sign-in after it brings one
    // whose single player is 7.
    const std::vector<std::function<void()>> changes{
        [] { SwitchTo(2); },
        [] { SignInWithPlayers({7}); },
        [] { application::SignOutUseCase(storage::PpUserSessionRepository::Create()).SignOut(); },
    };
    for (const auto& change : changes) {
        // Filled again in each round, since the change before has emptied the caches.
        SavePage(u"JP"_s, 1);
        history.SaveAsync(HistoryGameType::Medley, {}).Result();
        history.SavePreviousAsync(HistoryGameType::Medley, DateTime(2026, 3, 1)).Result();
        change();
        EXPECT_FALSE(HasPage(u"JP"_s, 1));
        EXPECT_FALSE(history.HasDataAsync(HistoryGameType::Medley).Result());
        EXPECT_FALSE(history.HasPreviousDataAsync(HistoryGameType::Medley).Result());
        EXPECT_EQ(rankings.GetFilter(CurrentWeek, Bulls).Country, u"JP"_s);
    }
}

TEST_F(Caches, AHistoryDayReplacesItsLikeInPlace)
{
    constexpr auto Game = HistoryGameType::Cricket;
    EXPECT_TRUE(history.GetAsync(Game).Result().empty());
    EXPECT_FALSE(history.HasDataAsync(Game).Result());

    history.SaveAsync(Game, {.GameTime = DateTime(2026, 3, 2), .WinMatchesCount = 1}).Result();
    history.SaveAsync(Game, {.GameTime = DateTime(2026, 3, 1), .WinMatchesCount = 2}).Result();
    // This is the day of the first save, so count 3 takes the place of count 1 at index 0 and the
    // list stays at two days.
    history.SaveAsync(Game, {.GameTime = DateTime(2026, 3, 2), .WinMatchesCount = 3}).Result();
    const auto days = history.GetAsync(Game).Result();
    ASSERT_EQ(days.size(), 2U);
    EXPECT_EQ(days[0].WinMatchesCount, 3);
    EXPECT_EQ(days[1].WinMatchesCount, 2);
}

TEST_F(Caches, HistoryDaysAreOneADayNewestFirstWhateverTimeWasAskedFor)
{
    constexpr auto Game = HistoryGameType::ZeroOne;
    const auto at = [](int day, int hour) {
        // The times are handed over as local ones, but days are told apart by their UTC date. Hour
        // 0 or hour 23 may fall on a neighbouring local date, and that must not split or merge
        // days.
        return DateTime(2026, 3, day, hour, 0, 0, 0, DateTimeKind::Utc).ToLocal();
    };
    history.SaveAsync(Game, {.GameTime = at(2, 9), .WinMatchesCount = 1}).Result();
    history.SaveAsync(Game, {.GameTime = at(1, 0), .WinMatchesCount = 2}).Result();
    history.SaveAsync(Game, {.GameTime = at(3, 8), .WinMatchesCount = 3}).Result();
    history.SaveAsync(Game, {.GameTime = at(3, 23), .WinMatchesCount = 4}).Result();

    std::vector<int> counts;
    for (const auto& day : history.GetAsync(Game).Result())
        counts.push_back(day.WinMatchesCount);
    // Both saves of 3 March share one entry, where 4 replaced 3. Then come 2 March with 1 and 1
    // March with 2, although 3 March was saved last.
    EXPECT_EQ(counts, (std::vector{4, 1, 2}));
}

TEST_F(Caches, APreviousDateIsHandedOutOnceEvenWhenItIsNone)
{
    constexpr auto Game = HistoryGameType::ZeroOne;
    for (const std::optional<DateTime> date :
         {std::optional(DateTime(2026, 3, 1)), std::optional<DateTime>()}) {
        history.SavePreviousAsync(Game, date).Result();
        EXPECT_TRUE(history.HasPreviousDataAsync(Game).Result());
        // Reading takes the date out, so the next HasPreviousDataAsync is false. An empty optional
        // counts as a held answer too, which keeps "no earlier date" apart from "not asked yet".
        EXPECT_EQ(history.GetPreviousAsync(Game), date);
        EXPECT_FALSE(history.HasPreviousDataAsync(Game).Result());
    }
}

TEST_F(Caches, AMonthIsThereOnlyAfterTheWaitOfItsSaving)
{
    // All three calls start at time 0, and the clock then stands at 99, 100, 299, 499 and 500 ms.
    // The query answers at 100, the read is still waiting at 299 and has failed by 499, and the
    // save ends at 500. Neither lookup can therefore see the month.
    const Task<> saving = months.SaveAsync(2026, 3, CalendarType::Cricket, {2026, 3});
    const auto early = months.GetAsync(2026, 3, CalendarType::Cricket);
    const auto asked = months.HasDataAsync(2026, 3, CalendarType::Cricket);
    AdvanceClock(99ms);
    EXPECT_FALSE(asked.IsDone());
    AdvanceClock(1ms);
    EXPECT_FALSE(asked.Result());
    AdvanceClock(199ms);
    EXPECT_FALSE(early.IsDone());
    AdvanceClock(200ms);
    EXPECT_THROW(early.Result(), application::NoDataFound);
    EXPECT_FALSE(saving.IsDone());
    AdvanceClock(1ms);
    EXPECT_TRUE(saving.IsDone());
    EXPECT_EQ(AwaitSkippingWaits(months.GetAsync(2026, 3, CalendarType::Cricket)).Month(), 3);
    EXPECT_FALSE(AwaitSkippingWaits(months.HasDataAsync(2026, 3, CalendarType::ZeroOne)));
}

TEST_F(Caches, AMonthBelongsToThePlayerForWhomItsSavingBegan)
{
    const Task<> saving = months.SaveAsync(2026, 3, CalendarType::Overall, {2026, 3});
    // The switch comes while the save is still waiting. The month must be filed under player 1,
    // who was current at the call, and not under player 2, who is current when the save ends.
    SwitchTo(2);
    AwaitSkippingWaits(saving);
    EXPECT_FALSE(AwaitSkippingWaits(months.HasDataAsync(2026, 3, CalendarType::Overall)));
    SwitchTo(1);
    EXPECT_TRUE(AwaitSkippingWaits(months.HasDataAsync(2026, 3, CalendarType::Overall)));

    // The user id is 1 in both sign-ins, so it is the player who decides. Unlike pages and
    // history, months outlive a sign-in and are found again once player 1 is back.
    SignInWithPlayers({7});
    EXPECT_FALSE(AwaitSkippingWaits(months.HasDataAsync(2026, 3, CalendarType::Overall)));
    SignInWithPlayers({1, 2});
    EXPECT_TRUE(AwaitSkippingWaits(months.HasDataAsync(2026, 3, CalendarType::Overall)));
}

} // namespace
} // namespace kemu::test

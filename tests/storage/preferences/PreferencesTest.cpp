/*
 * Pins down how preferences are kept as JSON text in the settings store, and what happens when
 * that text can't be used. Tests either save through a repository and compare the raw text, or
 * plant raw text and read it through the repository. `RestartProcess` separates what was stored
 * from what was only held in memory.
 */
#include "application/Errors.h"
#include "domain/Exceptions.h"
#include "graphql/Read.h"
#include "platform/SettingsStore.h"
#include "storage/preferences/InMemoryCountUpRepository.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "storage/preferences/PPZeroOneAnalysisSettingsRepository.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

using domain::GameOption;
using domain::StatsType;
using domain::ZeroOneAnalysisSettings;
using storage::InMemoryCountUpRepository;
using storage::InMemoryNewsRepository;

// Spelled differently from the `defaultStatsPerPlayers` field inside the document; the tests find
// the text only under this exact key.
const QString StatsKey = u"DefaulsStatsPerPlayers"_s;
const QString FilterKey = u"ZeroOneAnalysisSettings"_s;

QString Stored(const QString& key)
{
    return SettingsStore::Instance().GetString(key);
}

void Store(const QString& key, const QString& text)
{
    SettingsStore::Instance().SetString(key, text);
}

TEST(PPDefaultStatsRepository, EachPlayerKeepsOneEntryInTheOrderOfFirstSaves)
{
    storage::PPDefaultStatsRepository scales;
    EXPECT_THROW(scales.Get(12), domain::NoCachedDefaultStats);

    // Player 12 saves twice with player 40 in between. The second save replaces the entry where it
    // stands, so 12 stays first, now with 1 for `Use100`, and 40 follows with 0 for `Use80`.
    scales.Save(12, StatsType::Use80);
    scales.Save(40, StatsType::Use80);
    scales.SaveAsync(12, StatsType::Use100).Result();
    RestartProcess();

    EXPECT_EQ(Stored(StatsKey),
              R"({"defaultStatsPerPlayers":[{"playerId":12,"stats":1},{"playerId":40,"stats":0}]})"_L1);
    EXPECT_EQ(scales.Get(12), StatsType::Use100);
    EXPECT_EQ(scales.Get(40), StatsType::Use80);
    // The call stands outside the expectation, so it must not throw itself: the failure is kept in
    // the task until `Result` is asked for.
    const auto unknown = scales.GetAsync(7);
    EXPECT_THROW(unknown.Result(), domain::NoCachedDefaultStats);

    scales.RemoveAll();
    EXPECT_FALSE(SettingsStore::Instance().HasKey(StatsKey));
}

TEST(PPZeroOneAnalysisSettingsRepository, TheFilterIsStoredByNumbersAndDefaultsPerPlayer)
{
    storage::PPZeroOneAnalysisSettingsRepository filters;
    const ZeroOneAnalysisSettings chosen{domain::GameCode::_1501, domain::InOption::MasterIn,
                                         domain::OutOption::DoubleOut, domain::TrendType::IncludeArrange,
                                         GameOption::SeparateBull};

    // Saved first so that the next save has an entry to replace; the stored text below holds just
    // one.
    filters.Save(12, ZeroOneAnalysisSettings::Default());
    filters.Save(12, chosen);

    // Choices are stored as the numbers of their enumerators, so renumbering one would change what
    // documents already saved mean.
    EXPECT_EQ(Stored(FilterKey), R"({"settings":[{"playerId":12,"record":{"TargetGameCode":5,"InOption":2,)"
                                 R"("OutOption":1,"TrendType":0,"BullOption":1}}]})"_L1);
    EXPECT_EQ(filters.Get(12), chosen);
    // A player without an entry gets the default here, where the stats repository throws.
    EXPECT_EQ(filters.Get(40), ZeroOneAnalysisSettings::Default());
}

TEST(PPZeroOneAnalysisSettingsRepository, ANumberThatNamesNoChoiceGivesItsDefault)
{
    // Each field falls back by itself: 38, -1, 2 and 42 give their defaults, while `InOption` 2 is
    // still read as `MasterIn`.
    Store(FilterKey, uR"({"settings":[{"playerId":12,"record":{"TargetGameCode":38,"InOption":2,)"
                     uR"("OutOption":-1,"TrendType":2,"BullOption":42}}]})"_s);

    EXPECT_EQ(storage::PPZeroOneAnalysisSettingsRepository().Get(12),
              ZeroOneAnalysisSettings::Default().CloneWithInOption(domain::InOption::MasterIn));
}

TEST(PerPlayerDocument, ADamagedDocumentFailsAndIsLeftAsItIs)
{
    storage::PPZeroOneAnalysisSettingsRepository filters;
    // JSON that lacks a needed part is `InvalidJson`; broken syntax or a value of the wrong type
    // is `JsonReadError`. The entry with `"12"` lacks its record too, but the wrong type is what
    // gets reported.
    const std::vector<std::pair<QString, QString>> cases{
        {u"null"_s, u"InvalidJson"_s},
        {u""_s, u"InvalidJson"_s},
        {u"{}"_s, u"InvalidJson"_s},
        {uR"({"settings":null})"_s, u"InvalidJson"_s},
        {uR"({"settings":[null]})"_s, u"InvalidJson"_s},
        {uR"({"settings":[{"playerId":12}]})"_s, u"InvalidJson"_s},
        {uR"({"settings":[{"playerId":"12"}]})"_s, u"JsonReadError"_s},
        {u"{broken"_s, u"JsonReadError"_s},
    };

    for (const auto& [text, error] : cases) {
        Store(FilterKey, text);
        EXPECT_EQ(ExceptionName(Await(FailureOf(filters.GetAsync(12)))), error) << text;
        // Saving fails with the same error as reading and leaves the text alone, so a damaged
        // document is not replaced by one that holds only the new entry.
        EXPECT_EQ(ExceptionName(Await(FailureOf(filters.SaveAsync(12, {})))), error) << text;
        EXPECT_EQ(Stored(FilterKey), text);
    }

    Store(StatsKey, u"null"_s);
    EXPECT_EQ(ExceptionMessage(Await(FailureOf(storage::PPDefaultStatsRepository().GetAsync(12)))),
              "null"_L1);
}

TEST(InMemoryCountUpRepository, OnlyASavedOptionOutlastsARestart)
{
    InMemoryCountUpRepository::Instance().SetCurrentBullOption(GameOption::SeparateBull);
    InMemoryCountUpRepository::Instance().SaveData();
    // Set but not saved, so the restart must bring back `SeparateBull`, stored as 1.
    InMemoryCountUpRepository::Instance().SetCurrentBullOption(GameOption::FatBull);
    RestartProcess();

    EXPECT_EQ(Stored(u"CountUpData"_s), R"({"currentBullOption":1})"_L1);
    EXPECT_EQ(InMemoryCountUpRepository::Instance().CurrentBullOption(), GameOption::SeparateBull);
}

TEST(InMemoryCountUpRepository, WhatCannotBeReadGivesTheFatBull)
{
    InMemoryCountUpRepository& repository = InMemoryCountUpRepository::Instance();
    // The number is how many log lines the text causes: one where the text or its option can't be
    // read, none for `null` and `{}`, which pass silently as nothing saved.
    const std::vector<std::pair<QString, int>> cases{{u"{broken"_s, 1},
                                                     {u"[1]"_s, 1},
                                                     {uR"({"currentBullOption":"1"})"_s, 1},
                                                     {uR"({"currentBullOption":42})"_s, 1},
                                                     {uR"({"currentBullOption":-1})"_s, 1},
                                                     {u"null"_s, 0},
                                                     {u"{}"_s, 0}};

    for (const auto& [text, lines] : cases) {
        const ConsoleSpy console;
        Store(u"CountUpData"_s, text);
        // Starts from the other option, so that `FatBull` afterwards can only come from `LoadData`
        // and not be left over from the case before.
        repository.SetCurrentBullOption(GameOption::SeparateBull);
        repository.LoadData();

        EXPECT_EQ(repository.CurrentBullOption(), GameOption::FatBull) << text;
        EXPECT_EQ(console.Messages(LogType::Log).filter(u"Failed to parse CountUpData: "_s).size(), lines)
            << text;
    }
}

TEST(InMemoryNewsRepository, OnlyAHigherIdIsNewsAndAnEmptyListCountsAsNone)
{
    const QString key = u"NewsIds"_s;
    EXPECT_FALSE(InMemoryNewsRepository::RememberIfNew({}));
    EXPECT_FALSE(SettingsStore::Instance().HasKey(key));

    EXPECT_TRUE(InMemoryNewsRepository::RememberIfNew({5, 3}));
    // 4 is not among the stored ids, but it is not above the highest, 5, so it is no news and the
    // stored list stays `[5,3]`. Next, 6 is above 5, and the whole new list replaces the old one
    // in the order given.
    EXPECT_FALSE(InMemoryNewsRepository::RememberIfNew({5, 4}));
    EXPECT_EQ(Stored(key), "[5,3]"_L1);
    EXPECT_TRUE(InMemoryNewsRepository::RememberIfNew({5, 6}));
    EXPECT_EQ(Stored(key), "[5,6]"_L1);

    Store(key, u"[]"_s);
    // A stored empty list has no highest id to beat, so even 1 is news.
    EXPECT_TRUE(InMemoryNewsRepository::RememberIfNew({1}));
    Store(key, u"[null]"_s);
    EXPECT_THROW(InMemoryNewsRepository::RememberIfNew({1}), graphql::JsonReadError);
}

} // namespace
} // namespace kemu::test

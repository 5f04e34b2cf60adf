/*
 * Keeps one 01 analysis filter for each player in a single JSON document under `PPKEY`. `Save`
 * wraps the settings in a record and puts it in the player's entry; `Get` finds that entry and
 * hands the settings back, or the defaults if there is none. The `Fields` tables drive the reading
 * and the `ToJson` methods the writing. The coroutine methods only run their synchronous
 * counterparts.
 */
#include "storage/preferences/PPZeroOneAnalysisSettingsRepository.h"

#include "platform/Checked.h"
#include "storage/preferences/PerPlayerDocument.h"

namespace kemu::storage {

namespace {

using domain::ZeroOneAnalysisSettings;
using graphql::Field;

/// The settings as they are stored: each enumeration by its number. A number that names no enumerator gives
/// the default, as a missing one does.
struct ZeroOneAnalysisSettingsPerPlayersRecord : ZeroOneAnalysisSettings
{
    // Builds the table row that reads one enumeration. `Last` must be the enumerator with the
    // highest number, or valid ones above it would be read as the default. Both values are
    // template arguments, so the lambda needs no capture.
    template <auto Member, auto Last>
    static constexpr Field Number(std::string_view name)
    {
        return {name, [](void* record, const Json& json) {
                    auto& member = static_cast<ZeroOneAnalysisSettingsPerPlayersRecord*>(record)->*Member;
                    // A stored -1 fails the range check, so this member alone takes its default
                    // and the others are read on their own. A value that is no number throws
                    // instead.
                    member = StoredJson::ReadEnumerator(json, Last)
                                 .value_or(ZeroOneAnalysisSettings::Default().*Member);
                }};
    }

    static std::span<const Field> Fields()
    {
        static constexpr Field rows[] = {
            Number<&ZeroOneAnalysisSettings::TargetGameCode, domain::GameCode::WildCardCR>("TargetGameCode"),
            Number<&ZeroOneAnalysisSettings::InOption, domain::InOption::MasterIn>("InOption"),
            Number<&ZeroOneAnalysisSettings::OutOption, domain::OutOption::MasterOut>("OutOption"),
            Number<&ZeroOneAnalysisSettings::TrendType, domain::TrendType::ExcludeArrange>("TrendType"),
            Number<&ZeroOneAnalysisSettings::BullOption, domain::GameOption::SeparateBull>("BullOption"),
        };
        return rows;
    }

    // The names must match those in `Fields`, or a saved value would not be found again.
    Json ToJson() const
    {
        return {{"TargetGameCode", TargetGameCode},
                {"InOption", InOption},
                {"OutOption", OutOption},
                {"TrendType", TrendType},
                {"BullOption", BullOption}};
    }
};

struct ZeroOneAnalysisSettingsPerPlayers
{
    int playerId = 0;
    // Optional, so that an entry lacking its record can be told from one that holds defaults;
    // `IsWhole` lets the document refuse the former.
    std::optional<ZeroOneAnalysisSettingsPerPlayersRecord> record;

    static std::span<const Field> Fields()
    {
        static constexpr Field rows[] = {Field::Of<&ZeroOneAnalysisSettingsPerPlayers::playerId>("playerId"),
                                         Field::Of<&ZeroOneAnalysisSettingsPerPlayers::record>("record")};
        return rows;
    }

    bool IsWhole() const { return record.has_value(); }
    Json ToJson() const { return {{"playerId", playerId}, {"record", Require(record).ToJson()}}; }
};

constexpr PerPlayerDocument<ZeroOneAnalysisSettingsPerPlayers>
    SettingRecords(PPZeroOneAnalysisSettingsRepository::PPKEY, "settings");

} // namespace

Task<ZeroOneAnalysisSettings> PPZeroOneAnalysisSettingsRepository::GetAsync(int playerId)
{
    co_return Get(playerId);
}

ZeroOneAnalysisSettings PPZeroOneAnalysisSettingsRepository::Get(int playerId)
{
    const auto entry = SettingRecords.Find(playerId);
    // `Find` throws for a document with an incomplete entry, so the record is present here.
    return entry ? Require(entry->record).Clone() : ZeroOneAnalysisSettings::Default();
}

Task<> PPZeroOneAnalysisSettingsRepository::SaveAsync(int playerId, ZeroOneAnalysisSettings settings)
{
    co_return Save(playerId, settings);
}

void PPZeroOneAnalysisSettingsRepository::Save(int playerId, ZeroOneAnalysisSettings settings)
{
    SettingRecords.Put({playerId, ZeroOneAnalysisSettingsPerPlayersRecord{settings}});
}

Task<> PPZeroOneAnalysisSettingsRepository::RemoveAllAsync()
{
    co_return RemoveAll();
}

void PPZeroOneAnalysisSettingsRepository::RemoveAll()
{
    SettingsStore::Instance().DeleteKey(PPKEY);
}

} // namespace kemu::storage

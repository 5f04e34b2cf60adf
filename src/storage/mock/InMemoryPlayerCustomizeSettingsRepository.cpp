/*
 * Simulates a settings server with a process-wide table from player id to settings and fixed
 * delays in place of network time. Reads and background changes both go through `SettingsOf`, and
 * they work on shared settings objects, not copies.
 */
#include "storage/mock/InMemoryPlayerCustomizeSettingsRepository.h"

#include "platform/FrameClock.h"
#include "platform/NotImplemented.h"
#include "platform/ProcessState.h"

#include <QHash>

namespace kemu::storage {

namespace {

struct StoredSettings
{
    QHash<int, domain::PlayerCustomSettingsPtr> ByPlayer;
};

// The default is returned without being stored, so a player who is just read gets no entry in the
// table.
domain::PlayerCustomSettingsPtr SettingsOf(int playerId)
{
    return ProcessWide<StoredSettings>().ByPlayer.value(playerId, domain::PlayerCustomSettings::Default());
}

} // namespace

Task<domain::PlayerCustomSettingsPtr>
InMemoryPlayerCustomizeSettingsRepository::GetAsync(int playerId, std::stop_token /*token*/)
{
    co_await Delay(300ms);
    co_return SettingsOf(playerId);
}

Task<domain::BackgroundItemPtr> InMemoryPlayerCustomizeSettingsRepository::SetBackgroundAsync(
    int playerId, domain::CustomItemKey /*key*/, domain::BackgroundItemPtr item, std::stop_token /*token*/)
{
    co_await Delay(500ms);
    const auto settings = SettingsOf(playerId);
    // Needed for a player without an entry, whose default settings would otherwise be lost after
    // the change. For others it puts the same pointer back. The change that follows reaches the
    // stored object, and with it whoever got it from an earlier `GetAsync`.
    ProcessWide<StoredSettings>().ByPlayer.insert(playerId, settings);
    settings->ChangeItem(item);
    co_return item;
}

Task<domain::AwardMovieItemPtr> InMemoryPlayerCustomizeSettingsRepository::SetAwardMovieAsync(
    int /*playerId*/, domain::AwardMovieItemPtr /*item*/, std::stop_token /*token*/)
{
    // The body has no `co_` keyword, so this is an ordinary function and no task is ever made.
    throw NotImplemented();
}

Task<domain::SoundEffectItemPtr> InMemoryPlayerCustomizeSettingsRepository::SetSoundAsync(
    int /*playerId*/, domain::SoundEffectItemPtr /*item*/, std::stop_token /*token*/)
{
    throw NotImplemented();
}

Task<domain::HitEffectItemPtr> InMemoryPlayerCustomizeSettingsRepository::SetHitEffectAsync(
    int /*playerId*/, domain::HitEffectItemPtr /*item*/, std::stop_token /*token*/)
{
    throw NotImplemented();
}

} // namespace kemu::storage

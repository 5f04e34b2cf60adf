/*
 * Holds the steps that put a user in place after a request has delivered one. AdoptUser comes
 * first and fills ApplicationMemoryCache; RestoreCurrentPlayer relies on that, since SwitchTo
 * looks the player up in the cached user.
 */
#include "application/signin/SignInSteps.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "application/SettingKeys.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "foundation/localization/LocalizationSettings.h"
#include "platform/Checked.h"
#include "platform/Console.h"
#include "platform/SettingsStore.h"

namespace kemu::application {

namespace {

/// A renewed sign-in happens behind open screens, which need the current player while the live
/// channel connects, and also when it cannot.
void CarryOverCurrentPlayer(domain::User& user)
{
    const int playerId = SettingsStore::Instance().GetInt(SettingKeys::CURRENT_PLAYER_ID);
    // Only a player who is both stored and in use is carried over. Otherwise the choice is left to
    // RestoreCurrentPlayer.
    if (ApplicationMemoryCache::FindCurrentPlayerId() != playerId)
        return;
    const std::vector<domain::PlayerPtr> players = user.Players();
    if (const auto player = std::ranges::find(players, playerId, &domain::Player::ID);
        player != players.end())
        user.SetCurrentPlayer(*player);
}

} // namespace

void SignInSteps::SelectLanguage(const domain::LocalizeLocale& language)
{
    const auto locale = LocalizationSettings::AvailableLocales().FindByName(language.LocaleName);
    // Checked before selecting, so an unknown locale leaves the current language alone.
    if (!locale)
        throw InvalidOperation(u"No locale matches %1."_s.arg(language.LocaleName));
    LocalizationSettings::SelectLocale(*locale);
}

void SignInSteps::AdoptUser(const domain::UserPtr& user)
{
    // Must precede SetLoginUser: afterwards the cache would answer for the new user, who has no
    // current player yet.
    CarryOverCurrentPlayer(*user);
    ApplicationMemoryCache::SetLoginUser(user);
    SelectLanguage(Require(user->Session).Locale);
}

void SignInSteps::RestoreCurrentPlayer(const domain::User& user)
{
    const int playerId = SettingsStore::Instance().GetInt(SettingKeys::CURRENT_PLAYER_ID);
    // 0 means that no player is stored.
    if (playerId == 0)
        return;
    try {
        SwitchPlayerUseCase::SwitchTo(playerId);
    } catch (const SwitchPlayerFailed&) {
        Console::Write(LogType::Error,
                       u"SwitchPlayerFailed: %1 is not player of user %2"_s.arg(playerId).arg(user.UserId));
        // Signing in goes on without a current player, and the reset keeps the next start from
        // trying the same id again.
        SettingsStore::Instance().SetInt(SettingKeys::CURRENT_PLAYER_ID, 0);
    }
}

} // namespace kemu::application

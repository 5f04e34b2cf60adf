/*
 * Keeps a user's session as separate keys in the settings store, enciphering the password and
 * tokens on the way in and deciphering them on the way out. The full save stores the user through
 * the smaller save, which may drop old tokens, and then writes the new ones. Get puts the keys
 * together again through GetWith. HasData tries that whole read and wipes the session when it
 * throws.
 */
#include "storage/PpUserSessionRepository.h"

#include "application/SettingKeys.h"
#include "foundation/DateTimeHelper.h"
#include "foundation/StringExtensions.h"
#include "platform/Checked.h"
#include "platform/Console.h"
#include "platform/SettingsStore.h"

#include <algorithm>

namespace kemu::storage {

namespace {

using application::SettingKeys::CURRENT_PLAYER_ID;
using application::SettingKeys::PLAYER_EMAIL;

constexpr auto ACCESS_TOKEN = "AccessToken"_L1;
constexpr auto ACCESS_TOKEN_EXPIRE_DATE = "AccessTokenExpireDate"_L1;
constexpr auto REFRESH_TOKEN = "RefreshToken"_L1;
constexpr auto USER_ID = "UserId"_L1;
constexpr auto PLAYER_PWD = "PlayerPwd"_L1;
constexpr auto LOCALE = "Locale"_L1;
constexpr auto COUNTRY = "Country"_L1;
constexpr auto MANUAL_LOGIN_TIME = "ManualLogonTime"_L1;
constexpr auto LAST_SWITCH_PLAYER_155 = "LastSwitchPlayer155"_L1;
constexpr auto LAST_SWITCH_PLAYER_132 = "LastSwitchPlayer132"_L1;

// What reading USER_ID gives when the key is absent; HasData takes it to mean that there is no
// session.
constexpr int NoUser = -1;
constexpr int NoExpiry = -1;

SettingsStore& Store()
{
    return SettingsStore::Instance();
}

QString ReadSecret(const QString& key)
{
    return StringExtensions::Decrypt(Store().GetString(key));
}

domain::LocalizeLocale ReadLanguage()
{
    const auto languages = domain::LocalizeLocale::All();
    // The stored text must equal a language's two-letter name exactly; anything else falls back to
    // English instead of failing the whole read.
    const auto stored = std::ranges::find(languages, Store().GetString(LOCALE),
                                          &domain::LocalizeLocale::LocaleShortenedTo2Name);
    return stored == languages.end() ? domain::LocalizeLocale::EnglishLocale() : *stored;
}

// The result is kept as whole seconds: GetAccessToken multiplies the stored number by 1000 to get
// milliseconds.
int UnixSeconds(const DateTime& time)
{
    return DateTimeHelper::ToMillisecondsSinceUnixEpoch(time);
}

void DeleteTokens()
{
    // The expiry goes with the tokens, or GetAccessToken would still report the old date without
    // the token it belonged to.
    for (const auto key : {ACCESS_TOKEN, REFRESH_TOKEN, ACCESS_TOKEN_EXPIRE_DATE})
        Store().DeleteKey(key);
}

} // namespace

domain::ApplicationSession PpUserSessionRepository::Get() const
{
    domain::EmailAddress address(Store().GetString(PLAYER_EMAIL));
    return GetWith(std::move(address), domain::UserPassword(GetPlayerPassword()));
}

domain::ApplicationSession PpUserSessionRepository::GetWith(domain::EmailAddress address,
                                                            domain::UserPassword password) const
{
    // Only the credentials come from the caller. Language, country, user ID and tokens are read
    // from the store, so a token that can't be deciphered makes this throw as well.
    domain::UserSession session{
        std::move(address), std::move(password), ReadLanguage(), {Store().GetString(COUNTRY)}};
    return {Store().GetInt(USER_ID, NoUser),
            std::make_shared<domain::UserSession>(std::move(session)),
            {GetAccessToken(), GetRefreshToken()}};
}

domain::ApplicationSession PpUserSessionRepository::Save(const domain::ApplicationSession& session)
{
    const auto& [access, refresh] = session.Auth;
    // Both tokens are enciphered ahead of the first write, because a throw between the writes
    // would leave the new user stored without the matching tokens.
    const QString accessText = StringExtensions::Encrypt(access.Token);
    const QString refreshText = StringExtensions::Encrypt(refresh.Token);

    // Has to precede the token writes: when the user ID changes, this call deletes the stored
    // tokens, and afterwards it would delete the new ones.
    Save(session.UserId, session.UserSession);
    Store().SetString(ACCESS_TOKEN, accessText);
    Store().SetInt(ACCESS_TOKEN_EXPIRE_DATE,
                   access.ExpiredDate ? UnixSeconds(*access.ExpiredDate) : NoExpiry);
    Store().SetString(REFRESH_TOKEN, refreshText);
    Store().SetInt(MANUAL_LOGIN_TIME, UnixSeconds(DateTime::UtcNow()));
    return session;
}

domain::UserSessionPtr PpUserSessionRepository::Save(int userId, const domain::UserSessionPtr& session)
{
    // Done before anything is deleted or written, so a throw here leaves the previous session
    // whole.
    const QString passwordText = StringExtensions::Encrypt(Require(session).Password.Value());

    // Another account's tokens would sign that account in under this one's name.
    if (Store().GetInt(USER_ID, NoUser) != userId)
        DeleteTokens();
    Store().SetInt(USER_ID, userId);
    Store().SetString(PLAYER_EMAIL, session->EmailAddress.Value());
    Store().SetString(PLAYER_PWD, passwordText);
    Store().SetString(LOCALE, session->Locale.LocaleShortenedTo2Name);
    Store().SetString(COUNTRY, session->Country.ShortenedTo2Name);
    return session;
}

domain::AuthToken PpUserSessionRepository::GetAccessToken() const
{
    domain::AuthToken token{.Token = ReadSecret(ACCESS_TOKEN)};
    // NoExpiry and an absent key both leave the date unset. The number is widened before
    // multiplying: 1700000000 seconds become 1700000000000 milliseconds, which an int can't hold.
    if (const int expiry = Store().GetInt(ACCESS_TOKEN_EXPIRE_DATE, NoExpiry); expiry != NoExpiry)
        token.ExpiredDate = DateTime::FromUnixMilliseconds(qint64{expiry} * 1000);
    return token;
}

domain::AuthToken PpUserSessionRepository::GetRefreshToken() const
{
    return {.Token = ReadSecret(REFRESH_TOKEN)};
}

QString PpUserSessionRepository::GetPlayerPassword() const
{
    return ReadSecret(PLAYER_PWD);
}

int PpUserSessionRepository::LastPlayer155ID() const
{
    return Store().GetInt(LAST_SWITCH_PLAYER_155);
}

void PpUserSessionRepository::SetLastPlayer155ID(int playerId)
{
    Store().SetInt(LAST_SWITCH_PLAYER_155, playerId);
}

int PpUserSessionRepository::LastPlayer132ID() const
{
    return Store().GetInt(LAST_SWITCH_PLAYER_132);
}

void PpUserSessionRepository::SetLastPlayer132ID(int playerId)
{
    Store().SetInt(LAST_SWITCH_PLAYER_132, playerId);
}

bool PpUserSessionRepository::HasData()
{
    try {
        // Get deciphers the password and both tokens, so this checks that the session is readable,
        // not just that an ID is there. A missing ID gives false and deletes nothing.
        return Get().UserId != NoUser;
    } catch (const Exception&) {
        // A session that can't be read is removed, so that later reads don't meet the same damaged
        // text.
        ReportingFailures([this] { Delete(); });
        return false;
    }
}

void PpUserSessionRepository::Delete()
{
    DeleteTokens();
    // The language and country are not in this list, so they outlive the session and GetWith still
    // finds them for the next sign-in.
    for (const auto key : {PLAYER_EMAIL, PLAYER_PWD, USER_ID, MANUAL_LOGIN_TIME, CURRENT_PLAYER_ID,
                           LAST_SWITCH_PLAYER_132, LAST_SWITCH_PLAYER_155}) {
        Store().DeleteKey(key);
    }
    Store().Save();
}

} // namespace kemu::storage

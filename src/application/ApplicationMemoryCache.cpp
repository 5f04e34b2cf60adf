/*
 * Keeps the signed-in user in one process-wide slot. Storing and clearing both go through
 * `SetLoginUser`, so each change made here raises `CurrentPlayerChanged`.
 */
#include "application/ApplicationMemoryCache.h"

#include "application/SessionEvents.h"
#include "platform/Exception.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

namespace kemu::application {

namespace {

struct HeldUser
{
    domain::UserPtr LoginUser;
};

} // namespace

bool ApplicationMemoryCache::ExistLoginUser()
{
    return ProcessWide<HeldUser>().LoginUser != nullptr;
}

domain::UserPtr ApplicationMemoryCache::LoginUser()
{
    if (!ExistLoginUser())
        throw MissingValue(u"Nobody is signed in."_s);
    return ProcessWide<HeldUser>().LoginUser;
}

domain::PlayerPtr ApplicationMemoryCache::CurrentPlayer()
{
    return LoginUser()->CurrentPlayer();
}

std::optional<int> ApplicationMemoryCache::FindCurrentPlayerId()
{
    // The user is checked first, because `LoginUser` throws on an empty slot.
    if (!ExistLoginUser() || !LoginUser()->HasCurrentPlayer())
        return std::nullopt;
    return CurrentPlayer()->ID;
}

void ApplicationMemoryCache::SetLoginUser(domain::UserPtr user)
{
    ProcessWide<HeldUser>().LoginUser = std::move(user);
    // Raised after the store, so a listener that asks finds the new user. After a clear it finds
    // none, and `LoginUser` throws.
    SessionEvents::Instance().CurrentPlayerChanged.Raise();
}

void ApplicationMemoryCache::ClearAll()
{
    SetLoginUser(nullptr);
}

} // namespace kemu::application

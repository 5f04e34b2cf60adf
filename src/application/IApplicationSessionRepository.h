#pragma once

#include "domain/account/UserSession.h"

#include <memory>

namespace kemu::application {

/// The session as it is kept between runs.
class IApplicationSessionRepository
{
public:
    virtual ~IApplicationSessionRepository() = default;

    /// Throws the domain's `InvalidMailAddress` or `InvalidPassword` when no whole session is stored.
    virtual domain::ApplicationSession Get() const = 0;
    virtual domain::ApplicationSession Save(const domain::ApplicationSession& session) = 0;
    /// Saves an account that has no tokens yet.
    virtual domain::UserSessionPtr Save(int userId, const domain::UserSessionPtr& session) = 0;

    /// These three give empty texts when no session is stored.
    virtual domain::AuthToken GetAccessToken() const = 0;
    virtual domain::AuthToken GetRefreshToken() const = 0;
    virtual QString GetPlayerPassword() const = 0;

    /// The player last switched to on each board size; 0 for none.
    virtual int LastPlayer155ID() const = 0;
    virtual void SetLastPlayer155ID(int playerId) = 0;
    virtual int LastPlayer132ID() const = 0;
    virtual void SetLastPlayer132ID(int playerId) = 0;

    /// Whether a usable session is stored. One that cannot be read is deleted.
    virtual bool HasData() = 0;
    /// Keeps the language, the country and the preferences.
    virtual void Delete() = 0;
};

using SessionRepositoryPtr = std::shared_ptr<IApplicationSessionRepository>;

} // namespace kemu::application

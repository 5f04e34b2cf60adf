#pragma once

#include "application/IApplicationSessionRepository.h"

namespace kemu::storage {

/// The session in the settings store, with its password and tokens enciphered. It has no state of
/// its own: all instances see the same session.
class PpUserSessionRepository final : public application::IApplicationSessionRepository
{
public:
    static std::shared_ptr<PpUserSessionRepository> Create()
    {
        return std::make_shared<PpUserSessionRepository>();
    }

    domain::ApplicationSession Get() const override;
    /// Both saves write nothing when enciphering fails.
    domain::ApplicationSession Save(const domain::ApplicationSession& session) override;
    domain::UserSessionPtr Save(int userId, const domain::UserSessionPtr& session) override;

    domain::AuthToken GetAccessToken() const override;
    domain::AuthToken GetRefreshToken() const override;
    QString GetPlayerPassword() const override;

    int LastPlayer155ID() const override;
    void SetLastPlayer155ID(int playerId) override;
    int LastPlayer132ID() const override;
    void SetLastPlayer132ID(int playerId) override;

    bool HasData() override;
    void Delete() override;

    /// Whatever is stored of a session, around the given credentials.
    domain::ApplicationSession GetWith(domain::EmailAddress address, domain::UserPassword password) const;
};

} // namespace kemu::storage

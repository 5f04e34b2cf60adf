#pragma once

#include "application/IApplicationSessionRepository.h"

#include <stop_token>

namespace kemu::application {

class SignOutUseCase
{
public:
    explicit SignOutUseCase(SessionRepositoryPtr repository) : _repository(std::move(repository)) {}

    /// Deletes the stored session, takes the live channel down and ends all means of recovery.
    void SignOut() const;

private:
    SessionRepositoryPtr _repository;
};

/// Tells work that was in flight that the user has signed out since it began: saving its result
/// would bring the account back.
class SignOutWatch
{
public:
    SignOutWatch();

    bool HasHappened() const { return _signedOut.stop_requested(); }
    /// Throws `UnAuthorized`.
    void ThrowIfHappened() const;

private:
    std::stop_token _signedOut;
};

} // namespace kemu::application

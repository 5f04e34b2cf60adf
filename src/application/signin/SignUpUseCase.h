#pragma once

#include "application/RequestUseCase.h"
#include "domain/account/User.h"

namespace kemu::application {

class SignUpUseCase : public std::enable_shared_from_this<SignUpUseCase>
{
public:
    explicit SignUpUseCase(SessionRepositoryPtr repository) : _repository(std::move(repository)) {}

    /// Saves the new account without tokens and connects nothing: a sign-in follows the verification.
    Task<domain::UserPtr> SignUpAsync(RequestPtr<domain::UserPtr> signUpRequest, std::stop_token token = {});

private:
    SessionRepositoryPtr _repository;
};

} // namespace kemu::application

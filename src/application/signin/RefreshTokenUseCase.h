#pragma once

#include "application/RequestUseCase.h"

namespace kemu::application {

class RefreshTokenUseCase : public std::enable_shared_from_this<RefreshTokenUseCase>
{
public:
    explicit RefreshTokenUseCase(SessionRepositoryPtr repository) : _repository(std::move(repository)) {}

    /// Stores the new pair. The signed-in user keeps the old one: requests read theirs from the store.
    Task<domain::AuthTokenPair> RePublishTokenAsync(RequestPtr<domain::AuthTokenPair> request,
                                                    std::stop_token token = {},
                                                    Recovery recovery = Recovery::Allowed);

private:
    SessionRepositoryPtr _repository;
};

} // namespace kemu::application

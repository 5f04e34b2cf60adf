#pragma once

#include "application/RequestUseCase.h"
#include "storage/PpUserSessionRepository.h"

namespace kemu::requests {

/// Runs a request through the request runner, with the stored session and the default policy.
template <typename Request>
Task<typename Request::Response> FetchAsync(std::shared_ptr<Request> request, std::stop_token token = {})
{
    return application::SimpleFetchUseCase(storage::PpUserSessionRepository::Create())
        .FetchAsync(std::move(request), std::move(token));
}

} // namespace kemu::requests

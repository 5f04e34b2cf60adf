#pragma once

#include "application/RequestUseCase.h"

namespace kemu::usecases {

/// Makes a request and runs it. One that refuses its arguments fails the task, not the call.
template <typename Request, typename... Arguments>
Task<typename Request::Response> RunNew(application::SessionRepositoryPtr repository, std::stop_token token,
                                        Arguments... arguments)
{
    auto request = std::make_shared<Request>(std::move(arguments)...);
    co_return co_await application::SimpleFetchUseCase(repository).FetchAsync(std::move(request), token);
}

} // namespace kemu::usecases

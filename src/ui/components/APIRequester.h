#pragma once

#include "application/RequestUseCase.h"

namespace kemu::ui::APIRequester {

/// A runner for the request. Nothing is sent until its `RequestAsync` is called.
template <typename Request>
[[nodiscard]] application::RequestUseCase<typename Request::Response>
CreateRequest(std::shared_ptr<Request> request, application::SessionRepositoryPtr repository)
{
    return {std::move(request), std::move(repository)};
}

} // namespace kemu::ui::APIRequester

#pragma once

#include <exception>
#include <optional>

namespace kemu::usecases {

/// The outcome of a queued action: its answer, or the error that ended it.
template <typename TResponse>
struct QueueActionResponse
{
    explicit QueueActionResponse(TResponse response) : Response(std::move(response)) {}
    explicit QueueActionResponse(std::exception_ptr error) : Error(std::move(error)) {}

    std::optional<TResponse> Response;
    std::exception_ptr Error;
};

} // namespace kemu::usecases

#pragma once

#include "application/IApplicationSessionRepository.h"
#include "application/IRequest.h"
#include "application/RetryPolicy.h"

#include <functional>
#include <optional>

namespace kemu::application {

/// Whether a run may renew the session. The runs that a recovery starts may not, so a server that
/// refuses every token cannot keep one call going for ever.
enum class Recovery
{
    Allowed,
    Spent,
};

namespace detail {
/// Everything about a run that does not depend on its result's type.
Task<> RunAttempts(std::function<Task<>()> attempt, RetryPolicy policy, std::stop_token token,
                   Recovery recovery);
} // namespace detail

/// Runs a request to its end: attaches the stored access token, tries again after a broken connection
/// or a time-out, renews a refused token, and signs in again when the refresh token has expired.
/// A run needs nothing of its runner once it has started.
template <typename TResponse>
class RequestUseCase
{
public:
    RequestUseCase(RequestPtr<TResponse> request, SessionRepositoryPtr repository)
        : _request(std::move(request))
        , _repository(std::move(repository))
    {}

    Task<TResponse> RequestAsync(const std::optional<RetryPolicy>& policy = {}, std::stop_token token = {},
                                 Recovery recovery = Recovery::Allowed) const
    {
        return Run(*this, policy.value_or(RetryPolicy::Default()), std::move(token), recovery);
    }

private:
    static Task<TResponse> Run(RequestUseCase runner, RetryPolicy policy, std::stop_token token,
                               Recovery recovery)
    {
        std::optional<Task<TResponse>> latest;
        const auto attempt = [&] {
            if (runner._request->IsNeedAuthentication())
                runner._request->SetAccessToken(runner._repository->GetAccessToken());
            return WithoutValue(latest.emplace(runner._request->ExecuteAsync(token)));
        };
        co_await detail::RunAttempts(attempt, std::move(policy), token, recovery);
        co_return latest.value().Result();
    }

    static Task<> WithoutValue(Task<TResponse> task) { co_await task; }

    RequestPtr<TResponse> _request;
    SessionRepositoryPtr _repository;
};

template <typename Request>
RequestUseCase(std::shared_ptr<Request>, SessionRepositoryPtr) -> RequestUseCase<typename Request::Response>;

/// Runs each request through a runner of its own, with the default policy.
class SimpleFetchUseCase
{
public:
    explicit SimpleFetchUseCase(SessionRepositoryPtr repository) : _repository(std::move(repository)) {}

    template <typename Request>
    Task<typename Request::Response> FetchAsync(std::shared_ptr<Request> request,
                                                std::stop_token token = {}) const
    {
        return RequestUseCase(std::move(request), _repository).RequestAsync({}, std::move(token));
    }

private:
    SessionRepositoryPtr _repository;
};

} // namespace kemu::application

#pragma once

#include "domain/account/AuthToken.h"
#include "platform/Json.h"
#include "platform/Task.h"

#include <memory>
#include <stop_token>

namespace kemu::application {

/// One server operation with its inputs. It is shared-owned, and may be executed more than once.
template <typename TResponse>
class IRequest
{
public:
    using Response = TResponse;

    virtual ~IRequest() = default;

    virtual bool IsNeedAuthentication() const = 0;
    virtual void SetAccessToken(domain::AuthToken token) = 0;
    virtual Task<TResponse> ExecuteAsync(std::stop_token token) = 0;
};

template <typename TResponse>
using RequestPtr = std::shared_ptr<IRequest<TResponse>>;

template <typename TResponse>
class RequestBase : public IRequest<TResponse>, public std::enable_shared_from_this<RequestBase<TResponse>>
{
public:
    bool IsNeedAuthentication() const override { return true; }
    void SetAccessToken(domain::AuthToken token) final { _accessToken = std::move(token); }

    /// Empty until the runner has set one.
    const domain::AuthToken& AccessToken() const { return _accessToken; }

protected:
    /// The operation's variables, built anew for each execution.
    virtual Json args() const = 0;
    /// Performs the call and maps its answer.
    virtual Task<TResponse> CallAPIAction(std::stop_token token) = 0;

private:
    domain::AuthToken _accessToken;
};

} // namespace kemu::application

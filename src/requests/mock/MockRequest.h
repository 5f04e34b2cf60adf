#pragma once

#include "application/IRequest.h"
#include "platform/FrameClock.h"
#include "platform/NotImplemented.h"

namespace kemu::requests {

/// Stands in for a server request while a screen is being developed: it needs no session, and after
/// a short wait answers with values drawn anew for each execution. The app itself uses none.
template <typename T>
class MockRequest : public application::IRequest<T>, public std::enable_shared_from_this<MockRequest<T>>
{
public:
    bool IsNeedAuthentication() const final { return false; }
    void SetAccessToken(domain::AuthToken /*token*/) final { throw NotImplemented(); }

    Task<T> ExecuteAsync(std::stop_token token) final
    {
        co_await Delay(Wait(), std::move(token));
        co_return Draw();
    }

private:
    virtual Duration Wait() const { return 1ms; }
    virtual T Draw() const = 0;
};

} // namespace kemu::requests

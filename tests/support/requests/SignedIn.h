#pragma once

#include "domain/account/User.h"
#include "requests/Fetch.h"
#include "support/graphql/Sandbox.h"
#include "support/platform/Testing.h"

namespace kemu::test {

/// An English session for the address.
domain::UserSessionPtr SessionOf(const QString& email, const QString& password);

/// Signs in for real, with the account's main 15.5-inch player current, but over a live channel that
/// connects to nothing.
domain::UserPtr SignInAs(const SandboxAccount& account);

/// Runs a new request through the runner, waits for it, and gives its result or throws its failure.
template <typename Request, typename... Arguments>
Request::Response Fetch(Arguments&&... arguments)
{
    return AwaitSkippingWaits(
        requests::FetchAsync(std::make_shared<Request>(std::forward<Arguments>(arguments)...)));
}

/// A reset sandbox with the demo account signed in.
class SignedIn : public testing::Test
{
protected:
    const Sandbox sandbox;
    const domain::UserPtr user = SignInAs(DemoAccount);
};

} // namespace kemu::test

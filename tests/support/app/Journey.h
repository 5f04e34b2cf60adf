#pragma once

#include "support/app/AppDriver.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {

/// The fixture of a journey: the app, not yet started, and a sandbox that has just been reset.
class Journey : public testing::Test
{
protected:
    explicit Journey(QSize size = app::Application::DefaultSize) : app(size) {}

    /// The short way to the home screen: signs in without the onboarding screens, with all news already seen.
    /// Without `playerId` the account's main 15.5-inch player is current.
    void ArriveHome(const SandboxAccount& account = DemoAccount, std::optional<int> playerId = {});

    Sandbox sandbox;
    AppDriver app;
};

} // namespace kemu::test

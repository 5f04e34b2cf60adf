#pragma once

#include "support/app/AppDriver.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {

/// The fixture of a journey: the app, not yet started, and a sandbox that has just been reset.
class Journey : public testing::Test
{
protected:
    explicit Journey(QSize size = app::Application::DefaultSize) : app(size) {}

    Sandbox sandbox;
    AppDriver app;
};

} // namespace kemu::test

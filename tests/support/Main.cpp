#include "platform/MediaSetup.h"
#include "support/platform/Environment.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

/// Gives every test a process that has just started, on a data folder of its own.
class Isolation final : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { kemu::test::BeginEnvironment(); }
    void OnTestEnd(const testing::TestInfo& test) override
    {
        kemu::test::EndEnvironment(test.result()->Failed());
    }
};

void SetDefault(const char* variable, const char* value)
{
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, value);
}

} // namespace

int main(int argc, char* argv[])
{
    SetDefault("QT_QPA_PLATFORM", "offscreen");
    SetDefault("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    // The web engine's own sandbox refuses to run as root, and it does not know the sandbox server's
    // certificate.
    SetDefault("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox --ignore-certificate-errors");
    kemu::SetUpMedia();

    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}

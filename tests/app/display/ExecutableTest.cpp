#include "platform/Files.h"
#include "support/graphql/AppProcess.h"
#include "support/graphql/Sandbox.h"
#include "support/platform/Testing.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace kemu::test {
namespace {

class Executable : public testing::Test
{
protected:
    Executable() { PrepareAppProcess(app); }

    void WaitForItsEnd()
    {
        WaitUntil([this] { return app.state() == QProcess::NotRunning; });
    }

    const Sandbox sandbox;
    QProcess app;
};

bool ScreenShows(QRgb colour)
{
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertedTo(QImage::Format_RGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(screen.constBits()),
                           screen.sizeInBytes() / sizeof(QRgb));
    return std::ranges::count(pixels, colour) > 100;
}

TEST_F(Executable, DrawsTalksToTheServerAndQuitsCleanly)
{
    constexpr QRgb ActionColour = 0xFFE11D3F;
    app.start();
    WaitUntil([this] { return sandbox.CountReceived(u"KemuPlayerAppVersion"_s) > 0; });
    WaitUntil([] { return ScreenShows(ActionColour); });

    app.terminate();
    WaitForItsEnd();
    const QByteArray output = app.readAll();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains("qrc:")) << output.toStdString();
}

TEST_F(Executable, NamesAMissingSettingAndFails)
{
    Files::Write(app.arguments().at(1), "{}");
    app.start();
    WaitForItsEnd();
    EXPECT_EQ(app.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(app.readAll().toStdString(), testing::HasSubstr(R"(The setting "apiUrl" is missing.)"));
}

} // namespace
} // namespace kemu::test

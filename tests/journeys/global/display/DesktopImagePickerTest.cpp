#include "platform/ImagePicker.h"
#include "support/app/AppDriver.h"
#include "support/platform/FakeImagePicker.h"

#include <QScopeGuard>

namespace kemu::test {
namespace {

TEST(DesktopImagePicker, TheFileDialogGivesTheChosenPictureOrNothing)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"my photo.png"_s);
    ASSERT_TRUE(FakeImagePicker::Quarters({800, 600}).save(path));
    const auto restoreHome = qScopeGuard([home = qgetenv("HOME")] { qputenv("HOME", home); });
    qputenv("HOME", folder.path().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    AppDriver app;
    const auto pick = [] { return ImagePicker::Show(u"SelectImage"_s, u"Output"_s, 400); };

    const auto cancelled = pick();
    EXPECT_FALSE(Await(pick())) << "A double tap opens one dialog.";
    app.WaitFor("fileDialogDelegate0");
    app.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(Await(cancelled));

    const auto chosen = pick();
    app.WaitFor("fileDialogDelegate0");
    app.Tap("fileDialogDelegate0");
    app.PressKey(Qt::Key_Return);
    EXPECT_EQ(Await(chosen).value().size(), QSize(400, 300));
}

} // namespace
} // namespace kemu::test

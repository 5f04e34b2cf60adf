/*
 * Opens the desktop file dialog on a temporary home folder and drives it by taps and keys. The
 * first test follows the result: a scaled picture, or nothing when the dialog is cancelled or
 * already open. The second reads the texts drawn in the dialog and checks their language and their
 * place in the window. Home folder and dialog attribute are set before the app is made.
 */
#include "foundation/localization/LocalizationSettings.h"
#include "platform/ImagePicker.h"
#include "support/app/AppDriver.h"
#include "support/platform/FakeImagePicker.h"
#include "support/ui/ItemQuery.h"
#include "ui/components/pictures/PicturePicker.h"

#include <QDir>
#include <QScopeGuard>

namespace kemu::test {
namespace {

TEST(DesktopImagePicker, TheFileDialogGivesTheChosenPictureOrNothing)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"my photo.png"_s);
    ASSERT_TRUE(FakeImagePicker::Quarters({800, 600}).save(path));
    // The old value is read as the guard is made, before the next line overwrites it, and put back
    // however the test ends.
    const auto restoreHome = qScopeGuard([home = qgetenv("HOME")] { qputenv("HOME", home); });
    qputenv("HOME", folder.path().toLocal8Bit());
    // Makes Qt draw the dialog itself, so that its rows can be found and tapped like other items.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    AppDriver app;
    const auto pick = [] { return ImagePicker::Show(u"SelectImage"_s, u"Output"_s, 400); };

    const auto cancelled = pick();
    // Awaited while the first dialog is still up: the second request ends at once with nothing and
    // leaves the first one waiting.
    EXPECT_FALSE(Await(pick())) << "A double tap opens one dialog.";
    app.WaitFor("fileDialogDelegate0");
    app.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(Await(cancelled));

    const auto chosen = pick();
    app.WaitFor("fileDialogDelegate0");
    app.Tap("fileDialogDelegate0");
    app.PressKey(Qt::Key_Return);
    // The limit is 400 on the longer side: 800 by 600 is halved to 400 by 300, keeping the
    // proportions.
    EXPECT_EQ(Await(chosen).value().size(), QSize(400, 300));
}

/// The texts of the item and beneath it, with where they are drawn.
void CollectTexts(QQuickItem& item, std::vector<std::pair<QString, QRectF>>& texts)
{
    // Stops at a hidden item, so nothing beneath it is gathered either.
    if (!item.isVisible()) {
        return;
    }
    // An item that has children is passed over even if it has a text, since a control and the
    // label inside it would otherwise both be counted.
    if (const QString text = item.property("text").toString();
        !text.isEmpty() && item.childItems().isEmpty()) {
        // Scene coordinates let texts from different parents be compared with each other and with
        // the window's width.
        texts.emplace_back(text, item.mapRectToScene(QRectF(0, 0, item.width(), item.height())));
    }
    for (QQuickItem* child : item.childItems()) {
        CollectTexts(*child, texts);
    }
}

TEST(DesktopImagePicker, SpeaksTheSelectedLanguageAndFitsAPhone)
{
    const QTemporaryDir home;
    const QDir pictures(home.filePath(u"Pictures"_s));
    ASSERT_TRUE(pictures.mkpath(u"Board nights"_s));
    // Names of different lengths, with a folder beside them, give the rows something to lay out.
    for (const auto& name : {u"darts-night-at-the-club.jpg"_s, u"me.png"_s, u"team photo 2026.png"_s}) {
        ASSERT_TRUE(FakeImagePicker::Quarters({1600, 1200}).save(pictures.filePath(name)));
    }
    const auto restoreHome = qScopeGuard([was = qgetenv("HOME")] { qputenv("HOME", was); });
    qputenv("HOME", home.path().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    AppDriver app;
    LocalizationSettings::SelectLocale(LocalizationSettings::StartupLocaleFor(u"fr"_s));

    // Twice, as each opening makes a dialog of its own.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        const auto picked = ui::PicturePicker::Show(u"Output"_s, 400);
        app.WaitFor("fileDialogDelegate1");
        app.Settle();
        // Saves a picture of the dialog if the variable names a folder. Both openings use the same
        // file name, so the second replaces the first.
        if (const QString folder = qEnvironmentVariable("KEMU_SCREENSHOT_DIR"); !folder.isEmpty()) {
            EXPECT_TRUE(app.Screenshot().save(QDir(folder).filePath(u"picture-picker-fr.png"_s)));
        }

        const QStringList shown = TextsOf(*app.Window().contentItem());
        for (const QString& text : {u"Ouvrir"_s, u"Annuler"_s, u"PNG, JPEG"_s, u"me.png"_s}) {
            EXPECT_TRUE(shown.contains(text)) << text.toStdString();
        }
        // Also looks for the English words, as a dialog translated in part would pass the check
        // above.
        for (const QString& text : {u"Open"_s, u"Cancel"_s, u"Filter"_s}) {
            EXPECT_FALSE(shown.contains(text)) << text.toStdString();
        }
        std::vector<std::pair<QString, QRectF>> texts;
        CollectTexts(app.Item("fileDialogDelegate1"), texts);
        // Stops the test on another count, because the lines below index the size and the date
        // directly.
        ASSERT_EQ(texts.size(), 3) << "The name, the size and the date.";
        EXPECT_FALSE(texts[1].second.intersects(texts[2].second))
            << texts[1].first.toStdString() << " " << texts[2].first.toStdString();
        // The date is the rightmost text, so if it ends within the window the row fits its width.
        EXPECT_LE(texts[2].second.right(), app.Window().width());

        app.PressKey(Qt::Key_Escape);
        EXPECT_FALSE(Await(picked));
        // Lets the closing finish, so that the next round starts with a dialog of its own.
        app.Settle();
    }
}

} // namespace
} // namespace kemu::test

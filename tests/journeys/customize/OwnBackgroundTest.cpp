/*
 * Takes a photo of the user's own from the picker through the crop and the upload to the
 * background in use. The one test runs through a cancelled crop, a failed upload and a successful
 * one in turn, and each failure must leave the cell ready for the next try.
 */
#include "support/app/Journey.h"
#include "support/platform/FakeImagePicker.h"

namespace kemu::test {
namespace {

using OwnBackground = Journey;

const QString Upload = u"UploadOriginalBackground"_s;

TEST_F(OwnBackground, IsPickedCroppedUploadedAndSetAndStaysAfterASwitch)
{
    // Installed before the first tap; this one choice serves all three picks below.
    FakeImagePicker::Install()->WillChoose(FakeImagePicker::Quarters({1334, 750}));
    ArriveHome();
    app.Tap("toCustomizeButton");
    app.Tap("toBackgroundCustomizeButton");
    ASSERT_TRUE(app.IsShown("buttonSelectImage"));

    app.Tap("buttonSelectImage");
    app.Tap("buttonCancel");
    EXPECT_TRUE(app.IsShown("buttonSelectImage")) << "A cancelled crop leaves the cell as it was.";
    EXPECT_EQ(app.FrontPanel(), u"PanelMyBackgroundItemSelect"_s);

    // Fails one upload only, so the same steps succeed when repeated.
    sandbox.Fail(u"FileUpload"_s, u"RDBError"_s);
    app.Tap("buttonSelectImage");
    app.Tap("buttonCrop");
    EXPECT_EQ(app.DismissMessage(), u"We couldn't upload your background. Please try\u00A0again."_s);
    EXPECT_TRUE(app.IsShown("buttonSelectImage"));
    // Read after the failed try, so the check below holds whether or not that try got as far as
    // this request.
    const int uploads = sandbox.CountReceived(Upload);

    app.Tap("buttonSelectImage");
    app.Tap("buttonCrop");
    EXPECT_FALSE(app.IsShown("buttonSelectImage"));
    EXPECT_EQ(sandbox.CountReceived(Upload), uploads + 1);
    EXPECT_EQ(app.Count("item[0]/placeholder"), 0) << "The own photo's cell, first in the list, shows it.";
    app.Tap("item[0]/cell");
    ASSERT_TRUE(app.IsShown("item[0]/buttonChangeImage")) << "Only the own photo's cell offers another.";

    app.Tap("item[0]/buttonSet");
    EXPECT_EQ(sandbox.CountReceived(u"SetGameBackground"_s), 1);
    EXPECT_TRUE(app.IsShown("item[0]/selected"));

    // A photo belongs to one slot, so switching away and back must show both the missing one and
    // the uploaded one.
    app.Tap("toggle=CR");
    EXPECT_TRUE(app.IsShown("buttonSelectImage")) << "The cricket slot has no photo of its own.";
    app.Tap("toggle=01");
    EXPECT_FALSE(app.IsShown("buttonSelectImage")) << "The uploaded photo shows without a new load.";
    EXPECT_TRUE(app.IsShown("item[0]/selected"));
}

} // namespace
} // namespace kemu::test

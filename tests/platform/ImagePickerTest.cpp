/*
 * Checks what the image picker hands back for a chosen picture: its size, its orientation, and
 * nothing at all when there is no picture to give. A fake picker stands in for the dialog.
 */
#include "platform/ImagePicker.h"

#include "platform/Files.h"
#include "support/platform/FakeImagePicker.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

std::optional<QImage> Pick(int maxSize)
{
    return Await(ImagePicker::Show(u"Title"_s, u"Output"_s, maxSize));
}

TEST(ImagePicker, ALargePictureIsShrunkAndASmallOneIsLeftAlone)
{
    const auto picker = FakeImagePicker::Install();
    picker->WillChoose(FakeImagePicker::Quarters({800, 600}));

    // The longer side sets the scale: 512 / 800 = 0.64, and 600 * 0.64 = 384.
    EXPECT_EQ(Pick(512).value().size(), QSize(512, 384));
    // Both sides are below 1024, so the picture comes back pixel for pixel and is not enlarged.
    EXPECT_EQ(Pick(1024).value(), FakeImagePicker::Quarters({800, 600}));
}

TEST(ImagePicker, APhotoTakenSidewaysComesUpright)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"photo.jpg"_s);
    ASSERT_TRUE(FakeImagePicker::Quarters({80, 40}).save(path));
    // An Exif segment whose one entry says "turn a quarter to the right".
    const auto exif = QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001"
                                          "0112 0003 00000001 00060000 00000000");
    // A JPEG opens with a two-byte start marker, and the segment has to follow it, hence position
    // 2.
    Files::Write(path, Files::Read(path).insert(2, exif));
    FakeImagePicker::Install()->WillChooseFile(path);

    EXPECT_EQ(Pick(512).value().size(), QSize(40, 80));
}

TEST(ImagePicker, BackingOutAndAFileThatIsNoPictureGiveNothing)
{
    const auto picker = FakeImagePicker::Install();
    // Nothing has been chosen yet, which counts as backing out.
    EXPECT_FALSE(Pick(512));

    const QTemporaryDir folder;
    Files::Write(folder.filePath(u"notes.png"_s), "no picture");
    picker->WillChooseFile(folder.filePath(u"notes.png"_s));
    // The name ends in .png, but the content decides.
    EXPECT_FALSE(Pick(512));
}

} // namespace
} // namespace kemu::test

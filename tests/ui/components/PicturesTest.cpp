/*
 * Publishes small single-coloured PNGs through the sandbox and checks what the thumbnail and news
 * picture components show of them, by pixel colour or by the size of the kept image. The loads
 * finish in the background, so a test either settles its window or waits in FinishLoads() before
 * it looks at the result. Checks made before that wait look at the state while a load may still be
 * running. A last test covers the title and arguments of the picture picker.
 */
#include "foundation/localization/LocalizationSettings.h"
#include "platform/Background.h"
#include "support/graphql/Sandbox.h"
#include "support/platform/FakeImagePicker.h"
#include "support/ui/QmlWindow.h"
#include "ui/components/pictures/NewsImageSource.h"
#include "ui/components/pictures/PicturePicker.h"
#include "ui/components/pictures/PlayerProfileThumbnail.h"

#include <QBuffer>

namespace kemu::test {
namespace {

class Pictures : public testing::Test
{
protected:
    // Publishing under a name used before gives the address new content, which is how a test tells
    // a cached picture from a fresh download.
    QString Publish(const QString& name, Qt::GlobalColor color, QSize size = {16, 16}) const
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        QBuffer png;
        picture.save(&png, "PNG");
        return sandbox.PutFile(name, png.data()).toString();
    }

    static domain::PlayerProfile ProfileWith(const QString& address)
    {
        domain::PlayerProfile profile(std::make_shared<domain::Player>(domain::Player{
            .ID = 7, .KemuID = domain::KemuID(u"mika180"_s), .NickName = domain::NickName(u"Mika"_s)}));
        profile.ThumbnailURL = address;
        return profile;
    }

    // For tests that look at the model and not at a drawn window; it returns once no background
    // work is pending.
    static void FinishLoads()
    {
        WaitUntil([] { return !RealTimeWork::IsPending(); });
    }

    Sandbox sandbox;
    std::shared_ptr<ui::PlayerProfileThumbnail> thumbnail = ui::MakeViewModel<ui::PlayerProfileThumbnail>();
};

TEST_F(Pictures, AThumbnailIsDrawnFaintlyAndComesFromTheCacheTheSecondTime)
{
    QmlWindow window("import Kemu.Components; PlayerProfileThumbnailView {}",
                     {{u"model"_s, QVariant::fromValue(thumbnail.get())}});
    thumbnail->Bind(ProfileWith(Publish(u"back.png"_s, Qt::red)));
    window.Settle();
    const QColor drawn = window.Screenshot().pixelColor(100, 100);
    // For red drawn over any grey, the difference between red and green depends on the opacity
    // alone: 80 of 255 is about 31 percent.
    EXPECT_NEAR(drawn.red() - drawn.green(), 80, 4);

    // The file behind the name is blue now, so drawing the same red again proves that the cache
    // was used. Until that read completes the image is null, not the previous picture.
    thumbnail->Bind(ProfileWith(Publish(u"back.png"_s, Qt::blue)));
    EXPECT_TRUE(thumbnail->Image().isNull());
    window.Settle();
    EXPECT_EQ(window.Screenshot().pixelColor(100, 100), drawn);

    // Without an address, or with one that leads to no file, the image stays null and the default
    // picture is named instead.
    for (const QString& address : {QString(), Publish(u"a.png"_s, Qt::red) + u".gone"_s}) {
        thumbnail->Bind(ProfileWith(address));
        window.Settle();
        EXPECT_TRUE(thumbnail->Image().isNull());
        EXPECT_FALSE(thumbnail->DefaultImage().isEmpty());
    }
}

TEST_F(Pictures, AFreshlyCroppedThumbnailIsNotPaintedOverByAnEarlierLoad)
{
    auto profile = ProfileWith(Publish(u"old.png"_s, Qt::red));
    thumbnail->Bind(profile);
    profile.Thumbnail = FakeImagePicker::Quarters();
    thumbnail->Bind(profile);
    // Lets the load begun by the first Bind() finish, since only then could it overwrite the
    // cropped picture.
    FinishLoads();

    EXPECT_EQ(thumbnail->Image(), profile.Thumbnail);
    EXPECT_TRUE(thumbnail->DefaultImage().isEmpty());
}

TEST_F(Pictures, OnlyTheLatestNewsPictureIsShown)
{
    const QString red = Publish(u"red.png"_s, Qt::red);
    const QString blue = Publish(u"blue.png"_s, Qt::blue);
    QmlWindow window("import Kemu.Components; NewsImage {}", {{u"address"_s, red}});
    EXPECT_EQ(window.Screenshot().pixelColor(100, 100), Qt::red);

    window.Root().setProperty("address", blue);
    // Looked at before settling: the old picture must not stay up while the new one loads. Going
    // back to red then follows a blue load that may still be under way.
    EXPECT_NE(window.Screenshot().pixelColor(100, 100), Qt::red);
    window.Root().setProperty("address", red);
    window.Settle();
    EXPECT_EQ(window.Screenshot().pixelColor(100, 100), Qt::red);
}

TEST_F(Pictures, ANewsPictureAndAThumbnailAreKeptNoLargerThanTheyAreShown)
{
    {
        QmlWindow news("import Kemu.Components; NewsImage {}",
                       {{u"address"_s, Publish(u"news.png"_s, Qt::red, {800, 400})}}, {200, 100});
        news.Settle();
        const auto* loader = news.Root().property("loader").value<QObject*>();
        EXPECT_EQ(loader->property("image").value<QImage>().size(), QSize(200, 100));
    }

    QmlWindow view("import Kemu.Components; PlayerProfileThumbnailView {}",
                   {{u"model"_s, QVariant::fromValue(thumbnail.get())}}, {300, 100});
    thumbnail->Bind(ProfileWith(Publish(u"cover.png"_s, Qt::red, {720, 480})));
    FinishLoads();
    // The picture is scaled to cover the view in its own 3:2 shape: 720 x 480 at a width of 300
    // becomes 300 x 200, though the view is only 100 high.
    EXPECT_EQ(thumbnail->Image().size(), QSize(300, 200));
    view.Root().setSize({150, 100});
    // Shrinking takes effect without waiting for a load. Growing to 600 needs the wait, because
    // the 150 x 100 image kept by then has too few pixels.
    EXPECT_EQ(thumbnail->Image().size(), QSize(150, 100));
    view.Root().setSize({600, 100});
    FinishLoads();
    EXPECT_EQ(thumbnail->Image().size(), QSize(600, 400));
}

TEST_F(Pictures, LeavingInTheMiddleOfALoadIsHarmless)
{
    const ConsoleSpy console;
    // The temporary source dies at the end of this statement, right after its load began.
    std::make_unique<ui::NewsImageSource>()->Bind(Publish(u"news.png"_s, Qt::red));
    const std::weak_ptr left = thumbnail;
    // exchange() hands over the fixture's only reference as a temporary, so the model is released
    // once Bind() returns. The expired weak pointer below shows that the load doesn't keep it
    // alive.
    std::exchange(thumbnail, nullptr)->Bind(ProfileWith(Publish(u"back.png"_s, Qt::red)));
    FinishLoads();

    EXPECT_TRUE(left.expired());
    EXPECT_EQ(console.Messages(LogType::Exception), QStringList());
}

TEST(PicturePicker, IsTitledInTheSelectedLanguage)
{
    // The fake has to be installed before Show(), and it records the requests it gets. Nothing is
    // picked here, so Show() gives an empty result.
    const auto gallery = FakeImagePicker::Install();
    LocalizationSettings::SelectLocale(LocalizationSettings::StartupLocaleFor(u"de"_s));

    EXPECT_FALSE(Await(ui::PicturePicker::Show(u"PlayerIcon"_s, 512)));
    EXPECT_THAT(gallery->Requests(),
                testing::ElementsAre(ImagePickerRequest{u"Bild auswählen"_s, u"PlayerIcon"_s, 512}));
}

} // namespace
} // namespace kemu::test

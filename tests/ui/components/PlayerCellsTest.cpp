/*
 * Checks the cells that show a player: the icon with its download, file cache and scaling, the
 * single and doubles match cells, the editable cell and the country flag. The icon tests serve
 * coloured PNGs from the sandbox, bind their addresses through a player and compare the painted
 * centre pixel, the kept image and the cached file. The other tests drive a cell through its QML
 * properties or its view model and read back texts, stars and reported taps. Loads complete only
 * as the window settles, so the order of binding, settling and checking is part of what each test
 * proves.
 */
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "support/graphql/Sandbox.h"
#include "support/ui/QmlWindow.h"
#include "ui/components/players/PlayerEditModels.h"
#include "ui/components/players/PlayerItemInDoublesMatchHistoryModel.h"
#include "ui/kit/theme/Palette.h"

#include <QBuffer>
#include <QFile>

namespace kemu::test {
namespace {

using testing::ElementsAre;

// The name is the same for every player made here; tests that bind several differ by icon address
// or id.
domain::PlayerPtr PlayerWith(const QString& iconUrl, int id = 1)
{
    return domain::MakePlayer({.ID = id, .NickName = {u"Ren"_s}, .IconUrl = iconUrl});
}

QVariant ValueOf(domain::PlayerPtr player)
{
    return QVariant::fromValue(ui::PlayerValue{std::move(player)});
}

QByteArray PngOf(QColor color, QSize size = {32, 32})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

class PlayerIcon : public testing::Test
{
protected:
    QString Serve(const QString& key, QColor color, QSize size = {32, 32})
    {
        return sandbox.PutFile(key, PngOf(color, size)).toString();
    }
    void Bind(const QString& iconUrl, int id = 1)
    {
        Window->Root().setProperty("player", ValueOf(PlayerWith(iconUrl, id)));
    }

    QImage Kept() { return Window->Root().property("image").value<QImage>(); }
    bool HasPicture() { return !Kept().isNull(); }

    // Settles first so that a running load can finish, then samples the middle of the 64 x 64
    // window.
    QColor Painted()
    {
        Window->Settle();
        return Window->Screenshot().pixelColor(32, 32);
    }

    // The sandbox is declared first and so outlives the window. The window is optional because one
    // test replaces it in the middle of a load.
    Sandbox sandbox;
    std::optional<QmlWindow> Window{std::in_place, "import Kemu.Components; PlayerIcon {}", QVariantMap(),
                                    QSize(64, 64)};
};

TEST_F(PlayerIcon, IsDownloadedOnceAndThenReadFromTheCacheWhichHealsItself)
{
    // The cache file is named after the last part of the address, so a/abc.png and b/abc.png share
    // it. Starting with an unreadable file checks that it is dropped, downloaded again and
    // overwritten.
    const QString cached = DataFolder::Persistent() + "/abc.png"_L1;
    Files::Write(cached, "broken");
    Bind(Serve(u"a/abc.png"_s, Qt::red));
    EXPECT_EQ(Painted(), QColor(Qt::red));
    EXPECT_EQ(QImage(cached).pixelColor(0, 0), QColor(Qt::red));

    Bind(Serve(u"b/abc.png"_s, Qt::blue));
    // Even a cached picture isn't there right after binding. Once settled, the icon is red
    // although this address serves blue, so nothing was downloaded for it.
    EXPECT_FALSE(HasPicture());
    EXPECT_EQ(Painted(), QColor(Qt::red));
}

TEST_F(PlayerIcon, IsKeptAtTheSizeItIsShownAtWhileTheCacheKeepsItWhole)
{
    const QString cached = DataFolder::Persistent() + "/wide.png"_L1;
    Bind(Serve(u"wide.png"_s, Qt::red, {300, 150}));
    EXPECT_EQ(Painted(), QColor(Qt::red));
    EXPECT_EQ(Kept().size(), QSize(128, 64)) << "Covers its 64 x 64 and keeps its shape.";
    EXPECT_EQ(QImage(cached).size(), QSize(300, 150));

    // The sizes shrink, grow and shrink again. At 60 the icon needs 120 x 60 pixels, more than the
    // 64 x 32 kept at 32, so it can't be made from the image in memory. The width is twice the
    // side each time, as the source is 2:1.
    for (const auto& [size, kept] :
         {std::pair{32, QSize(64, 32)}, {60, QSize(120, 60)}, {48, QSize(96, 48)}}) {
        // Braces don't allow narrowing from int to qreal, hence the casts.
        Window->Root().setSize({static_cast<qreal>(size), static_cast<qreal>(size)});
        Window->Settle();
        EXPECT_EQ(Window->Screenshot().pixelColor(size / 2, size / 2), QColor(Qt::red)) << size;
        EXPECT_EQ(Kept().size(), kept) << size;
    }

    Bind(Serve(u"small.png"_s, Qt::blue, {40, 40}));
    EXPECT_EQ(Painted(), QColor(Qt::blue));
    EXPECT_EQ(Kept().size(), QSize(40, 40)) << "Never enlarged.";
}

TEST_F(PlayerIcon, OnlyTheLatestBindingPaints)
{
    const QString red = Serve(u"red.png"_s, Qt::red);
    const QString blue = Serve(u"blue.png"_s, Qt::blue);
    // Loads blue once beforehand, so that it can come from the cache while red, bound just before
    // it, still has to be downloaded. A late red must not replace it.
    Bind(blue);
    Window->Settle();

    Bind(red);
    Bind(blue);
    EXPECT_EQ(Painted(), QColor(Qt::blue));

    // The same race with no player at the end: the red load must not bring a picture back after
    // the player is gone.
    Bind(red);
    Window->Root().setProperty("player", ValueOf(nullptr));
    Window->Settle();
    EXPECT_FALSE(HasPicture());
}

TEST_F(PlayerIcon, OnlyAMalformedAddressIsReported)
{
    const ConsoleSpy console;
    const QString address = Serve(u"here.png"_s, Qt::red);
    // A well-formed address with no file behind it leaves the icon empty without logging an
    // exception, unlike the malformed one below.
    Bind(QString(address).replace("here"_L1, "gone"_L1));
    Window->Settle();
    EXPECT_FALSE(HasPicture());
    EXPECT_THAT(console.Messages(LogType::Exception), ElementsAre());

    Bind(u"no address"_s);
    Window->Settle();
    EXPECT_EQ(console.Messages(LogType::Exception).size(), 1);
}

TEST_F(PlayerIcon, MayBeDestroyedInTheMiddleOfItsLoad)
{
    const ConsoleSpy console;
    Bind(Serve(u"red.png"_s, Qt::red));
    // emplace() destroys the present window, and the icon in it, before building the new scene.
    // The abandoned load must neither log an exception nor leave a cache file.
    Window.emplace("Item {}");
    EXPECT_THAT(console.Messages(LogType::Exception), ElementsAre());
    EXPECT_FALSE(QFile::exists(DataFolder::Persistent() + "/red.png"_L1));
}

// Among the ids tried, those from -1001 down to -1009 have an animal, while their outer neighbours
// -1000 and -1010 get the default icon. The smallest int is included because negating it
// overflows.
TEST_F(PlayerIcon, AGuestWithoutAPictureIsAnAnimal)
{
    for (const auto& [id, picture] : {std::pair{-1000, "default-icon.svg"},
                                      {-1001, "hippo.svg"},
                                      {-1007, "white-tiger.svg"},
                                      {-1009, "black-lion.svg"},
                                      {-1010, "default-icon.svg"},
                                      {std::numeric_limits<int>::min(), "default-icon.svg"}}) {
        Bind({}, id);
        Window->Settle();
        EXPECT_EQ(Window->Root().property("source").toUrl().fileName(), QLatin1StringView(picture)) << id;
    }
}

TEST(PlayerCells, ShowANameMadeOfMarkupAsTextWithRankStarsAndMarks)
{
    const QString name = u"<b>R</b>"_s;
    // Rating 1 on both scales gives rank C whichever scale a cell reads.
    const auto player = domain::MakePlayer({.ID = 1, .NickName = {name}}, {.Rating80 = 1, .Rating100 = 1});
    QmlWindow window(R"(
        import Kemu.Components
        Column {
            id: root
            required property playerValue player
            property int deletes: 0
            property int clicks: 0
            PlayerItemInPlayerSelect {
                objectName: "select"; player: root.player; isShowDelete: true
                onClicked: ++root.clicks
                onDeleteClicked: ++root.deletes
            }
            PlayerItemInSingleMatchHistory {
                objectName: "match"; player: root.player; isWinner: true; maxLegNum: 3; starNum: 2
            }
            PlayerItemWithName { objectName: "named"; player: root.player }
            PlayerItemInDashBoardFriend { objectName: "friend"; player: root.player }
            PlayerItemInDashBoardFriend { objectName: "slot" }
        })",
                     {{u"player"_s, ValueOf(player)}});

    EXPECT_EQ(window.Text("select/txtName"), name);
    EXPECT_EQ(window.Item("select/txtName").property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(window.Text("select/txtRank"), u"C"_s);
    EXPECT_EQ(window.Text("named"), name);
    EXPECT_EQ(window.Text("friend"), name);
    EXPECT_EQ(window.Text("slot"), QString());

    const QColor won = ui::Palette::Color(ui::Palette::Entry::StarWinColor);
    EXPECT_TRUE(window.IsShown("match/winner"));
    EXPECT_EQ(window.Count("match/star"), 3);
    // Two of three stars are won. They fill from the left, so index 1 is the last in the winning
    // colour and index 2 the first without it.
    EXPECT_EQ(window.Item("match/star[1]").property("color"), won);
    EXPECT_NE(window.Item("match/star[2]").property("color"), won);

    window.Root().setProperty("player", ValueOf(player));
    window.Tap("select/Btn_Delete");
    window.Tap("select");
    // Each counter ends at 1 after two taps, so a tap on the delete button doesn't count as a
    // click on the cell around it.
    EXPECT_EQ(window.Root().property("deletes"), 1);
    EXPECT_EQ(window.Root().property("clicks"), 1);
}

TEST(PlayerItemInDoublesMatchHistory, NamesASideOfUpToTwoAndShowsTheStarsAskedFor)
{
    const auto side = ui::MakeViewModel<ui::PlayerItemInDoublesMatchHistoryModel>();
    QmlWindow window("import Kemu.Components; PlayerItemInDoublesMatchHistory { objectName: 'side' }",
                     {{u"model"_s, QVariant::fromValue(side.get())}});
    // The vector `side` in this lambda hides the view model of the same name outside it.
    const auto players = [](int count) {
        std::vector<domain::PlayerPtr> side;
        for (int i = 0; i < count; ++i) {
            side.push_back(domain::MakePlayer({.ID = i + 1, .NickName = {u"P%1"_s.arg(i + 1)}}));
        }
        return side;
    };

    // Init() sets the players and the winner mark but no stars; those appear with ShowStars().
    side->Init(players(2), true);
    EXPECT_EQ(window.Count("btnPlayer"), 2);
    EXPECT_EQ(window.Text("btnPlayer[0]/txtName"), u"P1"_s);
    EXPECT_EQ(window.Text("btnPlayer[1]/txtName"), u"P2"_s);
    EXPECT_EQ(window.Item("btnPlayer[1]").property("text"), u"P2"_s) << "The icon is the player's.";
    EXPECT_TRUE(window.IsShown("winner"));
    EXPECT_EQ(window.Count("star"), 0) << "Stars wait for the leg that is shown.";

    side->ShowStars(3, 2);
    const QColor won = ui::Palette::Color(ui::Palette::Entry::StarWinColor);
    EXPECT_EQ(window.Count("star"), 3);
    // As in the singles cell, 2 of 3 colours the stars at index 0 and 1.
    EXPECT_EQ(window.Item("star[1]").property("color"), won);
    EXPECT_NE(window.Item("star[2]").property("color"), won);

    side->Init(players(3), false);
    EXPECT_EQ(window.Count("btnPlayer"), 3);
    EXPECT_FALSE(window.IsShown("txtName")) << "A side of three goes by its icons.";
    EXPECT_FALSE(window.IsShown("winner"));
    EXPECT_EQ(window.Count("star"), 0) << "A new side starts without stars.";
}

TEST(PlayerItemInPlayerEdit, ReportsChangedNamesAndKeepsACroppedIconOverALateDownload)
{
    const Sandbox sandbox;
    const auto model = ui::MakeViewModel<ui::PlayerItemInPlayerEditModel>();
    QStringList calls;
    // Asks the model for the name when the change is reported, so the list holds the text as it
    // was at that moment.
    model->NickNameChangeDelegate = [&] { calls << model->GetInputName(); };
    model->IconSelectDelegate = [&] { calls << u"icon"_s; };
    model->CountrySelectDelegate = [&](const auto&) { calls << u"flag"_s; };
    QmlWindow window("import Kemu.Components; PlayerItemInPlayerEdit {}",
                     {{u"model"_s, QVariant::fromValue(model.get())}});

    const auto player = PlayerWith(sandbox.PutFile(u"red.png"_s, PngOf(Qt::red)).toString());
    model->InitPlayer(player);
    // Nothing has been waited for yet, and the served picture is only 32 x 32: the model has an
    // icon of 256 x 256 before the download arrives.
    EXPECT_EQ(model->Icon().size(), QSize(256, 256));
    model->RefreshPlayerIcon(QImage::fromData(PngOf(Qt::green)));
    // Ren is the player's name already, so filling it in again reports nothing and the list of
    // calls starts with Mika.
    window.Fill("inputFieldName", u"Ren"_s);
    window.Fill("inputFieldName", u"Mika"_s);
    window.Tap("buttonEditIcon");
    window.Tap("countryFlag");
    EXPECT_THAT(calls, ElementsAre(u"Mika"_s, u"icon"_s, u"flag"_s));
    EXPECT_EQ(model->Icon().pixelColor(0, 0), QColor(Qt::green));

    // Initialising again discards both the typed name and the cropped icon, after which the
    // downloaded red may show.
    model->InitPlayer(player);
    window.Settle();
    EXPECT_EQ(window.Text("inputFieldName"), u"Ren"_s);
    EXPECT_EQ(model->Icon().pixelColor(0, 0), QColor(Qt::red));
}

TEST(CountryFlag, ACodeWithoutACountryClearsTheFlagAndIsReported)
{
    const ConsoleSpy console;
    QmlWindow window(R"(import Kemu.Components; CountryFlag { code: "JP" })", {}, {64, 48});
    window.WaitUntilGone("loading");
    EXPECT_GT(window.Screenshot().pixelColor(32, 24).red(), 150);

    // Country codes are case-sensitive: "jp" matches no country. The flag loaded for "JP" is taken
    // away and the loading mark comes back.
    window.Root().setProperty("code", u"jp"_s);
    window.Settle();
    EXPECT_TRUE(window.IsShown("loading"));
    EXPECT_TRUE(console.Text().contains("LoadCountryFailed"_L1));
}

} // namespace
} // namespace kemu::test

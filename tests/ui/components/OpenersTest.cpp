/*
 * Taps player cells and the rank filter in a QML scene and checks which panel opens and with what
 * parameter. The fixture registers three panels backed by a recording view model, which stores its
 * parameter in the fixture's `opened` hash under the panel's name. Tap() empties that hash, binds
 * a player, taps a cell and closes the profile again, so each call reports its own opening alone.
 * Whether a profile was fetched from the server is read from the sandbox's count of received
 * operations.
 */
#include "platform/Checked.h"
#include "support/platform/Folders.h"
#include "support/requests/SignedIn.h"
#include "support/ui/QmlWindow.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/params/PlayerProfileParam.h"
#include "ui/components/players/PlayerItemInDoublesMatchHistoryModel.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/components/selection/FilterButtons.h"
#include "ui/navigation/PanelStage.h"
#include "ui/navigation/PanelTable.h"

namespace kemu::test {
namespace {

using domain::PlayerRelationShip;
using testing::ElementsAre;

// Writes into a hash it doesn't own, so the hash must outlive the panels. insert() replaces an
// earlier entry, which means that only the latest opening of a panel is kept.
class Recorder : public ui::Panel
{
public:
    explicit Recorder(QHash<QString, ui::PanelParam>& opened) : _opened(&opened) {}

protected:
    void OnOpen(const ui::PanelParam& param) override { _opened->insert(Name(), param); }

private:
    QHash<QString, ui::PanelParam>* _opened;
};

/// The components that open another screen, before panels that only note their parameter.
class Openers : public SignedIn
{
protected:
    Openers()
    {
        std::vector<ui::PanelCategory> categories;
        ui::PanelTable table(categories, u"Kemu.Test"_s);
        for (const QString& name : {u"PanelPlayerProfile"_s, u"PanelLoadingModal"_s, u"PanelRankSelect"_s}) {
            // One layout file serves all three panels, registered under the panel's name plus
            // "Layout", for example PanelRankSelectLayout.
            qmlRegisterType(QUrl::fromLocalFile(SourcePath(u"tests/ui/components/RecorderLayout.qml"_s)),
                            "Kemu.Test", 1, 0, qPrintable(name + u"Layout"_s));
            table.Add(name, name == u"PanelPlayerProfile" || name == u"PanelLoadingModal",
                      {name, u"Kemu.Test"_s, ui::PanelLayer::Screen,
                       [this] { return ui::MakeViewModel<Recorder>(opened); }});
        }
        // This has to run in the constructor body: the stage is looked up in the window, which the
        // member initialisers have built by then.
        panels = ui::PanelManager::Create(static_cast<ui::PanelStage&>(window.Item("stage")), categories);
    }

    // Members are destroyed after this body, so the panels shut down while the scene and `opened`
    // still exist.
    ~Openers() override { panels->Shutdown(); }

    /// Taps a cell that shows the player; gives what the profile was opened with, if it was.
    std::optional<ui::PlayerProfileParam> Tap(const char* cell, int playerId)
    {
        opened.clear();
        // Reaches the cells bound to root.player. The doubles cell takes its players from its own
        // model and ignores this value.
        window.Root().setProperty("player",
                                  QVariant::fromValue(ui::PlayerValue{domain::MakePlayer({.ID = playerId})}));
        const QQuickItem& item = window.Item(cell);
        window.TapAt(item.mapToScene(item.boundingRect().center()));
        // The stage fills the scene on top of the cells, so an open profile has to go before the
        // next tap can reach a cell.
        AwaitSkippingWaits(panels->CloseAsync(u"PanelPlayerProfile"_s));
        // operator[] adds an empty parameter when the panel wasn't opened, and As() then yields
        // null. After this line `opened` contains the profile's key in either case, so test the
        // returned value and not contains().
        const auto* param = opened[u"PanelPlayerProfile"_s].As<ui::PlayerProfileParam>();
        return param != nullptr ? std::optional(*param) : std::nullopt;
    }

    // The order of these members matters. The models come before the window, whose initialiser
    // takes raw pointers to them, and `opened` comes before everything that writes to it.
    QHash<QString, ui::PanelParam> opened;
    std::shared_ptr<ui::PlayerItemInDoublesMatchHistoryModel> doubles =
        ui::MakeViewModel<ui::PlayerItemInDoublesMatchHistoryModel>();
    std::shared_ptr<ui::RankSelectButtonModel> rankFilter = ui::MakeViewModel<ui::RankSelectButtonModel>();
    QmlWindow window{R"(
        import Kemu.Components
        Item {
            id: root
            property playerValue player
            required property var rankFilter
            required property PlayerItemInDoublesMatchHistoryModel doubles
            Column {
                PlayerItemInDashBoardFriend { objectName: "friend"; player: root.player }
                PlayerItemInSingleMatchHistory { objectName: "global"; player: root.player; isGlobal: true }
                PlayerItemInSingleMatchHistory { objectName: "local"; player: root.player }
                PlayerItemInDoublesMatchHistory { objectName: "doubles"; model: root.doubles }
                RankSelectButton { objectName: "rank"; model: root.rankFilter }
            }
            PanelStage { objectName: "stage"; anchors.fill: parent }
        })",
                     {{u"rankFilter"_s, QVariant::fromValue(rankFilter.get())},
                      {u"doubles"_s, QVariant::fromValue(doubles.get())}}};
    std::shared_ptr<ui::PanelManager> panels;
};

TEST_F(Openers, AFriendsCellOpensTheProfileOfThePlayerBoundLast)
{
    // Binds another player first, so a cell that held on to its first player would report 6 below.
    Tap("friend", 6);
    const auto profile = Require(Tap("friend", 7));
    EXPECT_EQ(profile.Player->ID, 7);
    EXPECT_EQ(profile.RelationShip, PlayerRelationShip::Friend);
}

TEST_F(Openers, AMatchsCellFetchesOnlyAnotherRegisteredPlayerAndNeverLeavesTheIndicatorOpen)
{
    const QString operation = u"RankingPlayerDetail"_s;
    const int rival = RivalAccount.MainPlayer155;
    // Three taps that must open nothing: a cell without isGlobal, a player with id 0, and the
    // signed-in player. The zero count shows that they are turned down before a request is sent.
    EXPECT_FALSE(Tap("local", rival));
    EXPECT_FALSE(Tap("global", 0));
    EXPECT_FALSE(Tap("global", DemoAccount.MainPlayer155));
    EXPECT_EQ(sandbox.CountReceived(operation), 0);

    // The friendship answer is a list of two entries, followed and then blocked. With both true
    // the profile gets Follower; the empty list further down gives None.
    Json data{{"player", sandbox.Control(u"player"_s, {{"id", rival}})},
              {"friendship", Json::parse(R"([{"followed":true},{"blocked":true}])")}};
    sandbox.AnswerData(operation, data);
    const auto profile = Require(Tap("global", rival));
    EXPECT_FALSE(profile.Player->NickName.Value.isEmpty());
    EXPECT_EQ(profile.RelationShip, PlayerRelationShip::Follower);

    data["friendship"] = Json::array();
    sandbox.AnswerData(operation, data);
    EXPECT_EQ(Require(Tap("global", rival)).RelationShip, PlayerRelationShip::None);

    const ConsoleSpy console;
    EXPECT_FALSE(Tap("global", 99'999));
    EXPECT_TRUE(console.Text().contains("PlayerNotFound"_L1));
    // The loading panel did open, and no front panel remains, so it was closed again although the
    // lookup failed.
    EXPECT_TRUE(opened.contains(u"PanelLoadingModal"_s));
    EXPECT_EQ(panels->FrontPanel(), nullptr);
}

TEST_F(Openers, ADoublesSideOpensTheProfileOfAnotherRegisteredPlayerOfIt)
{
    const int rival = RivalAccount.MainPlayer155;
    doubles->Init({domain::MakePlayer({.ID = DemoAccount.MainPlayer155}), domain::MakePlayer({.ID = 0})},
                  false);
    // The 1 passed here only fills root.player. Which player is tapped depends on the index in the
    // button's name: 0 is the signed-in player and 1 is the one with id 0.
    EXPECT_FALSE(Tap("doubles/btnPlayer[0]", 1));
    EXPECT_FALSE(Tap("doubles/btnPlayer[1]", 1));
    EXPECT_EQ(sandbox.CountReceived(u"RankingPlayerDetail"_s), 0);

    doubles->Init({domain::MakePlayer({.ID = 0}), domain::MakePlayer({.ID = rival})}, false);
    EXPECT_EQ(Require(Tap("doubles/btnPlayer[1]", 1)).Player->ID, rival);
}

TEST_F(Openers, TheRankFilterShowsAndRaisesWhatTheSheetsButtonsReport)
{
    QStringList raised;
    const auto onRank =
        rankFilter->OnSelectRank.Subscribe([&](domain::Rank rank) { raised << NameOf(rank); });
    const auto onAll = rankFilter->OnSelectAll.Subscribe([&] { raised << u"all"_s; });
    window.Tap("rank");

    const auto sheet = Require(opened[u"PanelRankSelect"_s].As<ui::RankSelectParam>());
    const auto choice = ui::MakeViewModel<ui::RankItemButtonModel>();
    // Stands in for a button of the sheet: it gets the callbacks that the filter passed in the
    // panel's parameter, so clicking it takes the same way back to the filter.
    choice->OnSelectRank = sheet.OnSelectRank;
    choice->OnSelectAll = sheet.OnSelectAll;
    choice->Bind(domain::Rank::KemuMaster);
    choice->Click();
    EXPECT_EQ(choice->Label(), u"KemuMaster"_s);
    // The filter shows the short name, KM, while its event carries the rank itself, recorded above
    // as KemuMaster.
    EXPECT_EQ(window.Texts("rank").first(), u"KM"_s);

    choice->BindAll();
    choice->Click();
    EXPECT_EQ(window.Texts("rank").first(), u"ALL RANK"_s);
    EXPECT_THAT(raised, ElementsAre(u"KemuMaster"_s, u"all"_s));
}

} // namespace
} // namespace kemu::test

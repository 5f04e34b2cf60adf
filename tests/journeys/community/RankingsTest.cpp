/*
 * Drives the ranking list and its boards through the app's controls, and compares the rows shown
 * with the requests the sandbox recorded. The common path goes from home to the list, then to the
 * Bulls board, and back by the board's own button. Request counts run on through a test, so each
 * expected number includes the requests made on the way there. Tests that hold answers switch off
 * the driver's waiting and wait in real time instead, so that the app's clock does not run into a
 * timeout. A second fixture uses a narrow screen and measures text and icons in scene coordinates.
 */
#include "platform/Background.h"
#include "support/app/Journey.h"
#include "support/platform/Waiting.h"

namespace kemu::test {
namespace {

// Both names contain "Weekly", which is what RankingRequests looks for.
const QString CurrentBulls = u"CurrentWeeklyBullCountRanking"_s;
const QString PreviousBulls = u"PreviousWeeklyBullCountRanking"_s;

class Rankings : public Journey
{
protected:
    Rankings()
    {
        ArriveHome();
        app.Tap("buttonRanking");
        app.WaitFor("PanelRankingList/entry");
    }

    void OpenBulls()
    {
        app.Tap("entry=Bulls");
        app.WaitFor("PanelRankingBoard/row");
    }

    void LeaveBoard()
    {
        app.Tap("PanelRankingBoard/buttonBack");
        app.WaitFor("PanelRankingList/entry");
    }

    // Counts the requests of every board and of either week, since it matches part of the
    // operation's name; each match adds 1 to the sum.
    int RankingRequests() const
    {
        int count = 0;
        for (const auto& request : sandbox.Received()) {
            count += QString::fromStdString(request.at("operation").get<std::string>()).contains(u"Weekly"_s);
        }
        return count;
    }

    // Fits pages after the first: page 2 gives 26, page 3 gives 51.
    QString FirstPlace() { return app.Text("PanelRankingBoard/row[0]/txtRank"); }
    /// Page 1's first row holds a medal in place of its rank.
    bool ShowsFirstPlace(const QString& rank)
    {
        // Looks whether the rank is shown before reading it, so that polling while page 1 is still
        // up does not ask for a text that is not there.
        return app.IsShown("PanelRankingBoard/row[0]/txtRank") && FirstPlace() == rank;
    }
    bool IsMarked(int page)
    {
        return app.Item(u"PanelRankingBoard/buttonPage=%1"_s.arg(page)).property("checked").toBool();
    }
    Json LastFilter(const QString& operation) const
    {
        return sandbox.LastVariables(operation)["inputRank"]["filter"];
    }
};

TEST_F(Rankings, EachEntryOpensItsBoardOnceInEitherWeek)
{
    const int entries = app.Count("entry");
    ASSERT_EQ(entries, 16);
    EXPECT_EQ(app.Count("groupTitle"), 5);
    for (int entry = 0; entry < entries; ++entry) {
        // Read before the tap, while the list is still in front.
        const QString label = app.Texts(u"entry[%1]"_s.arg(entry)).first();
        app.Tap(u"entry[%1]"_s.arg(entry));
        app.WaitFor("PanelRankingBoard");
        EXPECT_EQ(app.Text("PanelRankingBoard/txtGroupTitle").isEmpty(), false);
        EXPECT_TRUE(app.Texts("PanelRankingBoard").contains(label));
        // The count is cumulative: after the fourth entry, index 3, it must be 4. A board that
        // loaded twice, or not at all, breaks it from that entry on.
        EXPECT_EQ(RankingRequests(), entry + 1) << label.toStdString();
        // The first four entries, the 01 and Cricket matches and wins, offer no choice of board.
        EXPECT_EQ(app.IsShown("boardSelectButton"), entry >= 4);
        LeaveBoard();
    }

    app.Tap("tglLastWeek");
    OpenBulls();
    // The loop above opened Bulls in the current week, so this is the first request for the
    // previous one.
    EXPECT_EQ(sandbox.CountReceived(PreviousBulls), 1);
    LeaveBoard();
    EXPECT_TRUE(app.Item("tglLastWeek").property("checked").toBool()) << "The week stays chosen.";
}

TEST_F(Rankings, EachGroupsEntriesShareACardUnderItsTitle)
{
    // Climbs from an entry to its nearest ancestor of a RowGroup type, or gives null at the top of
    // the tree. It compares the start of the class name because QML adds a suffix of its own to
    // the names of its types.
    const auto cardOf = [&](int entry) {
        QQuickItem* item = &app.Item(u"entry[%1]"_s.arg(entry));
        while (item && !QString::fromLatin1(item->metaObject()->className()).startsWith(u"RowGroup"_s)) {
            item = item->parentItem();
        }
        return item;
    };
    // 01 and Cricket matches, then 01 and Cricket wins.
    ASSERT_NE(cardOf(0), nullptr);
    // Means something only once the first card is known to exist, as two missing cards would
    // compare equal.
    EXPECT_EQ(cardOf(1), cardOf(0));
    EXPECT_NE(cardOf(2), cardOf(1));
    EXPECT_EQ(cardOf(3), cardOf(2));
    // The title and the card may have different parents, so their heights are compared in scene
    // coordinates.
    EXPECT_LT(app.Item("groupTitle[1]").mapToScene({}).y(), cardOf(2)->mapToScene({}).y());
}

TEST_F(Rankings, TheBoardIsTitledWithItsGroupInTheGroupsColour)
{
    const QQuickItem& group = app.Item("groupTitle[2]");
    const QString title = app.Texts("groupTitle[2]").first();
    // Title and colour are copied before the board opens, so the comparison does not need the
    // list's item afterwards.
    const QVariant colour = group.property("textColor");
    OpenBulls();
    const QQuickItem& boardTitle = app.Item("PanelRankingBoard/txtGroupTitle");
    EXPECT_EQ(boardTitle.property("text").toString(), title);
    EXPECT_EQ(boardTitle.property("color"), colour);
}

TEST_F(Rankings, FourPagesOfTheTopHundredAndTheOwnPlaceBelow)
{
    app.Tap("tglLastWeek");
    OpenBulls();
    // RowCount gives the rows the list stands for, while Count below gives the items that exist; a
    // list that makes items on demand has fewer of the latter.
    EXPECT_EQ(app.RowCount("PanelRankingBoard/scroller"), 25);
    EXPECT_LT(app.Count("PanelRankingBoard/row"), 25) << "Only the places in view are made.";
    // Places 1 to 3 carry medals, so page 2, which starts at place 26, has none.
    EXPECT_EQ(app.Count("PanelRankingBoard/medal"), 3);
    EXPECT_TRUE(app.IsEnabled("PanelRankingBoard/buttonPage=4"));
    EXPECT_TRUE(app.IsShown("PanelRankingBoard/ownRow"));
    EXPECT_TRUE(app.Texts("PanelRankingBoard/ownRow").contains(u"Alex"_s));

    app.Tap("PanelRankingBoard/buttonPage=2");
    EXPECT_EQ(FirstPlace(), u"26"_s);
    EXPECT_EQ(app.Count("PanelRankingBoard/medal"), 0);
    app.Tap("PanelRankingBoard/buttonPage=1");
    // The two requests are the opening of the board and page 2; going back to page 1 adds none.
    EXPECT_EQ(sandbox.CountReceived(PreviousBulls), 2) << "Page 1 comes from the pages kept.";
}

TEST_F(Rankings, AHeldPageLosesToALaterTapAndAFailedOneKeepsThePageShown)
{
    OpenBulls();
    // The opening request is already answered, since OpenBulls waits for a row, so the one held is
    // page 2's.
    sandbox.Hold(CurrentBulls, 1);
    app.SetWaitsForRequests(false);
    app.Tap("PanelRankingBoard/buttonPage=2");
    app.WaitUntil([&] { return sandbox.CountReceived(CurrentBulls) == 2; });
    app.Tap("PanelRankingBoard/buttonPage=3");
    // The driver cannot wait for the held page: page 3's answer is awaited in real time while the app's clock
    // stands still, so that it is not timed out by a clock that runs ahead of the server.
    test::WaitUntil([&] {
        // Three requests are the opening, page 2 and page 3. When a single POST is still pending,
        // it is the held page 2, so page 3's answer has arrived.
        return sandbox.CountReceived(CurrentBulls) == 3 &&
               std::ranges::count_if(RealTimeWork::Pending(), [](const RealTimeWork::Piece& piece) {
                   // Other work may be pending as well, so only the POST requests are counted.
                   return piece.What.startsWith(u"POST "_s);
               }) == 1;
    });
    // Page 1 stays shown until page 3's answer is in, however long the server takes.
    app.WaitUntil([&] { return ShowsFirstPlace(u"51"_s); });
    // Page 2's answer now comes in after page 3 is shown, and must not replace it.
    sandbox.Release();
    app.SetWaitsForRequests(true);
    app.Settle();
    // Page 3 starts after two pages of 25, at place 51.
    EXPECT_EQ(FirstPlace(), u"51"_s);
    EXPECT_TRUE(IsMarked(3));

    sandbox.Fail(CurrentBulls, u"RDBError"_s);
    app.Tap("PanelRankingBoard/buttonPage=4");
    app.DismissMessage();
    // The failed page must not take the mark, which also leaves its button free to be tapped again
    // below.
    EXPECT_TRUE(IsMarked(3));
    app.Tap("PanelRankingBoard/buttonPage=4");
    // Three pages of 25 come before it, so page 4 starts at 76.
    EXPECT_EQ(FirstPlace(), u"76"_s);
}

TEST_F(Rankings, APullAsksTheServerAgain)
{
    OpenBulls();
    app.Drag("PanelRankingBoard/scroller", {0, 300});
    // One request from the opening and one from the pull: the page kept from before must not
    // answer a pull.
    EXPECT_EQ(sandbox.CountReceived(CurrentBulls), 2);
    EXPECT_EQ(app.RowCount("PanelRankingBoard/scroller"), 25);
}

TEST_F(Rankings, TheFiltersComeBackWhenTheRankingIsOpenedAgain)
{
    OpenBulls();
    app.Tap("countrySelectButton");
    app.ScrollTo("PanelFlagSelectList/scroller", "row=Japan");
    app.Tap("PanelFlagSelectList/row=Japan");
    app.WaitFor("PanelRankingBoard/row");
    EXPECT_EQ(LastFilter(CurrentBulls)["countryCode"], "JP");
    app.Tap("boardSelectButton");
    app.Tap("board155");
    app.WaitFor("PanelRankingBoard/row");
    EXPECT_EQ(app.Texts("boardSelectButton").first(), u"155 PLAYER"_s);
    // The button's text shows the choice, and the filter shows that it reached the service; both
    // are checked again after reopening.
    EXPECT_EQ(LastFilter(CurrentBulls)["boardType"], "SoftTip155");

    // Leaves the board and then the list as well, so the filters must outlive both panels.
    LeaveBoard();
    app.Tap("buttonBack");
    app.WaitFor("PanelDashBoard");
    app.Tap("buttonRanking");
    OpenBulls();
    EXPECT_TRUE(app.Texts("countrySelectButton").contains(u"Japan"_s));
    EXPECT_EQ(app.Texts("boardSelectButton").first(), u"155 PLAYER"_s);
    EXPECT_EQ(LastFilter(CurrentBulls)["countryCode"], "JP");
    EXPECT_EQ(LastFilter(CurrentBulls)["boardType"], "SoftTip155");
}

TEST_F(Rankings, PicturesThatNeverComeHoldNoRequestOfTheBoardBack)
{
    // The driver cannot wait for the pictures, which never come: it waits for the service in real time while
    // the app's clock stands still, and moves it only for what it shows.
    const QString pictures = u"FileDownload"_s;
    // The default argument is evaluated at the call, so a wait that fails can be reported at the
    // caller's line rather than in here.
    const auto answered = [&](int requests, std::source_location where = std::source_location::current()) {
        test::WaitUntil(
            [&] {
                // A received request is not yet an answered one. For the first load, a picture
                // being asked for, or no work left pending, stands for the answer. Once a picture
                // has been asked for that half stays true, so answered(2) waits for the request
                // alone, and the wait for a changed first row covers its answer.
                return sandbox.CountReceived(CurrentBulls) == requests &&
                       (sandbox.CountReceived(pictures) > 0 || !RealTimeWork::IsPending());
            },
            where);
    };
    // Held without a number, and released only at the end of the test.
    sandbox.Hold(pictures);
    app.SetWaitsForRequests(false);
    app.Tap("entry=Bulls");
    answered(1);
    app.WaitFor("PanelRankingBoard/row");
    // At least two picture requests are outstanding before the country changes, so the next board
    // request has to get past them.
    test::WaitUntil([&] { return sandbox.CountReceived(pictures) >= 2; });
    // Kept to tell the new rows from the old ones, which may still be shown after the tap.
    const QString everywhere = app.Text("PanelRankingBoard/row[0]");

    app.Tap("countrySelectButton");
    app.ScrollTo("PanelFlagSelectList/scroller", "row=Japan");
    app.Tap("PanelFlagSelectList/row=Japan");
    answered(2);
    app.WaitUntil([&] {
        return app.IsShown("PanelRankingBoard/row") && app.Text("PanelRankingBoard/row[0]") != everywhere;
    });
    EXPECT_EQ(LastFilter(CurrentBulls)["countryCode"], "JP");
    EXPECT_FALSE(app.IsShown("PanelMessageModal"));
    sandbox.Release();
}

/// The board on the narrowest screen.
class NarrowRankings : public Journey
{
protected:
    NarrowRankings() : Journey({360, 640}) {}

    /// The text item in or beneath `item` that shows `text`.
    static const QQuickItem* TextShowing(const QQuickItem& item, const QString& text)
    {
        // Goes depth first through the descendants and returns the first match. Testing by
        // inheritance also finds text types derived from Qt's own.
        for (const QQuickItem* child : item.childItems()) {
            if (child->inherits("QQuickText") && child->property("text").toString() == text) {
                return child;
            }
            if (const QQuickItem* found = TextShowing(*child, text)) {
                return found;
            }
        }
        return nullptr;
    }

    // Scene coordinates let items with different parents be compared.
    static QRectF SceneRect(const QQuickItem& item)
    {
        return item.mapRectToScene({0, 0, item.width(), item.height()});
    }

    /// The box of a text's lines, which a text aligned in a wider box draws in a part of it.
    static QRectF InkOf(const QQuickItem& text)
    {
        const QRectF box = SceneRect(text);
        const qreal width = text.property("contentWidth").toReal();
        const auto alignment = text.property("horizontalAlignment").toInt();
        // For a box from 0 to 100 with 40 of content, the left edge is 30 when centred, 60 when
        // aligned right and 0 otherwise. The height stays that of the box.
        const qreal left = alignment == Qt::AlignHCenter ? box.center().x() - width / 2
                           : alignment == Qt::AlignRight ? box.right() - width
                                                         : box.left();
        return {left, box.top(), width, box.height()};
    }

    /// Checks that the row shows its name whole, its place clear of the icon and its score clear of the rank;
    /// gives the score's box.
    QRectF CheckRow(const QString& row, const QString& name)
    {
        SCOPED_TRACE(row.toStdString());
        const QRectF icon = SceneRect(app.Item(row + u"/playerIcon"_s));
        // A place is drawn in one of three forms depending on the rank, so only those shown are
        // measured.
        for (const char* place : {"medal", "txtRank", "overRank"}) {
            const QString path = row + u'/' + QLatin1StringView(place);
            if (app.IsShown(path)) {
                const QQuickItem& item = app.Item(path);
                // The rank's box may be wider than its digits, so the digits are measured; the
                // other two count with their whole box.
                const QRectF drawn = std::string_view(place) == "txtRank" ? InkOf(item) : SceneRect(item);
                EXPECT_GE(icon.left() - drawn.right(), 4) << place << " touches the icon.";
            }
        }

        // The name is found by its text, not by an item name, so a name shown in shortened form by
        // changing the text itself fails here too.
        const QQuickItem* text = TextShowing(app.Item(row), name);
        if (text == nullptr) {
            ADD_FAILURE() << "No text shows " << name.toStdString();
            return {};
        }
        EXPECT_FALSE(text->property("truncated").toBool()) << name.toStdString();
        EXPECT_EQ(text->property("lineCount").toInt(), 1);
        // Half a pixel allows for fractional text widths.
        EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5) << "Clipped.";
        EXPECT_GE(SceneRect(*text).left(), icon.right());
        EXPECT_LE(SceneRect(*text).right(), SceneRect(app.Item(row)).right());

        const QQuickItem& score = app.Item(row + u"/txtScore"_s);
        EXPECT_FALSE(score.property("truncated").toBool());
        EXPECT_LE(score.property("contentWidth").toReal(), score.width() + 0.5) << "Clipped.";
        if (app.IsShown(row + u"/txtRankLevel"_s)) {
            // Measures the drawn digits, because the score's box may reach under the rank without
            // the two touching to the eye.
            EXPECT_FALSE(SceneRect(app.Item(row + u"/txtRankLevel"_s)).intersects(InkOf(score)));
        }
        // The whole box, not the digits, so that scores of different widths still compare at both
        // edges.
        return SceneRect(score);
    }
};

TEST_F(NarrowRankings, TheLongestNamesShowWholeBesideSixFiguresAndTheScoresStandInOneColumn)
{
    const QString wide(16, u'W');
    const QString western = u"Wolfgang Schmidt"_s;
    const QString han = u"鈴木一郎鈴木一郎"_s;
    // Renames the own player before signing in, so the own row is measured with the widest name
    // too.
    sandbox.Control(u"changePlayer"_s,
                    {{"id", DemoAccount.MainPlayer155}, {"player_name", wide.toStdString()}});
    // Places 1, 10 and 25 of a page, so 100 of the fourth.
    Json edges = Json::array();
    for (int index = 0; index < 25; ++index) {
        // Index 9 gets the western name and index 24 the Han one; the others alternate, Han on odd
        // indexes and wide on even. Without its own case, index 24 would be wide.
        const QString name = index == 9 ? western : index == 24 ? han : index % 2 ? han : wide;
        // Rank badges of the widest and the narrowest letters.
        const char* rank = index == 0 ? "KemuMaster" : index == 9 ? "AA" : "C";
        // Scores fall by 11111 a place, from 999999 to 733335 at index 24, so every row has six
        // figures.
        edges.push_back({{"node",
                          {{"id", 500 + index},
                           {"kemuId", u"player_%1"_s.arg(index).toStdString()},
                           {"name", name.toStdString()},
                           {"countryCode", index % 2 ? "JP" : "DE"},
                           {"iconUrl", nullptr},
                           {"rank80", rank},
                           {"rank100", "SS"},
                           {"score", 999999 - index * 11111}}}});
    }
    // Set before the board opens, and given for two requests: the opening and page 4, which
    // therefore show the same players. A total of 100 makes four pages, and the own position of
    // 501 lies beyond them.
    sandbox.AnswerData(CurrentBulls,
                       {{"rankingData", {{"totalCount", 100}, {"edges", edges}}},
                        {"playerRanking", {{"position", 501}, {"score", 100000}}}},
                       2);
    ArriveHome();
    app.Tap("buttonRanking");
    app.Tap("entry=Bulls");
    app.WaitFor("PanelRankingBoard/row");

    // The own row comes first because its score is the one the others are compared with.
    std::vector<QRectF> scores{CheckRow(u"PanelRankingBoard/ownRow"_s, wide),
                               CheckRow(u"PanelRankingBoard/row[0]"_s, wide)};
    // Rows out of view may not exist yet, so each is scrolled to before it is measured.
    app.ScrollTo("PanelRankingBoard/scroller", "PanelRankingBoard/row[9]");
    scores.push_back(CheckRow(u"PanelRankingBoard/row[9]"_s, western));
    app.Tap("PanelRankingBoard/buttonPage=4");
    app.ScrollTo("PanelRankingBoard/scroller", "PanelRankingBoard/row[24]");
    // Index 24 of page 4 is place 3 * 25 + 25 = 100, the widest rank on the board; the row check
    // below depends on it.
    ASSERT_EQ(app.Text("PanelRankingBoard/row[24]/txtRank"), u"100"_s);
    scores.push_back(CheckRow(u"PanelRankingBoard/row[24]"_s, han));
    // Place 501 is outside the top hundred, so the own row shows this form instead of a number.
    EXPECT_TRUE(app.IsShown("PanelRankingBoard/ownRow/overRank"));

    for (const QRectF& score : scores) {
        EXPECT_NEAR(score.left(), scores.front().left(), 0.5) << "One column, from the own row's score.";
        EXPECT_NEAR(score.right(), scores.front().right(), 0.5);
    }
}

} // namespace
} // namespace kemu::test

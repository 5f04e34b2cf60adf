/*
 * Compares the current player with a friend on the comparison panel, reached through the friend's
 * profile. The tests switch game and bull options and watch the sandbox's request count to see
 * which choices are loaded and which are reused. Failed and held answers check that toggles and
 * figures stay in step. The rest covers how a long name and the bars are drawn. Faults and changes
 * to the friend go in before the panel is opened when they concern its first load.
 */
#include "RecordsJourney.h"
#include "ui/kit/theme/Theme.h"

namespace kemu::test {
namespace {

class Comparison : public RecordsJourney
{
protected:
    // Faults set on the Comparison operation before this call meet the panel's first load, since
    // the steps before it do not use that operation's count. Settling lets the figures arrive
    // before they are read.
    void OpenComparison()
    {
        OpenFriendProfile(u"kenji_501"_s);
        app.Tap("compareButton");
        app.WaitFor("PanelComparison");
        app.Settle();
    }

    // Collects the titles from the first row down, so comparing the list checks their number and
    // order too. An unloaded table gives an empty list.
    QStringList Titles()
    {
        QStringList titles;
        for (int i = 0; i < app.Count("zeroOneRow"); ++i) {
            titles.append(app.Text(u"zeroOneRow[%1]/title"_s.arg(i)));
        }
        return titles;
    }
};

TEST_F(Comparison, EachChoiceIsAskedForOnceWhileTheScreenIsOpen)
{
    OpenComparison();
    EXPECT_EQ(sandbox.CountReceived(u"Comparison"_s), 1) << "One load on opening.";
    EXPECT_EQ(Titles(),
              (QStringList{u"PPR"_s, u"Hat Trick"_s, u"Hat Success"_s, u"Bull"_s, u"Dbull"_s, u"Bust"_s}));
    EXPECT_EQ(app.Count("cricketRow"), 7);

    // The opening has loaded game 0, so only the first two of these taps ask.
    for (const char* game : {"tglGameType[1]", "tglGameType[2]", "tglGameType[0]"}) {
        app.Tap(game);
    }
    app.Tap("tglSeparatedBull");
    EXPECT_EQ(Titles(),
              (QStringList{u"PPR"_s, u"Ton80"_s, u"100+"_s, u"140+"_s, u"Triple 20"_s, u"Bust Count"_s}));
    // Game 0 was loaded by the bull toggle just before. Games 1 and 2 are new with the separated
    // bull, and the last two taps return to held ones.
    for (const char* game : {"tglGameType[1]", "tglGameType[2]", "tglGameType[0]", "tglGameType[1]"}) {
        app.Tap(game);
    }
    app.Tap("tglSeparatedBull");
    app.Tap("tglGameType[0]");

    const Json asked = sandbox.Received(u"Comparison"_s);
    // Three games with two bull options each make 6, however often they are revisited.
    ASSERT_EQ(asked.size(), 6u);
    // A set drops duplicates, so 6 different variables out of 6 requests show that no choice was
    // asked for twice.
    std::set<std::string> choices;
    for (const Json& request : asked) {
        choices.insert(request.at("variables").dump());
    }
    EXPECT_EQ(choices.size(), 6u);

    app.SwipeDown();
    OpenComparison();
    EXPECT_EQ(sandbox.CountReceived(u"Comparison"_s), 7) << "A new opening asks again.";
}

TEST_F(Comparison, AnotherGameLoadsUnderTheLoadingIndicatorAndAHeldOneShowsAtOnce)
{
    OpenComparison();
    const QString figures = app.Item("zeroOneRow[0]").property("leftValue").toString();
    // Set after the opening, so it holds the request of the game tapped next.
    sandbox.Hold(u"Comparison"_s, 1);
    app.SetWaitsForRequests(false);
    app.Tap("tglGameType[1]");
    app.WaitUntil([&] { return sandbox.CountReceived(u"Comparison"_s) == 2; });
    EXPECT_TRUE(app.IsShown("PanelLoadingModal/spinner")) << "301's figures stand under the 501 tab.";
    EXPECT_EQ(app.Count("loadingState"), 0) << "One loading look at a time.";
    // The old figures stay until the new ones come, so the table never empties during a change of
    // game.
    EXPECT_EQ(app.Item("zeroOneRow[0]").property("leftValue").toString(), figures);

    sandbox.Release(u"Comparison"_s);
    app.SetWaitsForRequests(true);
    app.Settle();
    EXPECT_FALSE(app.IsShown("PanelLoadingModal"));
    // With waiting on, a needless request could finish before the check. With it off, its loading
    // modal would still be there to be seen.
    app.SetWaitsForRequests(false);
    app.Tap("tglGameType[0]");
    EXPECT_FALSE(app.IsShown("PanelLoadingModal")) << "301 was held.";
    EXPECT_EQ(app.Item("zeroOneRow[0]").property("leftValue").toString(), figures);
    app.SetWaitsForRequests(true);
}

TEST_F(Comparison, AChoiceThatFailsToLoadPutsTheTogglesBackOnTheFiguresOnShow)
{
    OpenComparison();
    const QString figures = app.Item("zeroOneRow[0]").property("leftValue").toString();
    const auto checked = [this](const char* toggle) { return app.Item(toggle).property("checked").toBool(); };

    sandbox.Fail(u"Comparison"_s, u"RDBError"_s);
    app.Tap("tglGameType[2]");
    app.DismissMessage();
    EXPECT_TRUE(checked("tglGameType[0]")) << "301's figures stand under the 301 tab.";
    EXPECT_FALSE(checked("tglGameType[2]"));
    EXPECT_EQ(app.Item("zeroOneRow[0]").property("leftValue").toString(), figures);
    EXPECT_FALSE(app.IsShown("comparisonLoad/failedState")) << "The table stays.";

    // The failure set above was used up by the game's request, so the bull option gets its own.
    sandbox.Fail(u"Comparison"_s, u"RDBError"_s);
    app.Tap("tglSeparatedBull");
    app.DismissMessage();
    EXPECT_FALSE(checked("tglSeparatedBull"));
    EXPECT_EQ(Titles(),
              (QStringList{u"PPR"_s, u"Hat Trick"_s, u"Hat Success"_s, u"Bull"_s, u"Dbull"_s, u"Bust"_s}));

    app.Tap("tglGameType[2]");
    EXPECT_TRUE(checked("tglGameType[2]")) << "A tap asks again.";
    // Other figures show that the new game was really drawn, and not just its tab selected.
    EXPECT_NE(app.Item("zeroOneRow[0]").property("leftValue").toString(), figures);
}

TEST_F(Comparison, ANameOfTensOfThousandsOfLettersIsCutBeforeItsLineLaysItOut)
{
    const QString name = QString(40'000, u'W');
    sandbox.Control(u"changePlayer"_s,
                    {{"id", PlayerId(u"kenji_501"_s)}, {"player_name", name.toStdString()}});
    OpenComparison();
    // The cut name is the allowed number of letters followed by one ellipsis, so the text on show
    // is one character longer than the limit.
    EXPECT_EQ(app.Text("txtRightName"), name.first(ui::Theme::MostShownInOneLine) + QChar(0x2026));
}

TEST_F(Comparison, TheBarsTakeTheWidthOfTheirRow)
{
    OpenComparison();
    for (const char* rows : {"zeroOneRow", "cricketRow"}) {
        for (int i = 0; i < app.Count(rows); ++i) {
            const QString row = QString::fromLatin1(rows) + u"[%1]"_s.arg(i);
            const double width = app.Item(row).width();
            for (const char* bar : {"/leftbar", "/rightbar"}) {
                // In a row 300 wide each bar must be over 135, so the two together take more than
                // nine tenths of it.
                EXPECT_GT(app.Item(row + QString::fromLatin1(bar)).width(), 0.45 * width) << row << bar;
            }
        }
    }
}

TEST_F(Comparison, AFailedLoadOffersARetryAndTheBarsShareTheRowsMaximum)
{
    sandbox.Fail(u"Comparison"_s, u"RDBError"_s);
    OpenComparison();
    app.DismissMessage();
    EXPECT_TRUE(app.IsShown("comparisonLoad/failedState"));
    EXPECT_FALSE(app.IsShown("zeroOneRow"));

    app.Tap("comparisonLoad/buttonRetry");
    const double left = app.Item("zeroOneRow[0]").property("leftRatio").toDouble();
    const double right = app.Item("zeroOneRow[0]").property("rightRatio").toDouble();
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // A PPR of 30 against 45 has a maximum of 75 and gives 0.4 and 0.6, which together fill the
    // row. The tiny excess allows for rounding in doubles.
    EXPECT_LE(left + right, 1.0 + 1e-9) << "PPRs below 90 share a maximum of their sum.";

    int empty = 0;
    for (int i = 0; i < app.Count("cricketRow"); ++i) {
        const QQuickItem& row = app.Item(u"cricketRow[%1]"_s.arg(i));
        // Only rows where both sides are zero have a maximum of 0. Dividing by it would give NaN,
        // which the checks for 0 would not accept.
        if (row.property("leftValue").toString() == u"0.0%"_s &&
            row.property("rightValue").toString() == u"0.0%"_s) {
            ++empty;
            EXPECT_EQ(row.property("leftRatio").toDouble(), 0) << "A maximum of 0 divides nothing.";
            EXPECT_EQ(row.property("rightRatio").toDouble(), 0);
        }
    }
    // Makes sure that the loop met such a row, as it would otherwise have checked nothing.
    EXPECT_GT(empty, 0) << "Kenji and Alex both lack a rate.";
}

} // namespace
} // namespace kemu::test

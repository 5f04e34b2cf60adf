/*
 * Journey tests that open the match detail panel with hand-built matches and read back what its
 * items show: titles, badges, winner tags, stars, leg toggles, figures, darts and layout. Small
 * builders nest players into units, units into legs and legs into a match, which the fixture's
 * Show hands to the panel as its parameter. The tests then tap, settle and read items by object
 * name, with an index where a name repeats. Unit 1 is expected on the left and unit 2 on the right
 * throughout. Several tests call Show more than once, so they also check that a reopened panel
 * replaces its old content.
 */
#include "RecordsJourney.h"
#include "support/platform/ConsoleSpy.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/components/params/RecordsParams.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/kit/theme/Theme.h"

#include <set>

namespace kemu::test {
namespace {

using domain::GameCode;
using domain::HistoryUnitPlayer;
using domain::LegInfo;
using domain::LegOption;
using domain::Segment;
using domain::UnitInfo;

/// A player of a leg, with the figures that a match's detail brings.
HistoryUnitPlayer Player(int id, const QString& name, std::vector<Segment> darts = {},
                         std::optional<double> figure = 25.503)
{
    // One figure fills all four statistics, so a test reads the same number whichever of them the
    // panel picks for the game. The default 25.503 is expected on screen as 25.50, which also
    // checks the cut to two decimals; a nullopt stands for a player without figures. The same
    // darts go into both hit lists, and a test that needs them to differ overwrites one
    // afterwards.
    return {
        .Player = domain::MakePlayer({.ID = id, .NickName = {name}}),
        .Stats =
            domain::HistoryMatchStats{.PPR80 = figure, .PPD100 = figure, .MPR80 = figure, .MPR100 = figure},
        .ActualHitAreaKeys = darts,
        .VirtualHitAreaKeys = darts,
        .AwardCountList = std::vector<domain::AwardCount>()};
}

// Ids count from 1 while the throwing order counts from 0, so unit 1 throws at index 0 and unit 2
// at index 1.
UnitInfo Unit(int id, std::vector<HistoryUnitPlayer> players, int score = 0)
{
    return {.ID = id, .ThrowingIndex = id - 1, .Score = score, .Players = std::move(players)};
}

LegInfo Leg(GameCode game, std::optional<int> winner, std::vector<UnitInfo> units, LegOption option = {})
{
    // Only 01 games carry an option. For any other game the option passed in is dropped and the
    // leg holds nullopt, so a Cricket leg can't show in or out badges by accident.
    const bool isZeroOne = domain::Is01(game);
    // An empty start score becomes 501 whatever the 01 game is, so a leg of another 01 game must
    // bring its own, as the 701 test does.
    if (isZeroOne && option.StartScore.isEmpty()) {
        option.StartScore = u"501"_s;
    }
    return {u"leg"_s, game, winner, isZeroOne ? std::optional(option) : std::nullopt, std::move(units)};
}

// Ana is unit 1 and Ben unit 2, so a winner of 1 means the left side and 2 the right.
std::vector<UnitInfo> Singles()
{
    return {Unit(1, {Player(101, u"Ana"_s)}), Unit(2, {Player(102, u"Ben"_s)})};
}

/// A medley in which the sides won the legs in this order.
domain::MatchInfo Medley(const std::vector<int>& winners)
{
    domain::MatchInfo match{.ID = u"m"_s, .WinnerUnitId = 0};
    for (const int winner : winners) {
        // The size is read before the leg is added, so the first leg sees 0 and is a 501, the
        // second sees 1 and is Standard Cricket, and so on in turn. Tests rely on this when they
        // expect toggle 1 to show a Cricket leg.
        match.Legs.push_back(
            Leg(match.Legs.size() % 2 ? GameCode::StandardCR : GameCode::_501, winner, Singles()));
    }
    const auto wins = [&](int unit) { return std::ranges::count(winners, unit); };
    // The side with more legs wins the match: {1, 2, 1, 1} gives 3 against 1, hence unit 1. Equal
    // counts, an empty list included, fall to unit 2, so callers pass lists with a clear winner.
    match.WinnerUnitId = wins(1) > wins(2) ? 1 : 2;
    return match;
}

class MatchDetail : public RecordsJourney
{
protected:
    // Opens the panel by name with the match inside its parameter. The match is taken by value and
    // moved on, so a test that shows the same match twice must build it twice. The flag tells the
    // panel whether the match comes from the player's own history, which decides if a profile may
    // be opened.
    void Show(domain::MatchInfo match, bool isDashBoard = true)
    {
        app.Open(ui::MatchHistoryDetailParam::PanelName,
                 ui::MatchHistoryDetailParam{.MatchInfo = std::move(match),
                                             .IsDashBoardMatchHistory = isDashBoard});
    }

    // Reads the count from the unit's model object and not from the drawn stars, so it tells how
    // many are won, whereas counting the star items tells how many there are in all.
    int WonStars(const char* unit)
    {
        return app.Item(unit).property("model").value<QObject*>()->property("wonStars").toInt();
    }

    // Scene coordinates give items with different parents a common origin, without which their
    // edges and centres could not be compared.
    QRectF SceneRect(const ItemPath& path)
    {
        const QQuickItem& item = app.Item(path);
        return item.mapRectToScene(item.boundingRect());
    }

    /// The middle of what a text shows, wherever its box puts it.
    static double TextMiddle(const QQuickItem& text)
    {
        const QRectF box = text.mapRectToScene(text.boundingRect());
        const double content = text.property("contentWidth").toReal();
        // The effective alignment is the one in force after any mirroring, so it tells where the
        // text really lies in its box. For a box from 0 to 100 and content 40 wide, the middle is
        // 80 when aligned right, 50 when centred and 20 otherwise.
        switch (text.property("effectiveHorizontalAlignment").toInt()) {
        case Qt::AlignRight:
            return box.right() - content / 2;
        case Qt::AlignHCenter:
            return box.center().x();
        default:
            return box.left() + content / 2;
        }
    }

    /// The lines of a side's figures, as a reader hears them.
    QStringList FigureLines(const char* path)
    {
        QStringList lines;
        for (int i = 0; i < app.Count(path); ++i) {
            lines.append(app.Item(QString::fromLatin1(path) + u"[%1]"_s.arg(i)).property("text").toString());
        }
        return lines;
    }

    // Collects the text of each item that matches the path, in index order, so one comparison
    // checks number, order and wording together.
    QStringList Shown(const char* path)
    {
        QStringList texts;
        for (int i = 0; i < app.Count(path); ++i) {
            texts.append(app.Text(QString::fromLatin1(path) + u"[%1]"_s.arg(i)));
        }
        return texts;
    }
};

TEST_F(MatchDetail, ASingleLegIsTitledByItsGameWithTheBadgesOfItsOptionAndNoStars)
{
    Show({.ID = u"m"_s,
          .WinnerUnitId = 1,
          .Legs = {Leg(GameCode::_701, 1, Singles(),
                       {.StartScore = u"701"_s,
                        .InCondition = domain::ZeroOneInCondition::DoubleIn,
                        .OutCondition = domain::ZeroOneOutCondition::MasterOut})}});
    EXPECT_EQ(app.Text("PanelMatchHistoryDetail/txtTitle"), u"01Game 701"_s);
    EXPECT_TRUE(app.IsShown("objDoubleIn"));
    EXPECT_TRUE(app.IsShown("objMasterOut"));
    // The first three are the badges this leg's option does not call for; toggles and stars belong
    // to medleys and must stay away from a match of one leg.
    for (const char* hidden : {"objSeparate", "objMasterIn", "objDoubleOut", "medleyLegToggles", "star"}) {
        EXPECT_FALSE(app.IsShown(hidden)) << hidden;
    }
    EXPECT_EQ(app.Text("leftUnit/txtWinner"), u"WINNER"_s);
    EXPECT_FALSE(app.IsShown("rightUnit/txtWinner"));
    EXPECT_EQ(app.Text("txtPPRorPPD"), u"PPR"_s);
}

TEST_F(MatchDetail, ALegWithoutAWinnerCrownsNeitherSide)
{
    // The match names unit 2 as its winner while its only leg names nobody. A tag drawn from the
    // match and not from the leg on show would therefore appear here and fail the test.
    Show({.ID = u"m"_s, .WinnerUnitId = 2, .Legs = {Leg(GameCode::StandardCR, std::nullopt, Singles())}});
    EXPECT_EQ(app.Text("PanelMatchHistoryDetail/txtTitle"), u"STANDARD CR."_s);
    EXPECT_FALSE(app.IsShown("txtWinner"));
    EXPECT_EQ(app.Text("txtPPRorPPD"), u"MPR"_s);
    EXPECT_FALSE(app.IsShown("objDoubleIn"));
}

TEST_F(MatchDetail, AMedleyHasAToggleForEveryLegItCouldHaveHadAndStarsForTheLegsWonSoFar)
{
    struct Case
    {
        std::vector<int> winners;
        int toggles;
        int stars;
    };
    // The winner's legs give the number of stars, and the toggles follow as twice that less one.
    // Three wins in {1, 2, 1, 1} make a best of 5 with 3 stars; seven wins in the longer list make
    // a best of 13 with 7 stars.
    for (const auto& [winners, toggles, stars] :
         {Case{{1, 2, 1, 1}, 5, 3}, Case{{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}, 13, 7}}) {
        Show(Medley(winners));
        EXPECT_EQ(app.Text("PanelMatchHistoryDetail/txtTitle"), u"%1Leg Medley"_s.arg(toggles));
        EXPECT_EQ(app.Count("legToggle"), toggles);
        EXPECT_TRUE(app.Item("legToggle[0]").property("checked").toBool())
            << "The first leg is shown at once.";
        // The last toggle is enabled only if that leg was played. Four legs of a possible five
        // leave toggle 4 disabled, while thirteen of thirteen leave toggle 12 enabled.
        EXPECT_EQ(app.IsEnabled(u"legToggle[%1]"_s.arg(toggles - 1)),
                  winners.size() == static_cast<std::size_t>(toggles));
        EXPECT_EQ(app.Count("leftUnit/star"), stars);
        // Won stars count up to the leg on show and not to the end of the match. Both lists begin
        // 1, 2, so the first leg gives 1 to 0 and the second, tapped below, gives 1 to 1.
        EXPECT_EQ(WonStars("leftUnit"), 1);
        EXPECT_EQ(WonStars("rightUnit"), 0);

        app.Tap("legToggle[1]");
        EXPECT_EQ(WonStars("leftUnit"), 1);
        EXPECT_EQ(WonStars("rightUnit"), 1);
        EXPECT_EQ(app.Text("txtLegTitle"), ui::GameCodeExtensions::GameName(GameCode::StandardCR));
        EXPECT_FALSE(app.IsShown("objDoubleIn"));
    }
}

TEST_F(MatchDetail, AMedleyOfALengthWithoutTogglesShowsItsFirstLegAndNoToggle)
{
    // The spy has to exist before the panel opens, as the warning it must catch is logged while
    // the match is being shown.
    const ConsoleSpy console;
    // Eight wins on one side make a medley of 2 × 8 − 1 = 15 legs, a length for which the panel
    // has no group of toggles. It must still fall back to the first leg.
    Show(Medley({1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(app.Text("PanelMatchHistoryDetail/txtTitle"), u"15Leg Medley"_s);
    EXPECT_EQ(app.Count("legToggle"), 0);
    EXPECT_EQ(app.Text("txtLegTitle"), ui::GameCodeExtensions::GameName(GameCode::_501));
    EXPECT_EQ(app.Text("txtPPRorPPD"), u"PPR"_s) << "The first leg, a 01 game, is on show.";
    EXPECT_TRUE(console.Messages(LogType::Warning).contains(u"No active leg group"_s));
}

TEST_F(MatchDetail, ReopeningAMedleyShowsItsFirstLegAgainInFull)
{
    Show(Medley({1, 2, 1, 1}));
    app.Tap("legToggle[3]");
    EXPECT_EQ(WonStars("leftUnit"), 3);

    // With the fourth leg still selected, this medley would read 1 to 3. Left 0 and right 1 can
    // only come from the first leg, so the stars prove that the earlier choice was dropped.
    Show(Medley({2, 1, 2, 2}));
    EXPECT_EQ(WonStars("leftUnit"), 0);
    EXPECT_EQ(WonStars("rightUnit"), 1);
    EXPECT_TRUE(app.Item("legToggle[0]").property("checked").toBool());
}

TEST_F(MatchDetail, SidesOfThreeShowNoNamesAndSidesOfFourTwoLinesOfFigures)
{
    // Player ids and names join the unit and the position, so unit 1 holds P10, P11, P12 and a
    // mixed-up icon shows by its name. The second player of each team has no figure, which puts a
    // gap in the middle of a line of three but at the end of a line of two.
    const auto team = [](int unit, int size) {
        std::vector<HistoryUnitPlayer> players;
        for (int i = 0; i < size; ++i) {
            players.push_back(Player(unit * 10 + i, u"P%1"_s.arg(unit * 10 + i), {},
                                     i == 1 ? std::nullopt : std::optional(25.503)));
        }
        return Unit(unit, std::move(players));
    };
    Show({.ID = u"m"_s, .WinnerUnitId = 1, .Legs = {Leg(GameCode::_501, 1, {team(1, 3), team(2, 4)})}});
    EXPECT_EQ(app.Count("leftUnit/playerButton"), 3);
    EXPECT_FALSE(app.IsShown("leftUnit/txtName"));
    for (int i = 0; i < 3; ++i) {
        const QString icon = u"leftUnit/playerButton[%1]"_s.arg(i);
        EXPECT_EQ(app.Item(icon).property("text").toString(), u"P1%1"_s.arg(i))
            << "Each icon is its player's.";
        EXPECT_EQ(app.Item(icon + u"/playerIcon"_s).property("player").value<ui::PlayerValue>().NickName(),
                  u"P1%1"_s.arg(i));
    }
    // Four spaces are two gaps of two: one before the missing middle figure and one after it. In a
    // line of two the missing figure comes last, and the line is expected to be just 25.50.
    EXPECT_EQ(FigureLines("txtLeftUnitPPR"), QStringList{u"25.50    25.50"_s})
        << "A missing figure writes only its gap.";
    EXPECT_EQ(app.Count("txtLeftUnitPPR[0]/figure"), 3) << "Its cell stays, blank.";
    EXPECT_EQ(FigureLines("txtRightUnitPPR"), (QStringList{u"25.50"_s, u"25.50  25.50"_s}));

    Show({.ID = u"m"_s, .WinnerUnitId = 1, .Legs = {Leg(GameCode::_501, 1, {team(1, 2), team(2, 1)})}});
    EXPECT_EQ(app.Text("leftUnit/txtName"), u"P10\nP11"_s) << "A name a line.";
    EXPECT_EQ(FigureLines("txtLeftUnitPPR"), QStringList{u"25.50"_s}) << "A missing figure adds nothing.";
}

TEST_F(MatchDetail, SidesOfThreeAndFourKeepTheirHalvesWithIconsInRowsAndTheTagUnderTheWinner)
{
    const auto team = [](int unit, int size) {
        std::vector<HistoryUnitPlayer> players;
        for (int i = 0; i < size; ++i) {
            // Three digits before the point make wider figures than the default, to strain the
            // cells, and adding the position keeps the figures of a side distinct.
            players.push_back(Player(unit * 10 + i, u"P%1"_s.arg(unit * 10 + i), {}, 150.0 + i));
        }
        return Unit(unit, std::move(players));
    };
    for (const int width : {360, 390}) {
        app.Window().resize(width, 640);
        for (const int size : {3, 4}) {
            for (const int winner : {1, 2}) {
                const auto where = testing::Message()
                                   << width << " px, " << size << " a side, won by " << winner;
                Show({.ID = u"m"_s,
                      .WinnerUnitId = winner,
                      .Legs = {Leg(GameCode::_501, winner, {team(1, size), team(2, size)})}});
                // Positions are only worth reading once the layout has come to rest after the
                // resize and the new match.
                app.Settle();
                const QRectF both = SceneRect("sides");
                const QRectF left = SceneRect("leftUnit");
                const QRectF right = SceneRect("rightUnit");
                EXPECT_NEAR(left.left(), both.left(), 1) << where;
                EXPECT_NEAR(right.right(), both.right(), 1) << where;
                EXPECT_NEAR(left.width(), right.width(), 1) << where;
                // The halves are equal to within a pixel, so more than 45 percent each leaves less
                // than a tenth of the width for the space between them.
                EXPECT_GT(left.width(), both.width() * 0.45) << where;

                for (const auto& [side, area] :
                     {std::pair{"leftUnit", left}, std::pair{"rightUnit", right}}) {
                    // Tops rounded to whole pixels collapse into one entry per row, so the size of
                    // the set is the number of rows: two for four icons, one for three.
                    std::set<int> rows;
                    for (int i = 0; i < size; ++i) {
                        const QByteArray path =
                            u"%1/playerButton[%2]"_s.arg(QLatin1StringView(side)).arg(i).toLatin1();
                        const QRectF icon = SceneRect(path.constData());
                        EXPECT_TRUE(area.contains(icon)) << where << ", " << side << " icon " << i;
                        rows.insert(qRound(icon.top()));
                    }
                    EXPECT_EQ(rows.size(), size == 4 ? 2U : 1U) << where << ", " << side;
                }
                const QRectF tag = SceneRect(winner == 1 ? "leftUnit/txtWinner" : "rightUnit/txtWinner");
                EXPECT_TRUE((winner == 1 ? left : right).contains(tag)) << where;
                // The tag hugs the outer edge of the winner's half: left edge on left edge for
                // unit 1, right edge on right edge for unit 2.
                EXPECT_NEAR(winner == 1 ? tag.left() : tag.right(), winner == 1 ? left.left() : right.right(),
                            1)
                    << where;
                EXPECT_FALSE(app.IsShown(winner == 1 ? "rightUnit/txtWinner" : "leftUnit/txtWinner"))
                    << where;

                // The figures stand as a grid, a cell for each player, and each fits its cell.
                EXPECT_EQ(app.Count("txtRightUnitPPR"), size == 4 ? 2 : 1) << where;
                EXPECT_EQ(app.Count("txtRightUnitPPR[0]/figure"), size == 4 ? 2 : 3) << where;
                for (int i = 0; i < app.Count("figure"); ++i) {
                    const QQuickItem& figure = app.Item(u"figure[%1]"_s.arg(i));
                    EXPECT_EQ(figure.property("lineCount").toInt(), 1) << where;
                    // Half a pixel of slack absorbs fractional text widths; anything more means
                    // that the figure spills out of its cell.
                    EXPECT_LE(figure.property("contentWidth").toReal(), figure.width() + 0.5) << where;
                }

                // Each figure stands nearer its own player's icon than any other of its line, as the right
                // side's icons stand from the right; four stand each under its icon.
                const int perLine = size == 4 ? 2 : size;
                for (const auto& [side, lines] :
                     {std::pair{"leftUnit", "txtLeftUnitPPR"}, std::pair{"rightUnit", "txtRightUnitPPR"}}) {
                    for (int player = 0; player < size; ++player) {
                        const QQuickItem& figure =
                            app.Item(u"%1[%2]/figure[%3]"_s.arg(QLatin1StringView(lines))
                                         .arg(player / perLine)
                                         .arg(player % perLine));
                        const double middle = TextMiddle(figure);
                        const auto iconMiddle = [&](int of) {
                            return SceneRect(u"%1/playerButton[%2]"_s.arg(QLatin1StringView(side)).arg(of))
                                .center()
                                .x();
                        };
                        int nearest = player;
                        // Only icons of the player's own line compete: for player 3 of four these
                        // are 2 and 3. The search starts from the player itself and moves on only
                        // for a strictly smaller distance, so a tie counts in the player's favour.
                        for (int other = player - player % perLine;
                             other < player - player % perLine + perLine; ++other) {
                            if (std::abs(iconMiddle(other) - middle) <
                                std::abs(iconMiddle(nearest) - middle)) {
                                nearest = other;
                            }
                        }
                        EXPECT_EQ(nearest, player) << where << ", " << side << " figure " << player;
                        if (size == 4) {
                            EXPECT_NEAR(middle, iconMiddle(player), 1)
                                << where << ", " << side << " figure " << player;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(MatchDetail, AnAwardedPlayersLongNameKeepsOneLine)
{
    const auto awarded = [](int id, const QString& name) {
        auto player = Player(id, name);
        player.AwardCountList =
            std::vector<domain::AwardCount>{{.Award = domain::Award::HatTrick, .Count = 2}};
        return player;
    };
    for (const int width : {360, 390}) {
        app.Window().resize(width, 640);
        // Sixteen wide Latin letters on the left and eight full-width CJK characters on the right
        // try both kinds of long name. Both must fit on one line, but only the left one is
        // required to be truncated.
        Show({.ID = u"m"_s,
              .WinnerUnitId = 1,
              .Legs = {Leg(GameCode::_501, 1,
                           {Unit(1, {awarded(101, QString(16, u'W'))}),
                            Unit(2, {awarded(102, QString(8, QChar(0x9B31)))})})}});
        app.Settle();
        for (const char* name : {"leftAwards/txt_PlayerName", "rightAwards/txt_PlayerName"}) {
            const QQuickItem& text = app.Item(name);
            EXPECT_EQ(text.property("lineCount").toInt(), 1) << width << " px, " << name;
            EXPECT_LE(text.property("contentWidth").toReal(), text.width() + 0.5) << width << " px, " << name;
        }
        EXPECT_TRUE(app.Item("leftAwards/txt_PlayerName").property("truncated").toBool())
            << width << " px: sixteen wide letters end in an ellipsis.";
    }
}

TEST_F(MatchDetail, AnAwardedPlayersNameOfTensOfThousandsOfLettersIsCutBeforeItsLineLaysItOut)
{
    const QString name = QString(40'000, u'W');
    auto awarded = Player(101, name);
    awarded.AwardCountList = std::vector<domain::AwardCount>{{.Award = domain::Award::HatTrick, .Count = 2}};
    Show({.ID = u"m"_s,
          .WinnerUnitId = 1,
          .Legs = {Leg(GameCode::_501, 1, {Unit(1, {awarded}), Unit(2, {Player(102, u"Ben"_s)})})}});
    app.Settle();
    // The expected text is itself short, the first MostShownInOneLine letters and an ellipsis
    // character. The cut must therefore happen in the string, before layout, and not merely in how
    // the line is drawn.
    EXPECT_EQ(app.Text("leftAwards/txt_PlayerName"),
              name.first(ui::Theme::MostShownInOneLine) + QChar(0x2026));
}

TEST_F(MatchDetail, TheFiguresCaptionStandsMidwayBesideTheFiguresWhateverTheScores)
{
    // The pairs set one digit against three, four against one, and equal lengths. A caption placed
    // by the width of the scores would slide sideways between them.
    for (const auto& [left, right] : {std::pair{0, 175}, std::pair{1175, 0}, std::pair{8, 8}}) {
        Show({.ID = u"m"_s,
              .WinnerUnitId = 1,
              .Legs = {
                  Leg(GameCode::_501, 1,
                      {Unit(1, {Player(101, u"Ana"_s)}, left), Unit(2, {Player(102, u"Ben"_s)}, right)})}});
        const QRectF caption = SceneRect("txtPPRorPPD");
        EXPECT_NEAR(caption.center().x(), SceneRect("gameData").center().x(), 1) << left << " to " << right;
        EXPECT_NEAR(caption.center().y(), SceneRect("txtLeftUnitPPR").center().y(), 2)
            << "Beside the figures, below the scores.";
    }
}

TEST_F(MatchDetail, EveryRoundOfTheLongerSideIsListedWithBlanksAndFailuresMarked)
{
    using enum domain::SegmentCode;
    const auto darts = [](std::initializer_list<domain::SegmentCode> codes) {
        std::vector<Segment> segments;
        for (const auto code : codes) {
            segments.push_back(Segment::FromSegmentCode(code));
        }
        return segments;
    };
    auto left = Player(101, u"Ana"_s, darts({S20_In, T20, DBull_In}));
    auto right = Player(102, u"Ben"_s, darts({SBull_Out, Miss, S19_Out, T19, Out}));
    // The game's count of Ben's darts is shorter than the darts themselves.
    right.VirtualHitAreaKeys = darts({SBull_Out, Miss});
    Show({.ID = u"m"_s,
          .WinnerUnitId = 2,
          .Legs = {Leg(GameCode::_501, 2, {Unit(1, {left}), Unit(2, {right})})}});

    // Five darts at three a round need two rounds, although Ana's three fill only one. The longer
    // side sets the number of rows.
    EXPECT_EQ(Shown("txtRound"), (QStringList{u"R1"_s, u"R2"_s}));
    // A dart not thrown keeps its place and shows nothing.
    EXPECT_EQ(Shown("leftDart"), (QStringList{u"S20"_s, u"T20"_s, u"DB"_s}));
    // The _In and _Out endings of a segment are not shown, so S19_Out reads S19, while the code
    // Out on its own is a result and keeps its word.
    EXPECT_EQ(Shown("rightDart"), (QStringList{u"SB"_s, u"Miss"_s, u"S19"_s, u"T19"_s, u"Out"_s}));
    EXPECT_EQ(app.Item("rightDart[4]").mapToScene({}).x(), app.Item("rightDart[1]").mapToScene({}).x())
        << "The second dart of a round of two stands under the second of a round of three.";
    std::vector<bool> fails;
    for (int i = 0; i < app.Count("rightDart"); ++i) {
        fails.push_back(app.Item(u"rightDart[%1]"_s.arg(i)).property("fails").toBool());
    }
    // Only the second and fifth darts, Miss and Out, are marked as failures; a scoring dart with
    // an _Out ending is not.
    EXPECT_EQ(fails, (std::vector<bool>{false, true, false, false, true}));
}

TEST_F(MatchDetail, OnlyTheOwnHistoryOpensAnOpponentsProfile)
{
    const int kenji = PlayerId(u"kenji_501"_s);
    // The signed-in player is on the left and the opponent on the right. A lambda builds the match
    // anew for each call, since Show consumes what it gets.
    const auto withKenji = [&] {
        return domain::MatchInfo{.ID = u"m"_s,
                                 .WinnerUnitId = 1,
                                 .Legs = {Leg(GameCode::_501, 1,
                                              {Unit(1, {Player(DemoAccount.MainPlayer155, u"Alex"_s)}),
                                               Unit(2, {Player(kenji, u"Kenji"_s)})})}};
    };
    Show(withKenji(), false);
    app.Tap("rightUnit/playerButton");
    app.Tap("leftUnit/playerButton");
    EXPECT_EQ(sandbox.CountReceived(u"RankingPlayerDetail"_s), 0);

    Show(withKenji(), true);
    // The player's own icon is tapped and the count checked before the opponent's, because the
    // second tap is meant to open a profile and would blur a count of zero.
    app.Tap("leftUnit/playerButton");
    EXPECT_EQ(sandbox.CountReceived(u"RankingPlayerDetail"_s), 0) << "Not one's own.";
    app.Tap("rightUnit/playerButton");
    app.WaitFor("PanelPlayerProfile");
    EXPECT_EQ(app.Text("head/txtName"), u"Kenji"_s);
}

} // namespace
} // namespace kemu::test

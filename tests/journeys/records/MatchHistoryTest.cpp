/*
 * Journey tests of the match history list, from loading days in batches to opening one of their
 * matches. The fixture opens the panel, pulls the list at either end and reads the days from the
 * list's model, while the sandbox server counts, holds, fails or replaces the answers to the
 * portal request. Days arrive through a chain of requests, so tests that hold answers first stop
 * the app from waiting for them, then release, clear the faults and restore the waiting before
 * they read the result. Others cover dimming and contrast, plural forms, long names, a missing
 * network and a change of player.
 */
#include "RecordsJourney.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "foundation/localization/LocalizationSettings.h"
#include "support/platform/FakeNetwork.h"
#include "support/platform/Waiting.h"
#include "ui/kit/theme/Theme.h"

#include <QAbstractItemModel>

#include <cmath>

namespace kemu::test {
namespace {

// The request that loads the days; the tests fault and count it under this one name.
constexpr auto Portal = "MatchesHistoryPortal";

class MatchHistory : public RecordsJourney
{
protected:
    // Returns only after the panel has settled, so the first batch is in place. Tests that hold
    // the answers can't use it and tap the button themselves.
    void OpenHistory()
    {
        app.Tap("buttonMatchHistory");
        app.WaitFor("PanelDashBoardMatchHistoryList");
        app.Settle();
    }

    // Looked up at every call, so a caller gets whichever model the list has after a change of
    // tab.
    QAbstractItemModel& Days()
    {
        return *qobject_cast<QAbstractItemModel*>(app.Item("scroller").property("model").value<QObject*>());
    }

    /// The days on show, as they read.
    /// A dimmed day shows its date in the secondary colour.
    QColor DayColour(int day)
    {
        return app.Item(u"day[%1]/txtDay"_s.arg(day)).property("color").value<QColor>();
    }

    QStringList DayTexts()
    {
        QAbstractItemModel& days = Days();
        // Finds the role's number by its name. Reading the model and not the drawn rows also
        // covers days that are scrolled out of view.
        const int role = days.roleNames().key("day");
        QStringList texts;
        for (int row = 0; row < days.rowCount(); ++row) {
            texts.append(days.data(days.index(row, 0), role).toString());
        }
        return texts;
    }

    // Jumps to the end first, so that the upward drag goes past the last row and counts as a pull
    // instead of an ordinary scroll. PullAtTop mirrors it.
    void PullAtEnd()
    {
        QMetaObject::invokeMethod(&app.Item("scroller"), "positionViewAtEnd");
        app.Drag("scroller", {0, -400});
    }

    void PullAtTop()
    {
        QMetaObject::invokeMethod(&app.Item("scroller"), "positionViewAtBeginning");
        app.Drag("scroller", {0, 400});
    }

    // A running total, which tests compare with a value taken before the step they examine.
    int Requests() const { return sandbox.CountReceived(QString::fromLatin1(Portal)); }

    static bool IsNewestFirstOnceEach(const QStringList& days)
    {
        std::vector<QDate> dates;
        for (const QString& day : days) {
            dates.push_back(QDate::fromString(day, u"yyyy/M/d"_s));
        }
        // Looks for a neighbour pair whose first day is earlier than or equal to the second;
        // finding none means strictly falling dates. The 5th, 4th, 4th fails on the equal pair.
        // The texts are parsed first because unpadded months sort wrongly as strings: 10/1 would
        // come before 9/30.
        return std::ranges::adjacent_find(dates, std::less_equal<>()) == dates.end();
    }
};

TEST_F(MatchHistory, EachPullAtTheEndAddsABatchAndAPullAtTheTopKeepsOneRowADay)
{
    OpenHistory();
    const QStringList first = DayTexts();
    EXPECT_EQ(first.size(), 10);
    EXPECT_TRUE(IsNewestFirstOnceEach(first)) << first.join(u' ').toStdString();
    EXPECT_TRUE(app.IsEnabled("tabZeroOne"));
    EXPECT_TRUE(app.Item("tabZeroOne").property("checked").toBool());

    PullAtEnd();
    const QStringList second = DayTexts();
    EXPECT_EQ(second.size(), 20);
    // The new batch must follow the old one, leaving the first ten rows as they were.
    EXPECT_EQ(second.mid(0, 10), first);
    EXPECT_TRUE(IsNewestFirstOnceEach(second));

    const int before = Requests();
    PullAtTop();
    EXPECT_EQ(DayTexts(), second) << "Today is read again in its place.";
    EXPECT_GE(Requests(), before + 1);

    app.Tap("buttonBack");
    OpenHistory();
    EXPECT_EQ(DayTexts(), second) << "Reopening keeps the days, each once.";
}

TEST_F(MatchHistory, APullThatFailsOrFindsNoNetworkKeepsTheNextBatchsStart)
{
    OpenHistory();
    sandbox.Fail(QString::fromLatin1(Portal), u"RDBError"_s);
    PullAtEnd();
    app.DismissMessage();
    EXPECT_EQ(DayTexts().size(), 10);

    // The second pull meets no network and the third a working one. Neither failure may move the
    // point where the next batch begins, so the third pull brings the list from 10 to 20 days
    // without a repeat.
    const auto network = FakeNetwork::Install();
    network->Reachable = false;
    PullAtEnd();
    network->Reachable = true;
    PullAtEnd();
    EXPECT_EQ(DayTexts().size(), 20);
    EXPECT_TRUE(IsNewestFirstOnceEach(DayTexts()));
}

TEST_F(MatchHistory, ATabShowsItsOwnGameAndRunsOneChainAtATime)
{
    OpenHistory();
    const QStringList zeroOne = DayTexts();
    const int before = Requests();
    // A held request is received but not answered, so each chain stays at its first step and the
    // count tells how many chains were started.
    sandbox.Hold(QString::fromLatin1(Portal));
    app.SetWaitsForRequests(false);
    app.Tap("tabCricket");
    app.Tap("tabMedley");
    app.Tap("tabCricket");
    WaitUntil([&] { return Requests() == before + 2; });
    // The wait ends as soon as two requests are in; settling afterwards gives an unwanted third
    // one the time to appear. The count is taken before the release, since the chains then go on
    // and add to it.
    app.Settle();
    const int whileHeld = Requests() - before;

    sandbox.Release(QString::fromLatin1(Portal));
    sandbox.ClearFaults();
    app.SetWaitsForRequests(true);
    app.Settle();
    EXPECT_EQ(whileHeld, 2) << "One step of each chain, and no second Cricket chain.";
    EXPECT_TRUE(app.Item("tabCricket").property("checked").toBool());
    EXPECT_EQ(DayTexts().size(), 10);
    EXPECT_NE(DayTexts(), zeroOne);

    app.Tap("tabZeroOne");
    EXPECT_EQ(DayTexts(), zeroOne);
}

TEST_F(MatchHistory, AnOpenDayShowsItsMatchesDimsTheOthersAndOutlivesAReload)
{
    OpenHistory();
    app.Tap("day[1]/buttonDay");
    EXPECT_GT(app.Count("day[1]/match"), 0);
    EXPECT_EQ(DayColour(0), ui::Theme::TextSecondary) << "Another day dims.";
    EXPECT_EQ(DayColour(1), ui::Theme::TextPrimary);

    PullAtTop();
    EXPECT_GT(app.Count("day[1]/match"), 0) << "A reload keeps the open day open.";

    app.Tap("day[1]/buttonDay");
    EXPECT_EQ(app.Count("day[1]/match"), 0);
    EXPECT_EQ(DayColour(0), ui::Theme::TextPrimary);

    app.Tap("day[0]/buttonDay");
    app.Tap("day[0]/match[0]");
    app.WaitFor("PanelMatchHistoryDetail");
    EXPECT_EQ(sandbox.CountReceived(u"MatchesHistoryDetail"_s), 1);
    // Swiping down leaves the detail and brings back the list, where the day opened before must
    // still show its matches.
    app.SwipeDown();
    EXPECT_GT(app.Count("day[0]/match"), 0) << "The list keeps its open day under the detail.";
}

TEST_F(MatchHistory, ADimmedDaysWinMarkStillStandsOutFromTheCard)
{
    OpenHistory();
    app.Tap("day[1]/buttonDay");
    const QQuickItem& mark = app.Item("day[0]/txtWin/mark");
    qreal opacity = 1;
    // Opacity multiplies down the item tree, so the dimming may sit on any ancestor. A mark at 0.8
    // inside a row at 0.5 is drawn at 0.4.
    for (const QQuickItem* item = &mark; item; item = item->parentItem()) {
        opacity *= item->opacity();
    }
    const QColor colour = mark.property("color").value<QColor>();
    const QColor card = ui::Theme::Card;
    // Mixes the mark with the card beneath it, channel by channel, to get the colour that reaches
    // the eye.
    const auto blend = [&](float own, float under) { return own * opacity + under * (1 - opacity); };
    const QColor drawn =
        QColor::fromRgbF(blend(colour.redF(), card.redF()), blend(colour.greenF(), card.greenF()),
                         blend(colour.blueF(), card.blueF()));
    const auto luminance = [](const QColor& c) {
        const auto linear = [](float v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // This is the WCAG contrast ratio, with 3 to 1 as its minimum for graphics. The mark is the
    // numerator, so it has to be the lighter of the two: on a card of luminance 0.01 it needs at
    // least 3 × 0.06 − 0.05 = 0.13.
    EXPECT_GE((luminance(drawn) + 0.05) / (luminance(card) + 0.05), 3.0);
}

TEST_F(MatchHistory, ACountAndItsWordAgreeInNumber)
{
    // A null previousDate ends the chain after this single day. One win and no loss put both 1 and
    // 0 on the same row.
    const Json day = {{"winMatchesCount", 1},
                      {"loseMatchesCount", 0},
                      {"previousDate", nullptr},
                      {"matches", Json::array({{{"id", "1"}}})}};
    sandbox.AnswerData(QString::fromLatin1(Portal), {{"matches_of_day", day}});
    OpenHistory();
    // Zero takes the plural in English and German but the singular in French, so a rule that
    // treats only 1 as singular would fail the last case.
    for (const auto& [language, one, none] :
         {std::tuple{u"en"_s, u"1\nMatch 1\nWin"_s, u"0\nLosses"_s},
          std::tuple{u"de"_s, u"1\nMatch 1\nSieg"_s, u"0\nNiederlagen"_s},
          std::tuple{u"fr"_s, u"1\nmatch 1\nvictoire"_s, u"0\ndéfaite"_s}}) {
        LocalizationSettings::SelectLocale(LocalizationSettings::StartupLocaleFor(language));
        app.Settle();
        EXPECT_EQ(app.Text("day[0]/txtMatches") + u' ' + app.Text("day[0]/txtWin"), one);
        EXPECT_EQ(app.Text("day[0]/txtLose"), none);
    }
}

TEST_F(MatchHistory, OnlyADayWithAWinCarriesTheWinMarkInEveryLanguage)
{
    OpenHistory();
    for (const int wins : {0, 1}) {
        const Json day = {{"winMatchesCount", wins},
                          {"loseMatchesCount", 2},
                          {"previousDate", nullptr},
                          {"matches", Json::array({{{"id", "1"}}, {{"id", "2"}}, {{"id", "3"}}})}};
        sandbox.AnswerData(QString::fromLatin1(Portal), {{"matches_of_day", day}});
        // Each count uses a tab not opened before, because a tab keeps the days it has loaded and
        // would not ask for the new answer. French matters here since 0 and 1 share the singular,
        // so the mark has to follow the number and not the word.
        app.Tap(wins == 0 ? "tabMedley" : "tabCricket");
        for (const QString& language : {u"en"_s, u"fr"_s}) {
            LocalizationSettings::SelectLocale(LocalizationSettings::StartupLocaleFor(language));
            app.Settle();
            EXPECT_EQ(app.IsShown("day[0]/txtWin/mark"), wins > 0)
                << app.Text("day[0]/txtWin").toStdString() << " in " << language.toStdString();
        }
    }
}

TEST_F(MatchHistory, ANameOfSixteenLettersKeepsOneLine)
{
    int renamed = 0;
    for (const Json& record : sandbox.Control(u"players"_s)) {
        // Names alternate between sixteen wide Latin letters and eight full-width characters. They
        // are changed before the list opens, so the first answer already carries them.
        const QString name = renamed++ % 2 ? QString(8, QChar(0x9B31)) : QString(16, u'W');
        sandbox.Control(u"changePlayer"_s, {{"id", record.at("id")}, {"player_name", name.toStdString()}});
    }
    OpenHistory();
    app.Tap("day[0]/buttonDay");
    // Stops here if the day has no matches, as the loop below would otherwise pass without
    // checking anything.
    ASSERT_GT(app.Count("day[0]/match"), 0);
    for (int match = 0; match < app.Count("day[0]/match"); ++match) {
        const QString row = u"day[0]/match[%1]"_s.arg(match);
        const int names = app.Count(row + u"/historyPlayerName"_s);
        EXPECT_GE(names, 2) << "One line a player.";
        for (int i = 0; i < names; ++i) {
            const QQuickItem& name = app.Item(row + u"/historyPlayerName[%1]"_s.arg(i));
            EXPECT_EQ(name.property("lineCount").toInt(), 1)
                << name.property("text").toString().toStdString();
            EXPECT_TRUE(name.property("truncated").toBool()) << "It ends in an ellipsis.";
        }
    }
}

TEST_F(MatchHistory, ANameOfTensOfThousandsOfLettersIsCutBeforeItsLineLaysItOut)
{
    const QString name = QString(40'000, u'W');
    for (const Json& record : sandbox.Control(u"players"_s)) {
        sandbox.Control(u"changePlayer"_s, {{"id", record.at("id")}, {"player_name", name.toStdString()}});
    }
    OpenHistory();
    app.Tap("day[0]/buttonDay");
    EXPECT_EQ(app.Text("day[0]/match[0]/historyPlayerName[0]"),
              name.first(ui::Theme::MostShownInOneLine) + QChar(0x2026));
}

TEST_F(MatchHistory, WithoutANetworkItSaysSoAndAsksNothing)
{
    FakeNetwork::Install()->Reachable = false;
    OpenHistory();
    EXPECT_TRUE(app.IsShown("offlineState"));
    EXPECT_FALSE(app.IsShown("historyLoad/emptyState"));
    // The offline state must come from checking the network first, not from a request that failed.
    EXPECT_EQ(Requests(), 0);
}

TEST_F(MatchHistory, AChainStopsAtASwitchOfPlayer)
{
    sandbox.Hold(QString::fromLatin1(Portal));
    app.SetWaitsForRequests(false);
    app.Tap("buttonMatchHistory");
    // The switch must fall while the first request is under way, so the test waits until the
    // server has it.
    WaitUntil([this] { return Requests() == 1; });
    application::SwitchPlayerUseCase::SwitchTo(PlayerWhoNeverPlayed);

    sandbox.Release(QString::fromLatin1(Portal));
    sandbox.ClearFaults();
    app.SetWaitsForRequests(true);
    app.Settle();
    // The late answer belongs to the previous player: it may neither start the chain's next step
    // nor put its day into the new player's list.
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(DayTexts().isEmpty());
}

} // namespace
} // namespace kemu::test

/*
 * Pictures the analysis panels of the practice games and of cricket: filled, scrolled, empty,
 * failed and loading. The practice tests reach their panels from the hub's list or by name, and
 * PracticeScreens tells them which request to fail or hold for which panel. Cricket is opened
 * through OpenCricket, which hands the panel a player. Where a test fails a load and then holds
 * one, the failed request stays in the sandbox's count, and the waits allow for it.
 */
#include "Screenshots.h"
#include "ui/components/params/AnalysisParams.h"

#include <array>

namespace kemu::test {
namespace {

/// The practice games that the play-data hub lists.
constexpr int PracticeGames = 7;

// A panel and the request that loads it. Plain character pointers let the table below be
// constexpr; the tests turn them into QString when they use them.
struct PracticeScreen
{
    const char* Panel;
    const char* Operation;
};

constexpr std::array PracticeScreens{
    PracticeScreen{"PanelAnalysisCountUp", "GetCountUpAnalysisResult"},
    PracticeScreen{"PanelAnalysisCRCountUp", "GetCricketCountUpAnalysisResult"},
    PracticeScreen{"PanelAnalysisHalfIt", "GetHalfItAnalysisResult"},
    PracticeScreen{"PanelAnalysisDeltaShoot", "GetDeltaShootAnalysisResult"},
    PracticeScreen{"PanelAnalysisRotation", "GetRotationAnalysisResult"},
    PracticeScreen{"PanelAnalysisTargetBull", "GetTargetBullAnalysisResult"},
    PracticeScreen{"PanelAnalysisTarget20", "GetTargetTwentyAnalysisResult"},
};

class Analyses : public Screenshots
{
protected:
    void Arrive(std::optional<int> playerId = {})
    {
        ArriveHome(DemoAccount, playerId);
        SelectLanguage();
    }

    // The player handed over has only an ID, so what the panel shows of him must come from its own
    // request. The second lets the slide-up animation end.
    void OpenCricket(int playerId)
    {
        app.OpenAsGlobal(u"PanelAnalysisCricket"_s, ui::PanelAnalysisCricketParam::SlideUpAnimationName,
                         ui::PanelAnalysisCricketParam{
                             .Player = std::make_shared<domain::Player>(domain::Player{.ID = playerId})});
        app.Advance(1s);
    }
};

TEST_F(Analyses, Practice)
{
    Arrive();
    app.Open(u"PanelPlayData"_s);
    for (int game = 0; game < PracticeGames; ++game) {
        // A row must be scrolled into view before it can be tapped. Indices run from 0 to 6, one
        // for each practice game.
        app.ScrollTo("scrollRect", u"practice[%1]"_s.arg(game));
        app.Tap(u"practice[%1]"_s.arg(game));
        app.Advance(1s);
        Shoot();
        // The flick goes on moving after the finger lifts, so two seconds pass before the picture.
        app.Flick("scrollRect", {0, -600});
        app.Advance(2s);
        Shoot(u"scrolled"_s);
        app.SwipeBack();
    }
}

TEST_F(Analyses, PracticeHighlightedRows)
{
    Arrive();
    for (const char* panel : {"PanelAnalysisCountUp", "PanelAnalysisTarget20", "PanelAnalysisTargetBull"}) {
        app.Open(QString::fromLatin1(panel));
        app.ScrollTo("scrollRect", "hitRate[0]");
        app.Advance(1s);
        Shoot(u"rows"_s);
        app.SwipeBack();
    }
}

TEST_F(Analyses, PracticeOfANewcomer)
{
    Arrive(PlayerWhoNeverPlayed);
    for (const auto& [panel, operation] : PracticeScreens) {
        app.Open(QString::fromLatin1(panel));
        Shoot(u"empty"_s);
        app.SwipeBack();
    }
}

TEST_F(Analyses, PracticeFailedThenLoading)
{
    Arrive();
    for (const auto& [panel, operation] : PracticeScreens) {
        const QString name = QString::fromLatin1(panel);
        const QString request = QString::fromLatin1(operation);
        sandbox.Fail(request, u"RDBError"_s);
        app.Open(name);
        app.DismissMessage();
        Shoot(u"failed"_s);
        app.SwipeBack();

        // Nothing came before, so the spinner shows.
        const int asked = sandbox.CountReceived(request);
        // Only the next request is held, the one that reopening the panel sends.
        WhileHeld(request, 1, [&] {
            app.Open(name);
            // `asked` already includes the failed request. If it is 1, the wait ends at 2; a wait
            // for 1 would end at once, before the panel had asked again.
            app.WaitUntil([&] { return sandbox.CountReceived(request) > asked; });
            ShootBeneath(name, u"loading"_s);
        });
        app.SwipeBack();
    }
}

TEST_F(Analyses, Cricket)
{
    Arrive();
    OpenCricket(DemoAccount.MainPlayer155);
    Shoot();
    app.Tap("tglHelp");
    app.Advance(1s);
    Shoot(u"help"_s);
    // A tap just inside the bottom left corner lands outside the help and closes it. In a window
    // 800 high it falls at (5, 795).
    app.TapAt({5, app.Window().height() - 5.0});

    app.Tap("btnHelpGameType");
    app.Advance(1s);
    Shoot(u"types"_s);
    app.Tap("buttonAllTypes");
    app.Advance(1s);
    Shoot(u"typelist"_s);
    app.TapAt({5, app.Window().height() - 5.0});

    app.Flick("scrollRect", {0, -800});
    app.Advance(2s);
    Shoot(u"scrolled"_s);

    app.Tap("buttonHelpScreen");
    app.Advance(1s);
    Shoot();
}

TEST_F(Analyses, CricketFailedThenLoading)
{
    const QString request = u"GetCricketAnalysisResult"_s;
    Arrive();
    sandbox.Fail(request, u"RDBError"_s);
    OpenCricket(DemoAccount.MainPlayer155);
    app.DismissMessage();
    Shoot(u"failed"_s);
    // The failed panel is closed first, so that opening it again sends a new request.
    app.SwipeDown();

    WhileHeld(request, 1, [&] {
        OpenCricket(DemoAccount.MainPlayer155);
        // The failed request was the first, so the held one brings the count to 2.
        app.WaitUntil([&] { return sandbox.CountReceived(request) == 2; });
        ShootBeneath(u"PanelAnalysisCricket"_s, u"loading"_s);
    });
}

TEST_F(Analyses, CricketOfANewcomer)
{
    Arrive();
    OpenCricket(PlayerWhoNeverPlayed);
    Shoot(u"empty"_s);
}

} // namespace
} // namespace kemu::test

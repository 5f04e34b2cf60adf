#include "Screenshots.h"
#include "ui/components/params/AnalysisParams.h"

namespace kemu::test {
namespace {

/// The practice games that the play-data hub lists.
constexpr int PracticeGames = 7;

class Analyses : public Screenshots
{
protected:
    void Arrive(std::optional<int> playerId = {})
    {
        ArriveHome(DemoAccount, playerId);
        SelectLanguage();
    }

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
        app.ScrollTo("scrollRect", u"practice[%1]"_s.arg(game));
        app.Tap(u"practice[%1]"_s.arg(game));
        app.Advance(1s);
        Shoot();
        app.Flick("scrollRect", {0, -600});
        app.Advance(2s);
        Shoot(u"scrolled"_s);
        app.SwipeBack();
    }
}

TEST_F(Analyses, PracticeOfANewcomer)
{
    Arrive(PlayerWhoNeverPlayed);
    app.Open(u"PanelAnalysisDeltaShoot"_s);
    Shoot(u"empty"_s);
}

TEST_F(Analyses, PracticeAfterAFailure)
{
    Arrive();
    sandbox.Fail(u"GetTargetTwentyAnalysisResult"_s, u"RDBError"_s);
    app.Open(u"PanelAnalysisTarget20"_s);
    app.DismissMessage();
    Shoot(u"failed"_s);
}

TEST_F(Analyses, Cricket)
{
    Arrive();
    OpenCricket(DemoAccount.MainPlayer155);
    Shoot();
    app.Tap("tglHelp");
    app.Advance(1s);
    Shoot(u"help"_s);
    app.TapAt({5, app.Window().height() - 5.0});

    app.Tap("btnHelpGameType");
    app.Advance(1s);
    Shoot(u"types"_s);
    app.TapAt({5, app.Window().height() - 5.0});

    app.Flick("scrollRect", {0, -800});
    app.Advance(2s);
    Shoot(u"scrolled"_s);

    app.Tap("buttonHelpScreen");
    app.Advance(1s);
    Shoot();
}

TEST_F(Analyses, CricketOfANewcomer)
{
    Arrive();
    OpenCricket(PlayerWhoNeverPlayed);
    Shoot(u"empty"_s);
}

} // namespace
} // namespace kemu::test

/*
 * Takes pictures of the 01 analysis panel and the panels opened from it, in their filled, loading,
 * empty and failed states. The fixture arrives at the home screen, and Open then shows the panel
 * for a chosen player of the signed-in user. The clock is moved on by hand with Advance, so a
 * picture taken without it could catch an animation half way.
 */
#include "Screenshots.h"
#include "application/ApplicationMemoryCache.h"
#include "storage/preferences/PPZeroOneAnalysisSettingsRepository.h"
#include "ui/components/params/AnalysisParams.h"

namespace kemu::test {
namespace {

namespace ApplicationMemoryCache = application::ApplicationMemoryCache;

class Analysis01 : public Screenshots
{
protected:
    Analysis01()
    {
        ArriveHome();
        SelectLanguage();
        app.Advance(1s);
    }

    // Without a matching nickname the current player stays chosen. If several players share the
    // name, the last one in the list wins.
    void Open(const QString& nickName = {})
    {
        auto player = ApplicationMemoryCache::CurrentPlayer();
        for (const auto& other : ApplicationMemoryCache::LoginUser()->Players()) {
            if (other->NickName.Value == nickName) {
                player = other;
            }
        }
        app.OpenAsGlobal(ui::PanelAnalysis01Param::PanelName, u"SlideUp"_s,
                         ui::PanelAnalysis01Param{.Player = player});
        app.Advance(2s);
    }
};

TEST_F(Analysis01, PanelAnalysis01)
{
    Open();
    Shoot();
    // A little way down, the trend chart passes under the top bar.
    app.Drag("scrollAnalysis", {0, -390});
    app.Advance(2s);
    Shoot(u"scrolled"_s);
    app.Tap("buttonReduceHelp");
    app.Advance(400ms);
    app.Tap("buttonExample");
    app.Advance(200ms);
    Shoot(u"help"_s);
    app.Tap("itemDescription2/buttonCloseDescription");
    app.Tap("buttonHelp4");
    Shoot(u"tip"_s);
}

TEST_F(Analysis01, Panel01AnalysisSetting)
{
    const auto viewer = ApplicationMemoryCache::CurrentPlayer()->ID;
    // Saved before Open, so that the panel finds these settings when it starts.
    storage::PPZeroOneAnalysisSettingsRepository().Save(
        viewer, domain::ZeroOneAnalysisSettings()
                    .CloneWithGameCode(domain::GameCode::_501)
                    .CloneWithOutOption(domain::OutOption::DoubleOut)
                    .CloneWithBullOption(domain::GameOption::SeparateBull));
    Open();
    Shoot(u"separate"_s);
    app.Tap("buttonSetting");
    app.Settle();
    Shoot();
    // The panel's name in front picks the right back button, since the analysis panel stays open
    // underneath.
    app.Tap("Panel01AnalysisSetting/buttonBack");
    app.Tap("buttonFinishRate");
    app.Advance(1s);
    Shoot();
    app.Tap("PanelAnalysis01FinishRate/buttonBack");
    app.Tap("buttonHitRate");
    app.Advance(1s);
    Shoot();
    // Half the board under the bar, which must stay above it.
    app.Drag("PanelAnalysis01HitRate/board155", {0, -160});
    Shoot(u"scrolled"_s);
}

TEST_F(Analysis01, PanelAnalysis01States)
{
    WhileHeld(u"GetZeroOneAnalysisResult"_s, 1, [&] {
        app.OpenAsGlobal(ui::PanelAnalysis01Param::PanelName, u"SlideUp"_s,
                         ui::PanelAnalysis01Param{.Player = ApplicationMemoryCache::CurrentPlayer()});
        // Once the request has arrived and its answer is held, the panel is sure to be waiting
        // when the picture is taken.
        app.WaitUntil([&] { return sandbox.CountReceived(u"GetZeroOneAnalysisResult"_s) == 1; });
        ShootBeneath(u"PanelAnalysis01"_s, u"loading"_s);
    });
    app.SwipeDown();

    Open(u"Rookie"_s);
    Shoot(u"empty"_s);
    app.SwipeDown();
    // A plain Fail is used up by one request. Always keeps the operation failing, so a repeated
    // request cannot fill the panel after all.
    sandbox.Fail(u"GetZeroOneAnalysisResult"_s, u"RDBError"_s, Sandbox::Always);
    Open(u"Lefty"_s);
    app.DismissMessage();
    Shoot(u"failed"_s);
}

} // namespace
} // namespace kemu::test

/*
 * Opens the news, settings and help panels from home and pictures them. The news test leaves and
 * reopens its list, so that the sandbox can fail, hold or empty the answer to a new request.
 */
#include "Screenshots.h"

namespace kemu::test {
namespace {

class NewsAndSettings : public Screenshots
{
protected:
    NewsAndSettings()
    {
        ArriveHome();
        SelectLanguage();
    }
};

TEST_F(NewsAndSettings, News)
{
    const QString list = u"GetInAppInformationListByUser"_s;
    sandbox.Fail(list, u"RDBError"_s);
    app.Tap("buttonNews");
    Shoot(u"failed"_s);

    app.Tap("buttonRetry");
    Shoot();

    app.Tap("buttonBack");
    // The hold precedes the tap, because the tap sends the request.
    WhileHeld(list, [&] {
        app.Tap("buttonNews");
        Shoot(u"loading"_s);
    });

    app.Tap("buttonBack");
    sandbox.AnswerData(list, {{"get_in_app_information_list_by_user", Json::array()}});
    app.Tap("buttonNews");
    Shoot(u"empty"_s);
}

TEST_F(NewsAndSettings, SettingsAndHelp)
{
    app.Open(u"PanelSetting"_s);
    app.Tap("buttonStats");
    Shoot();

    app.Open(u"PanelHelp"_s);
    Shoot();
}

} // namespace
} // namespace kemu::test

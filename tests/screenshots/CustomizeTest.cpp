#include "Screenshots.h"
#include "platform/ProcessState.h"
#include "platform/desktop/LocalStore.h"
#include "usecases/coins/BroltServiceInitializer.h"

namespace kemu::test {
namespace {

class Customize : public Screenshots
{
protected:
    Customize()
    {
        Service<IStore>::Provide(std::make_shared<LocalStore>());
        ArriveHome();
        SelectLanguage();
        Forget(usecases::BroltServiceInitializer::StartAsync());
        app.Settle();
    }
};

TEST_F(Customize, MyItems)
{
    app.Tap("toCustomizeButton");
    Shoot();
    app.Tap("toBackgroundCustomizeButton");
    Shoot();
    app.SwipeDown();
    app.Tap("toAwardCustomizeButton");
    Shoot();
}

TEST_F(Customize, Shops)
{
    app.Tap("toItemShopButton");
    Shoot();
    app.Tap("toBackgroundCustomizeButton");
    Shoot();
    app.SwipeDown();
    app.Tap("toAwardCustomizeButton");
    Shoot();
    for (int id = 501; id <= 506; ++id) {
        sandbox.Control(u"changeItem"_s, {{"id", id}, {"slots", Json::array()}});
    }
    app.Tap("toggle=HAT");
    Shoot(u"empty"_s);
    sandbox.Fail(u"GetAwardMovieItemsInStore"_s, u"RDBError"_s);
    app.Tap("toggle=HTN");
    app.DismissMessage();
    Shoot(u"failed"_s);
    app.Tap("kemuCoinButton");
    Shoot();
}

TEST_F(Customize, CoinHistory)
{
    app.Tap("toItemShopButton");
    app.Tap("toPurchaseHistoryButton");
    Shoot();
}

} // namespace
} // namespace kemu::test

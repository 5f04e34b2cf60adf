/*
 * Holds back the news list's answer until the app has given up on three attempts, while real time
 * stays under 45 seconds.
 */
#include "support/app/Journey.h"

#include <QElapsedTimer>

namespace kemu::test {
namespace {

using Driver = Journey;

TEST_F(Driver, LetsAnAnswerThatNeverComesReachTheAppsOwnTimeOutAsAPlayerWould)
{
    const QString news = u"GetInAppInformationListByUser"_s;
    ArriveHome();
    sandbox.Hold(news);
    // Read after ArriveHome(), so requests made on the way there don't count.
    const int before = sandbox.CountReceived(news);
    QElapsedTimer waited;
    waited.start();

    app.Tap("buttonNews");
    app.WaitFor("failedState");

    EXPECT_EQ(sandbox.CountReceived(news) - before, 3) << "Every attempt of the app timed out in turn.";
    EXPECT_LT(waited.elapsed(), 45'000) << "Frame time stood still until each attempt was taken for lost.";
}

} // namespace
} // namespace kemu::test

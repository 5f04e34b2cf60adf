// What the GraphQL client adds to an operation: its median time over that of a bare POST of the same body.

#include "graphql/APIName.h"
#include "graphql/GraphQLRequester.h"
#include "platform/BuildSettings.h"
#include "platform/Http.h"
#include "platform/ProcessState.h"
#include "support/graphql/Sandbox.h"
#include "support/graphql/VersionResponse.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace kemu {
namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

constexpr int WarmUpRounds = 500;
constexpr int MeasuredRounds = 3000;

Task<> CheckVersionAsync(QEventLoop* loop)
{
    // Quits the loop however the coroutine ends, by return or by exception, so that a failed
    // request does not leave the caller waiting. The loop must outlive the call.
    const auto quit = qScopeGuard([loop] { loop->quit(); });
    const graphql::GraphQLRequester requester(BuildSettings::Current().ApiUrl);
    co_await requester.PostAsync<test::VersionResponse>(
        graphql::APIName::AppVersionCheck, {{"input", {{"version", "1.0.0"}, {"platform", "ios"}}}}, {},
        6000);
}

void PostThroughClient()
{
    QEventLoop loop;
    const Task<> call = CheckVersionAsync(&loop);
    // A call that finished without suspending has already quit the loop. As a quit before exec()
    // has no effect, entering the loop then would wait forever.
    if (!call.IsDone())
        loop.exec();
    call.Result();
}

// The caller passes the same manager for each bare post, so that Qt can reuse its connection
// instead of opening one each time.
void PostBare(QNetworkAccessManager& manager, const QByteArray& body)
{
    QNetworkRequest request(BuildSettings::Current().ApiUrl);
    request.setSslConfiguration(Http::TlsConfiguration());
    request.setRawHeader("Content-Type", "application/json");

    QEventLoop loop;
    const std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // An error or an empty answer ends the benchmark, so that a quick failure is not counted as a
    // quick request.
    if (reply->error() != QNetworkReply::NoError || reply->readAll().isEmpty())
        throw IoError(reply->errorString());
}

Microseconds TimeOf(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    // The client deletes its reply later; that belongs to its own time, not to the next contestant's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return std::chrono::steady_clock::now() - start;
}

// Takes the times in the order they were measured, since the warm-up is cut off by position before
// sorting. Of 3500 times, 3000 remain, and index 1500 picks the upper of the two middle ones.
// There must be more than 500.
double MedianAfterWarmUp(std::vector<Microseconds> times)
{
    const std::span measured = std::span(times).subspan(WarmUpRounds);
    std::ranges::sort(measured);
    return measured[measured.size() / 2].count();
}

void Measure()
{
    const test::Sandbox sandbox;
    PostThroughClient();
    // Taken from the client's own first request, so that both contestants send the same body.
    const QByteArray body = sandbox.Received().at(0).at("body").get<QString>().toUtf8();

    // In turns, so that both meet the same load on the machine.
    QNetworkAccessManager manager;
    std::vector<Microseconds> clientTimes;
    std::vector<Microseconds> bareTimes;
    for (int round = 0; round < WarmUpRounds + MeasuredRounds; ++round) {
        clientTimes.push_back(TimeOf(PostThroughClient));
        bareTimes.push_back(TimeOf([&] { PostBare(manager, body); }));
    }

    const double client = MedianAfterWarmUp(std::move(clientTimes));
    const double bare = MedianAfterWarmUp(std::move(bareTimes));
    // A ratio of 1.200 means that the client's median is a fifth longer than the bare one.
    std::printf("request_ratio %.3f\nrequest_client_us %.0f\nrequest_bare_us %.0f\n", client / bare, client,
                bare);
}

} // namespace
} // namespace kemu

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    kemu::Measure();
    kemu::ResetProcessState();
}

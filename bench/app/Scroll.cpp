// The main thread's time for a frame while a list of players scrolls: whether it grows with the length of the
// list, and how long the slow frames take. A frame includes binding the rows that come into view, their icons
// from the cache and, as the software renderer runs on this thread, the drawing.

#include "FrameTimes.h"
#include "platform/DataFolder.h"
#include "support/platform/Environment.h"
#include "support/ui/QmlWindow.h"
#include "ui/components/lists/PlayerListItemData.h"
#include "ui/components/lists/ScrollerController.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <numeric>

namespace kemu {
namespace {

using test::MainThreadTime;
using test::Milliseconds;

constexpr int ShortLength = 100;
constexpr int LongLength = 10'000;
constexpr int IconCount = 20;
constexpr int Rounds = 8;
constexpr int WarmUpFrames = 20;
constexpr int FramesPerRound = 200;
/// A brisk flick, which leaves the short list long enough for a round.
constexpr double PointsPerFrame = 32;

constexpr auto Layout = R"(
    import Kemu.Components
    ScrollerList {
        delegate: ListRow {
            id: row
            required property real itemHeight
            required property playerValue player
            width: ListView.view.width
            height: itemHeight
            text: player.nickName
            detail: player.kemuId
            value: player.rankName
            singleLine: true
            divider: true
            leading: PlayerIconWithStatus { player: row.player }
        }
    })";

class PlayerList : public ui::ScrollerController<ui::FriendListItemData>
{
public:
    void ShowListLoading() override {}
    void CloseListLoading() override {}

protected:
    bool EnablePullToLoadNextPage() const override { return true; }
    bool EnablePullToRefresh() const override { return true; }
    bool HasNextPage() const override { return true; }
};

QString IconName(int playerId)
{
    return u"icon%1.png"_s.arg(playerId % IconCount);
}

void CacheIcons()
{
    QDir().mkpath(DataFolder::Persistent());
    for (int id = 0; id < IconCount; ++id) {
        QImage icon(256, 256, QImage::Format_RGB32);
        icon.fill(QColor::fromHsv(id * 360 / IconCount, 160, 200));
        if (!icon.save(DataFolder::Persistent() + u'/' + IconName(id))) {
            throw IoError(u"An icon could not be cached."_s);
        }
    }
}

PlayerList::Data Players(int count)
{
    PlayerList::Data rows;
    for (int id = 1; id <= count; ++id) {
        rows.emplace_back(domain::MakePlayer({.ID = id,
                                              .KemuID = {u"player_%1"_s.arg(10'000 + id)},
                                              .NickName = {u"Player %1"_s.arg(10'000 + id)},
                                              .IconUrl = "https://localhost/"_L1 + IconName(id)},
                                             {}));
    }
    return rows;
}

Milliseconds ScrollOneFrame(test::QmlWindow& window)
{
    bool isDrawn = false;
    const QObject receiver;
    QObject::connect(&window.Window(), &QQuickWindow::frameSwapped, &receiver,
                     [&isDrawn] { isDrawn = true; });

    const Milliseconds start = MainThreadTime();
    window.Root().setProperty("contentY", window.Root().property("contentY").toDouble() + PointsPerFrame);
    while (!isDrawn) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return MainThreadTime() - start;
}

void ScrollOneRound(test::QmlWindow& window, PlayerList& list, int length, std::vector<Milliseconds>& frames)
{
    list.ReplaceData(Players(length));
    list.ReDraw(0.25F);
    window.Settle();
    // Under a finger, so that every frame also looks for a pull.
    list.OnBeginDrag();
    for (int frame = -WarmUpFrames; frame < FramesPerRound; ++frame) {
        const Milliseconds time = ScrollOneFrame(window);
        if (frame >= 0) {
            frames.push_back(time);
        }
    }
    list.OnEndDrag();
}

double Mean(const std::vector<Milliseconds>& frames)
{
    return std::reduce(frames.begin(), frames.end()).count() / static_cast<double>(frames.size());
}

void Measure()
{
    CacheIcons();
    const auto list = ui::MakeViewModel<PlayerList>();
    test::QmlWindow window(Layout, {{u"controller"_s, QVariant::fromValue<QObject*>(list.get())}});

    // In turns, so that both meet the same load on the machine.
    std::vector<Milliseconds> shortFrames;
    std::vector<Milliseconds> longFrames;
    for (int round = 0; round < Rounds; ++round) {
        ScrollOneRound(window, *list, ShortLength, shortFrames);
        ScrollOneRound(window, *list, LongLength, longFrames);
    }

    std::printf("scroll_ratio %.3f\nscroll_p99_ms %.2f\nscroll_mean_ms %.2f\n",
                Mean(longFrames) / Mean(shortFrames), test::Percentile99(longFrames), Mean(longFrames));
}

} // namespace
} // namespace kemu

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    kemu::test::BeginEnvironment();
    kemu::Measure();
    kemu::test::EndEnvironment(false);
}

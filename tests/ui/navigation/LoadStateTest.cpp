#include "ui/navigation/viewmodel/LoadState.h"

#include "support/platform/Waiting.h"
#include "support/ui/QmlWindow.h"

namespace kemu::test {
namespace {

using ui::LoadState;

struct Screen
{
    std::shared_ptr<ui::LoadStatus> status = ui::MakeViewModel<ui::LoadStatus>();
    std::vector<std::optional<QStringList>> drawn;
    std::vector<QString> failures;

    /// Loads what `source` gives, as a screen does: draws what it is given and keeps the failure.
    void Load(const CompletionSource<QStringList>& source) { Forget(LoadAsync(status, source, this)); }

    static Task<> LoadAsync(std::shared_ptr<ui::LoadStatus> status, CompletionSource<QStringList> source,
                            Screen* screen)
    {
        try {
            screen->drawn.push_back(co_await status->Track(source.GetTask()));
        } catch (const std::exception& failure) {
            screen->failures.emplace_back(QString::fromUtf8(failure.what()));
        }
    }

    void Answer(const CompletionSource<QStringList>& source, QStringList value)
    {
        source.TrySetResult(std::move(value));
        ProcessEvents();
    }

    void Refuse(const CompletionSource<QStringList>& source)
    {
        source.TrySetException(std::make_exception_ptr(std::runtime_error("refused")));
        ProcessEvents();
    }
};

TEST(LoadStatus, ShowsWhatTheLoadBroughtAndKeepsContentThroughAFailedReload)
{
    Screen screen;
    EXPECT_EQ(screen.status->State(), LoadState::Loading);

    const CompletionSource<QStringList> first;
    screen.Load(first);
    screen.Refuse(first);
    EXPECT_EQ(screen.status->State(), LoadState::Failed);
    EXPECT_EQ(screen.failures, std::vector{u"refused"_s});

    // A retry shows the spinner again, and nothing is an empty list.
    const CompletionSource<QStringList> retry;
    screen.Load(retry);
    EXPECT_EQ(screen.status->State(), LoadState::Loading);
    screen.Answer(retry, {});
    EXPECT_EQ(screen.status->State(), LoadState::Empty);

    const CompletionSource<QStringList> filled;
    screen.Load(filled);
    screen.Answer(filled, {u"a"_s});
    EXPECT_EQ(screen.status->State(), LoadState::Ready);

    // The content stays on show while it reloads, and when that fails.
    const CompletionSource<QStringList> reload;
    screen.Load(reload);
    EXPECT_EQ(screen.status->State(), LoadState::Ready);
    screen.Refuse(reload);
    EXPECT_EQ(screen.status->State(), LoadState::Ready);
    EXPECT_EQ(screen.failures.size(), 2U);

    // What was on show belongs to somebody else now.
    screen.status->Reset();
    EXPECT_EQ(screen.status->State(), LoadState::Loading);
}

TEST(LoadStatus, OnlyTheLatestLoadTellsTheStateOrDraws)
{
    Screen screen;
    const CompletionSource<QStringList> earlier;
    const CompletionSource<QStringList> later;
    screen.Load(earlier);
    screen.Load(later);

    screen.Answer(later, {});
    screen.Answer(earlier, {u"late"_s});
    EXPECT_EQ(screen.status->State(), LoadState::Empty);

    // A superseded load gives nothing, whether it succeeded or failed.
    const CompletionSource<QStringList> superseded;
    screen.Load(superseded);
    screen.status->Reset();
    screen.Refuse(superseded);
    EXPECT_EQ(screen.status->State(), LoadState::Loading);
    EXPECT_TRUE(screen.failures.empty());
    EXPECT_EQ(screen.drawn,
              (std::vector<std::optional<QStringList>>{QStringList(), std::nullopt, std::nullopt}));
}

TEST(LoadStateView, DrawsEachStateAndNothingOverContent)
{
    const auto status = ui::MakeViewModel<ui::LoadStatus>();
    QmlWindow window(R"(LoadStateView {
            objectName: "root"
            property int retries: 0
            width: 390
            height: 600
            emptyText: "Nothing here"
            onRetry: retries += 1
        })",
                     {{u"load"_s, QVariant::fromValue(status.get())}});
    EXPECT_TRUE(window.IsShown("loadingState"));

    status->Show(true);
    EXPECT_TRUE(window.IsShown("emptyState"));
    EXPECT_EQ(window.Item("emptyState").property("text").toString(), u"Nothing here"_s);

    status->Reset();
    status->Fail();
    window.Tap("failedState/buttonRetry");
    EXPECT_EQ(window.Item("root").property("retries").toInt(), 1);

    status->Show(false);
    EXPECT_FALSE(window.IsShown("root"));
}

/// The items under `item`, the loaders' apart, by class, leaving out `spared` and what it holds.
QStringList BuiltItems(const QQuickItem& item, const QQuickItem& spared)
{
    QStringList built;
    for (const QQuickItem* child : item.childItems()) {
        if (child == &spared) {
            continue;
        }
        if (!child->inherits("QQuickLoader")) {
            built << QString::fromLatin1(child->metaObject()->className());
        }
        built << BuiltItems(*child, spared);
    }
    return built;
}

/// The notices of a list of matches, loading at first.
constexpr const char* MatchesNotice = R"(LoadStateView {
            emptyText: "No matches of this game yet"
            emptyDetail: "Play one on a board to see it here."
        })";

TEST(LoadStateView, BuildsTheSpinnerAloneWhileItLoads)
{
    // Every screen of a list opens loading: a notice's texts, icon and layout built besides would slow each.
    const auto status = ui::MakeViewModel<ui::LoadStatus>();
    QmlWindow window(MatchesNotice, {{u"load"_s, QVariant::fromValue(status.get())}});
    EXPECT_EQ(BuiltItems(window.Root(), window.Item("loadingState")), QStringList());
}

TEST(LoadStateView, ShowsTheSpinnerAndTheIconsOfBothNoticesAtOneHeight)
{
    const auto status = ui::MakeViewModel<ui::LoadStatus>();
    QmlWindow window(MatchesNotice, {{u"load"_s, QVariant::fromValue(status.get())}}, {360, 470});
    const auto centre = [&](const char* icon) {
        const QQuickItem& item = window.Item(icon);
        return item.mapToScene({item.width() / 2, item.height() / 2}).y();
    };
    // As tall as a list under a top bar and tabs, and as one under a header besides.
    for (const int height : {470, 300}) {
        SCOPED_TRACE(height);
        window.Root().setHeight(height);
        status->Reset();
        window.Settle();
        const qreal spinner = centre("loadingState");

        status->Show(true);
        window.Settle();
        EXPECT_EQ(centre("emptyState/noticeIcon"), spinner);

        status->Reset();
        status->Fail();
        window.Settle();
        EXPECT_EQ(centre("failedState/noticeIcon"), spinner);
        EXPECT_LE(window.Item("buttonRetry").mapToScene({0, window.Item("buttonRetry").height()}).y(),
                  height);
    }
}

} // namespace
} // namespace kemu::test

/*
 * Drives a PanelManager through opening, stacking, going back, closing and shutting down. Every
 * panel is a Probe that writes its callbacks into the fixture's Journal, and its frame is a child
 * of the PanelStage at the root of a test window. Most tests navigate with Open and Back, which
 * return when the navigation is over, then compare the journal and the visible frames. Tests of
 * overlap call the manager directly and check while a transition still runs, before they let the
 * window settle.
 */
#include "ui/navigation/PanelManager.h"

#include "support/platform/Folders.h"
#include "support/ui/QmlWindow.h"
#include "ui/navigation/PanelErrors.h"
#include "ui/navigation/PanelStage.h"
#include "ui/navigation/PanelTable.h"

namespace kemu::test {
namespace {

using namespace ui;
using enum PanelOpenOption;
using testing::ElementsAre;

struct Number : IPanelParam
{
    int Value = 0;
};

/// Records that name their panels, so that these open by the record alone.
struct ToB : IPanelParam
{
    static constexpr auto PanelName = "B"_L1;
    int Value = 0;
};

struct ToSheet : IPanelParam
{
    static constexpr auto PanelName = "Sheet"_L1;
    int Value = 0;
};

/// A name without a record, and a record without a name, open nothing by themselves.
struct NameOnly
{
    [[maybe_unused]] static constexpr auto PanelName = "B"_L1;
};

// Holds when both calls compile with the record as the only argument. Nothing is run, so the
// assertions below cost no test time and fail the build instead.
template <typename T>
concept OpensByRecord = requires(PanelManager& panels, T param) {
    panels.OpenAsync(param);
    panels.OpenAsGlobalAsync(param);
};

static_assert(OpensByRecord<ToB>);
static_assert(!NamedPanelParam<Number> && !OpensByRecord<Number>);
static_assert(!NamedPanelParam<NameOnly> && !OpensByRecord<NameOnly>);

/// What the probes share with their test.
struct Journal
{
    // Lines such as "A shown", in the order of the calls, gathered from all panels until
    // TakeJournal empties them.
    QStringList Lines;
    // The panel whose OnOpen throws, with which a test makes a navigation fail part way.
    QString RefusingPanel;
};

class Probe : public Panel
{
public:
    explicit Probe(Journal& journal) : _journal(&journal) {}

    // Writes to the journal after its wait without heeding the panel's lifetime token, so the
    // panel must stay alive until the task ends.
    Task<> Linger()
    {
        co_await Delay(1s);
        Note(u"lingered"_s);
    }

protected:
    void OnCreated() override { Note(u"created"_s); }
    void OnShown() override { Note(u"shown"_s); }
    void OnFirstShown() override { Note(u"first"_s); }
    void OnTransitionStarted() override { Note(u"started"_s); }
    void OnTransitionEnded() override { Note(u"ended"_s); }
    void OnClose() override { Note(u"close"_s); }
    void OnHidden() override { Note(u"hidden"_s); }

    void OnOpen(const PanelParam& param) override
    {
        // Refuses before anything is noted, so a refused opening leaves no "open" line.
        if (_journal->RefusingPanel == Name()) {
            throw InvalidOperation(u"Refused."_s);
        }
        // The parameter may hold one of three record types or none. Number{7} is noted as "open
        // 7", and a parameter that matches none of them as plain "open".
        const int* value = nullptr;
        if (const auto* number = param.As<Number>()) {
            value = &number->Value;
        } else if (const auto* toB = param.As<ToB>()) {
            value = &toB->Value;
        } else if (const auto* toSheet = param.As<ToSheet>()) {
            value = &toSheet->Value;
        }
        Note(value != nullptr ? u"open %1"_s.arg(*value) : u"open"_s);
    }

private:
    void Note(const QString& what) { _journal->Lines.append(Name() + u' ' + what); }

    // Not owned: the fixture's journal has to outlive every probe.
    Journal* _journal;
};

/// A and A2 share scene X, B is in Y and C in Z; Sheet, Modal and Toast are global; Broken has no layout.
class Navigation : public testing::Test
{
protected:
    Navigation()
    {
        std::vector<PanelCategory> categories;
        // The table is given the vector that its entries are read from later, so all panels must
        // be added before the vector is moved into the manager.
        PanelTable table(categories, u"Kemu.Test"_s);
        const auto add = [&](const QString& name, const QString& scene,
                             PanelLayer layer = PanelLayer::Screen) {
            // Broken gets a table entry but no registered layout type, which makes loading its
            // scene fail. The others share one QML file under names of their own, such as ALayout.
            if (name != u"Broken") {
                qmlRegisterType(QUrl::fromLocalFile(SourcePath(u"tests/ui/navigation/ProbeLayout.qml"_s)),
                                "Kemu.Test", 1, 0, qPrintable(name + u"Layout"_s));
            }
            table.Add(scene, scene == u"Global",
                      {name, u"Kemu.Test"_s, layer, [this] { return MakeViewModel<Probe>(journal); }});
        };
        add(u"A"_s, u"X"_s);
        add(u"A2"_s, u"X"_s);
        add(u"B"_s, u"Y"_s);
        add(u"C"_s, u"Z"_s);
        add(u"Broken"_s, u"W"_s);
        add(u"Sheet"_s, u"Global"_s);
        add(u"Modal"_s, u"Global"_s, PanelLayer::Modal);
        add(u"Toast"_s, u"Global"_s, PanelLayer::Toast);
        panels = PanelManager::Create(static_cast<PanelStage&>(window.Root()), std::move(categories));
    }

    // Shuts down while the window and the journal still exist, since members are destroyed only
    // after this body.
    ~Navigation() override { panels->Shutdown(); }

    std::shared_ptr<Panel> Open(const QString& name, PanelOpenOption option = Replace, PanelParam param = {})
    {
        return AwaitSkippingWaits(panels->OpenAsync(name, u"SlideIn"_s, std::move(param), option));
    }

    void Back(bool callPreviousOnOpen = true)
    {
        AwaitSkippingWaits(panels->BackAsync(u"SlideOut"_s, callPreviousOnOpen));
    }

    /// The shown panels from back to front, the current one starred.
    QString Shown() const
    {
        // Siblings with equal z are painted in child order, so the sort must be stable to give the
        // order on screen.
        auto frames = window.Root().childItems();
        std::ranges::stable_sort(frames, {}, &QQuickItem::z);
        QStringList names;
        for (const auto* frame : frames) {
            const auto current = panels->CurrentPanel();
            if (frame->isVisible()) {
                const bool isCurrent = current && current->Name() == frame->objectName();
                names.append(frame->objectName() + (isCurrent ? u"*"_s : u""_s));
            }
        }
        return names.join(u' ');
    }

    QString TakeJournal() { return std::exchange(journal.Lines, {}).join(u", "_s); }

    // The order of these members matters: the manager is destroyed first, then the window, and the
    // journal that the probes write to last.
    Journal journal;
    QmlWindow window{"PanelStage {}"};
    std::shared_ptr<PanelManager> panels;
};

TEST_F(Navigation, PanelsAreNotifiedInOrder)
{
    // Opening A loads the whole of scene X, so A2 is created too, and both get a close before A is
    // opened.
    Open(u"A"_s, Replace, Number{.Value = 7});
    EXPECT_EQ(TakeJournal(),
              u"A created, A close, A2 created, A2 close, A open 7, A shown, A first, A started, A ended"_s);

    // A2 came with the scene and is not created again. A is closed only once the transition to A2
    // has ended.
    Open(u"A2"_s);
    EXPECT_EQ(TakeJournal(), u"A2 open, A2 shown, A2 first, A2 started, A2 ended, A close, A hidden"_s);

    // Going back hands A its first parameter again, but not OnFirstShown, as it is the same panel.
    Back();
    EXPECT_EQ(TakeJournal(), u"A open 7, A shown, A2 close, A2 hidden"_s);
    EXPECT_EQ(Shown(), u"A*"_s);
}

TEST_F(Navigation, OnlyGoingBackReleasesAScene)
{
    Open(u"A"_s);
    Open(u"B"_s);
    // Held weakly, so that the test itself does not keep the panel alive.
    const std::weak_ptr released = Open(u"C"_s);
    EXPECT_THAT(panels->Loader().LoadedSceneNames(), ElementsAre(u"X"_s, u"Y"_s, u"Z"_s));

    Back();
    window.Settle();
    EXPECT_THAT(panels->Loader().LoadedSceneNames(), ElementsAre(u"X"_s, u"Y"_s));
    EXPECT_TRUE(released.expired());
}

TEST_F(Navigation, AReleasedSceneLeavesNothingInTheScriptEngine)
{
    Open(u"A"_s);
    Open(u"B"_s);
    QImage picture(16, 16, QImage::Format_RGB32);
    // Kept as a binding's value is, by the script engine rather than by the item.
    window.Item(u"B/layout"_s).setProperty("held", QVariant::fromValue(picture));
    // Image data is shared between copies, and isDetached tells whether this copy is the sole
    // holder. It is false while the layout holds one, and turns true once the last other copy is
    // gone.
    EXPECT_FALSE(picture.isDetached());

    Back();
    window.Settle();
    EXPECT_TRUE(picture.isDetached());
}

TEST_F(Navigation, AReleasedPanelIsRecreatedAndOpenedWithItsParameter)
{
    Open(u"A"_s, Replace, Number{.Value = 3});
    Open(u"B"_s);
    Open(u"A2"_s);
    // Leaving A2 releases scene X, and A with it, although A is still in the history.
    Back();
    TakeJournal();

    // Asks for no OnOpen, yet "open 3" follows: A was created anew, so it is opened with the
    // parameter kept in the history.
    Back(false);
    EXPECT_EQ(TakeJournal(),
              u"A created, A close, A2 created, A2 close, A open 3, A shown, A first, B close, B hidden"_s);
    EXPECT_EQ(Shown(), u"A*"_s);
}

TEST_F(Navigation, APanelOutlivesItsSceneUntilItsTasksEnd)
{
    Open(u"A"_s);
    const std::weak_ptr left = std::static_pointer_cast<Probe>(Open(u"B"_s));
    // Taken as a copy, so that it can still be asked after the scene is gone.
    const auto lifetime = left.lock()->Lifetime();
    Forget(left.lock()->Linger());
    Back();
    EXPECT_TRUE(lifetime.stop_requested());

    window.Advance(1s);
    EXPECT_EQ(journal.Lines.back(), u"B lingered"_s);
    EXPECT_TRUE(left.expired());
}

TEST_F(Navigation, AnAdditivePanelLeavesTheOneBeneathShown)
{
    Open(u"A"_s);
    Open(u"B"_s, Additive);
    EXPECT_EQ(Shown(), u"A B*"_s);
    TakeJournal();

    // A stayed visible beneath B, so without the call to OnOpen it gets no callback at all.
    Back(false);
    EXPECT_EQ(TakeJournal(), u"B close, B hidden"_s);
    EXPECT_EQ(Shown(), u"A*"_s);
}

TEST_F(Navigation, ClearingTheHistoryLeavesNoWayBackAndNothingBeneath)
{
    Open(u"A"_s);
    Open(u"B"_s, Additive);
    Open(u"C"_s, WithAllClearHistory);

    EXPECT_EQ(Shown(), u"C*"_s);
    EXPECT_THROW(Back(), NoPreviousPanel);
}

TEST_F(Navigation, TheCurrentPanelOpenedAgainStaysShown)
{
    Open(u"A"_s);
    Open(u"A"_s);
    EXPECT_EQ(Shown(), u"A*"_s);

    // The second opening counts as a step in the history: Back uses it up without throwing and
    // leaves A with nothing before it.
    Back();
    EXPECT_EQ(Shown(), u"A*"_s);
    EXPECT_FALSE(panels->HasPreviousPanel());
}

TEST_F(Navigation, OverlappingNavigationsRunInTurnAndARepeatJoins)
{
    Open(u"A"_s);
    Forget(panels->OpenAsync(u"B"_s, u"SlideIn"_s));
    // Joins the opening of B that is under way and adds no step, which is why two steps back from
    // C reach A at the end.
    const auto repeat = panels->OpenAsync(u"B"_s, u"SlideIn"_s);
    const auto failing = panels->OpenAsync(u"Nowhere"_s);
    Forget(panels->OpenAsync(u"C"_s, u"SlideIn"_s));
    // Only the first navigation has begun, so A and B are both visible in mid-transition while the
    // others wait their turn.
    EXPECT_EQ(Shown(), u"A B*"_s);

    window.Settle();
    EXPECT_EQ(repeat.Result()->Name(), u"B"_s);
    // The failure belongs to its own task and does not keep C, queued behind it, from opening.
    EXPECT_THROW(failing.Result(), NoCategoryFound);
    EXPECT_EQ(Shown(), u"C*"_s);
    Back();
    Back();
    EXPECT_EQ(Shown(), u"A*"_s);
}

TEST_F(Navigation, AFailedNavigationChangesNothing)
{
    Open(u"A"_s);
    Open(u"B"_s);

    journal.RefusingPanel = u"C"_s;
    // The option to clear the history must not take effect when OnOpen throws, or the last step
    // back to A would fail.
    EXPECT_THROW(Open(u"C"_s, WithAllClearHistory), InvalidOperation);
    EXPECT_THROW(Open(u"Broken"_s), SceneLoadFailed);
    EXPECT_TRUE(ConsoleText().contains(u"Load Scene failed. "_s));
    // Disposes A2 alone while scene X stays loaded for A, so opening it finds the scene but no
    // panel.
    panels->Loader().Load(u"A2"_s)->Dispose();
    EXPECT_THROW(Open(u"A2"_s), NoPanelFound);
    EXPECT_THROW(Await(panels->CloseAsync(u"B"_s)), CallCloseFromNotGlobalPanel);
    journal.RefusingPanel = u"A"_s;
    EXPECT_THROW(Back(), InvalidOperation);
    EXPECT_EQ(Shown(), u"B*"_s);

    // A still refuses, but this step does not call its OnOpen and so succeeds.
    Back(false);
    EXPECT_EQ(Shown(), u"A*"_s);
}

TEST_F(Navigation, ARecordOpensThePanelItNamesAndIsHandedToIt)
{
    Open(u"A"_s);
    TakeJournal();

    const auto stacked = AwaitSkippingWaits(panels->OpenAsync(ToB{.Value = 4}, u"SlideIn"_s, Additive));
    EXPECT_EQ(stacked->Name(), u"B"_s);
    EXPECT_EQ(Shown(), u"A B*"_s);
    EXPECT_EQ(TakeJournal(), u"B created, B close, B open 4, B shown, B first, B started, B ended"_s);

    const auto global = AwaitSkippingWaits(panels->OpenAsGlobalAsync(ToSheet{.Value = 5}));
    EXPECT_EQ(global->Name(), u"Sheet"_s);
    EXPECT_TRUE(TakeJournal().contains(u"Sheet open 5"_s));
    // A global panel does not become the current one, even when it is opened last.
    EXPECT_EQ(panels->CurrentPanel(), stacked);
}

TEST_F(Navigation, AMissingAnimationOnlyWarns)
{
    // Animation names are case-sensitive, so "slidein" does not find "SlideIn". The panel opens
    // all the same.
    Await(panels->OpenAsync(u"A"_s, u"slidein"_s));

    EXPECT_EQ(Shown(), u"A*"_s);
    EXPECT_TRUE(ConsoleText().contains(u"slidein is not found in A."_s));
}

TEST_F(Navigation, AStackedPanelShowsAboveTheGlobalScreenItCameFromButBeneathModals)
{
    Open(u"A"_s);
    Await(panels->OpenAsGlobalAsync(u"Modal"_s));
    Await(panels->OpenAsGlobalAsync(u"Sheet"_s));
    // Global panels leave no step in the history.
    EXPECT_FALSE(panels->HasPreviousPanel());
    Open(u"B"_s);
    EXPECT_EQ(Shown(), u"Sheet B* Modal"_s);

    // With B gone, A goes back beneath Sheet, which had been covered only by the panel stacked on
    // it.
    Back();
    EXPECT_EQ(Shown(), u"A* Sheet Modal"_s);

    // Closes Sheet, which is global on the Screen layer, and leaves Modal on its own layer.
    panels->CloseGlobalScreens();
    EXPECT_EQ(Shown(), u"A* Modal"_s);
}

TEST_F(Navigation, OfOpeningAndClosingAGlobalPanelTheLaterCallWins)
{
    const auto opening = panels->OpenAsGlobalAsync(u"Modal"_s, u"Popup"_s);
    Forget(panels->CloseAsync(u"Modal"_s));
    window.Settle();
    EXPECT_TRUE(opening.IsDone());
    EXPECT_EQ(Shown(), u""_s);

    Await(panels->OpenAsGlobalAsync(u"Modal"_s));
    const auto closing = panels->CloseAsync(u"Modal"_s, u"PopDown"_s);
    // Stops part way through PopDown, so the reopening has to undo the scale that the animation
    // had reached.
    window.Advance(200ms);
    Forget(panels->OpenAsGlobalAsync(u"Modal"_s));
    window.Settle();
    EXPECT_TRUE(closing.IsDone());
    EXPECT_EQ(window.Item("Modal/layout").scale(), 1);
    window.Tap("Modal/button");
}

TEST_F(Navigation, APanelThatSlidOutForGoodIsBackInViewWhenOpened)
{
    Open(u"A"_s);
    Open(u"A2"_s);
    // A keeps scene X loaded, so the same A2 layout is used again. The next opening has no
    // animation to move it back to the origin.
    AwaitSkippingWaits(panels->BackAsync(u"SlideOutWithSceneBackground"_s, false));
    Await(panels->OpenAsync(u"A2"_s));

    EXPECT_EQ(window.Item("A2/layout").mapToScene({}), QPointF());
}

TEST_F(Navigation, OnlyTheFrontPanelAtRestTakesInput)
{
    Open(u"A"_s);
    const auto& layout = window.Item("A/layout");
    // Two pointers at two positions make four taps for each call.
    const auto tapBothControls = [this] {
        for (const auto pointer : {Pointer::Mouse, Pointer::Touch}) {
            for (const QPointF position : {QPointF(50, 50), QPointF(50, 150)}) {
                PointerInput input(window.Window(), pointer);
                input.Press(position);
                input.Release();
            }
        }
    };
    tapBothControls();
    EXPECT_EQ(layout.property("taps"), 4);

    Forget(panels->OpenAsync(u"B"_s, u"SlideIn"_s, {}, Additive));
    // These taps reach neither panel while B slides in. Those after the settling all go to B, so A
    // stays at 4 and B has 4 as well.
    tapBothControls();
    window.Settle();
    tapBothControls();
    EXPECT_EQ(layout.property("taps"), 4);

    const auto& leaving = window.Item("B/layout");
    Forget(panels->BackAsync(u"SlideOut"_s, false));
    tapBothControls();
    EXPECT_EQ(leaving.property("taps"), 4);
    EXPECT_EQ(layout.property("taps"), 4);
}

TEST_F(Navigation, AToastLetsInputThroughAndOtherPanelsEndTheEditingBeneath)
{
    Open(u"A"_s);
    window.Type("A/field", u"1"_s);
    Await(panels->OpenAsGlobalAsync(u"Toast"_s));
    // With the layout hidden, the tap tests the panel's frame alone, which must not take the
    // input.
    window.Item("Toast/layout").setVisible(false);
    EXPECT_TRUE(window.Item("A/field").hasActiveFocus());
    window.Tap("A/button");
    EXPECT_EQ(window.Item("A/layout").property("taps"), 1);

    window.Type("A/field", u"1"_s);
    Await(panels->OpenAsGlobalAsync(u"Modal"_s));
    // The 2 is lost while Modal is open, whereas the 3 reaches the field again after it closes,
    // hence "13".
    window.PressKey(Qt::Key_2);
    Await(panels->CloseAsync(u"Modal"_s));
    window.PressKey(Qt::Key_3);
    EXPECT_EQ(window.Text("A/field"), u"13"_s);
}

TEST_F(Navigation, ShuttingDownInTheMiddleOfATransitionCancelsIt)
{
    const auto running = panels->OpenAsync(u"A"_s, u"SlideIn"_s);
    const auto waiting = panels->OpenAsync(u"B"_s);
    // Ends both the transition that runs and the navigation queued behind it. The fixture's
    // destructor calls Shutdown again, so a second call must do no harm.
    panels->Shutdown();
    window.Settle();

    EXPECT_THROW(running.Result(), OperationCanceled);
    EXPECT_THROW(waiting.Result(), OperationCanceled);
}

} // namespace
} // namespace kemu::test

/*
 * Runs the navigation between panels: it loads a panel, puts its frame in order, activates it,
 * plays the transitions and hides what was left. OpenAsync and BackAsync each hold a Turn, so they
 * change the stack and the current panel one navigation at a time. Global opening and closing take
 * no turn and learn from the result of Play whether they were overtaken. Shutdown can come during
 * an await, so stack navigations check for it again after each wait.
 */
#include "ui/navigation/PanelManager.h"

#include "platform/ProcessState.h"
#include "ui/navigation/PanelErrors.h"
#include "ui/navigation/PanelFrame.h"
#include "ui/navigation/PanelStage.h"

#include <algorithm>

namespace kemu::ui {
namespace {

struct InstanceSlot
{
    // Weak, so the slot does not keep the manager alive; whoever called Create does.
    std::weak_ptr<PanelManager> Manager;
};

} // namespace

struct PanelManager::Navigation
{
    /// Empty for going back.
    QString OpenedName;
    PanelOpenOption Option = PanelOpenOption::Replace;
    // Completed when the navigation reaches the head of the queue.
    CompletionSource<> Start;
};

/// A navigation's place in the queue. Leaving it starts the next one.
class PanelManager::Turn
{
public:
    Turn(PanelManager& manager, QString openedName = {}, PanelOpenOption option = PanelOpenOption::Replace)
        : _queue(&manager._navigations)
        , _navigation(std::make_shared<Navigation>())
    {
        _navigation->OpenedName = std::move(openedName);
        _navigation->Option = option;
        // With nothing under way the turn starts at once. Otherwise it is compared with the last
        // in the queue only: after A and B, asking for B again with the same option is a repeat,
        // asking for A is not.
        if (_queue->empty()) {
            _navigation->Start.TrySetResult();
        } else {
            _isRepeat =
                _queue->back()->OpenedName == _navigation->OpenedName && _queue->back()->Option == option;
        }
        _queue->push_back(_navigation);
    }

    // A copy would take the same navigation off the queue a second time and start a later one too
    // early.
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    ~Turn()
    {
        _queue->remove(_navigation);
        if (!_queue->empty()) {
            // Held by a shared pointer of its own, since the completion may run that navigation to
            // its end, which removes it from the queue.
            const auto next = _queue->front();
            next->Start.TrySetResult();
        }
    }

    Task<> Wait() const { return _navigation->Start.GetTask(); }

    /// Whether the same navigation was under way when this one was asked for.
    bool IsRepeat() const { return _isRepeat; }

private:
    std::list<std::shared_ptr<Navigation>>* _queue;
    std::shared_ptr<Navigation> _navigation;
    bool _isRepeat = false;
};

std::shared_ptr<PanelManager> PanelManager::Create(PanelStage& stage, std::vector<PanelCategory> categories)
{
    auto manager = std::make_shared<PanelManager>(stage, std::move(categories));
    ProcessWide<InstanceSlot>().Manager = manager;
    return manager;
}

PanelManager& PanelManager::Instance()
{
    const auto manager = ProcessWide<InstanceSlot>().Manager.lock();
    if (!manager) {
        throw OperationCanceled();
    }
    return *manager;
}

bool PanelManager::HasInstance()
{
    return !ProcessWide<InstanceSlot>().Manager.expired();
}

PanelManager::PanelManager(PanelStage& stage, std::vector<PanelCategory> categories)
    : _stage(&stage)
    , _loader(stage, std::move(categories))
{}

Task<std::shared_ptr<Panel>> PanelManager::OpenAsync(QString name, Transition animation, PanelParam param,
                                                     PanelOpenOption option, Transition previousAnimation)
{
    const Turn turn(*this, name, option);
    co_await turn.Wait();
    ThrowIfShutDown();
    const auto panel = _loader.LoadWithLayout(name);
    const auto previous = CurrentPanel();
    // Being a repeat is not enough: if the opening it would join has failed, the panel is not the
    // current one, and this call makes its own attempt.
    if (panel == previous && turn.IsRepeat()) {
        co_return panel;
    }

    // Kept to undo the opening if OnOpen throws. Loading is done by now, so a failure there has
    // changed neither the stack nor the current panel.
    const auto formerStack = _localPanelStack;
    if (option == PanelOpenOption::WithAllClearHistory) {
        _localPanelStack.ClearAll();
    }
    // Pushed and made current before OnOpen, so the panel finds itself in place there. With A on
    // the stack, opening B gives A, B; with WithAllClearHistory it gives B alone.
    _localPanelStack.Push(panel, param);
    _currentPanel = panel;
    try {
        panel->OnOpen(param);
    } catch (...) {
        _localPanelStack = formerStack;
        _currentPanel = previous;
        throw;
    }
    PlaceBehind(*panel, nullptr);
    Activate(*panel);

    ReportingFailures([&] { panel->OnTransitionStarted(); });
    // The current panel, opened again, is in place already.
    if (panel != previous) {
        // Takes no input until the transition is over, yet still covers the frames beneath.
        SetLocked(*panel, true);
        // Both Play calls are made before either is awaited, so neither waits for the other to
        // end.
        const auto leaving = Play(previous, std::move(previousAnimation));
        const auto entering = Play(panel, std::move(animation));
        co_await leaving;
        co_await entering;
        ThrowIfShutDown();
        SetLocked(*panel, false);
    }
    _loader.SwitchScene(name);
    ReportingFailures([&] { panel->OnTransitionEnded(); });

    // A panel opened over itself must not be hidden here, and an additive opening leaves the
    // previous one showing.
    if (previous && previous != panel && option != PanelOpenOption::Additive) {
        previous->DeActivate();
    }
    if (option == PanelOpenOption::WithAllClearHistory) {
        // What additive openings left showing has lost its entry, so no back would ever hide it.
        HideScreensIf([&](const Panel& other) {
            return &other != panel.get() && !_loader.CategoryOf(other.Name()).IsGlobal;
        });
    }
    co_return panel;
}

Task<std::shared_ptr<Panel>> PanelManager::BackAsync(Transition animation, bool callPreviousOnOpen,
                                                     Transition revealedAnimation)
{
    const Turn turn(*this);
    co_await turn.Wait();
    ThrowIfShutDown();
    if (!HasPreviousPanel()) {
        throw NoPreviousPanel();
    }
    const auto leaving = CurrentPanel();
    if (!leaving) {
        throw NoCurrentPanel();
    }

    const auto formerStack = _localPanelStack;
    std::shared_ptr<Panel> revealed;
    try {
        // Drops the entry of the leaving panel, then takes out the one beneath and pushes it again
        // with the panel found by name: A, B becomes A. The entry count was checked above, so
        // neither Pop meets an empty stack.
        _localPanelStack.Pop();
        const auto entry = _localPanelStack.Pop();
        // Asked before loading, which may create a new panel under the same name.
        const bool isRecreated = entry.IsReleased();
        revealed = _loader.LoadWithLayout(entry.PanelName);
        _localPanelStack.Push(revealed, entry.Param);
        // A recreated panel has nothing to show until it is opened.
        if (callPreviousOnOpen || isRecreated) {
            revealed->OnOpen(entry.Param);
        }
    } catch (...) {
        _localPanelStack = formerStack;
        throw;
    }
    // The same panel was opened twice in a row, so only the stack gets shorter and nothing moves.
    if (revealed == leaving) {
        co_return revealed;
    }

    // Otherwise it keeps its place, beneath any global screen that was opened over it.
    if (revealed->SortingOrder() >= leaving->SortingOrder()) {
        PlaceBehind(*revealed, leaving.get());
    }
    Activate(*revealed);
    SetLocked(*leaving, true);
    const auto leavingMotion = Play(leaving, std::move(animation));
    const auto revealedMotion = Play(revealed, std::move(revealedAnimation));
    co_await leavingMotion;
    co_await revealedMotion;
    ThrowIfShutDown();

    // Must come before SwitchScene, which releases the former scene only if none of its panels is
    // active.
    leaving->DeActivate();
    _loader.SwitchScene(revealed->Name());
    _currentPanel = revealed;
    co_return revealed;
}

Task<std::shared_ptr<Panel>> PanelManager::OpenAsGlobalAsync(QString name, Transition animation,
                                                             PanelParam param)
{
    ThrowIfShutDown();
    const auto panel = _loader.LoadWithLayout(name);
    panel->OnOpen(param);
    PlaceBehind(*panel, nullptr);
    Activate(*panel);
    ReportingFailures([&] { panel->OnTransitionStarted(); });
    // Yields false if the panel was closed, opened again or released meanwhile; the end of this
    // transition is then not reported.
    if (co_await Play(panel, std::move(animation))) {
        ReportingFailures([&] { panel->OnTransitionEnded(); });
    }
    co_return panel;
}

Task<> PanelManager::CloseAsync(QString name, Transition animation)
{
    if (_isShutDown) {
        co_return;
    }
    const auto panel = _loader.Load(name);
    if (const auto& category = _loader.CategoryOf(name); !category.IsGlobal) {
        throw CallCloseFromNotGlobalPanel(name, category.Name);
    }
    if (panel->IsActive()) {
        SetLocked(*panel, true);
        // When an opening overtakes the closing, Activate has already unlocked the panel, and
        // hiding it now would undo that opening.
        if (!co_await Play(panel, std::move(animation))) {
            co_return;
        }
    }
    panel->DeActivate();
}

void PanelManager::CloseGlobalScreens()
{
    HideScreensIf([this](const Panel& panel) { return _loader.CategoryOf(panel.Name()).IsGlobal; });
}

std::shared_ptr<Panel> PanelManager::CurrentPanel() const
{
    auto panel = _currentPanel.lock();
    // A panel that is released but still referenced elsewhere counts as none.
    return panel && !panel->IsReleased() ? panel : nullptr;
}

Panel* PanelManager::FrontPanel() const
{
    return _isShutDown ? nullptr : _stage->FrontPanel();
}

void PanelManager::Shutdown()
{
    // Set first, so that a navigation woken by the release of its panel ends with
    // OperationCanceled instead of going on.
    _isShutDown = true;
    _localPanelStack.ClearAll();
    _loader.UnloadAll();
}

// Takes the panel by shared pointer, which keeps it alive while the animation runs. No panel or no
// frame yields false.
Task<bool> PanelManager::Play(std::shared_ptr<Panel> panel, Transition animation)
{
    if (!panel || panel->_frame == nullptr) {
        co_return false;
    }
    co_return co_await panel->_frame->Play(animation.Resolve(*panel));
}

void PanelManager::SetLocked(Panel& panel, bool isLocked)
{
    if (panel._frame != nullptr) {
        panel._frame->SetLocked(isLocked);
    }
}

void PanelManager::Activate(Panel& panel)
{
    if (panel._frame != nullptr) {
        // Ends a closing or leaving transition still in progress and resets its animations, so the
        // panel does not appear where they had moved it.
        panel._frame->Rest();
    }
    SetLocked(panel, false);
    panel.SwitchActivate(true);
}

void PanelManager::ThrowIfShutDown() const
{
    if (_isShutDown) {
        throw OperationCanceled();
    }
}

/// Moves the panel directly behind `inFront`, or to the front of its layer, and numbers the layer anew.
void PanelManager::PlaceBehind(Panel& panel, const Panel* inFront)
{
    if (panel._frame == nullptr) {
        return;
    }
    auto frames = _stage->Frames(panel._frame->Layer());
    std::erase(frames, panel._frame);
    // The panel is taken out first, then inserted anew. With A, B, C from back to front, placing C
    // behind B gives A, C, B, numbered 0, 1, 2. Null, or a frame of another layer, is not found,
    // so the panel goes to the end, which is the front.
    frames.insert(std::ranges::find(frames, inFront != nullptr ? inFront->_frame : nullptr), panel._frame);
    for (int order = 0; auto* frame : frames) {
        // Half-numbered, the layer could hand the focus to the wrong panel. Activation routes it afterwards.
        const QSignalBlocker blocker(frame);
        frame->Owner().ChangeVisibleOrder(order++);
    }
}

void PanelManager::HideScreensIf(const std::function<bool(const Panel&)>& condition)
{
    if (_isShutDown) {
        return;
    }
    for (auto* frame : _stage->Frames(PanelLayer::Screen)) {
        if (frame->Owner().IsActive() && condition(frame->Owner())) {
            // Also makes a Play that is still waiting yield false, so a global opening does not
            // report its end.
            frame->Rest();
            frame->Owner().DeActivate();
        }
    }
}

} // namespace kemu::ui

#pragma once

#include "platform/Task.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <exception>
#include <map>
#include <optional>
#include <ranges>
#include <set>

namespace kemu::ui {

namespace LoadStates {
Q_NAMESPACE
QML_NAMED_ELEMENT(LoadState)

/// What a screen, or a part of one, has to show of something that it loads.
enum class LoadState
{
    /// Nothing yet: the spinner.
    Loading,
    /// The content.
    Ready,
    /// The load found nothing: the empty notice.
    Empty,
    /// The load failed and there is nothing else to show: the failed notice with its retry.
    Failed,
};
Q_ENUM_NS(LoadState)

} // namespace LoadStates

using LoadStates::LoadState;

/// A result is empty when it is a range without elements; anything else is content.
struct EmptyRange
{
    template <typename T>
    bool operator()(const T& value) const
    {
        if constexpr (requires { std::ranges::empty(value); }) {
            return std::ranges::empty(value);
        } else {
            return false;
        }
    }
};

/// The state of one thing that a screen loads, for `LoadStateView` to draw. The screen owns it, made with
/// `MakeViewModel<LoadStatus>()`, publishes it as a constant property and loads through `Track`:
///
///     if (const auto news = co_await _newsLoad->Track(requests::FetchAsync(request))) {
///         Bind(*news);
///     }
///
/// Only the latest of overlapping loads tells the state or draws. Content on show stays through a reload and
/// through its failure, so the spinner and the failed notice show only where nothing else would.
class LoadStatus : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(kemu::ui::LoadStates::LoadState, state, State)

public:
    LoadStatus() : _state(LoadState::Loading) {}

    /// Awaits `load` and shows what it brought: `Empty` where `isEmpty` says so, else `Ready`. Gives
    /// `std::nullopt` to a load that a later one superseded, whatever became of it; the failure of the latest
    /// load reaches the caller.
    template <typename T, typename IsEmpty = EmptyRange>
    Task<std::optional<T>> Track(Task<T> load, IsEmpty isEmpty = {})
    {
        const auto ticket = Begin();
        std::exception_ptr failure;
        std::optional<T> result;
        try {
            result.emplace(co_await std::move(load));
        } catch (...) {
            failure = std::current_exception();
        }
        if (!ticket.IsLatest()) {
            co_return std::nullopt;
        }
        if (failure) {
            Fail();
            std::rethrow_exception(failure);
        }
        SetState(isEmpty(*result) ? LoadState::Empty : LoadState::Ready);
        co_return result;
    }

    /// For a load without a result; gives whether it was the latest.
    Task<bool> Track(Task<> load);

    /// Supersedes every load under way: for a load that ends without a `Track`, such as one that is shown in
    /// pieces. Shows the spinner where nothing is on show.
    LatestLoad::Ticket Begin();

    /// What a load that is not tracked as a whole brought.
    void Show(bool isEmpty) { SetState(isEmpty ? LoadState::Empty : LoadState::Ready); }

    /// The failed notice, unless content is on show.
    void Fail();

    /// Forgets what was on show, as after a change of player, and supersedes every load under way: the next
    /// load shows the spinner, and its failure the failed notice.
    void Reset();

private:
    LatestLoad _latestLoad;
};

/// The answers of a screen whose choices (an option, a mode, a tab) each load once and then show again
/// without asking, until the screen forgets them. Each answer is held under the choice that asked for it,
/// whatever is chosen when it lands; only an answer whose choice is on show then draws and tells the
/// `LoadStatus`. A choice whose answer is under way is not asked for again, and an answer asked for before
/// `Forget` is dropped.
///
/// The figures on show are always those of the choice on show, or none: where the load of the chosen choice
/// fails while the answer of another stands, the screen is handed that other choice to show as chosen again.
template <typename Choice, typename Answer>
class HeldAnswers
{
public:
    explicit HeldAnswers(LoadStatus& status) : _status(&status) {}
    HeldAnswers(const HeldAnswers&) = delete;
    HeldAnswers& operator=(const HeldAnswers&) = delete;

    /// Shows the answer of `choice` through `bind`: the held one at once, else what `load()` brings, when
    /// `isShown()` still says that `choice` is on show. The failure of a load reaches the caller. Where its
    /// choice is on show, it shows the failed notice if nothing else is, and otherwise hands `putBack` the
    /// choice whose answer still stands, for the screen to show that choice as chosen.
    template <typename Load, typename Bind, typename IsShown, typename PutBack>
    Task<> Show(Choice choice, Load load, Bind bind, IsShown isShown, PutBack putBack)
    {
        // Shows the spinner where nothing is on show, and lets no earlier load tell the state.
        (void)_status->Begin();
        if (const auto held = _held.find(choice); held != _held.end()) {
            Draw(choice, held->second, bind);
            co_return;
        }
        if (!_asked.insert(choice).second) {
            co_return;
        }
        const int round = _round;
        std::exception_ptr failure;
        std::optional<Answer> answer;
        try {
            answer.emplace(co_await load());
        } catch (...) {
            failure = std::current_exception();
        }
        if (round != _round) {
            co_return;
        }
        _asked.erase(choice);
        if (failure) {
            if (isShown()) {
                if (_drawn && _status->State() == LoadState::Ready) {
                    putBack(*_drawn);
                } else {
                    _status->Fail();
                }
            }
            std::rethrow_exception(failure);
        }
        _held.insert_or_assign(choice, *answer);
        if (isShown()) {
            Draw(choice, *answer, bind);
        }
    }

    /// Drops every held answer and every answer under way: the next choice loads afresh.
    void Forget()
    {
        ++_round;
        _held.clear();
        _asked.clear();
    }

private:
    template <typename Bind>
    void Draw(const Choice& choice, const Answer& answer, Bind& bind)
    {
        bind(answer);
        _drawn = choice;
        _status->Show(false);
    }

    LoadStatus* _status;
    /// The choice whose answer was drawn last: what stands while the status is `Ready`.
    std::optional<Choice> _drawn;
    std::map<Choice, Answer> _held;
    std::set<Choice> _asked;
    /// Counts the `Forget`s: an answer asked for before one is dropped.
    int _round = 0;
};

} // namespace kemu::ui

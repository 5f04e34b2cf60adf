/*
 * Tracks loads that bring no result and moves the state so that `Ready` outlasts a reload and its
 * failure; only `Reset` takes it back to `Loading`.
 */
#include "ui/navigation/viewmodel/LoadState.h"

namespace kemu::ui {

Task<bool> LoadStatus::Track(Task<> load)
{
    const auto ticket = Begin();
    std::exception_ptr failure;
    try {
        co_await std::move(load);
    } catch (...) {
        failure = std::current_exception();
    }
    // Asked before the failure is looked at, so a superseded load ends in false even when it
    // threw.
    if (!ticket.IsLatest()) {
        co_return false;
    }
    if (failure) {
        Fail();
        std::rethrow_exception(failure);
    }
    SetState(LoadState::Ready);
    co_return true;
}

LatestLoad::Ticket LoadStatus::Begin()
{
    if (State() != LoadState::Ready) {
        SetState(LoadState::Loading);
    }
    return _latestLoad.Begin();
}

void LoadStatus::Fail()
{
    if (State() != LoadState::Ready) {
        SetState(LoadState::Failed);
    }
}

void LoadStatus::Reset()
{
    _latestLoad.Cancel();
    SetState(LoadState::Loading);
}

} // namespace kemu::ui

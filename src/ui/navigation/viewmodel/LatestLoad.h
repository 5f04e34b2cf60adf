#pragma once

#include <stop_token>

namespace kemu::ui {

/// Lets only the latest of overlapping loads draw:
///
///     const auto load = _latestLoad.Begin();
///     const auto players = co_await FetchPlayers();
///     if (load.IsLatest()) {
///         Bind(players);
///     }
class LatestLoad
{
public:
    class Ticket
    {
    public:
        bool IsLatest() const { return !_token.stop_requested(); }

        /// Fires when the load is superseded. For work worth abandoning, such as a download; a cancelled
        /// server request would show the player a message.
        std::stop_token Token() const { return _token; }

    private:
        friend class LatestLoad;
        explicit Ticket(std::stop_token token) : _token(std::move(token)) {}

        std::stop_token _token;
    };

    LatestLoad() = default;
    LatestLoad(const LatestLoad&) = delete;
    LatestLoad& operator=(const LatestLoad&) = delete;
    ~LatestLoad() { Cancel(); }

    /// Supersedes every earlier load.
    [[nodiscard]] Ticket Begin();

    /// Supersedes every load without starting another.
    void Cancel() { _source.request_stop(); }

private:
    std::stop_source _source{std::nostopstate};
};

} // namespace kemu::ui

#pragma once

#include "platform/WallClock.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {

class PlayData : public SignedIn
{
protected:
    /// Runs the request against an answer whose "data" is given as JSON text.
    template <typename Request, typename... Arguments>
    Request::Response FetchAnswered(const char* data, Arguments&&... arguments) const
    {
        sandbox.AnswerData({}, Json::parse(data));
        return Fetch<Request>(std::forward<Arguments>(arguments)...);
    }

    /// The variables of the latest request, as they were written.
    std::string Sent() const { return sandbox.Received().back()["variables"].dump(); }

    /// One of the averages in the server's record of a player.
    double OnRecord(int playerId, const char* average) const
    {
        return sandbox.Control(u"player"_s, {{"id", playerId}}).at(average).get<double>();
    }

    static void SetDeviceClock(const char* zone, const QString& now)
    {
        WallClock::SetZone(QTimeZone(zone));
        WallClock::SetNow(DateTime::Parse(now));
    }

    void SwitchToNewcomer() const { user->SetCurrentPlayer(user->FindPlayer(PlayerWhoNeverPlayed)); }
};

} // namespace kemu::test

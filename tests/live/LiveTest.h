#pragma once

#include "platform/BuildSettings.h"
#include "support/graphql/Sandbox.h"
#include "support/platform/Testing.h"

namespace kemu::test {

/// The sandbox with a signed-in account, and what its WebSocket end has seen.
class LiveTest : public testing::Test
{
protected:
    std::size_t Attempts() const { return Server.LiveAttempts().size(); }
    Json Latest() const { return Server.LiveAttempts().back(); }

    /// The code and the reason with which the connection ends.
    QString AwaitClose(std::size_t attempt = 0) const
    {
        Json seen;
        WaitUntil([&] { return (seen = Server.LiveAttempts().at(attempt))["state"] == "closed"; });
        return u"%1 %2"_s.arg(seen["closeCode"].get<int>()).arg(seen["closeReason"].get<QString>());
    }

    /// All messages of the latest connection, once there are at least `count`.
    std::vector<std::string> AwaitMessages(std::size_t count) const
    {
        WaitUntil([&] { return Latest()["messages"].size() >= count; });
        return Latest()["messages"].get<std::vector<std::string>>();
    }

    qsizetype CountLogged(QStringView text) const { return Logged.Text().count(text); }

    void AwaitLogged(QStringView text, qsizetype times = 1) const
    {
        WaitUntil([&] { return CountLogged(text) >= times; });
    }

    Sandbox Server;
    ConsoleSpy Logged;
    QString Host = BuildSettings::Current().WebSocketUrl.toString();
    QString Token = Server.SignIn().AccessToken;
};

} // namespace kemu::test

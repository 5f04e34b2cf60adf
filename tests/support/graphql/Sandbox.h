#pragma once

#include "platform/Json.h"
#include "platform/Text.h"

#include <QStringList>
#include <QUrl>

namespace kemu::test {

/// One of the sandbox's seeded accounts; see docs/sandbox.md.
struct SandboxAccount
{
    QString Email;
    QString Password;
    int UserId = 0;
    int MainPlayer155 = 0;
    int MainPlayer132 = 0;
};

inline const SandboxAccount DemoAccount{u"demo@example.com"_s, u"bullseye180"_s, 1001, 1, 4};
inline const SandboxAccount RivalAccount{u"rival@example.com"_s, u"tripletwenty"_s, 1002, 6, 7};

/// A player of the demo account.
inline constexpr int PlayerWhoNeverPlayed = 3;

struct SandboxTokens
{
    QString AccessToken;
    QString RefreshToken;
};

/// The sandbox server, for one test: constructing one resets the server and points the build
/// settings at it. The first one starts the server, which then lives as long as the executable.
///
/// Commands block without running the event loop, so they may be polled in `WaitUntil`. An empty
/// operation name stands for every operation.
class Sandbox
{
public:
    /// For `times`.
    static constexpr int Always = 0;

    Sandbox();

    /// Sends any command of docs/sandbox.md and returns its result. Throws when it is refused.
    Json Control(const QString& command, const Json& parameters = Json::object()) const;
    /// As `Control`, with the parameters written out: for what no `Json` holds, such as half of a surrogate
    /// pair escaped alone.
    Json ControlText(const QString& command, const QByteArray& parameters) const;

    /// Opens a session without a request.
    SandboxTokens SignIn(const SandboxAccount& account = DemoAccount) const;
    void ExpireAccessTokens() const;
    void ExpireRefreshTokens() const;
    /// The code in the latest mail to the address.
    QString MailedCode(const QString& email) const;
    /// Every token and code handed out.
    QStringList Secrets() const;

    /// The requests so far, oldest first, each with "operation", "variables", "bearer" and "headers".
    Json Received(const QString& operation = {}) const;
    int CountReceived(const QString& operation = {}) const;
    /// The variables of the operation's latest request.
    Json LastVariables(const QString& operation) const;
    int CountConnections() const;

    /// Answers with one of the service's error codes.
    void Fail(const QString& operation, const QString& code, int times = 1) const;
    void Answer(const QString& operation, const QByteArray& body, int status = 200, int times = 1) const;
    void AnswerData(const QString& operation, const Json& data, int times = 1) const;
    /// Breaks the connection in the middle of the answer, without executing the operation.
    void Cut(const QString& operation, int times = 1) const;
    /// As `Cut`, after executing the operation.
    void DropAnswer(const QString& operation, int times = 1) const;
    /// Leaves requests unexecuted and unanswered until `Release`.
    void Hold(const QString& operation, int times = Always) const;
    void Release(const QString& operation = {}) const;
    void ClearFaults() const;

    /// The WebSocket handshakes so far, each with "state", "bearer", "messages" and "closeCode".
    Json LiveAttempts() const;
    /// Sends a text message to every open WebSocket; throws when there is none.
    void Push(const QString& text) const;

    /// Stores a file and returns its address.
    QUrl PutFile(const QString& key, const QByteArray& bytes) const;

private:
    quint16 _controlPort = 0;
};

} // namespace kemu::test

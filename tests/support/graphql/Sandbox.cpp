/*
 * Runs one Node server per test executable and steers it through JSON commands, each sent as its
 * own HTTP POST to a control port on the local host. Constructing a Sandbox starts the server if
 * needed, resets it and redirects the build settings to it. Every public command ends in
 * ControlText, which unwraps the "result" of the answer or throws on its "error". The faults,
 * requests and mails live in the server, so two Sandbox objects in one executable share them, and
 * constructing the second resets what the first had set up.
 */
#include "support/graphql/Sandbox.h"

#include "platform/BuildSettings.h"
#include "platform/Exception.h"
#include "support/platform/Folders.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpSocket>

namespace kemu::test {

namespace {

// Limits each single wait, not a whole start or answer, so output that keeps arriving in pieces
// starts the count again.
constexpr int PatienceMilliseconds = 60'000;

/// The server ends when its input closes, so it does not outlive a test that crashes either.
class ServerProcess
{
public:
    ServerProcess()
    {
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _process.start(u"node"_s, {SourcePath(u"tools/sandbox/main.js"_s), u"--embedded"_s});
        // Waits for a complete line, since a pipe may deliver the address JSON in pieces and half
        // of it would not parse.
        while (!_process.canReadLine()) {
            if (!_process.waitForReadyRead(PatienceMilliseconds))
                throw IoError(u"The sandbox did not start: "_s + _process.errorString());
        }
        _addresses = ParseJson(_process.readLine()).value();
    }

    ~ServerProcess()
    {
        // Closing the input asks the server to end; without it the wait below would run to its
        // time limit.
        _process.closeWriteChannel();
        _process.waitForFinished();
    }

    QString Address(const char* name) const { return _addresses.at(name).get<QString>(); }

private:
    QProcess _process;
    Json _addresses;
};

/// Not `ProcessWide`: it has to survive the reset between tests.
const ServerProcess& Server()
{
    // If the constructor throws, the optional stays empty and the next call tries to start the
    // server again.
    static std::optional<ServerProcess> server;
    if (!server) {
        server.emplace();
        // Runs while the QCoreApplication is being destroyed, so the process ends before static
        // objects are torn down, when Qt may no longer be able to wait for it.
        qAddPostRoutine([] { server.reset(); });
    }
    return *server;
}

/// A bare socket keeps the test's own traffic off the app's connections and event loop.
QByteArray Post(quint16 port, const QString& path, const QByteArray& body)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // HTTP/1.0 without keep-alive makes the end of the connection the end of the answer, so the
    // loop below needs no Content-Length from the server. The write is buffered until the socket
    // has connected.
    socket.write("POST /" + path.toUtf8() +
                 " HTTP/1.0\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray response;
    while (socket.waitForReadyRead(PatienceMilliseconds))
        response += socket.readAll();

    const QByteArray blankLine = "\r\n\r\n";
    // The status line and headers are dropped unread: with the blank line found at 80, the body
    // starts at 84.
    const qsizetype headEnd = response.indexOf(blankLine);
    if (headEnd < 0)
        throw IoError(u"The sandbox did not answer: "_s + socket.errorString());
    return response.mid(headEnd + blankLine.size());
}

} // namespace

// Reading the control port starts the server on first use, so the reset in the body already has
// something to talk to.
Sandbox::Sandbox() : _controlPort(static_cast<quint16>(QUrl(Server().Address("control")).port()))
{
    Control(u"reset"_s);
    BuildSettings& settings = BuildSettings::Current();
    settings.ApiUrl = QUrl(Server().Address("api"));
    settings.WebSocketUrl = QUrl(Server().Address("live"));
    settings.TrustedCertificate = Server().Address("certificate");
}

Json Sandbox::Control(const QString& command, const Json& parameters) const
{
    return ControlText(command, ToJsonText(parameters));
}

Json Sandbox::ControlText(const QString& command, const QByteArray& parameters) const
{
    const Json answer = ParseJson(Post(_controlPort, command, parameters)).value();
    // The HTTP status is gone by now, so a refusal shows only as an "error" member in the body.
    if (const Json* error = FindMember(answer, "error"))
        throw InvalidOperation(u"The sandbox refused %1: %2"_s.arg(command, error->get<QString>()));
    return answer.at("result");
}

SandboxTokens Sandbox::SignIn(const SandboxAccount& account) const
{
    const Json session = Control(u"signIn"_s, {{"email", account.Email}});
    return {session.at("accessToken").get<QString>(), session.at("refreshToken").get<QString>()};
}

void Sandbox::ExpireAccessTokens() const
{
    Control(u"expireAccessTokens"_s);
}

void Sandbox::ExpireRefreshTokens() const
{
    Control(u"expireRefreshTokens"_s);
}

QString Sandbox::MailedCode(const QString& email) const
{
    const Json mails = Control(u"mails"_s, {{"to", email}});
    if (mails.empty())
        throw MissingValue(u"No mail went to "_s + email);
    return mails.back().at("code").get<QString>();
}

QStringList Sandbox::Secrets() const
{
    QStringList secrets;
    for (const Json& secret : Control(u"secrets"_s))
        secrets << secret.get<QString>();
    return secrets;
}

Json Sandbox::Received(const QString& operation) const
{
    return Control(u"received"_s, {{"operation", operation}});
}

int Sandbox::CountReceived(const QString& operation) const
{
    return static_cast<int>(Received(operation).size());
}

Json Sandbox::LastVariables(const QString& operation) const
{
    const Json requests = Received(operation);
    if (requests.empty())
        throw MissingValue(u"The sandbox has not received "_s + operation);
    return requests.back().at("variables");
}

int Sandbox::CountConnections() const
{
    return Control(u"connections"_s).get<int>();
}

void Sandbox::Fail(const QString& operation, const QString& code, int times) const
{
    Control(u"fail"_s, {{"operation", operation}, {"code", code}, {"times", times}});
}

// The body travels as base64 so that bytes that are not valid UTF-8, or not JSON at all, reach the
// server unchanged.
void Sandbox::Answer(const QString& operation, const QByteArray& body, int status, int times) const
{
    Control(u"answer"_s, {{"operation", operation},
                          {"base64", body.toBase64().toStdString()},
                          {"status", status},
                          {"times", times}});
}

void Sandbox::AnswerData(const QString& operation, const Json& data, int times) const
{
    // Wraps the data as a GraphQL success: {"a": 1} is sent as {"data": {"a": 1}} with status 200.
    Answer(operation, ToJsonText({{"data", data}}), 200, times);
}

void Sandbox::Cut(const QString& operation, int times) const
{
    Control(u"cut"_s, {{"operation", operation}, {"times", times}});
}

void Sandbox::DropAnswer(const QString& operation, int times) const
{
    Control(u"dropAnswer"_s, {{"operation", operation}, {"times", times}});
}

void Sandbox::Hold(const QString& operation, int times) const
{
    Control(u"hold"_s, {{"operation", operation}, {"times", times}});
}

void Sandbox::Release(const QString& operation) const
{
    Control(u"release"_s, {{"operation", operation}});
}

void Sandbox::ClearFaults() const
{
    Control(u"clearFaults"_s);
}

Json Sandbox::LiveAttempts() const
{
    return Control(u"liveAttempts"_s);
}

void Sandbox::Push(const QString& text) const
{
    // Throwing on 0 stops a test here, before it waits for a message that nobody was sent.
    if (Control(u"push"_s, {{"body", text}}) == 0)
        throw InvalidOperation(u"No WebSocket is open."_s);
}

QUrl Sandbox::PutFile(const QString& key, const QByteArray& bytes) const
{
    return QUrl(
        Control(u"putFile"_s, {{"key", key}, {"base64", bytes.toBase64().toStdString()}}).get<QString>());
}

} // namespace kemu::test

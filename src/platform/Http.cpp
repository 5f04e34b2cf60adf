/*
 * Runs http and https exchanges on one shared `QNetworkAccessManager`. The public calls all end in
 * `ExchangeAsync`, which starts a reply, waits for its end or the token, and has `Conclude` turn
 * it into a response or an `HttpError`. A scope guard there disposes of the reply however the
 * coroutine ends. The TLS configuration is cached and rebuilt when the settings name another
 * certificate file.
 */
#include "platform/Http.h"

#include "platform/Background.h"
#include "platform/BuildSettings.h"
#include "platform/Cancellation.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QSslConfiguration>

namespace kemu {

namespace {

struct Connections
{
    QNetworkAccessManager Manager;
};

struct Trust
{
    // The file that `Configuration` was built with; `TlsConfiguration` compares it with the
    // settings to tell whether the cache still holds.
    QString CertificateFile;
    QSslConfiguration Configuration = QSslConfiguration::defaultConfiguration();
};

QNetworkReply* Start(const HttpRequest& request)
{
    QNetworkRequest wire(request.Url);
    if (request.Url.scheme() == "https"_L1)
        wire.setSslConfiguration(Http::TlsConfiguration());
    for (const auto& [name, value] : request.Headers)
        wire.setRawHeader(name, value);
    // While Qt 6.4 negotiates HTTP/2, aborting one request strands every other one to that host.
    wire.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Qt repeats headers and body on a redirect, so only a bare GET may be led to another host.
    const bool bare = request.Method == HttpMethod::Get && request.Headers.empty();
    // The looser policy still refuses a step from https to http. The stricter one fails the reply
    // when scheme, host or port changes.
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      bare ? QNetworkRequest::NoLessSafeRedirectPolicy
                           : QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkAccessManager& manager = ProcessWide<Connections>().Manager;
    switch (request.Method) {
    case HttpMethod::Post:
        return manager.post(wire, request.Body);
    case HttpMethod::Put:
        return manager.put(wire, request.Body);
    case HttpMethod::Get:
        break;
    }
    // A GET is sent without `request.Body`, even if one was set.
    return manager.get(wire);
}

/// The method and the address without its query, which can carry a secret.
QString DescribeExchange(const HttpRequest& request)
{
    QString method = u"GET"_s;
    if (request.Method == HttpMethod::Post)
        method = u"POST"_s;
    else if (request.Method == HttpMethod::Put)
        method = u"PUT"_s;
    return method + u' ' +
           request.Url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

HttpResponse Conclude(QNetworkReply& reply)
{
    // Without an answer the attribute is an invalid variant, which `toInt` turns into 0. After a
    // download the sink has already drained the reply, so `Body` holds at most what was left
    // unread.
    HttpResponse response{.Status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                          .ContentType = reply.rawHeader("Content-Type"),
                          .Body = reply.isReadable() ? reply.readAll() : QByteArray()};
    // Tested before `error()`, because Qt reports an error for such statuses too: a 404 would
    // otherwise count as a `Connection` failure. A connection that breaks after a 200 passes this
    // test and fails at the next.
    if (response.Status >= 400) {
        // Built ahead of the throw, since the order in which arguments are evaluated is not fixed
        // and `response` is moved there.
        QString description = u"HTTP %1"_s.arg(response.Status);
        throw HttpError(HttpError::Kind::Protocol, std::move(description), std::move(response));
    }
    if (reply.error() != QNetworkReply::NoError) {
        // The enum's key, such as "ConnectionRefusedError", is used because Qt's own error text
        // can contain the address.
        const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
        throw HttpError(HttpError::Kind::Connection, QString::fromLatin1(name), std::move(response));
    }
    return response;
}

Task<HttpResponse> ExchangeAsync(HttpRequest request, std::shared_ptr<QIODevice> sink, std::stop_token token,
                                 std::function<void()> received = {})
{
    ThrowIfCancelled(token);
    // The manager would just as well serve "file:" and "qrc:" addresses.
    if (request.Url.scheme() != "https"_L1 && request.Url.scheme() != "http"_L1)
        throw HttpError(HttpError::Kind::Connection, u"Not an http or https address"_s);

    const RealTimeWork work(DescribeExchange(request));
    const QPointer<QNetworkReply> reply = Start(request);
    // Runs on success, failure and cancellation alike. Aborting a finished reply does nothing;
    // `deleteLater` leaves the deletion to the event loop, as the reply may still be emitting a
    // signal.
    const auto release = qScopeGuard([&reply] {
        if (reply) {
            reply->abort();
            reply->deleteLater();
        }
    });

    // Each piece is moved on as it arrives, so a large download does not gather in memory. The
    // `sink` parameter keeps the device alive until the coroutine ends.
    if (sink)
        QObject::connect(reply, &QIODevice::readyRead, sink.get(),
                         [reply, to = sink.get(), received = std::move(received)] {
                             to->write(reply->readAll());
                             if (received)
                                 received();
                         });

    const CompletionSource<> finished;
    // Queued, so that whatever waits on `finished` does not resume inside the reply's own signal.
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [finished] { finished.TrySetResult(); },
        Qt::QueuedConnection);
    co_await WaitFor(finished, token);
    // Comes before `Conclude`, so a fired token gives `OperationCanceled` even if the reply has
    // ended as well.
    ThrowIfCancelled(token);
    co_return Conclude(*reply);
}

} // namespace

HttpError::HttpError(Kind kind, QString description, HttpResponse response)
    : Exception(std::move(description))
    , _kind(kind)
    , _response(std::move(response))
{}

Task<HttpResponse> Http::SendAsync(HttpRequest request, std::stop_token token)
{
    return ExchangeAsync(std::move(request), nullptr, std::move(token));
}

Task<HttpResponse> Http::DownloadAsync(QUrl url, std::shared_ptr<QIODevice> sink, std::stop_token token,
                                       std::function<void()> received)
{
    // Method and headers keep their defaults, so this counts as a bare GET and may follow a
    // redirect to another host.
    return ExchangeAsync({.Url = std::move(url)}, std::move(sink), std::move(token), std::move(received));
}

Task<HttpResponse> Http::GetAsync(QUrl url, std::stop_token token)
{
    return SendAsync({.Url = std::move(url)}, std::move(token));
}

QSslConfiguration Http::TlsConfiguration()
{
    Trust& trust = ProcessWide<Trust>();
    const QString& file = BuildSettings::Current().TrustedCertificate;
    if (trust.CertificateFile != file) {
        // Starts again from the default configuration, so the certificates of the previous file do
        // not stay trusted.
        trust = {.CertificateFile = file};
        trust.Configuration.addCaCertificates(QSslCertificate::fromPath(file));
    }
    return trust.Configuration;
}

} // namespace kemu

#pragma once

#include "platform/Task.h"

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <stop_token>
#include <utility>
#include <vector>

class QIODevice;
class QSslConfiguration;

namespace kemu {

enum class HttpMethod
{
    Get,
    Post,
    Put,
};

struct HttpRequest
{
    HttpMethod Method = HttpMethod::Get;
    QUrl Url;
    std::vector<std::pair<QByteArray, QByteArray>> Headers;
    QByteArray Body;
};

struct HttpResponse
{
    /// 0 when no answer arrived.
    int Status = 0;
    QByteArray ContentType;
    QByteArray Body;
};

/// A failed exchange. Its message names neither the address nor the body: both can carry secrets.
class HttpError : public Exception
{
public:
    enum class Kind
    {
        /// No complete answer arrived.
        Connection,
        /// The server answered with an error status.
        Protocol,
    };

    HttpError(Kind kind, QString description, HttpResponse response = {});

    Kind GetKind() const { return _kind; }
    const HttpResponse& Response() const { return _response; }

private:
    Kind _kind;
    HttpResponse _response;
};

namespace Http {

/// One exchange over http or https, on the process's shared connections. Fails with `HttpError`,
/// or with `OperationCanceled` when the token fires.
Task<HttpResponse> SendAsync(HttpRequest request, std::stop_token token = {});
Task<HttpResponse> GetAsync(QUrl url, std::stop_token token = {});
/// A GET whose body goes to `sink` as it arrives, an error page included, and not into the response.
/// `received` is called after each piece written.
Task<HttpResponse> DownloadAsync(QUrl url, std::shared_ptr<QIODevice> sink, std::stop_token token = {},
                                 std::function<void()> received = {});

/// Verifies peers against the system's authorities and the settings' extra certificate.
QSslConfiguration TlsConfiguration();

} // namespace Http

} // namespace kemu

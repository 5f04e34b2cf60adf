#pragma once

#include "graphql/API.h"
#include "graphql/DateTimeJson.h"
#include "graphql/IGraphQLResponse.h"
#include "platform/Http.h"
#include "platform/Task.h"

#include <QByteArray>
#include <QUrl>

#include <cstdint>
#include <stop_token>
#include <vector>

namespace kemu::graphql {

struct UploadFile
{
    /// The file stands for the variable "input.<Key>".
    QString Key;
    QString Path;
};

/// Files that are sent under one part name, which is the group's index.
using UploadGroup = std::vector<UploadFile>;

/// Posts operations to one endpoint. A call needs nothing of its requester once it has started.
///
/// A call fails with one of "graphql/Exceptions.h", or with JsonReadError when the answer does not fit
/// its record. It retries nothing and logs nothing.
class GraphQLRequester
{
public:
    explicit GraphQLRequester(QUrl url);

    /// An empty token sends no authorization. The time-out is in frame time, and 0 means none.
    template <GraphQLResponse T>
    Task<T> PostAsync(API api, Json args, QString authToken, std::uint32_t timeoutMilliSec,
                      std::stop_token token = {}) const
    {
        return ParseAsync<T>(
            SendJsonAsync({_url, api, std::move(args), std::move(authToken), timeoutMilliSec, token}), api,
            token);
    }

    /// As `PostAsync`, in a multipart form with files. One that cannot be read fails with IoError.
    template <GraphQLResponse T>
    Task<T> PostWithFilesAsync(API api, Json args, QString authToken, std::uint32_t timeoutMilliSec,
                               std::stop_token token, std::vector<UploadGroup> files) const
    {
        return ParseAsync<T>(
            SendFormAsync({_url, api, std::move(args), std::move(authToken), timeoutMilliSec, token},
                          std::move(files)),
            api, token);
    }

    /// The "data" of an answer in UTF-8. An answer that has "errors" is a failure, whatever else it has.
    template <GraphQLResponse T>
    static T ParseResponse(const QByteArray& res)
    {
        return Read<T>(DataOf(res, ParseJson(res)));
    }

private:
    struct Call
    {
        QUrl Url;
        API Operation;
        Json Variables;
        QString AuthToken;
        std::uint32_t TimeoutMilliSec = 0;
        std::stop_token Token;
    };

    template <GraphQLResponse T>
    static Task<T> ParseAsync(Task<HttpResponse> answer, API api, std::stop_token token)
    {
        co_return Read<T>(co_await DataAsync(std::move(answer), api, std::move(token)));
    }

    static Task<HttpResponse> SendJsonAsync(Call call);
    static Task<HttpResponse> SendFormAsync(Call call, std::vector<UploadGroup> files);
    static Task<HttpResponse> ExchangeAsync(Call call, QByteArray contentType, QByteArray body);
    /// As `DataOf`, with a large answer parsed on a pool thread. A call cancelled meanwhile fails with
    /// RequestWasCanceled.
    static Task<Json> DataAsync(Task<HttpResponse> answer, API api, std::stop_token token);
    static Json DataOf(const QByteArray& answer, std::optional<Json> json);

    QUrl _url;
};

} // namespace kemu::graphql

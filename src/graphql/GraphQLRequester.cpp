/*
 * Sends an operation as JSON or as a multipart form and turns the answer into its "data". Both
 * senders first load the query document, then pass a finished body to ExchangeAsync, which adds
 * the headers, applies time-out and cancellation, and translates transport failures. DataAsync
 * awaits that exchange, parses the body, and DataOf decides whether it is a success. The member
 * functions take the call by value, so a running coroutine does not depend on the requester.
 * Failures in loading the query or reading files happen before the exchange and reach the caller
 * untranslated.
 */
#include "graphql/GraphQLRequester.h"

#include "foundation/logging/Log.h"
#include "graphql/Constraints.h"
#include "graphql/Exceptions.h"
#include "graphql/MultipartForm.h"
#include "graphql/QueryFetcher.h"
#include "graphql/Redaction.h"
#include "platform/Background.h"
#include "platform/Cancellation.h"
#include "platform/Files.h"
#include "platform/FrameClock.h"
#include "platform/Http.h"
#include "platform/Text.h"

#include <QFileInfo>
#include <QStringList>

namespace kemu::graphql {

namespace {

constexpr const char* JsonContentType = "application/json";
/// Past this size an answer is parsed on a pool thread: a list of players whose names run to tens of
/// thousands of letters takes the reader tens of milliseconds, which a frame would wait for. A smaller one
/// takes it a few at most, less than the way to the pool and back may hold the answer up by.
constexpr qsizetype MostParsedAtOnce = 256 * 1024;

Task<QString> LoadQueryAsync(API api)
{
    const QueryFetcher fetcher = co_await QueryFetcher::CreateAsync();
    co_return co_await fetcher.GetQueryAsync(api);
}

QString FileName(const UploadFile& file)
{
    return QFileInfo(file.Path).fileName();
}

QString FileNames(const std::vector<UploadGroup>& groups)
{
    QStringList names;
    for (const UploadGroup& group : groups)
        std::ranges::transform(group, std::back_inserter(names), FileName);
    return names.join(u',');
}

/// Tells the server which variable each part stands for. A group has one entry: that of its last file.
Json FileMap(const std::vector<UploadGroup>& groups)
{
    // Keys are group indexes, and empty groups are left out without renumbering. Groups [[a, b],
    // [], [c]] give "0" with the key of b and "2" with the key of c, matching the part names from
    // AddFiles.
    Json map = Json::object();
    for (std::size_t index = 0; index < groups.size(); ++index)
        if (!groups[index].empty())
            map[std::to_string(index)] = Json::array({u"variables.input."_s + groups[index].back().Key});
    return map;
}

void AddFiles(MultipartForm& form, const std::vector<UploadGroup>& groups)
{
    for (std::size_t index = 0; index < groups.size(); ++index) {
        for (const UploadFile& file : groups[index]) {
            const char* contentType = file.Path.endsWith(u".png") ? "image/png" : "text/plain";
            form.AddFile(QString::number(index), FileName(file), contentType, Files::Read(file.Path));
        }
    }
}

// Gives "Code:500, Message:<message and body>, Error:<message>"; a blank body adds nothing to the
// message. The body is redacted before it enters the text.
QString Describe(const kemu::HttpError& failure, const Json& variables, const QString& authToken)
{
    const QString body = Redact(QString::fromUtf8(failure.Response().Body), variables, authToken);
    const QString details = body.trimmed().isEmpty() ? failure.Message() : failure.Message() + u'\n' + body;
    // One arg call with all three texts replaces in a single pass, so a "%2" inside the body stays
    // as it is. Chained calls would substitute into it.
    return u"Code:%1, Message:%2, Error:%3"_s.arg(QString::number(failure.Response().Status), details,
                                                  failure.Message());
}

} // namespace

GraphQLRequester::GraphQLRequester(QUrl url) : _url(std::move(url)) {}

Task<HttpResponse> GraphQLRequester::SendJsonAsync(Call call)
{
    const QString query = co_await LoadQueryAsync(call.Operation);
    // Built in its own statement because it reads the call, which the next line moves from. Within
    // one argument list the order of the two would not be fixed.
    QByteArray body = ToJsonText(
        {{"operationName", call.Operation.Name()}, {"query", query}, {"variables", call.Variables}});
    co_return co_await ExchangeAsync(std::move(call), JsonContentType, std::move(body));
}

Task<HttpResponse> GraphQLRequester::SendFormAsync(Call call, std::vector<UploadGroup> files)
{
    const QString label = Constraints::LOG_LABEL.toString();
    Log::d(u"Post %1 with files %2"_s.arg(call.Operation.Name(), FileNames(files)), label);
    const QString query = co_await LoadQueryAsync(call.Operation);

    MultipartForm form;
    // The GraphQL multipart convention wants "operations" first, then "map", then the files, so
    // that a server knows the targets before the contents arrive.
    form.AddPart(u"operations"_s, JsonContentType,
                 ToJsonText({{"query", query}, {"variables", call.Variables}}));
    form.AddPart(u"map"_s, JsonContentType, ToJsonText(FileMap(files)));
    AddFiles(form, files);

    HttpResponse answer = co_await ExchangeAsync(std::move(call), form.ContentType(), form.Body());
    Log::d(QString::fromUtf8(answer.Body), label);
    co_return answer;
}

Task<HttpResponse> GraphQLRequester::ExchangeAsync(Call call, QByteArray contentType, QByteArray body)
{
    // The address is copied and the call kept whole, because the handlers below still need its
    // operation, variables and token.
    HttpRequest request{.Method = HttpMethod::Post, .Url = call.Url, .Body = std::move(body)};
    request.Headers.emplace_back("Content-Type", std::move(contentType));
    if (!call.AuthToken.isEmpty())
        request.Headers.emplace_back("Authorization", "Bearer " + call.AuthToken.toUtf8());

    // Created here, after the query has loaded, so loading does not use up the time. It is
    // declared before the stop source that is linked to its token, and so outlives it.
    std::optional<Timeout> timeout;
    if (call.TimeoutMilliSec != 0)
        timeout.emplace(Duration(call.TimeoutMilliSec));
    const LinkedStopSource stop{call.Token, timeout ? timeout->Token() : std::stop_token()};
    // Named so that it lasts until the exchange ends; an unnamed temporary would be gone after
    // this statement.
    const RealTimeWork work(u"the operation %1"_s.arg(call.Operation.Name()));

    try {
        // Awaited inside the try: returning the task unawaited would let its failures pass the
        // handlers by.
        co_return co_await Http::SendAsync(std::move(request), stop.Token());
    } catch (const OperationCanceled&) {
        // Both causes arrive as the same exception. If the time-out has fired, it wins, even when
        // the caller has cancelled as well.
        if (timeout && timeout->HasFired())
            throw RequestWasTimeout(call.Operation);
        throw RequestWasCanceled(call.Operation);
    } catch (const kemu::HttpError& failure) {
        throw NetworkConnectionWasBroken(Describe(failure, call.Variables, call.AuthToken),
                                         std::current_exception());
    } catch (const std::exception&) {
        throw NetworkConnectionWasBroken(std::current_exception());
    }
}

Task<Json> GraphQLRequester::DataAsync(Task<HttpResponse> answer, API api, std::stop_token token)
{
    const QByteArray body = (co_await answer).Body;
    // The limit is inclusive: 262144 bytes are parsed here, 262145 on the pool.
    if (body.size() <= MostParsedAtOnce)
        co_return DataOf(body, ParseJson(body));

    // The lambda holds its own QByteArray, which shares the bytes, so nothing large is copied.
    std::optional<Json> json = co_await RunInBackground([body] { return ParseJson(body); });
    // The exchange is over by now and the parse does not watch the token, so a cancellation during
    // it is noticed only here.
    if (token.stop_requested())
        throw RequestWasCanceled(api);
    co_return DataOf(body, std::move(json));
}

Json GraphQLRequester::DataOf(const QByteArray& answer, std::optional<Json> json)
{
    // An empty optional means that the text was not JSON; a bare list or number is refused in the
    // same way.
    if (!json || !json->is_object())
        throw InvalidJson(QString::fromUtf8(answer));

    // Checked before "data", so {"data": {...}, "errors": [...]} throws and its partial data is
    // dropped. An "errors" that is, say, a text counts as a malformed answer.
    if (const Json* errors = FindMember(*json, "errors")) {
        if (!errors->is_array() && !errors->is_null())
            throw InvalidGraphQLResponseFormat(*json);
        throw GraphQLError(Read<GraphQLErrorResponse>(*json));
    }

    const auto data = json->find("data");
    if (data == json->end() || data->is_null())
        throw InvalidGraphQLResponseFormat(*json);
    // Moves the member out of the local document, which spares a deep copy of a large answer.
    return std::move(*data);
}

} // namespace kemu::graphql

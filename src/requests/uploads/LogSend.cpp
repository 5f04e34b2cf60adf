#include "requests/uploads/LogSend.h"

#include "foundation/logging/Log.h"
#include "graphql/responses/GenerateUploadLogFileUrlResponse.h"
#include "graphql/types/PresignedUrlForLogUploadAndKeys.h"
#include "requests/uploads/HttpRequestUtils.h"
#include "requests/uploads/UploadFailure.h"

#include <QRegularExpression>

namespace kemu::requests {

namespace {

/// The code becomes a part of the report's storage key.
QString FitForKey(QString errorCode)
{
    static const QRegularExpression unfit(uR"([^\p{L}\p{Nd}\p{M}\p{Pc}.@-])"_s);
    return errorCode.replace(unfit, u"-"_s);
}

} // namespace

LogSend::LogSend(QString appName, int userId, int playerId, QString errorCode, QString file,
                 std::optional<QString> screenShot)
    : _appName(std::move(appName))
    , _userId(userId)
    , _playerId(playerId)
    , _errorCode(FitForKey(std::move(errorCode)))
    , _file(std::move(file))
    , _screenShot(std::move(screenShot))
{}

Json LogSend::args() const
{
    return Input({{"appName", _appName},
                  {"errorCode", _errorCode},
                  {"userId", _userId},
                  {"playerId", _playerId},
                  {"isToUploadScreenShot", _screenShot.has_value()}});
}

Task<bool> LogSend::CallAPIAction(std::stop_token token)
{
    try {
        const auto answer = co_await PostAsync<graphql::GenerateUploadLogFileUrlResponse>(
            APIName::GenerateUploadLogFileUrl, token);
        const auto& places = Require(answer.get_presigned_url_for_log_upload_and_keys);
        co_await HttpRequestUtils::UploadAsync(_file, Require(places.presignedUrlForLog), token);
        if (_screenShot)
            co_await HttpRequestUtils::UploadAsync(*_screenShot, Require(places.presignedUrlForScreenShot),
                                                   token);
        Log::i("Upload logfile to "_L1 + places.keyForLog.value_or(QString()));
        co_return true;
    } catch (...) {
        // No token was sent, so not even a refusal is a reason to renew one.
        Log::e("UploadLogFile failed: "_L1 + CurrentUploadFailure().Message());
        throw CurrentUploadFailure();
    }
}

} // namespace kemu::requests

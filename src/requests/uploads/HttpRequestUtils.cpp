#include "requests/uploads/HttpRequestUtils.h"

#include "application/Errors.h"
#include "foundation/logging/Log.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Text.h"

#include <QFileInfo>

#include <array>

namespace kemu::requests {

namespace {

struct ContentType
{
    QLatin1StringView Extension;
    QLatin1StringView Name;
};

constexpr auto ContentTypes = std::to_array<ContentType>({
    {".txt"_L1, "text/plain"_L1},
    {".jpg"_L1, "image/jpeg"_L1},
    {".jpeg"_L1, "image/jpeg"_L1},
    {".png"_L1, "image/png"_L1},
    {".gif"_L1, "image/gif"_L1},
});

} // namespace

QString HttpRequestUtils::GetContentType(const QString& extension)
{
    const auto type = std::ranges::find(ContentTypes, extension,
                                        [](const ContentType& row) { return QString(row.Extension); });
    return type == ContentTypes.end() ? "application/octet-stream"_L1 : type->Name;
}

Task<> HttpRequestUtils::PutAsync(QString file, QString uploadTo, std::stop_token token)
{
    const QUrl url(uploadTo);
    if (url.scheme() != "https"_L1)
        throw ArgumentError(u"The upload address is not a secure one."_s);
    const QString contentType = GetContentType(u'.' + QFileInfo(file).suffix());
    co_await Http::SendAsync({.Method = HttpMethod::Put,
                              .Url = url,
                              .Headers = {{"Content-Type", contentType.toLatin1()}},
                              .Body = Files::Read(file)},
                             token);
}

Task<> HttpRequestUtils::UploadAsync(QString file, QString uploadTo, std::stop_token token)
{
    try {
        co_await PutAsync(file, uploadTo, token);
    } catch (const OperationCanceled&) {
        Log::i(u"File upload canceled."_s);
        throw application::UploadFileFailed(u"Canceled."_s);
    } catch (const Exception& failure) {
        Log::e(
            u"Upload file failed: %1 file:%2"_s.arg(failure.Message(), QFileInfo(file).absoluteFilePath()));
        throw application::UploadFileFailed(failure.Message(), std::current_exception());
    }
}

} // namespace kemu::requests

/*
 * Downloads one picture, checks the response, decodes it in the background and checks the result.
 * `GetAsync` handles the turn and the time limit, and `DownloadAsync` turns what goes wrong into
 * `DownloadTextureFailed` while letting cancellations through. The address is validated in the
 * constructor, so a load starts from an absolute URL.
 */
#include "storage/media/WebImageRepository.h"

#include "application/Errors.h"
#include "foundation/TextureExtensions.h"
#include "foundation/logging/Log.h"
#include "platform/Background.h"
#include "platform/Cancellation.h"
#include "platform/Http.h"
#include "platform/NotImplemented.h"
#include "storage/media/Downloads.h"
#include "storage/media/Textures.h"

namespace kemu::storage {

namespace {

using application::DownloadTextureFailed;

constexpr auto LoadFailed = "Texture load failed. cause "_L1;

// `%1` stands in the pattern twice, so the message appears on the first line and again after the
// error label. Passing all three arguments in one call keeps a percent sign in the message from
// being taken for a placeholder.
QString Describe(const HttpError& failure)
{
    const auto result =
        failure.GetKind() == HttpError::Kind::Protocol ? "ProtocolError"_L1 : "ConnectionError"_L1;
    return u"%1 \nBroltWebRequestError:%1\nBroltWebRequestStatus:%2\n HttpStatusCode: %3"_s.arg(
        failure.Message(), result, QString::number(failure.Response().Status));
}

/// The picture's exchange, in its turn, and ended when it takes too long.
Task<HttpResponse> GetAsync(QUrl url, std::stop_token token)
{
    // The turn is taken before the timeout starts, so a picture that queues for 20 seconds still
    // has its full 15 seconds to download.
    const Downloads::Turns::Turn turn = co_await Downloads::Turns::Shared().WaitAsync(token);
    const Timeout timeout(WebImageRepository::DownloadTimeout);
    const LinkedStopSource stop{token, timeout.Token()};
    try {
        co_return co_await Http::GetAsync(std::move(url), stop.Token());
    } catch (const OperationCanceled&) {
        // Just a timeout without a stop from the caller falls through to the `HttpError` below,
        // which `DownloadAsync` then reports like a broken connection.
        if (token.stop_requested() || !timeout.HasFired())
            throw;
    }
    throw HttpError(HttpError::Kind::Connection, u"Request timeout"_s);
}

Task<QImage> DownloadAsync(QUrl url, std::stop_token token)
{
    try {
        // `url` is copied here, not moved, because its host is still needed as the picture's name.
        const HttpResponse response = co_await GetAsync(url, token);
        if (const auto fault = Downloads::FindFault("texture"_L1, response.Status, response.Body.size()))
            throw DownloadTextureFailed(*fault);

        QImage texture =
            co_await RunInBackground(std::bind_front(DecodeTexture, response.Body, url.host(), QSize()));
        // A stop during decoding is reported as a cancellation before the picture is judged.
        ThrowIfCancelled(token);
        if (TextureExtensions::IsBogus(texture))
            throw DownloadTextureFailed(u"Download texture failed. Texture is Bogus."_s);
        co_return texture;
    } catch (const HttpError& failure) {
        throw DownloadTextureFailed(LoadFailed + Describe(failure), std::current_exception());
    } catch (const OperationCanceled&) {
        // Rethrown by its own handler, since the general one below would wrap a cancellation as a
        // failed download.
        throw;
    } catch (...) {
        Log::w(LoadFailed + ExceptionMessage(std::current_exception()));
        throw DownloadTextureFailed(std::current_exception());
    }
}

} // namespace

WebImageRepository::WebImageRepository(const QString& url) : _url(url)
{
    // A text such as `pictures/a.png` is a valid URL but a relative one, so it is refused as well.
    if (_url.isValid() && !_url.isRelative())
        return;
    // Not QUrl's own description: it quotes the address, which may be a signed one.
    const FormatError cause(u"The text is no absolute address."_s);
    Log::e("URL is invalid. "_L1 + cause.Message());
    throw application::InvalidURL(std::make_exception_ptr(cause));
}

Task<QImage> WebImageRepository::LoadAsync(std::stop_token token)
{
    return DownloadAsync(_url, std::move(token));
}

void WebImageRepository::SaveAsync(QByteArray /*data*/)
{
    throw NotImplemented();
}

} // namespace kemu::storage

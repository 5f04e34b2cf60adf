/*
 * Switches one preview place between a video player, a web view and a picture. Each new video
 * first clears both players, so just one of them holds an address, and Reset empties all three
 * along with the loads in flight. The game frame outlasts a Reset until a background's key changes
 * it.
 */
#include "ui/screens/customize/CustomizePreview.h"

#include "foundation/StringExtensions.h"

namespace kemu::ui {

using domain::CustomItemKey;

void CustomizePreview::Reset()
{
    // Cancelled first, so a load still running does not fill the preview after it is emptied.
    _loads->Cancel();
    _previewVideo->Stop();
    _previewVideo->VideoReset();
    _previewVideo->SetThumbnail({});
    _webView->CloseWebView();
    _webView->VideoReset();
    _webView->SetThumbnail({});
    SetPreviewImage({});
}

void CustomizePreview::ShowGameFrameOf(const CustomItemKey& key)
{
    if (key == CustomItemKey::GameBackground01) {
        SetGameFrame(u"01"_s);
    } else if (key == CustomItemKey::GameBackgroundCr) {
        SetGameFrame(u"cricket"_s);
    } else if (key == CustomItemKey::GameBackgroundPractice) {
        SetGameFrame(u"practice"_s);
    }
}

void CustomizePreview::ShowVideo(const QString& url)
{
    _previewVideo->Stop();
    _previewVideo->VideoReset();
    _webView->CloseWebView();
    _webView->VideoReset();
    if (StringExtensions::IsYoutubeContentsURL(url)) {
        _webView->SetVideo(url);
    } else {
        _previewVideo->SetVideo(url);
    }
}

void CustomizePreview::ShowPicture(const QImage& picture)
{
    if (_previewsPictures) {
        SetPreviewImage(picture);
        return;
    }
    // The still goes wherever the video is, so the one preview place shows it.
    _previewVideo->SetThumbnail(picture);
    _webView->SetThumbnail(picture);
}

} // namespace kemu::ui

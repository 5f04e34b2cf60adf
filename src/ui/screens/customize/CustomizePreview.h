#pragma once

#include "domain/customize/PlayerCustomSettings.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/ViewModel.h"
#include "ui/screens/customize/video/VideoPreview.h"
#include "ui/screens/customize/video/WebView.h"

#include <QImage>

namespace kemu::ui {

/// The one place where a customize screen previews the item tapped: a background under the frame of its game,
/// or a video, with its still, in whichever of the two players can play it. The cells of the screen share
/// `Loads`, so only the latest tap shows its preview.
class CustomizePreview : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::VideoPreview* previewVideo READ PreviewVideo CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::WebView* webView READ PreviewWebView CONSTANT FINAL)
    Q_PROPERTY(bool previewsPictures READ PreviewsPictures CONSTANT FINAL)
    KEMU_PROPERTY(QImage, previewImage, PreviewImage)
    /// The name of the game frame over a background's preview: "01", "cricket" or "practice".
    KEMU_PROPERTY(QString, gameFrame, GameFrame)

public:
    /// Backgrounds preview a picture under a game frame; the other categories a video and its still.
    explicit CustomizePreview(bool previewsPictures) : _previewsPictures(previewsPictures) {}

    VideoPreview* PreviewVideo() const { return _previewVideo.get(); }
    WebView* PreviewWebView() const { return _webView.get(); }
    bool PreviewsPictures() const { return _previewsPictures; }
    const std::shared_ptr<LatestLoad>& Loads() const { return _loads; }

    /// Forgets the shown preview and any preview still loading.
    void Reset();
    /// The frame of the game whose background `key` is; other slots keep the frame on show.
    void ShowGameFrameOf(const domain::CustomItemKey& key);
    /// A video site's address goes to the web view, any other to the video player.
    void ShowVideo(const QString& url);
    /// A background's picture, or the still of the video, on whichever player holds it.
    void ShowPicture(const QImage& picture);

private:
    bool _previewsPictures;
    std::shared_ptr<VideoPreview> _previewVideo = MakeViewModel<VideoPreview>();
    std::shared_ptr<WebView> _webView = MakeViewModel<WebView>();
    std::shared_ptr<LatestLoad> _loads = std::make_shared<LatestLoad>();
};

} // namespace kemu::ui

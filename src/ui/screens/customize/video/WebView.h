#pragma once

#include "ui/screens/customize/video/ContentsPreview.h"

#include <QUrl>

namespace kemu::ui {

/// Opens a page of the video site in place of its thumbnail. `WebPreviewView` draws it, with a new browser
/// for each `page`; cache and cookies go with that browser.
class WebView : public kemu::ui::ContentsPreview
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    /// Empty while closed.
    KEMU_PROPERTY(QUrl, page, Page)

public:
    void Play() override { OpenWebView(ContentsUrl()); }

    /// Closes the open page first. An address that is not the video site's is refused with a warning.
    void OpenWebView(const QString& address);
    Q_INVOKABLE void CloseWebView() { SetPage({}); }
};

} // namespace kemu::ui

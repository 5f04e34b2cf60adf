/*
 * Shows a page if its address passes the check for the video site; an empty address is ignored
 * without a warning.
 */
#include "ui/screens/customize/video/WebView.h"

#include "foundation/StringExtensions.h"
#include "foundation/logging/Log.h"
#include "platform/Text.h"

namespace kemu::ui {

void WebView::OpenWebView(const QString& address)
{
    if (address.isEmpty()) {
        return;
    }
    if (!StringExtensions::IsYoutubeContentsURL(address)) {
        Log::w(u"Refused to show a page that is not the video site's."_s);
        return;
    }
    // Passes through the empty page, so that even the same address is set anew.
    CloseWebView();
    SetPage(QUrl(address));
}

} // namespace kemu::ui

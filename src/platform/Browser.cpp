/*
 * Checks an address and passes web pages on to the IBrowser service, whose default implementation
 * hands them to the desktop.
 */
#include "platform/Browser.h"

#include "platform/Console.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QDesktopServices>

namespace kemu {

namespace {

class SystemBrowser final : public IBrowser
{
public:
    void Open(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

} // namespace

std::shared_ptr<IBrowser> IBrowser::CreateDefault()
{
    return std::make_shared<SystemBrowser>();
}

void Browser::Open(const QString& address)
{
    const QUrl url(address);
    // QUrl lower-cases the scheme, so "HTTPS" passes too. The host is checked because "https:page"
    // is valid without one.
    if (url.isValid() && !url.host().isEmpty() && (url.scheme() == "https"_L1 || url.scheme() == "http"_L1))
        Service<IBrowser>::Get().Open(url);
    else
        Console::Write(LogType::Warning, u"Refused to open an address that is no web page."_s);
}

} // namespace kemu

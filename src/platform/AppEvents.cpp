/*
 * Turns signals of Qt's application and network objects into events, each raised inside
 * ReportingFailures. FollowApplication has to come before FollowNetwork, which does nothing until
 * then.
 */
#include "platform/AppEvents.h"

#include "platform/Console.h"
#include "platform/ProcessState.h"

#include <QGuiApplication>
#include <QNetworkInformation>

namespace kemu {

AppEvents& AppEvents::Instance()
{
    return ProcessWide<AppEvents>();
}

void AppEvents::FollowApplication()
{
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &_connections,
                     [this](Qt::ApplicationState state) {
                         // An application that is merely inactive is neither paused nor focused.
                         NotifyPause(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden);
                         NotifyFocus(state == Qt::ApplicationActive);
                     });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, &_connections,
                     [this] { ReportingFailures([this] { Quitting.Raise(); }); });
    _followsApplication = true;
}

void AppEvents::FollowNetwork()
{
    // The order matters: a call made too early leaves _followsNetwork false, so that a later one
    // still connects. After that, further calls return here.
    if (!_followsApplication || std::exchange(_followsNetwork, true)) {
        return;
    }
    // Without a backend for this system there is no news of the network, and nothing waits for it.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged,
                         &_connections, [this] { NotifyNetworkChanged(); });
    }
}

void AppEvents::NotifyFocus(bool hasFocus)
{
    ReportingFailures([&] { FocusChanged.Raise(hasFocus); });
}

void AppEvents::NotifyPause(bool paused)
{
    // Going from hidden to suspended raises nothing, as both count as paused. The new value is
    // stored first, so handlers see it in IsPaused.
    if (std::exchange(_paused, paused) != paused)
        ReportingFailures([&] { PauseChanged.Raise(paused); });
}

void AppEvents::NotifyNetworkChanged()
{
    ReportingFailures([this] { NetworkChanged.Raise(); });
}

} // namespace kemu

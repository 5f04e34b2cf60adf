#include "platform/desktop/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <csignal>

namespace kemu {

namespace {

// A signal handler can reach nothing but a global, and may do little more than write to it.
int wakeUp = -1;

void OnSignal(int number)
{
    // A second signal ends an app that no longer answers.
    std::signal(number, SIG_DFL);
    eventfd_write(wakeUp, 1);
}

} // namespace

void QuitOnTerminationSignals()
{
    wakeUp = eventfd(0, EFD_CLOEXEC);
    if (wakeUp < 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

} // namespace kemu

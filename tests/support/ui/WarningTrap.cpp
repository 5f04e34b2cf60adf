#include "support/ui/WarningTrap.h"

#include <QByteArrayView>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>

namespace kemu::test {
namespace {

bool IsExpected(QByteArrayView category, const QString& message)
{
    // Tests break connections and play on machines without sound on purpose, and the web engine is loaded
    // late.
    return category.startsWith("qt.network") || category.startsWith("qt.multimedia") ||
           message.startsWith(u"PulseAudioService") || message.startsWith(u"QWebEngine") ||
           message.startsWith(u"Qt WebEngine seems to be initialized from a plugin");
}

void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || IsExpected(context.category, message)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    } else {
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    }
}

} // namespace

WarningTrap::WarningTrap() : _previous(qInstallMessageHandler(FailOnWarning)) {}

WarningTrap::~WarningTrap()
{
    qInstallMessageHandler(_previous);
}

} // namespace kemu::test

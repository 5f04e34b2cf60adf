#include "support/ui/WarningTrap.h"

#include <QByteArrayView>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>

namespace kemu::test {
namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Tests break connections and play on machines without sound on purpose.
    const QByteArrayView category(context.category);
    const bool isExpected = category.startsWith("qt.network") || category.startsWith("qt.multimedia");
    if (type == QtDebugMsg || type == QtInfoMsg || isExpected) {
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

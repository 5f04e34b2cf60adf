#include "support/ui/WarningTrap.h"

#include <QByteArrayView>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace kemu::test {
namespace {

/// Tests break connections and play on machines without sound on purpose. The web engine complains of being
/// loaded late and without the graphics card, which is on purpose too. A text in a script such as Bengali
/// makes Qt warn of each face that it tries before the one that shapes it, and the app logs that only once.
bool IsExpected(QByteArrayView category, const QString& message)
{
    const std::initializer_list<QStringView> beginnings{
        u"PulseAudioService", u"QWebEngine", u"Qt WebEngine seems to be initialized from a plugin",
        u"No suitable graphics backend found", u"OpenType support missing"};
    return category.startsWith("qt.network") || category.startsWith("qt.multimedia") ||
           std::ranges::any_of(beginnings,
                               [&message](QStringView text) { return message.trimmed().startsWith(text); });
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

#include "platform/MediaSetup.h"

#include "platform/Text.h"

#include <QLoggingCategory>

namespace kemu {

namespace {

void SetDefault(const char* variable, const char* value)
{
    if (!qEnvironmentVariableIsSet(variable)) {
        qputenv(variable, value);
    }
}

} // namespace

void SetUpMedia()
{
    // The GStreamer back end of Qt 6.4 corrupts the heap.
    SetDefault("QT_MEDIA_BACKEND", "ffmpeg");
    // A web engine that is loaded after the window exists cannot share its graphics context.
    SetDefault("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // Its start-up report describes that context without checking that there is one.
    QLoggingCategory::setFilterRules(u"qt.webenginecontext=false"_s);
}

} // namespace kemu

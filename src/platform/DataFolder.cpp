/*
 * Derives the app's paths from one process-wide root. They are put together on each call, so
 * `SetRoot` affects later calls but not paths already handed out; nothing here creates a folder.
 */
#include "platform/DataFolder.h"

#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QDir>
#include <QStandardPaths>

namespace kemu {

namespace {

struct Location
{
    QString Root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/KemuPlayer"_L1;
};

} // namespace

QString DataFolder::Root()
{
    return ProcessWide<Location>().Root;
}

void DataFolder::SetRoot(const QString& path)
{
    // Made absolute now, so that a later change of the working directory cannot move the root.
    ProcessWide<Location>().Root = QDir(path).absolutePath();
}

QString DataFolder::Persistent()
{
    return Root() + "/files"_L1;
}

QString DataFolder::PersistentPath(const QString& relativePath)
{
    return Persistent() + u'/' + relativePath;
}

QString DataFolder::SettingsFile()
{
    return Root() + "/settings.json"_L1;
}

} // namespace kemu

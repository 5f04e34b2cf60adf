/*
 * Prefixes a relative path with the source or build directory that the build passes in as a macro.
 */
#include "support/platform/Folders.h"

namespace kemu::test {

QString SourcePath(const QString& relativePath)
{
    return QString::fromUtf8(KEMU_SOURCE_DIR "/") + relativePath;
}

QString BuildPath(const QString& relativePath)
{
    return QString::fromUtf8(KEMU_BINARY_DIR "/") + relativePath;
}

} // namespace kemu::test

#pragma once

#include <QString>

namespace kemu::test {

/// Paths in the checkout and in the build folder that these tests were built in.
QString SourcePath(const QString& relativePath);
QString BuildPath(const QString& relativePath);

} // namespace kemu::test

#pragma once

#include "platform/Json.h"

#include <QString>

namespace kemu::graphql {

/// An answer without what it echoes of the request. Servers quote rejected variables and tokens in
/// error bodies, and those bodies end up in the log and in error reports.
QString Redact(QString answer, const Json& variables, const QString& authToken);

} // namespace kemu::graphql

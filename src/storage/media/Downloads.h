#pragma once

#include <QString>

#include <optional>

/// What the picture and video downloads have in common.
namespace kemu::storage::Downloads {

/// Why an answer that came without an error is still no `subject` ("texture" or "video"), or nothing
/// when it may be one. `size` is the length of its body.
std::optional<QString> FindFault(QLatin1StringView subject, int status, qint64 size);

} // namespace kemu::storage::Downloads

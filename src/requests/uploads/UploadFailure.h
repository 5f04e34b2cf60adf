#pragma once

#include "application/Errors.h"

namespace kemu::requests {

/// The failure being handled, as that of an upload. One that quotes a web address, as a broken-off
/// answer does, loses the address and is not kept as the cause.
application::UploadFileFailed CurrentUploadFailure();

/// Throws `CurrentUploadFailure`, which the runner sees as `SystemError` and does not retry. Only a
/// refused token passes on as it is, so that it gets renewed.
[[noreturn]] void RethrowAsUploadFailure();

} // namespace kemu::requests

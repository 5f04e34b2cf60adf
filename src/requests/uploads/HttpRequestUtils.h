#pragma once

#include "platform/Task.h"

#include <stop_token>

/// A presigned address is itself the permission to write: it gets no bearer, and appears in no
/// message.
namespace kemu::requests::HttpRequestUtils {

/// `extension` includes its dot, and is compared exactly.
QString GetContentType(const QString& extension);

/// Sends the whole file in one PUT, to https addresses alone. Fails with `ArgumentError`, `IoError`,
/// `HttpError` or a cancellation.
Task<> PutAsync(QString file, QString uploadTo, std::stop_token token = {});

/// As `PutAsync`, but a failure is logged and becomes `UploadFileFailed`.
Task<> UploadAsync(QString file, QString uploadTo, std::stop_token token);

} // namespace kemu::requests::HttpRequestUtils

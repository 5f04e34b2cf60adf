#pragma once

#include <QString>

namespace kemu::storage {

/// The name under which a cache keeps what `address` points to: the text after its last "/", so
/// addresses that end alike share a file. A server chooses that text, and the file is overwritten
/// and deleted, so anything but a plain name is replaced by a hash of the address.
QString CacheFileName(const QString& address);

} // namespace kemu::storage

#pragma once

#include "platform/Checked.h"

#include <QObject>

namespace kemu {

namespace detail {
QObject* LoadPluginObject(const QString& name);
}

/// The object of one of `src/plugins`, which is loaded at the first call and stays until the process ends.
/// Throws `NotSupported` when it cannot be loaded. Main thread only.
template <typename Interface>
Interface& LoadPlugin(const QString& name)
{
    return Require(qobject_cast<Interface*>(detail::LoadPluginObject(name)));
}

} // namespace kemu

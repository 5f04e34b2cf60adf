/*
 * Loads a plugin's root object from the plugins folder beside the executable, or throws with the
 * loader's own error text.
 */
#include "platform/Plugin.h"

#include "platform/Text.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace kemu {

QObject* detail::LoadPluginObject(const QString& name)
{
    // Destroying the loader does not unload the library, so the returned object outlives this
    // local.
    QPluginLoader loader(QCoreApplication::applicationDirPath() + "/plugins/"_L1 + name);
    if (QObject* plugin = loader.instance()) {
        return plugin;
    }
    throw NotSupported(uR"(The plugin "%1" cannot be loaded: %2)"_s.arg(name, loader.errorString()));
}

} // namespace kemu

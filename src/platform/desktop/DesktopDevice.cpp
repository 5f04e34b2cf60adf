/*
 * Gathers what Linux and Qt tell about the machine. The general facts are read once, when the
 * device object is constructed, and handed out by reference afterwards; the graphics facts need a
 * live OpenGL context, so each request builds a temporary one.
 */
#include "platform/Device.h"
#include "platform/Text.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSysInfo>

namespace kemu {

namespace {

/// The first line of a system file that starts with `prefix`, after its colon if it has one.
QString SystemValue(const QString& path, QLatin1StringView prefix = {})
{
    // A file that is missing or may not be read gives an empty string, as does a prefix that no
    // line has, so callers supply their own fallback.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report a size of zero, so the text is read until it ends and not by its
    // size.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(prefix))
            return line.section(u':', -1).trimmed();
    }
    return {};
}

QString UniqueIdentifier()
{
    // Hashed with our name: the machine's own id would let anyone match the user across services.
    const QByteArray source =
        "KemuPlayer" + QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
    // Half of the 64 hex digits are kept. The host name is hashed too, so renaming the machine
    // changes the identifier.
    return QString::fromLatin1(QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex().left(32));
}

DeviceFacts ReadFacts()
{
    const QLocale locale = QLocale::system();
    // The C locale names no language, so the culture becomes en-US and the region stays empty.
    // Otherwise a name such as de_DE turns into de-DE.
    const bool hasLanguage = locale.language() != QLocale::C;
    const QString model = SystemValue(u"/sys/devices/virtual/dmi/id/product_name"_s);
    // The kernel gives memory in kB: "MemTotal: 16384000 kB" is cut to "16384000 kB", then to the
    // number, and divided by 1024 gives 16000. A missing line gives 0.
    return {
        .ProductName = u"KemuPlayer"_s,
        .AppVersion = QString::fromLatin1(KEMU_VERSION),
        .Platform = RuntimePlatform::LinuxPlayer,
        .OperatingSystem = QSysInfo::prettyProductName(),
        .Is64BitOperatingSystem = QSysInfo::currentCpuArchitecture().contains("64"_L1),
        .Name = QSysInfo::machineHostName(),
        .Model = model.isEmpty() ? u"PC"_s : model,
        .Type = DeviceType::Desktop,
        .UniqueIdentifier = UniqueIdentifier(),
        .ProcessorType = SystemValue(u"/proc/cpuinfo"_s, "model name"_L1),
        .SystemMemoryMegabytes = static_cast<int>(
            SystemValue(u"/proc/meminfo"_s, "MemTotal"_L1).section(u' ', 0, 0).toLongLong() / 1024),
        .UiCulture = hasLanguage ? locale.name().replace(u'_', u'-') : u"en-US"_s,
        .Region = hasLanguage ? QLocale::territoryToCode(locale.territory()) : QString(),
    };
}

class DesktopDevice final : public IDevice
{
public:
    const DeviceFacts& Facts() override { return _facts; }

    GraphicsFacts Graphics() override
    {
        // Declared before the context so that it outlives it: the context is still current on this
        // surface when it is destroyed.
        QOffscreenSurface surface;
        QOpenGLContext context;
        surface.create();
        if (!context.create() || !context.makeCurrent(&surface))
            return {.Name = u"Software renderer"_s};

        QOpenGLFunctions& gl = *context.functions();
        const auto text = [&gl](GLenum name) {
            // Copies the driver's string, so the facts stay valid after the context is gone.
            return QString::fromLatin1(reinterpret_cast<const char*>(gl.glGetString(name)));
        };
        GraphicsFacts facts{
            .Name = text(GL_RENDERER), .Vendor = text(GL_VENDOR), .Version = text(GL_VERSION)};
        gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.MaxTextureSize);
        return facts;
    }

private:
    DeviceFacts _facts = ReadFacts();
};

} // namespace

std::shared_ptr<IDevice> IDevice::CreateDefault()
{
    return std::make_shared<DesktopDevice>();
}

} // namespace kemu

#include "Screenshots.h"

#include "foundation/localization/LocalizationSettings.h"
#include "support/app/LayoutAudit.h"
#include "support/platform/Folders.h"

#include <QDir>
#include <QFile>

namespace kemu::test {
namespace {

QSize RequestedSize()
{
    const QStringList sides = qEnvironmentVariable("KEMU_SCREENSHOT_SIZE").split(u'x');
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : app::Application::DefaultSize;
}

/// Findings that are known and being mended, as `<locale> <picture> <rule> <path>  # <area>`. The list may
/// only shrink: a finding on it that no longer occurs fails as well, so that its line gets deleted. A line
/// that starts with "?" is for a finding that comes and goes with the clock, such as the width of a time.
struct KnownFindings
{
    QSet<QString> Required;
    QSet<QString> Possible;

    static const KnownFindings& Get()
    {
        static const KnownFindings Known = [] {
            KnownFindings known;
            QFile file(SourcePath(u"tests/screenshots/known-findings.txt"_s));
            if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                while (!file.atEnd()) {
                    // A path names ids after "#", so a comment starts at a "#" that follows a space.
                    QString line = QString::fromUtf8(file.readLine());
                    line = (line.startsWith(u'#') ? QString() : line.section(u" #"_s, 0, 0)).simplified();
                    if (line.startsWith(u'?')) {
                        known.Possible.insert(line.mid(1).trimmed());
                    } else if (!line.isEmpty()) {
                        known.Required.insert(line);
                    }
                }
            }
            return known;
        }();
        return Known;
    }
};

} // namespace

Screenshots::Screenshots() : Journey(RequestedSize())
{
    SelectLanguage();
}

void Screenshots::SelectLanguage()
{
    const QString language = qEnvironmentVariable("KEMU_SCREENSHOT_LOCALE", u"en"_s);
    LocalizationSettings::SelectLocale(LocalizationSettings::StartupLocaleFor(language));
}

void Screenshots::Shoot(const QString& state)
{
    app.Settle();
    ASSERT_FALSE(app.FrontPanel().isEmpty());
    Save(state.isEmpty() ? app.FrontPanel() : app.FrontPanel() + u'-' + state);
}

void Screenshots::ShootShown(const QString& panelName)
{
    app.Settle();
    ASSERT_TRUE(app.IsShown(panelName));
    Save(panelName);
}

void Screenshots::ShootBeneath(const QString& panelName, const QString& state)
{
    app.Settle();
    ASSERT_TRUE(app.IsShown(panelName));
    Save(panelName + u'-' + state);
}

void Screenshots::Save(const QString& name)
{
    const QImage picture = app.Screenshot();
    if (const QString folder = qEnvironmentVariable("KEMU_SCREENSHOT_DIR"); !folder.isEmpty()) {
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name + u".png"_s)));
    }
    Audit(name, picture);
}

void Screenshots::Audit(const QString& name, const QImage& picture)
{
    const QString locale = LocalizationSettings::SelectedLocale().Code;
    const QString prefix = locale + u' ' + name + u' ';
    QSet<QString> seen;
    QStringList findings;
    for (const LayoutFinding& finding : AuditLayout(app.Window(), locale, picture)) {
        const QString key = prefix + finding.Key();
        if (seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        if (!KnownFindings::Get().Required.contains(key) && !KnownFindings::Get().Possible.contains(key)) {
            findings.append(finding.Describe());
        }
    }
    for (const QString& known : KnownFindings::Get().Required) {
        if (known.startsWith(prefix) && !seen.contains(known)) {
            findings.append(
                u"stale: the known finding \"%1\" no longer occurs; delete its line"_s.arg(known));
        }
    }
    EXPECT_TRUE(findings.isEmpty()) << "The layout of " << name.toStdString() << " in "
                                    << locale.toStdString() << ":\n  "
                                    << findings.join(u"\n  "_s).toStdString();
}

} // namespace kemu::test

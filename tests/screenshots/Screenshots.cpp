/*
 * Takes, saves and audits the pictures of the screenshot tests, with the size, language and target
 * folder read from environment variables. Each of the Shoot methods settles the app, checks that
 * its panel is there and passes a file name to Save, which writes the picture if a folder is set
 * and hands it to Audit in either case. WhileHeld wraps such a call to catch a load before its
 * answer arrives.
 */
#include "Screenshots.h"

#include "foundation/localization/LocalizationSettings.h"
#include "support/app/LayoutAudit.h"

#include <QDir>

namespace kemu::test {
namespace {

// `1280x720` splits into two sides. An unset variable, or one without exactly one `x`, gives the
// default size.
QSize RequestedSize()
{
    const QStringList sides = qEnvironmentVariable("KEMU_SCREENSHOT_SIZE").split(u'x');
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : app::Application::DefaultSize;
}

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
    // Settling comes first, because the front panel can still change until then. A failed ASSERT
    // leaves only this method; the test itself goes on.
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

void Screenshots::WhileHeld(const QString& operation, int times, const std::function<void()>& act)
{
    sandbox.Hold(operation, times);
    // Settling inside `act` would otherwise wait for the held answers. Waiting returns only after
    // the release, so that the last Settle can finish the load.
    app.SetWaitsForRequests(false);
    act();
    sandbox.Release(operation);
    app.SetWaitsForRequests(true);
    app.Settle();
}

void Screenshots::Save(const QString& name)
{
    const QImage picture = app.Screenshot();
    if (const QString folder = qEnvironmentVariable("KEMU_SCREENSHOT_DIR"); !folder.isEmpty()) {
        // An EXPECT, so that the audit still runs when the file cannot be written.
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name + u".png"_s)));
    }
    Audit(name, picture);
}

void Screenshots::Audit(const QString& name, const QImage& picture)
{
    const QString locale = LocalizationSettings::SelectedLocale().Code;
    QStringList findings;
    // Findings are gathered first, so that one failure lists them all, one to a line.
    for (const LayoutFinding& finding : AuditLayout(app.Window(), locale, picture)) {
        findings.append(finding.Describe());
    }
    EXPECT_TRUE(findings.isEmpty()) << "The layout of " << name.toStdString() << " in "
                                    << locale.toStdString() << ":\n  "
                                    << findings.join(u"\n  "_s).toStdString();
}

} // namespace kemu::test

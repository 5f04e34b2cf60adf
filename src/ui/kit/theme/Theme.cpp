#include "ui/kit/theme/Theme.h"

#include "foundation/localization/LocalizationSettings.h"
#include "platform/Text.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>
#include <QTextLayout>

namespace kemu::ui {
namespace {

/// Waits for the first text, because filling the font database would hold up the first frame. The database
/// and the fonts' substitutes outlive every engine, so this happens once in a process.
void LoadEmbeddedFonts()
{
    [[maybe_unused]] static const bool loaded = [] {
        for (QDirIterator fonts(u":/fonts"_s, QDir::Files); fonts.hasNext();) {
            // Read where it lies in the executable; by its path, Qt would keep a copy.
            QFontDatabase::addApplicationFontFromData(QResource(fonts.next()).uncompressedData());
        }
        for (const Locale& locale : LocalizationSettings::AvailableLocales().Locales) {
            Typeface::SubstituteUnnamed(locale.FontFamilies());
        }
        return true;
    }();
}

/// The icon font holds each icon as the ligature of its name.
bool IsIcon(const QString& name)
{
    QTextLayout layout(name, QFont(Theme::IconFamily()));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    return name.size() > 1 && runs.size() == 1 && runs.front().glyphIndexes().size() == 1;
}

} // namespace

Theme::Theme(QObject* parent)
    : QObject(parent)
    , _localeChanged(
          LocalizationSettings::SelectedLocaleChanged().Subscribe([this] { emit typefaceChanged(); }))
{
    for (const auto entries = Palette::Entries(); const auto& [name, value] : entries.asKeyValueRange()) {
        _palette.insert(name, value);
    }
    _palette.freeze();
}

Typeface Theme::CurrentTypeface()
{
    LoadEmbeddedFonts();
    return {LocalizationSettings::SelectedLocale().FontFamilies()};
}

QString Theme::IconFamily()
{
    LoadEmbeddedFonts();
    return u"Material Icons"_s;
}

QString Theme::AppName()
{
    return u"KemuPlayer"_s;
}

QUrl Theme::PictureUrl(const QString& name)
{
    return {u"qrc:/assets/pictures/%1.svg"_s.arg(name)};
}

QString Theme::IconText(const QString& name)
{
    if (name.isEmpty() || _checkedIcons.contains(name)) {
        return name;
    }
    if (!IsIcon(name)) {
        qWarning("The icon font has no icon \"%s\".", qUtf8Printable(name));
        return {};
    }
    _checkedIcons.insert(name);
    return name;
}

} // namespace kemu::ui

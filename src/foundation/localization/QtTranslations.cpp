#include "foundation/localization/QtTranslations.h"

#include "foundation/localization/LocalizationSettings.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kemu {

namespace {

class Follower
{
public:
    Follower() : _subscription(LocalizationSettings::SelectedLocaleChanged().Subscribe([this] { Update(); }))
    {
        Update();
    }
    Q_DISABLE_COPY_MOVE(Follower)
    ~Follower() { QLocale::setDefault(_systemLocale); }

private:
    void Update()
    {
        // The dialogs' dates and sizes are written in the default locale.
        QLocale::setDefault(LocalizationSettings::SelectedLocale().Culture());
        QCoreApplication::removeTranslator(&_translator);
        // "qt" names the catalogue of all of Qt's modules. English needs none, and a language that Qt has not
        // been translated to keeps its English.
        if (_translator.load(LocalizationSettings::SelectedLocale().Culture(), u"qt"_s, u"_"_s,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&_translator);
    }

    QLocale _systemLocale;
    QTranslator _translator;
    Subscription _subscription;
};

} // namespace

void QtTranslations::FollowSelectedLocale()
{
    ProcessWide<Follower>();
}

} // namespace kemu

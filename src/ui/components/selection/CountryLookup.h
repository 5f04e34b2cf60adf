#pragma once

#include "platform/Task.h"
#include "ui/components/selection/CountryValue.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// Finds the country of a two-letter code. There is none until the latest code has been found; a code that
/// no country has goes to the log handler as `LoadCountryFailed`.
class CountryLookup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ Code WRITE Bind NOTIFY codeChanged FINAL)
    KEMU_PROPERTY(kemu::ui::CountryValue, country, Country)

public:
    using QObject::QObject;

    QString Code() const { return _code; }
    void Bind(const QString& code);

signals:
    void codeChanged();

private:
    Task<> Find(QString code, LatestLoad::Ticket load);

    QString _code;
    LatestLoad _latestLoad;
};

} // namespace kemu::ui

#pragma once

#include "domain/account/Country.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kemu::ui {

/// A country, or none, as layouts read it and pass it on.
struct CountryValue
{
    Q_GADGET
    QML_VALUE_TYPE(countryValue)
    Q_PROPERTY(bool valid READ IsValid CONSTANT FINAL)
    Q_PROPERTY(QString name READ Name CONSTANT FINAL)
    Q_PROPERTY(QImage flag READ Flag CONSTANT FINAL)

public:
    std::optional<domain::Country> Country;

    bool IsValid() const { return Country.has_value(); }
    QString Name() const { return Country ? Country->Name : QString(); }
    QImage Flag() const { return Country ? Country->FlagImage() : QImage(); }
};

} // namespace kemu::ui

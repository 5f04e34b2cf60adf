#pragma once

#include "platform/Event.h"

#include <QObject>
#include <QQmlProperty>
#include <QQmlPropertyValueSource>
#include <QtQml/qqmlregistration.h>

namespace kemu::ui {

/// A value source that, while enabled, keeps its property in step with the selected locale.
class LocaleFollower : public QObject, public QQmlPropertyValueSource
{
    Q_OBJECT
    Q_INTERFACES(QQmlPropertyValueSource)
    QML_ANONYMOUS
    /// Bind it to the item's `visible` to spare a hidden screen the update; it catches up when shown.
    Q_PROPERTY(bool enabled MEMBER _isEnabled NOTIFY changed FINAL)

public:
    void setTarget(const QQmlProperty& target) override;

signals:
    void changed();

protected:
    explicit LocaleFollower(QObject* parent);

    /// What the property is to hold in the selected locale.
    virtual QVariant Localize(const QVariant& current) const = 0;

private:
    void Update();

    QQmlProperty _target;
    bool _isEnabled = true;
    Subscription _localeSubscription;
};

} // namespace kemu::ui

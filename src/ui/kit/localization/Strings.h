#pragma once

#include "platform/Event.h"

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kemu::ui {

/// The string tables as layouts read them: `Strings.label.SignIn`. Bindings follow the selected locale.
///
/// A point in a key is written as an underscore. The build checks that each key named this way exists.
class Strings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Script objects, because a QVariantMap would be converted anew for every binding that reads it.
    Q_PROPERTY(QJSValue message READ Message NOTIFY localeChanged FINAL)
    Q_PROPERTY(QJSValue label READ Label NOTIFY localeChanged FINAL)
    Q_PROPERTY(QJSValue error READ Error NOTIFY localeChanged FINAL)
    /// The selected locale for formatting numbers and dates; qmllint knows no type for a plain QLocale.
    Q_PROPERTY(QVariant locale READ Culture NOTIFY localeChanged FINAL)

public:
    explicit Strings(QObject* parent = nullptr);

    QJSValue Message();
    QJSValue Label();
    QJSValue Error();
    QVariant Culture() const;

    /// Replaces `{0}`, `{1}` and `{2}`: `Strings.Format(Strings.label.NextRankBoarder, rankName)`.
    Q_INVOKABLE QString Format(const QString& text, const QString& first, const QString& second = {},
                               const QString& third = {}) const;

    /// The form of a word that goes with `count` in the selected language, with `{0}` replaced by the count:
    /// `Strings.Plural(Strings.label.ui_DayMatch, Strings.label.ui_DayMatches, count)`.
    Q_INVOKABLE QString Plural(const QString& one, const QString& other, qint64 count) const;

signals:
    void localeChanged();

private:
    QJSValue TableObject(const QString& tableName);

    QHash<QString, QJSValue> _tableObjects;
    Subscription _localeSubscription;
};

} // namespace kemu::ui

#pragma once

#include "ui/kit/localization/LocaleFollower.h"

namespace kemu::ui {

/// Shows an entry that is chosen at run time. A fixed entry is simply bound from `Strings`.
///
///     BodyText { LocalizeText on text { table: "Error"; key: failure.messageKey } }
class LocalizeText : public kemu::ui::LocaleFollower
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString table MEMBER _tableName NOTIFY changed FINAL)
    Q_PROPERTY(QString key MEMBER _key NOTIFY changed FINAL)

public:
    explicit LocalizeText(QObject* parent = nullptr);

    Q_INVOKABLE void SetLocalizeKey(const QString& tableName, const QString& key);
    /// Whether both a table and an entry are named. Until then the text is left alone.
    Q_INVOKABLE bool IsValid() const;

protected:
    QVariant Localize(const QVariant& current) const override;

private:
    QString _tableName;
    QString _key;
};

/// Qt Quick has one text type for plain and styled text, so the styled form adds nothing.
class LocalizeGLSText : public kemu::ui::LocalizeText
{
    Q_OBJECT
    QML_ELEMENT

public:
    using LocalizeText::LocalizeText;
};

} // namespace kemu::ui

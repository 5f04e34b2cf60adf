#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kemu::ui {

/// What a `SendLogButton` does.
class SendLogButtonModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE static void OpenBugReport();
};

} // namespace kemu::ui

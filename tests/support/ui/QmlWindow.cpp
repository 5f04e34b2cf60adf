/*
 * Shows an empty window, builds the given QML inside it and only then attaches the driver and
 * settles, so a test starts with a finished layout.
 */
#include "support/ui/QmlWindow.h"

#include <QQmlComponent>

namespace kemu::test {

QmlWindow::QmlWindow(const QByteArray& qml, const QVariantMap& properties, QSize size)
{
    _quickWindow.resize(size);
    _quickWindow.setColor(Qt::black);
    _quickWindow.show();

    _engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&_engine);
    // The imports add no line break, so line numbers in errors match those of `qml`.
    component.setData("import QtQuick; import QtQuick.Layouts; import Kemu.Navigation; import Kemu.Kit; " +
                          qml,
                      QUrl(u"qrc:/test.qml"_s));
    QVariantMap initial = properties;
    // Inserted last, these replace any parent, width or height among the caller's properties.
    initial.insert({{u"parent"_s, QVariant::fromValue(_quickWindow.contentItem())},
                    {u"width"_s, size.width()},
                    {u"height"_s, size.height()}});
    if (component.isReady()) {
        _root.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(initial)));
    }
    // Also reached when the root object is not a QQuickItem, as the cast then gives null.
    if (!_root) {
        throw DriverError(component.errorString().toStdString());
    }
    Attach(_quickWindow);
    Settle();
}

} // namespace kemu::test

#pragma once

#include "support/ui/WindowDriver.h"

#include <QQmlEngine>

namespace kemu::test {

/// A phone-sized window around one piece of QML, for testing a component by real input.
class QmlWindow : public WindowDriver
{
public:
    /// `qml` may use QtQuick, its layouts, Kemu.Navigation and Kemu.Kit without importing them. Its root
    /// item is given `properties` and the size of the window.
    explicit QmlWindow(const QByteArray& qml, const QVariantMap& properties = {}, QSize size = {390, 844});

    QQuickItem& Root() const { return *_root; }

private:
    QQmlEngine _engine;
    QQuickWindow _quickWindow;
    std::unique_ptr<QQuickItem> _root;
};

} // namespace kemu::test

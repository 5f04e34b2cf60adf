#pragma once

#include <QQuickItem>

namespace kemu::ui {

/// Fills its parent, which stands for the whole display, but for the cut-outs at the chosen edges. The safe
/// area is read once.
class SafeAreaAdjuster : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Item has anchor lines named left, right, top and bottom.
    Q_PROPERTY(bool avoidsLeft MEMBER _left FINAL)
    Q_PROPERTY(bool avoidsRight MEMBER _right FINAL)
    Q_PROPERTY(bool avoidsTop MEMBER _top FINAL)
    Q_PROPERTY(bool avoidsBottom MEMBER _bottom FINAL)

public:
    using QQuickItem::QQuickItem;

protected:
    void componentComplete() override;

private:
    void Place();

    bool _left = true;
    bool _right = true;
    bool _top = true;
    bool _bottom = true;
    QRectF _anchors;
};

/// Moves `target`, the area of the system's navigation bar at the bottom, 400 points down and out of sight.
class NavigationBarAreaAdjuster : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem* target MEMBER _target REQUIRED FINAL)

public:
    using QObject::QObject;

    void classBegin() override {}
    void componentComplete() override;

private:
    QQuickItem* _target = nullptr;
};

} // namespace kemu::ui

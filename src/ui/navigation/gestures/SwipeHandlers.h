#pragma once

#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace kemu::ui {

/// Recognises a flick, by touch or by mouse, that starts within the item's area: on a button as well as
/// beside one, but not on something that itself scrolls or drags in the flick's direction.
class SwipeHandler : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

signals:
    void swiped();

protected:
    SwipeHandler(Qt::Orientation axis, QQuickItem* parent);

    /// `delta` is the pointer's last movement, not the whole drag; y grows downward.
    virtual bool IsSwipe(QPointF pressPosition, QPointF delta) const = 0;

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag
    {
        int PointId = 0;
        QPointF PressPosition;
        QPointF Position;
        QPointF Delta;
        quint64 MovedAt = 0;
        bool IsClaimed = false;
    };

    bool CanStartAt(QPointF scenePosition);
    void Move(QPointerEvent& event, const QEventPoint& point, Drag& drag);
    void Release(const QPointerEvent& event, const Drag& drag);

    Qt::Orientation _axis;
    QPointer<QWindow> _watchedWindow;
    std::optional<Drag> _drag;
};

/// The back gesture: a flick to the right that starts in the left half of the screen.
class SwipeLeftHandler : public kemu::ui::SwipeHandler
{
    Q_OBJECT
    QML_ELEMENT
    /// How far the last movement may stray up or down.
    Q_PROPERTY(double thresholdY MEMBER _thresholdY FINAL)

public:
    explicit SwipeLeftHandler(QQuickItem* parent = nullptr) : SwipeHandler(Qt::Horizontal, parent) {}

protected:
    bool IsSwipe(QPointF pressPosition, QPointF delta) const override;

private:
    double _thresholdY = 5;
};

/// The close gesture: a flick downward.
class SwipeDownHandler : public kemu::ui::SwipeHandler
{
    Q_OBJECT
    QML_ELEMENT
    /// How far the last movement may stray sideways.
    Q_PROPERTY(double thresholdX MEMBER _thresholdX FINAL)

public:
    explicit SwipeDownHandler(QQuickItem* parent = nullptr) : SwipeHandler(Qt::Vertical, parent) {}

protected:
    bool IsSwipe(QPointF pressPosition, QPointF delta) const override;

private:
    double _thresholdX = 20;
};

} // namespace kemu::ui

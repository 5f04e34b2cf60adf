#pragma once

#include "ui/navigation/transitions/TransitionAnimation.h"

#include <QEasingCurve>
#include <QQuickItem>

#include <optional>

namespace kemu::ui {

/// Scales `contents` and fades `baseImage`, the dimmed backdrop behind it.
class PopAnimation : public kemu::ui::TransitionAnimation
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* contents MEMBER _contents FINAL)
    Q_PROPERTY(QQuickItem* baseImage MEMBER _baseImage FINAL)

public:
    void Reset() override;

protected:
    /// The course of one value. Without `From` it starts from where it is.
    struct Track
    {
        std::optional<double> From;
        double To = 0;
        double StartSec = 0;
        double DurationSec = 0;
        QEasingCurve::Type Easing = QEasingCurve::OutSine;

        double ValueAt(Seconds elapsed, double current) const;
    };

    PopAnimation(QString name, const Track& scale, std::optional<Track> backdrop, QObject* parent);

    Seconds Begin() override;
    void Draw(Seconds elapsed) override;

private:
    QQuickItem* _contents = nullptr;
    QQuickItem* _baseImage = nullptr;
    Track _scale;
    std::optional<Track> _backdrop;
    double _scaleAtStart = 1;
    double _opacityAtStart = 0;
};

/// "Popup": the backdrop dims, then the contents grow.
class PopupAnimation : public kemu::ui::PopAnimation
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PopupAnimation(QObject* parent = nullptr);
};

/// "PopDown": the contents shrink, then the backdrop clears.
class PopdownAnimation : public kemu::ui::PopAnimation
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PopdownAnimation(QObject* parent = nullptr);
};

/// The news screen's "Popup": the contents grow, with no backdrop.
class NewsPopupAnimation : public kemu::ui::PopAnimation
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NewsPopupAnimation(QObject* parent = nullptr);
};

} // namespace kemu::ui

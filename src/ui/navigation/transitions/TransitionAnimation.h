#pragma once

#include "platform/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <stop_token>

class QQuickItem;

namespace kemu::ui {

/// A named motion with which a panel comes or goes, declared in its layout. It runs on the frame clock.
class TransitionAnimation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declare one of the slides or pop-ups.")
    Q_PROPERTY(QString name MEMBER _name FINAL)

public:
    const QString& Name() const { return _name; }
    bool IsPlaying() const { return _plays > 0; }

    /// Starts at once. Ends early, without failing, when `interruption` fires or the layout is destroyed.
    Task<> PlayAsync(std::stop_token interruption = {});

    /// Brings back into view whatever this animation leaves out of it.
    virtual void Reset() {}

protected:
    using Seconds = std::chrono::duration<double>;

    TransitionAnimation(QString name, QObject* parent);

    /// The root item of the panel's layout; outside a panel, the item that declares the animation.
    QQuickItem* LayoutRoot() const;

    /// Notes where the motion starts from and returns how long it takes.
    virtual Seconds Begin() = 0;
    virtual void Draw(Seconds elapsed) = 0;
    /// After the last frame of a motion that was not interrupted.
    virtual void Finish() {}

private:
    QString _name;
    int _plays = 0;
};

} // namespace kemu::ui

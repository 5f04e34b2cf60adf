#pragma once

#include "domain/player/SNS.h"
#include "ui/navigation/transitions/TransitionAnimation.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QPointer>

namespace kemu::ui {

/// A modal about one social service that lives inside a screen's layout.
class SNSPopup : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    /// From the start of the opening animation to the end of the closing one.
    KEMU_PROPERTY(bool, shown, Shown)
    KEMU_PROPERTY(QString, serviceName, ServiceName)
    KEMU_PROPERTY(QString, monogram, Monogram)

public:
    /// The view lends its animations.
    Q_INVOKABLE void Attach(kemu::ui::TransitionAnimation* popup, kemu::ui::TransitionAnimation* popdown);

    /// Closes the popup, then runs the close callback, once.
    Q_INVOKABLE void Hide();

protected:
    SNSPopup() = default;

    void Open(const domain::ISNS& sns, std::function<void()> onClose);

    /// False as soon as the closing starts: a second tap must not act again.
    bool IsOpen() const { return _isOpen; }

private:
    Task<> HideAsync(std::function<void()> onClose);

    QPointer<TransitionAnimation> _popup;
    QPointer<TransitionAnimation> _popdown;
    LatestLoad _transition;
    std::function<void()> _onClose;
    bool _isOpen = false;
};

} // namespace kemu::ui

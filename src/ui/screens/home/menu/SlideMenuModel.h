#pragma once

#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// Behind the home screen's `SlideMenu`.
class SlideMenuModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(QString version READ Version CONSTANT FINAL)
    KEMU_PROPERTY(bool, shown, Shown)

public:
    Q_INVOKABLE void Open() { SetShown(true); }
    Q_INVOKABLE void Hide() { SetShown(false); }

    /// These two hide the menu.
    Q_INVOKABLE void ToEditPlayer();
    Q_INVOKABLE void ToAccount();

    /// From these the player comes back to the open menu.
    Q_INVOKABLE static void ToSetting();
    Q_INVOKABLE static void ToHelp();
    Q_INVOKABLE static void ToBlockList();

    static QString Version();
};

} // namespace kemu::ui

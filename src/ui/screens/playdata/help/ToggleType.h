#pragma once

#include "ui/navigation/viewmodel/ViewModel.h"
#include "ui/screens/playdata/help/CricketPlayTypes.h"

#include <QColor>

#include <functional>

namespace kemu::ui {

/// One play type in the list of `GameTypeDescription`: a toggle that names and pictures its type, in the
/// select colour while on.
class ToggleType : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(bool, isOn, IsOn)
    KEMU_PROPERTY(QColor, color, Color)
    KEMU_PROPERTY(QString, name, Name)
    KEMU_PROPERTY(QUrl, picture, Picture)
    KEMU_PROPERTY(QSizeF, pictureSize, PictureSize)

public:
    using Action = std::function<void(CRGameType)>;

    QColor SelectColor;
    QColor NoSelectColor;

    explicit ToggleType(QColor selectColor, QColor noSelectColor);

    CRGameType GameType() const { return _gameType; }

    /// Sets the toggle on or off without a call.
    void Init(CRGameType type, Action action, bool isSelect);
    /// Turns the toggle on or off; a change calls the action with the toggle's type.
    void Set(bool isOn);

private:
    CRGameType _gameType = CRGameType::STANDARD;
    Action _action;
};

} // namespace kemu::ui

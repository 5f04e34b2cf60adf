/*
 * Keeps the toggle's state and colour in step; Init sets both silently, while Set also reports a
 * change through the action.
 */
#include "ui/screens/playdata/help/ToggleType.h"

namespace kemu::ui {

ToggleType::ToggleType(QColor selectColor, QColor noSelectColor)
    : SelectColor(selectColor)
    , NoSelectColor(noSelectColor)
{
    SetColor(noSelectColor);
}

void ToggleType::Init(CRGameType type, Action action, bool isSelect)
{
    _gameType = type;
    _action = std::move(action);
    const auto& playType = PlayTypeOf(type);
    SetName(playType.Name());
    SetPicture(playType.PictureUrl());
    SetPictureSize(playType.PictureSize);
    SetIsOn(isSelect);
    SetColor(isSelect ? SelectColor : NoSelectColor);
}

void ToggleType::Set(bool isOn)
{
    // Without this return, setting the same state again would repeat the action.
    if (isOn == IsOn()) {
        return;
    }
    SetIsOn(isOn);
    SetColor(isOn ? SelectColor : NoSelectColor);
    // An empty std::function would throw when called.
    if (_action) {
        _action(_gameType);
    }
}

} // namespace kemu::ui

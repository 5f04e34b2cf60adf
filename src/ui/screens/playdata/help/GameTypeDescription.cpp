/*
 * Runs the pop-up that describes one play type and can unfold a list of toggles to look through
 * the others. The toggles are built once, one per type, and set up anew at each opening and each
 * folding, with `ShowType` as their callback. The type that the pop-up was opened on is kept apart
 * from the one described, so folding can return to it.
 */
#include "ui/screens/playdata/help/GameTypeDescription.h"

#include "platform/Checked.h"
#include "ui/kit/theme/Palette.h"

namespace kemu::ui {

GameTypeDescription::GameTypeDescription()
{
    for (std::size_t i = 0; i < AllCricketPlayTypes().size(); ++i) {
        _toggles.push_back(MakeViewModel<ToggleType>(Palette::Color(Palette::Entry::CRColor),
                                                     Palette::Color(Palette::Entry::TextColorGray)));
    }
}

void GameTypeDescription::Show(CRGameType type)
{
    SetAllTypesShown(false);
    // Must be set before `InitToggles`, which compares each type with it. The pop-up is shown only
    // after its texts and toggles are ready.
    _currentGameType = type;
    ShowType(type);
    InitToggles();
    SetShown(true);
    SetFrameHeight(FoldedHeight);
}

void GameTypeDescription::ShowAllTypes()
{
    SetAllTypesShown(true);
    SetFrameHeight(ListHeight);
}

void GameTypeDescription::CloseAllTypes()
{
    SetAllTypesShown(false);
    // Looking through the list may have left another type described, while `_currentGameType`
    // changes only in `Show`.
    ShowType(_currentGameType);
    InitToggles();
    SetFrameHeight(FoldedHeight);
}

void GameTypeDescription::Choose(int index)
{
    auto& chosen = Toggle(index);
    // A tap on the toggle that is on changes nothing, so it cannot leave the list without a
    // choice.
    if (chosen.IsOn()) {
        return;
    }
    for (const auto& toggle : _toggles) {
        if (toggle.get() != &chosen) {
            toggle->Set(false);
        }
    }
    chosen.Set(true);
}

QVariantList GameTypeDescription::Toggles() const
{
    QVariantList toggles;
    for (const auto& toggle : _toggles) {
        // Passes on plain pointers; the shared pointers in `_toggles` keep the objects alive.
        toggles.append(QVariant::fromValue(toggle.get()));
    }
    return toggles;
}

ToggleType& GameTypeDescription::Toggle(int index) const
{
    return *At(_toggles, index);
}

void GameTypeDescription::ShowType(CRGameType type)
{
    const auto& playType = PlayTypeOf(type);
    SetTypeName(playType.Name());
    SetTypeExplanation(playType.Explanation());
    SetTypePicture(playType.PictureUrl());
    SetTypePictureSize(playType.PictureSize);
}

void GameTypeDescription::InitToggles()
{
    for (const auto& playType : AllCricketPlayTypes()) {
        // Uses the type's value as the toggle's index. Opened on `SNIPER`, toggle 4 starts on and
        // the other eight off.
        Toggle(static_cast<int>(playType.Type))
            .Init(playType.Type, Callback(this, &GameTypeDescription::ShowType),
                  playType.Type == _currentGameType);
    }
}

} // namespace kemu::ui

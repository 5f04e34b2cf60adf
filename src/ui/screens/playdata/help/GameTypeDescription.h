#pragma once

#include "ui/navigation/viewmodel/ViewModel.h"
#include "ui/screens/playdata/help/ToggleType.h"

#include <QVariantList>

#include <memory>
#include <vector>

namespace kemu::ui {

/// The pop-up that explains a Cricket player's play type, with a list of all nine types to look through.
/// Closing the list returns to the player's own type.
///
/// Lay it out with `GameTypeDescriptionView { model: root.panel.gameTypeDescription }` over the screen.
class GameTypeDescription : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(bool, shown, Shown)
    KEMU_PROPERTY(bool, allTypesShown, AllTypesShown)
    /// The frame's nominal height, folded or with the list. The view fits the frame to what it shows instead,
    /// so that no empty foot stays under a short explanation and a long one is not cut.
    KEMU_PROPERTY(qreal, frameHeight, FrameHeight)
    KEMU_PROPERTY(QString, typeName, TypeName)
    KEMU_PROPERTY(QString, typeExplanation, TypeExplanation)
    KEMU_PROPERTY(QUrl, typePicture, TypePicture)
    KEMU_PROPERTY(QSizeF, typePictureSize, TypePictureSize)
    /// The nine `ToggleType`s, in the order of the types.
    Q_PROPERTY(QVariantList toggles READ Toggles CONSTANT FINAL)

public:
    static constexpr qreal FoldedHeight = 200;
    static constexpr qreal ListHeight = 610;

    GameTypeDescription();

    /// Opens on the type, folded.
    void Show(CRGameType type);
    CRGameType CurrentGameType() const { return _currentGameType; }

    Q_INVOKABLE void ShowAllTypes();
    /// Folds the list away and shows the type that the pop-up was opened on again.
    Q_INVOKABLE void CloseAllTypes();
    Q_INVOKABLE void Close() { SetShown(false); }
    /// A tap on the toggle at `index`: the one that was on turns off first, so the description ends on the
    /// chosen type.
    Q_INVOKABLE void Choose(int index);

    QVariantList Toggles() const;
    ToggleType& Toggle(int index) const;

private:
    void ShowType(CRGameType type);
    void InitToggles();

    CRGameType _currentGameType = CRGameType::STANDARD;
    std::vector<std::shared_ptr<ToggleType>> _toggles;
};

} // namespace kemu::ui

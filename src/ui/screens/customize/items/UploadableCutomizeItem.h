#pragma once

#include "ui/screens/customize/items/CustomizeItem.h"

namespace kemu::ui {

/// The cell of the player's own background: an empty face that picks a photo until one is chosen, then the
/// photo's face, which is set like any owned item. A picked photo is cropped, uploaded and shown.
class UploadableCutomizeItem : public kemu::ui::CustomizeItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(bool, chosen, Chosen)
    KEMU_PROPERTY(bool, changeButtonShown, ChangeButtonShown)

public:
    using OnUpdateItemDelegate = std::function<void(domain::CustomizeItemPtr)>;

    /// Called with the uploaded item.
    OnUpdateItemDelegate OnUpdateItem;

    Task<> Bind(domain::PlayerCustomSettingsPtr settings, domain::CustomizeItemPtr item) override;
    bool IsUploadable() const override { return true; }
    void ChangeFocus(bool hasFocus) override;
    using CustomizeItem::ChangeFocus;

    /// Opens the image picker; a cancelled pick changes nothing.
    Q_INVOKABLE void SelectImage() { Forget(SelectImageAsync()); }

    /// Crops the picture, uploads it and shows it. Only a failed upload is shown to the player.
    Task<> OnClickSelectImage(QImage picture);

protected:
    Task<> TapAction() override;

private:
    Task<> SelectImageAsync();
};

} // namespace kemu::ui

#pragma once

#include "ui/components/players/PlayerIconSource.h"

namespace kemu::ui {

/// Behind a `PlayerItemInCreatePlayer`: the player's icon until the screen sets a freshly cropped one.
class PlayerItemInCreatePlayerModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::PlayerIconSource* source READ Source CONSTANT FINAL)

public:
    void Bind(domain::PlayerPtr player) { _source.Bind({std::move(player)}); }
    void SetIcon(const QImage& icon) { _source.Show(icon); }

    /// False while the default icon stands in: without a picture, during its load and after a failed one.
    bool HasIcon() const { return !_source.Image().isNull(); }
    /// The picture that is shown, be it the default icon.
    QImage Icon() const;

    PlayerIconSource* Source() { return &_source; }

private:
    PlayerIconSource _source;
};

/// Behind a `PlayerItemInPlayerEdit`: the icon, the flag and the nick name of the player being edited.
class PlayerItemInPlayerEditModel : public kemu::ui::PlayerItemInCreatePlayerModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(kemu::ui::CountryValue, country, Country)
    KEMU_PROPERTY(QString, inputName, InputName)

public:
    /// A tap on the flag, with the country that it shows.
    std::function<void(const std::optional<domain::Country>&)> CountrySelectDelegate;
    /// A tap on the icon.
    std::function<void()> IconSelectDelegate;
    /// Editing ended with another name than the player's.
    std::function<void()> NickNameChangeDelegate;

    void InitPlayer(domain::PlayerPtr player);
    void RefreshCountry(const domain::Country& country) { SetCountry({country}); }
    void RefreshPlayerIcon(const QImage& icon) { SetIcon(icon); }
    QString GetInputName() const { return _inputName; }

    Q_INVOKABLE void ClickFlag() const;
    Q_INVOKABLE void ClickIcon() const;
    Q_INVOKABLE void EditName(const QString& name) { SetInputName(name); }
    Q_INVOKABLE void EndEditName() const;

private:
    domain::PlayerPtr _player;
};

} // namespace kemu::ui

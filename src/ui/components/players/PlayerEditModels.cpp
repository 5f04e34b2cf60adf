/*
 * Supplies the icon, country and nick name for creating or editing a player, and passes taps and
 * finished edits on to the screen's delegates.
 */
#include "ui/components/players/PlayerEditModels.h"

#include "platform/Checked.h"
#include "ui/components/Notify.h"

#include <QImageReader>
#include <QQmlFile>

namespace kemu::ui {

QImage PlayerItemInCreatePlayerModel::Icon() const
{
    if (HasIcon()) {
        return _source.Image();
    }
    // The placeholder is read from its local file or resource, and the reader itself scales it to
    // 256 by 256.
    constexpr QSize IconSize(256, 256);
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(_source.Placeholder()));
    reader.setScaledSize(IconSize);
    return reader.read();
}

void PlayerItemInPlayerEditModel::InitPlayer(domain::PlayerPtr player)
{
    SetCountry({Require(player).Country});
    SetInputName(player->NickName.Value);
    Bind(player);
    _player = std::move(player);
}

void PlayerItemInPlayerEditModel::ClickFlag() const
{
    Notify(CountrySelectDelegate, Country().Country);
}

void PlayerItemInPlayerEditModel::ClickIcon() const
{
    Notify(IconSelectDelegate);
}

void PlayerItemInPlayerEditModel::EndEditName() const
{
    // Before `InitPlayer` there is no name to compare with, so nothing is reported.
    if (_player && _inputName != _player->NickName.Value) {
        Notify(NickNameChangeDelegate);
    }
}

} // namespace kemu::ui

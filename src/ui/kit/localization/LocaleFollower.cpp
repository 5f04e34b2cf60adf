#include "ui/kit/localization/LocaleFollower.h"

#include "foundation/localization/LocalizationSettings.h"

namespace kemu::ui {

LocaleFollower::LocaleFollower(QObject* parent)
    : QObject(parent)
    , _localeSubscription(LocalizationSettings::SelectedLocaleChanged().Subscribe([this] { Update(); }))
{
    connect(this, &LocaleFollower::changed, this, &LocaleFollower::Update);
}

void LocaleFollower::setTarget(const QQmlProperty& target)
{
    _target = target;
    Update();
}

void LocaleFollower::Update()
{
    if (_isEnabled && _target.isValid()) {
        // QQmlProperty::write would remove the item's own bindings, such as that of font.pixelSize.
        _target.property().write(_target.object(), Localize(_target.read()));
    }
}

} // namespace kemu::ui

#pragma once

#include "ui/kit/localization/LocaleFollower.h"

namespace kemu::ui {

/// Gives a font the families of the selected locale and leaves its size and weight alone.
///
///     Text { LocalizeTextFont on font {} }
class LocalizeTextFont : public kemu::ui::LocaleFollower
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LocalizeTextFont(QObject* parent = nullptr);

protected:
    QVariant Localize(const QVariant& current) const override;
};

/// Plain and styled text share one font type, so the styled form adds nothing.
class LocalizeGLSTextFont : public kemu::ui::LocalizeTextFont
{
    Q_OBJECT
    QML_ELEMENT

public:
    using LocalizeTextFont::LocalizeTextFont;
};

} // namespace kemu::ui

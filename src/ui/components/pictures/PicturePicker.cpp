/*
 * Looks up the picker's title at the moment of the call and returns the platform picker's own
 * task, adding no step of its own.
 */
#include "ui/components/pictures/PicturePicker.h"

#include "foundation/localization/LabelKeys.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/ImagePicker.h"

namespace kemu::ui {

Task<std::optional<QImage>> PicturePicker::Show(const QString& outputFileName, int maxSize)
{
    return ImagePicker::Show(LocalizedString::Get(Table::Label, LocalizeKey::Label::SelectImage),
                             outputFileName, maxSize);
}

} // namespace kemu::ui

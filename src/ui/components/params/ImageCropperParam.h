#pragma once

#include "platform/Task.h"
#include "ui/navigation/PanelParam.h"

#include <QImage>

namespace kemu::ui {

struct ImageCropperParam : IPanelParam
{
    static constexpr auto PanelName = "PanelImageCropper"_L1;

    QImage Source;
    /// Of the result. The selection keeps its proportions.
    QSize Size;
    bool IsOval = false;
    /// Settled once: with the result, or with `CropImageFailed`.
    CompletionSource<QImage> Completion;
};

} // namespace kemu::ui

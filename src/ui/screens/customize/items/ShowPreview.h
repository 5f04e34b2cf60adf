#pragma once

#include "domain/customize/ICustomizeItem.h"
#include "platform/Task.h"
#include "ui/navigation/viewmodel/LatestLoad.h"

#include <QImage>

#include <functional>

namespace kemu::ui {

/// Where a cell shows what a tap previews. Either may be unset.
struct PreviewTarget
{
    std::function<void(QImage)> OnImagePreview;
    /// A page of the video site, or the path of a local file.
    std::function<void(QString)> OnVideoPreview;
};

/// The preview of an owned or a shop item. A background shows its picture, an own background first its kept
/// picture; any other item its video, then the video's still. Nothing is reported once `ticket` is
/// superseded by a later tap: of two taps the last is shown. A picture that cannot be had is a
/// null picture; a video that cannot be had fails the task.
Task<> ShowPreview(domain::CustomizeItemPtr item, PreviewTarget target, LatestLoad::Ticket ticket,
                   std::stop_token token);

} // namespace kemu::ui

#pragma once

#include "platform/Task.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace kemu {

struct ImagePickerRequest
{
    QString Title;
    /// What a gallery that hands out copies calls the copy.
    QString OutputFileName;
    /// The longest side that the picture may have, in pixels.
    int MaxSize = 0;

    bool operator==(const ImagePickerRequest&) const = default;
};

/// The device's picture gallery.
class IImagePicker
{
public:
    virtual ~IImagePicker() = default;

    /// The path of the file that the user chose, or nothing when they backed out.
    virtual Task<std::optional<QString>> ChooseFile(ImagePickerRequest request) = 0;

    static std::shared_ptr<IImagePicker> CreateDefault();
};

namespace ImagePicker {

/// Lets the user choose a picture and gives it upright, shrunk to `maxSize` if it is larger. Gives nothing
/// when they back out and, with a warning, when the file is no picture.
Task<std::optional<QImage>> Show(QString title, QString outputFileName, int maxSize);

} // namespace ImagePicker

} // namespace kemu

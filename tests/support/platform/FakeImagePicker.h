#pragma once

#include "platform/ImagePicker.h"

#include <QTemporaryDir>

#include <vector>

namespace kemu::test {

/// A gallery in which the user has already made up their mind. Until told otherwise they back out.
class FakeImagePicker final : public IImagePicker
{
public:
    /// Makes a new fake the process's picker.
    static std::shared_ptr<FakeImagePicker> Install();

    /// A picture to choose: red, green, blue and yellow quarters, in reading order.
    static QImage Quarters(QSize size = {800, 600});

    void WillChoose(const QImage& picture);
    void WillChooseFile(QString path) { _choice = std::move(path); }
    void WillCancel() { _choice.reset(); }

    const std::vector<ImagePickerRequest>& Requests() const { return _requests; }

    Task<std::optional<QString>> ChooseFile(ImagePickerRequest request) override;

private:
    QTemporaryDir _gallery;
    std::optional<QString> _choice;
    std::vector<ImagePickerRequest> _requests;
};

} // namespace kemu::test

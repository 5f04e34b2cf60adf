/*
 * Answers the app's request for an image with a choice that the test made beforehand. WillChoose
 * saves a picture in the fake's temporary folder and passes its path to WillChooseFile; ChooseFile
 * records the request and returns the stored choice from a background task.
 */
#include "support/platform/FakeImagePicker.h"

#include "platform/Background.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QPainter>

namespace kemu::test {

std::shared_ptr<FakeImagePicker> FakeImagePicker::Install()
{
    auto picker = std::make_shared<FakeImagePicker>();
    Service<IImagePicker>::Provide(picker);
    return picker;
}

QImage FakeImagePicker::Quarters(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    // At 800 by 600 a quarter is 400 by 300; the lower right keeps the yellow fill.
    const QSize quarter = size / 2;
    QPainter painter(&picture);
    painter.fillRect(QRect({0, 0}, quarter), Qt::red);
    painter.fillRect(QRect({quarter.width(), 0}, quarter), Qt::green);
    painter.fillRect(QRect({0, quarter.height()}, quarter), Qt::blue);
    return picture;
}

void FakeImagePicker::WillChoose(const QImage& picture)
{
    // The name is fixed, so a second picture overwrites the first.
    const QString path = _gallery.filePath(u"chosen.png"_s);
    if (!picture.save(path)) {
        throw IoError(u"Cannot write "_s + path);
    }
    WillChooseFile(path);
}

Task<std::optional<QString>> FakeImagePicker::ChooseFile(ImagePickerRequest request)
{
    _requests.push_back(std::move(request));
    // A gallery never answers within the call.
    return RunInBackground([choice = _choice] { return choice; });
}

} // namespace kemu::test

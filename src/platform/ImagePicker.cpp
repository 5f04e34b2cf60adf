/*
 * Asks the gallery service for a file, then decodes and shrinks it in the background, so that a
 * large picture does not hold up the caller's thread. Backing out and an unreadable file both end
 * as an empty result; only the second logs a warning.
 */
#include "platform/ImagePicker.h"

#include "platform/Background.h"
#include "platform/Console.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QImageReader>

namespace kemu {

namespace {

QImage ReadPicture(const QString& path, int maxSize)
{
    QImageReader reader(path);
    // A camera stores its pictures as the sensor saw them and notes which way is up.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    // A failed read gives a null image of size 0 by 0, which returns here unscaled for `Show` to
    // detect. With `maxSize` 1000, a picture of 4000 by 3000 goes on and becomes 1000 by 750.
    if (std::max(picture.width(), picture.height()) <= maxSize) {
        return picture;
    }
    return picture.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

Task<std::optional<QImage>> ImagePicker::Show(QString title, QString outputFileName, int maxSize)
{
    const auto path = co_await Service<IImagePicker>::Get().ChooseFile(
        {.Title = std::move(title), .OutputFileName = std::move(outputFileName), .MaxSize = maxSize});
    if (!path) {
        co_return std::nullopt;
    }
    QImage picture = co_await RunInBackground([file = *path, maxSize] { return ReadPicture(file, maxSize); });
    if (picture.isNull()) {
        Console::Write(LogType::Warning, u"The chosen file is no readable picture."_s);
        co_return std::nullopt;
    }
    co_return picture;
}

} // namespace kemu

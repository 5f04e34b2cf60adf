#pragma once

#include "platform/ImagePicker.h"

#include <QObject>
#include <QPointer>

namespace kemu {

/// A file dialog over the app's window: the desktop's own where it has one, else Qt Quick's.
class DesktopImagePicker final : public QObject, public IImagePicker
{
    Q_OBJECT

public:
    /// Gives nothing at once while an earlier dialog is still open.
    Task<std::optional<QString>> ChooseFile(ImagePickerRequest request) override;

private slots:
    void Accept();
    void Reject() { Finish(std::nullopt); }

private:
    void Finish(std::optional<QString> path);

    QPointer<QObject> _dialog;
    CompletionSource<std::optional<QString>> _choice;
};

} // namespace kemu

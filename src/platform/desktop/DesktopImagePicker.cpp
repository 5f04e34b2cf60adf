#include "platform/desktop/DesktopImagePicker.h"

#include "platform/Checked.h"
#include "platform/Text.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QWindow>

namespace kemu {

namespace {

// Compiled when first needed, so that the start of the app does not pay for the dialogs.
constexpr auto DialogSource = "import QtQuick.Dialogs; FileDialog {}";

QWindow* FindAppWindow()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto found = std::ranges::find_if(windows, [](QWindow* window) { return qmlEngine(window); });
    return found != windows.end() ? *found : nullptr;
}

QString StartFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

} // namespace

std::shared_ptr<IImagePicker> IImagePicker::CreateDefault()
{
    return std::make_shared<DesktopImagePicker>();
}

Task<std::optional<QString>> DesktopImagePicker::ChooseFile(ImagePickerRequest request)
{
    if (_dialog) {
        const CompletionSource<std::optional<QString>> refused;
        refused.TrySetResult(std::nullopt);
        return refused.GetTask();
    }

    QWindow* window = FindAppWindow();
    QQmlComponent component(qmlEngine(&Require(window)));
    component.setData(DialogSource, {});
    _dialog = component.createWithInitialProperties({
        {u"parentWindow"_s, QVariant::fromValue(window)},
        {u"title"_s, request.Title},
        {u"nameFilters"_s, QStringList{u"PNG, JPEG (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)"_s}},
        {u"currentFolder"_s, QUrl::fromLocalFile(StartFolder())},
    });
    if (!_dialog) {
        throw InvalidOperation(component.errorString());
    }
    _dialog->setParent(window);

    // By name, because the dialog's class is private to Qt.
    connect(_dialog, SIGNAL(accepted()), this, SLOT(Accept()));
    connect(_dialog, SIGNAL(rejected()), this, SLOT(Reject()));
    QMetaObject::invokeMethod(_dialog, "open");
    return _choice.GetTask();
}

void DesktopImagePicker::Accept()
{
    Finish(_dialog->property("selectedFile").toUrl().toLocalFile());
}

void DesktopImagePicker::Finish(std::optional<QString> path)
{
    _dialog->disconnect(this);
    std::exchange(_dialog, nullptr)->deleteLater();
    std::exchange(_choice, {}).TrySetResult(std::move(path));
}

} // namespace kemu

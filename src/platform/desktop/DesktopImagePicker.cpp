#include "platform/desktop/DesktopImagePicker.h"

#include "platform/Checked.h"
#include "platform/Text.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QStandardPaths>
#include <QWindow>

namespace kemu {

namespace {

// Compiled when first needed, so that the start of the app does not pay for the dialogs.
constexpr auto DialogSource = "import QtQuick.Dialogs; FileDialog {}";
constexpr auto FilterName = "PNG, JPEG"_L1;
// That of the dialog's own rows.
constexpr int Margin = 20;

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

/// The first of them that is shown, when `shownOnly` is set.
QObject* FindInheriting(const QObject& parent, const char* className, bool shownOnly = false)
{
    const QList<QObject*> children = parent.findChildren<QObject*>();
    const auto found = std::ranges::find_if(children, [className, shownOnly](QObject* child) {
        return child->inherits(className) && (!shownOnly || child->property("visible").toBool());
    });
    return found != children.end() ? *found : nullptr;
}

/// Qt's own dialog is laid out for a desktop. In a phone-sized window its filter is squeezed between its
/// label and the buttons, and each file's size runs into its date, since they share the filter's width: the
/// filter takes the whole row, under its name alone, and the buttons one of their own. Qt has no translation
/// of the label "Filter", which goes. Its folder bar is drawn white whatever the palette: it takes the base
/// colour. The parts are found by class, which is private to Qt; one that is not found stays as it is.
void FitToPhone(const QWindow& window)
{
    // That of an earlier opening may not yet be gone.
    const QObject* dialog = FindInheriting(window, "QQuickFileDialogImpl", true);
    if (!dialog) {
        return;
    }
    const auto place = [](QObject* part, int row, int column, int span) {
        QQmlContext* context = qmlContext(part);
        QQmlProperty(part, u"Layout.row"_s, context).write(row);
        QQmlProperty(part, u"Layout.column"_s, context).write(column);
        QQmlProperty(part, u"Layout.columnSpan"_s, context).write(span);
        QQmlProperty(part, u"Layout.leftMargin"_s, context).write(Margin);
        QQmlProperty(part, u"Layout.rightMargin"_s, context).write(Margin);
    };
    QObject* filters = FindInheriting(*dialog, "QQuickComboBox");
    if (filters && filters->parent()) {
        for (QObject* label : filters->parent()->findChildren<QObject*>(Qt::FindDirectChildrenOnly)) {
            if (label->inherits("QQuickLabel") && label->property("visible").toBool()) {
                label->setProperty("visible", false);
            }
        }
        filters->setProperty("displayText", FilterName);
        place(filters, 1, 0, 3);
    }
    if (QObject* buttons = FindInheriting(*dialog, "QQuickDialogButtonBox")) {
        place(buttons, 2, 0, 3);
        QQmlProperty(buttons, u"Layout.alignment"_s, qmlContext(buttons)).write(int(Qt::AlignRight));
    }
    if (const QObject* bar = FindInheriting(*dialog, "QQuickFolderBreadcrumbBar")) {
        if (auto* background = bar->property("background").value<QObject*>()) {
            background->setProperty("color",
                                    QQmlProperty(const_cast<QObject*>(bar), u"palette.base"_s).read());
        }
    }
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
        {u"nameFilters"_s, QStringList{FilterName + " (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)"_L1}},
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
    FitToPhone(*window);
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

#pragma once

#include "platform/Task.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QStringView>

#include <functional>

namespace kemu::ui {

/// The state behind a `SelectButton`: a tap awaits the screen's selection and shows the text it returns.
class SelectButtonModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    using SelectionActionDelegate = std::function<Task<QString>()>;

    /// What screens show while nothing is chosen.
    static constexpr QStringView NoSelectionText = u"----";

    /// Without one a tap does nothing. When it fails, the text stays and the failure goes to the log handler.
    SelectionActionDelegate SelectionAction;

    [[nodiscard]] QString Text() const { return _text; }
    void SetText(const QString& text);

    Q_INVOKABLE void Click();

signals:
    void textChanged();

private:
    Task<> Select(SelectionActionDelegate action);

    QString _text = NoSelectionText.toString();
};

} // namespace kemu::ui

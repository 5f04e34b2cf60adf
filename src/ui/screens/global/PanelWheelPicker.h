#pragma once

#include "ui/components/params/WheelPickerParam.h"
#include "ui/navigation/Panel.h"

#include <QVariantList>

namespace kemu::ui {

/// The sheet behind every picker. It answers each opening exactly once.
class PanelWheelPicker : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The rows of each wheel, as a list of texts.
    KEMU_PROPERTY(QVariantList, wheels, Wheels)
    KEMU_PROPERTY(QString, separator, Separator)

public:
    using Param = WheelPickerParam;
    static constexpr auto PanelName = Param::PanelName;

    /// `rows` holds the row that each wheel stands on.
    Q_INVOKABLE void Pick(const QList<int>& rows);

protected:
    void OnOpen(const PanelParam& param) override;
    void OnHidden() override;

private:
    using Answer = std::optional<CompletionSource<Param::Picks>>;

    static void Cancel(const Answer& answer);

    Answer _answer;
};

} // namespace kemu::ui

#pragma once

#include "ui/navigation/Panel.h"
#include "ui/screens/onboarding/Params.h"

namespace kemu::ui {

/// Asks for agreement to the terms of use.
class PanelSignUpPolicy : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(bool, agreed, Agreed)

public:
    using Param = SignUpParam;
    static constexpr auto PanelName = "PanelSignUpPolicy"_L1;

    static QString GetTermsOfUseURL();

    Q_INVOKABLE void Agree(bool agrees) { SetAgreed(agrees); }
    Q_INVOKABLE void OpenTermsOfUse();
    Q_INVOKABLE void Next();
    Q_INVOKABLE void Back();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Param _account;
};

} // namespace kemu::ui

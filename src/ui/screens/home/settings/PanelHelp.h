#pragma once

#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// Leads to the service's web pages, each in the selected language, and to the bug report.
class PanelHelp : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelHelp"_L1;

    Q_INVOKABLE static QString GetTermsOfUseURL();
    Q_INVOKABLE static QString GetAllGameRulesURL();
    Q_INVOKABLE static QString GetFAQURL();
    Q_INVOKABLE static QString GetContactUsURL();
    Q_INVOKABLE static QString GetPrivacyPolisyURL();
    Q_INVOKABLE static QString GetSpecifiedCommercialTransactionLawURL();

    Q_INVOKABLE static void OpenPage(const QString& address);
    Q_INVOKABLE static void Back();
};

} // namespace kemu::ui

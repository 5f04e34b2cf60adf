#pragma once

#include "foundation/localization/LocalizedString.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// The text of a field that must follow a rule, with its error line.
///
/// The owner hears of every change that the player makes, so it never holds another value than the one shown.
/// The error line waits until the editing ends.
class CredentialInput : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ Text NOTIFY textChanged FINAL)
    Q_PROPERTY(bool valid READ IsValid NOTIFY textChanged FINAL)
    KEMU_PROPERTY(QString, error, Error)

public:
    /// As typed.
    const QString& Text() const { return _text; }
    /// Hides the error line, and neither checks the text nor reports it.
    void SetText(const QString& text);

    virtual bool IsValid() const = 0;

    void ShowError(const LocalizedString& error) { SetError(error.Text()); }
    void HideError() { SetError({}); }

    Q_INVOKABLE void Edit(const QString& text);
    Q_INVOKABLE void EndEdit();

signals:
    void textChanged();

protected:
    /// `ruleKey` names the Error text that states the rule.
    explicit CredentialInput(QString ruleKey) : _ruleKey(std::move(ruleKey)) {}

    virtual void Report() = 0;

private:
    QString _ruleKey;
    QString _text;
};

} // namespace kemu::ui

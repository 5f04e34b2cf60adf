/*
 * Lets the player edit a profile address and reports the outcome through the base popup's close
 * callback. `Save` writes into the string that the callback holds, then hides the popup.
 */
#include "ui/screens/records/sns/SNSURLInputPopup.h"

#include "foundation/localization/LocalizeKey.h"
#include "ui/components/PanelUtility.h"

namespace kemu::ui {

void SNSURLInputPopup::Show(const domain::ISNS& sns, OnCloseDelegate onClose,
                            URLValidatorDelegate urlValidator)
{
    _urlValidator = std::move(urlValidator);
    _url = std::make_shared<QString>(sns.ProfileURL());
    // The string is read when the popup closes, so a text saved before `Hide` is what gets
    // reported.
    Open(sns, [url = _url, report = std::move(onClose)] {
        if (report) {
            report(*url);
        }
    });
    emit prefilled(*_url);
}

void SNSURLInputPopup::Save(const QString& urlText)
{
    if (!IsOpen()) {
        return;
    }
    if (_urlValidator && !_urlValidator(urlText)) {
        Forget(PanelUtility::OpenMessageModal({Table::Error, LocalizeKey::Error::InvalidSNSProfileURL},
                                              {Table::Label, LocalizeKey::Label::OK}));
        return;
    }
    *_url = urlText;
    Hide();
}

} // namespace kemu::ui

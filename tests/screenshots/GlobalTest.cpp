/*
 * Takes pictures of the shared dialogs: the loading indicator, the picture cropper, the selection
 * lists, and the messages and questions. Each dialog is a task that ends when the user answers it.
 * Nobody answers here, so the tasks are passed to Forget and not awaited, which would block the
 * test.
 */
#include "Screenshots.h"
#include "foundation/localization/LocalizeKey.h"
#include "support/platform/FakeImagePicker.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/pictures/ImageCropper.h"

namespace kemu::test {
namespace {

namespace Error = LocalizeKey::Error;
namespace Label = LocalizeKey::Label;
namespace PanelUtility = ui::PanelUtility;

using Global = Screenshots;

TEST_F(Global, LoadingIndicator)
{
    // The indicator lasts as long as this object, so it needs a name: a temporary would be
    // destroyed before the picture is taken.
    const PanelUtility::LoadingScope loading;
    Shoot();
}

TEST_F(Global, Cropper)
{
    // The source picture is 600 by 800 here and 600 by 1200 for the background, so neither is
    // square.
    Forget(FailureOf(ui::ImageCropper::CropAsPlayerIcon(FakeImagePicker::Quarters({600, 800}))));
    Shoot();

    Forget(FailureOf(ui::ImageCropper::CropAsGameBackground(FakeImagePicker::Quarters({600, 1200}))));
    Shoot(u"background"_s);
}

TEST_F(Global, SelectionLists)
{
    Forget(PanelUtility::OpenFlagSelect({}, true));
    app.WaitFor("row");
    Shoot();

    Forget(PanelUtility::OpenLanguageSelect({}));
    Shoot();
}

TEST_F(Global, Messages)
{
    Forget(PanelUtility::OpenMessageModal({Table::Error, Error::NetworkBroken}, {Table::Label, Label::OK}));
    Shoot();

    Forget(PanelUtility::OpenMessageUrlLinkModal({Table::Error, Error::InvalidQRCode},
                                                 {Table::Label, Label::OK},
                                                 {Table::Error, Error::HelpGuestEntry}, {}, {}));
    Shoot(u"link"_s);
}

TEST_F(Global, Questions)
{
    Forget(PanelUtility::OpenSelectMessageModal(LocalizedString::Get(Table::Error, Error::NetworkBroken),
                                                {Table::Label, Label::Retry}, {Table::Label, Label::Cancel},
                                                {}));
    Shoot();

    // The version number is filled into the text before the dialog opens, so this call passes a
    // finished string where others pass a table and a key.
    Forget(PanelUtility::OpenSelectMessageModal(
        LocalizedString::Format(Table::Message, LocalizeKey::Message::weHaveNewVersion, u"1.0.0"_s),
        {Table::Label, Label::ToAppStore}, {Table::Label, Label::NoUpdateLogin}, {}));
    Shoot(u"long"_s);
}

} // namespace
} // namespace kemu::test

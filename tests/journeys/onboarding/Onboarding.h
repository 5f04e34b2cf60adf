#pragma once

#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "support/app/Journey.h"
#include "support/platform/FakeDevice.h"
#include "support/platform/FakeImagePicker.h"

namespace kemu::test {

/// A journey on an American device, with the steps that the way into the app is made of.
class Onboarding : public Journey
{
protected:
    Onboarding()
    {
        UseDeviceCulture(u"en-US"_s);
        // No news pops up over the home screen at which these journeys end.
        storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
    }

    static QString ErrorText(const QString& key) { return LocalizedString::Get(Table::Error, key); }

    void StartAndReachSignIn()
    {
        app.Start();
        app.WaitFor("PanelFirstBootLanguageSelect");
        app.Tap("buttonNext");
    }

    void SignInWith(const QString& address, const QString& password)
    {
        app.Type("inputMailAddress", address);
        app.Type("inputPassword", password);
        app.Tap("buttonSignIn");
    }

    void GiveNames(const QString& nickName, const QString& kemuId)
    {
        app.Type("inputName", nickName);
        app.Type("inputKemuId", kemuId);
        app.Tap("buttonNext");
    }

    void OpenCropper()
    {
        FakeImagePicker::Install()->WillChoose(FakeImagePicker::Quarters());
        app.Tap("playerIconItemButton");
    }

    void CropIcon()
    {
        OpenCropper();
        app.Tap("buttonCrop");
    }
};

} // namespace kemu::test

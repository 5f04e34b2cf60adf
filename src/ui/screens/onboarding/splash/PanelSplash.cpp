#include "ui/screens/onboarding/splash/PanelSplash.h"

#include "application/Errors.h"
#include "application/SettingKeys.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/logging/Log.h"
#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/ProcessState.h"
#include "platform/SettingsStore.h"
#include "platform/SystemWindow.h"
#include "requests/Fetch.h"
#include "requests/account/AppVersionCheck.h"
#include "ui/components/KemuPlayerLogHandler.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/shell/StatusBarManager.h"
#include "ui/screens/onboarding/signin/PanelFirstBootLanguageSelect.h"
#include "usecases/account/SignIn.h"
#include "usecases/coins/BroltServiceInitializer.h"

namespace kemu::ui {
namespace {

namespace Label = LocalizeKey::Label;
using requests::AppVersionStatus;

bool IsFirstSignIn()
{
    return SettingsStore::Instance().GetInt(application::SettingKeys::IS_FIRST_SIGN_IN, 1) == 1;
}

Route ToSignIn()
{
    return {.PanelName = PanelNames::SignIn};
}

void OpenAppStore()
{
    const auto& settings = BuildSettings::Current();
    const bool isAndroid = Device::Facts().Platform == RuntimePlatform::Android;
    Browser::Open(isAndroid ? settings.AndroidStorePage : settings.IosStorePage);
}

void QuitApp()
{
    Service<ISystemWindow>::Get().Quit();
}

/// The store's button leaves the modal open: on coming back, the player still has to choose.
auto OfferAppStore(const QString& message, const QString& otherLabel, ModalAction otherAction,
                   bool otherCloses)
{
    return PanelUtility::OpenSelectMessageModal(message, {Table::Label, Label::ToAppStore},
                                                {Table::Label, otherLabel}, OpenAppStore,
                                                std::move(otherAction), false, otherCloses);
}

} // namespace

void PanelSplash::OnOpen(const PanelParam& /*param*/)
{
    Service<ISystemWindow>::Get().KeepScreenAwake();
}

void PanelSplash::SplashAnimationEnd()
{
    StatusBarManager::StatusBarController()->Show();
    KemuPlayerLogHandler::Install();
    Panels().Loader().LoadScene(u"Global"_s);
    // Behind the log handler, so that the player is told when the store cannot start.
    Forget(usecases::BroltServiceInitializer::StartAsync());
    Forget(SplashAction());
}

Task<> PanelSplash::SplashAction()
{
    const auto check = CheckAppVersion();
    if (co_await FailureOf(check)) {
        co_await LeaveFor(ToSignIn());
    } else if (check.Result()) {
        Forget(SignInAction());
    }
}

Task<bool> PanelSplash::CheckAppVersion()
{
    const QString version = Device::Facts().AppVersion;
    const QString platform =
        Device::Facts().Platform == RuntimePlatform::IPhonePlayer ? u"ios"_s : u"android"_s;

    std::exception_ptr failure;
    try {
        const AppVersionStatus status =
            co_await requests::FetchAsync(std::make_shared<requests::AppVersionCheck>(version, platform));
        if (status == AppVersionStatus::Latest) {
            co_return true;
        }
        const QString notice =
            LocalizedString::Format(Table::Message, LocalizeKey::Message::weHaveNewVersion, version);
        if (status == AppVersionStatus::Current) {
            co_await OfferAppStore(notice, Label::NoUpdateLogin, Callback(this, &PanelSplash::SignInAction),
                                   true);
        } else {
            co_await OfferAppStore(notice, Label::QuitApp, QuitApp, true);
        }
        co_return false;
    } catch (...) {
        failure = std::current_exception();
    }
    co_await ReportFailedCheck(failure);
    co_return false;
}

Task<> PanelSplash::ReportFailedCheck(std::exception_ptr failure)
{
    if (const auto* broken = ExceptionAs<application::NetworkConnectionWasBroken>(failure)) {
        const QString key = broken->ErrorMessageLocalizeKey();
        Log::e(u"Appversion Check :"_s + key);
        co_await PanelUtility::OpenSelectMessageModal(
            LocalizedString::Get(Table::Error, key), {Table::Label, Label::Retry},
            {Table::Label, Label::NoUpdateLogin}, Callback(this, &PanelSplash::SplashAction),
            Callback(this, &PanelSplash::SignInAction));
    } else {
        Log::e(u"Appversion Check Error:%1: %2\n%3"_s.arg(ExceptionName(failure), ExceptionMessage(failure),
                                                          ExceptionStackTrace(failure)));
        co_await OfferAppStore(LocalizedString::Get(Table::Error, LocalizeKey::Error::SystemError),
                               Label::QuitApp, QuitApp, false);
    }
}

Task<> PanelSplash::SignInAction()
{
    co_await LeaveFor(co_await SignInAsync(SignInDelay()));
}

Duration PanelSplash::SignInDelay() const
{
    return !_repository->HasData() || IsFirstSignIn() ? 3s : 100ms;
}

Task<Route> PanelSplash::SignInAsync(Duration delay)
{
    SetBusy(true);
    co_await Delay(delay);
    if (IsFirstSignIn()) {
        co_return Route{.PanelName = PanelFirstBootLanguageSelect::PanelName};
    }
    if (_repository->HasData()) {
        co_return co_await AutoLoginAsync();
    }
    co_return ToSignIn();
}

Task<Route> PanelSplash::AutoLoginAsync()
{
    try {
        co_return Route::AfterSignIn(co_await usecases::AutoSignInAsync());
    } catch (const application::UnAuthorized& error) {
        Log::e(error.Message() + u"\u3000AutoLogin Error "_s);
    } catch (...) {
        Log::e(u"AutoLogin failed. "_s + ExceptionMessage(std::current_exception()));
        co_return ToSignIn();
    }
    const Route route = co_await LoginWithStoredPasswordAsync();
    co_await PanelUtility::CloseLoading();
    co_return route;
}

Task<Route> PanelSplash::LoginWithStoredPasswordAsync()
{
    try {
        co_return Route::AfterSignIn(co_await usecases::SignInAsync(_repository->Get().UserSession));
    } catch (...) {
        Log::e(u"Login failed. "_s + ExceptionMessage(std::current_exception()));
        co_return ToSignIn();
    }
}

/// Whatever the route, nothing slides over the splash and nothing leads back to it.
Task<> PanelSplash::LeaveFor(Route route)
{
    co_await Panels().OpenAsync(route.PanelName, {}, route.Param, PanelOpenOption::WithAllClearHistory);
    SetBusy(false);
}

} // namespace kemu::ui

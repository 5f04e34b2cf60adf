#include "ui/screens/onboarding/signup/PanelSignUp.h"

#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/onboarding/signup/PanelCodeInput.h"
#include "usecases/account/SignIn.h"

namespace kemu::ui {

void PanelSignUp::OnOpen(const PanelParam& param)
{
    if (const auto* account = param.As<Param>()) {
        _account = *account;
    }
    InputMailAddress()->HideError();
    InputPassword()->HideError();
}

void PanelSignUp::SignUp()
{
    if (IsComplete()) {
        Forget(SignUpAsync());
    }
}

void PanelSignUp::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

Task<> PanelSignUp::SignUpAsync()
{
    const PanelUtility::LoadingScope loading;
    const auto session = MakeSession(_account.Locale, _account.Country);
    co_await usecases::SignUpAsync(session);
    co_await Panels().OpenAsync(PanelCodeInput::PanelName, {}, CodeInputParam{.Session = session});

    // The next person to sign up on this device must not find these.
    InputMailAddress()->SetText({});
    InputPassword()->SetText({});
}

} // namespace kemu::ui

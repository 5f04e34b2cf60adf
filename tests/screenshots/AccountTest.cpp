/*
 * Walks through the account screens and takes a picture at each step. The fixture's constructor
 * goes from the home screen through the slide menu to the account panel, so each test body starts
 * there and follows a single branch: deletion, a new email address or a new password.
 */
#include "Screenshots.h"

namespace kemu::test {
namespace {

class Account : public Screenshots
{
protected:
    Account()
    {
        ArriveHome();
        SelectLanguage();
        app.Tap("buttonSlideMenu");
        app.Tap("buttonAccount");
    }
};

TEST_F(Account, Deletion)
{
    Shoot();
    app.Tap("buttonDeleteAccount");
    app.Tap("buttonAgreed");
    Shoot(u"agreement"_s);
    app.Tap("buttonNext");
    Shoot(u"password"_s);
}

TEST_F(Account, EmailChange)
{
    app.Tap("buttonChangeEmail");
    Shoot();
    app.Type("inputMailAddress", u"alexandra.featherstonehaugh@darts.example.org"_s);
    app.Tap("buttonSend");
    app.Type("authenticationCodeInput", u"180"_s);
    Shoot();
}

TEST_F(Account, PasswordChange)
{
    app.Tap("buttonChangePwd");
    Shoot();
    app.Tap("buttonSend");
    Shoot();
}

TEST_F(Account, EmailChangeToAnAddressWhoseMailboxFillsALine)
{
    app.Tap("buttonChangeEmail");
    // The part before the @ has 34 characters, against 27 in EmailChange.
    app.Type("inputMailAddress", u"alexandra.featherstonehaugh-smythe@darts-club.example.org"_s);
    app.Tap("buttonSend");
    Shoot(u"long"_s);
}

} // namespace
} // namespace kemu::test

/*
 * Gives journeys through the account screen their common ground: localized texts by table, the
 * stored user session read straight from storage rather than from the screen, and the way from the
 * home screen to the account panel.
 */
#pragma once

#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "support/app/Journey.h"

namespace kemu::test {

/// A journey that leads through the account screen.
class AccountJourney : public Journey
{
protected:
    static QString ErrorText(const QString& key) { return LocalizedString::Get(Table::Error, key); }
    static QString LabelText(const QString& key) { return LocalizedString::Get(Table::Label, key); }
    static QString MessageText(const QString& key) { return LocalizedString::Get(Table::Message, key); }

    static domain::UserSession StoredSession()
    {
        // Dereferences the session unchecked, so one must be stored; HasStoredSession() tells.
        return *storage::PpUserSessionRepository().Get().UserSession;
    }
    static bool HasStoredSession() { return storage::PpUserSessionRepository().HasData(); }

    /// From the home screen.
    void OpenAccount()
    {
        app.Tap("buttonSlideMenu");
        app.Tap("buttonAccount");
    }
};

} // namespace kemu::test

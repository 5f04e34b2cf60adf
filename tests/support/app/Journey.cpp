/*
 * Takes a test straight to the dashboard panel, bypassing `Start`.
 */
#include "support/app/Journey.h"

#include "application/signin/SwitchPlayerUseCase.h"
#include "storage/preferences/InMemoryNewsRepository.h"

#include <limits>

namespace kemu::test {

void Journey::ArriveHome(const SandboxAccount& account, std::optional<int> playerId)
{
    SignInAs(account);
    if (playerId) {
        application::SwitchPlayerUseCase::SwitchTo(*playerId);
    }
    // No id can exceed the largest `int`, and only a higher id counts as news.
    storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
    app.Open(u"PanelDashBoard"_s);
}

} // namespace kemu::test

#pragma once

#include "application/SessionEvents.h"

#include <QtGlobal>

namespace kemu::storage {

/// The process's one `Contents`, which starts afresh at every change of the current player and at
/// every sign-out.
template <typename Contents>
class PlayerCache
{
public:
    PlayerCache() = default;
    Q_DISABLE_COPY_MOVE(PlayerCache)

    static Contents& Get() { return ProcessWide<PlayerCache>()._contents; }

private:
    Contents _contents;
    Subscription _playerChanged =
        application::SessionEvents::Instance().CurrentPlayerChanged.Subscribe([this] { _contents = {}; });
};

} // namespace kemu::storage

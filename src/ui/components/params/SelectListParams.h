#pragma once

#include "domain/account/Country.h"
#include "domain/account/Locale.h"
#include "domain/rank/Rank.h"
#include "ui/navigation/PanelParam.h"

#include <functional>
#include <optional>

namespace kemu::ui {

struct FlagSelectListParam : IPanelParam
{
    /// No country stands for all of them.
    using Callback = std::function<void(const std::optional<domain::Country>&)>;

    Callback OnParamSelectContryCallback = nullptr;
    /// Whether to offer the row for all countries.
    bool HasAll = false;
};

struct LanguageSelectListParam : IPanelParam
{
    using Callback = std::function<void(const domain::LocalizeLocale&)>;

    Callback OnParamSelectLanguageCallback = nullptr;
};

/// For "PanelRankSelect", which closes itself after either answer.
struct RankSelectParam : IPanelParam
{
    std::function<void()> OnSelectAll = nullptr;
    std::function<void(domain::Rank)> OnSelectRank = nullptr;
};

} // namespace kemu::ui

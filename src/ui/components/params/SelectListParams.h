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
    static constexpr auto PanelName = "PanelFlagSelectList"_L1;
    static constexpr auto SlideUpAnimationName = "SlideUpFlagSelect"_L1;

    /// No country stands for all of them.
    using Callback = std::function<void(const std::optional<domain::Country>&)>;

    Callback OnParamSelectContryCallback = nullptr;
    /// Whether to offer the row for all countries.
    bool HasAll = false;
};

struct LanguageSelectListParam : IPanelParam
{
    static constexpr auto PanelName = "PanelLanguageSelectList"_L1;
    static constexpr auto SlideUpAnimationName = "SlideUpLanguageSelect"_L1;

    using Callback = std::function<void(const domain::LocalizeLocale&)>;

    Callback OnParamSelectLanguageCallback = nullptr;
};

/// The rank list closes itself after either answer.
struct RankSelectParam : IPanelParam
{
    static constexpr auto PanelName = "PanelRankSelect"_L1;

    std::function<void()> OnSelectAll = nullptr;
    std::function<void(domain::Rank)> OnSelectRank = nullptr;
};

} // namespace kemu::ui

#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <vector>

namespace kemu::ListExtensions {

/// The elements of a list that share a key.
template <typename TKey, typename TElement>
struct Grouping
{
    TKey Key{};
    std::vector<TElement> Elements;
};

/// The position of the first element that `comparison` accepts, or -1.
template <std::ranges::forward_range TList,
          std::predicate<std::ranges::range_reference_t<const TList>> TComparison>
int FindIndex(const TList& list, TComparison comparison)
{
    const auto found = std::ranges::find_if(list, comparison);
    return found == std::ranges::end(list)
               ? -1
               : static_cast<int>(std::ranges::distance(std::ranges::begin(list), found));
}

/// The position of the first element equal to `item`, or -1.
template <std::ranges::forward_range TList>
int FindIndex(const TList& list, const std::ranges::range_value_t<TList>& item)
{
    return FindIndex(list, [&item](const auto& element) { return element == item; });
}

/// Groups in the order in which their keys first appear.
template <std::ranges::forward_range TList, typename TKeyOf>
auto GroupBy(const TList& list, TKeyOf keyOf)
{
    using Element = std::ranges::range_value_t<TList>;
    using Group = Grouping<std::remove_cvref_t<std::invoke_result_t<TKeyOf&, const Element&>>, Element>;

    std::vector<Group> groups;
    for (const Element& element : list) {
        const auto& key = std::invoke(keyOf, element);
        const auto group = std::ranges::find(groups, key, &Group::Key);
        if (group == groups.end())
            groups.push_back({key, {element}});
        else
            group->Elements.push_back(element);
    }
    return groups;
}

/// The group with the most elements, the earliest of them on a tie.
template <typename TKey, typename TElement>
std::optional<Grouping<TKey, TElement>> FindMax(const std::vector<Grouping<TKey, TElement>>& groups)
{
    if (groups.empty())
        return std::nullopt;
    return *std::ranges::max_element(groups, {}, [](const auto& group) { return group.Elements.size(); });
}

} // namespace kemu::ListExtensions

#pragma once

#include "domain/account/Locale.h"
#include "domain/rank/Rank.h"
#include "ui/components/Notify.h"
#include "ui/components/selection/CountryValue.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <algorithm>
#include <functional>

namespace kemu::ui {

/// One choice as its row shows it. No value stands for all of them.
struct SelectableItemData
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER Label CONSTANT)
    Q_PROPERTY(kemu::ui::CountryValue country READ Flag CONSTANT)
    Q_PROPERTY(bool isSelected MEMBER IsSelected CONSTANT)

public:
    /// Fixed English labels, shown alike in every language.
    static constexpr QStringView AllCountriesText = u"ALL COUNTRY";
    static constexpr QStringView AllRanksText = u"ALL RANK";

    static SelectableItemData Of(const std::optional<domain::Country>& country);
    static SelectableItemData Of(const std::optional<domain::LocalizeLocale>& locale);
    static SelectableItemData Of(std::optional<domain::Rank> rank);

    QString Label;
    std::optional<domain::Country> Country = std::nullopt;
    /// The choice in use, in a list that marks one.
    bool IsSelected = false;

    CountryValue Flag() const { return {Country}; }
};

/// What a `SelectableItemList` sees of its controller.
class SelectableItemScrollControllerBase : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)
    /// True where the list shows which choice is in use: then every row can be marked.
    KEMU_PROPERTY(bool, marksSelection, MarksSelection)

public:
    RowModelBase* Rows() { return &_rows; }
    Q_INVOKABLE virtual void Select(int index) = 0;

protected:
    RowModel<SelectableItemData> _rows;
};

/// A list of choices, of which a tap reports one.
template <typename Value>
class SelectableItemScrollController : public SelectableItemScrollControllerBase
{
public:
    using Entry = std::optional<Value>;

    std::function<void(const Entry&)> OnSelect;

    /// The choice in use, for a list that marks it.
    using IsSelected = std::function<bool(const Value&)>;

    /// Shows the values from the top, after a row for all of them if `hasAll`. With `isSelected`, marks the
    /// first value that it accepts.
    void Bind(const std::vector<Value>& values, bool hasAll, IsSelected isSelected = {})
    {
        std::vector<Entry> entries(hasAll ? 1 : 0);
        entries.insert(entries.end(), values.begin(), values.end());
        Bind(std::move(entries), std::move(isSelected));
    }

    /// Shows the entries as they are.
    void Bind(std::vector<Entry> entries, IsSelected isSelected = {})
    {
        _entries = std::move(entries);
        std::vector<SelectableItemData> rows(_entries.size());
        std::ranges::transform(_entries, rows.begin(),
                               [](const Entry& entry) { return SelectableItemData::Of(entry); });
        if (isSelected) {
            const auto selected = std::ranges::find_if(
                _entries, [&](const Entry& entry) { return entry && isSelected(*entry); });
            if (selected != _entries.end()) {
                At(rows, selected - _entries.begin()).IsSelected = true;
            }
        }
        SetMarksSelection(static_cast<bool>(isSelected));
        _rows.Reset(std::move(rows));
    }

    void Select(int index) override { Notify(OnSelect, Entry(At(_entries, index))); }

private:
    std::vector<Entry> _entries;
};

using SelectableCountryItemScrollController = SelectableItemScrollController<domain::Country>;
using SelectableLanguageItemScrollController = SelectableItemScrollController<domain::LocalizeLocale>;
using SelectableRankItemScrollController = SelectableItemScrollController<domain::Rank>;

} // namespace kemu::ui

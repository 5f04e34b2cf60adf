#pragma once

#include "domain/rank/Rank.h"
#include "platform/Event.h"
#include "ui/components/selection/CountryValue.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// Behind a `CountrySelectButton`: a tap offers the countries, and the choice is shown and then raised.
class CountrySelectButtonModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(QString, label, Label)
    KEMU_PROPERTY(kemu::ui::CountryValue, country, Country)

public:
    CountrySelectButtonModel() { BindAll(); }

    Event<const domain::Country&> OnSelectCountry;
    Event<> OnSelectAllCountries;

    void Bind(const domain::Country& country) { Show(country); }
    void BindAll() { Show(std::nullopt); }

    Q_INVOKABLE void Click();

private:
    void Show(const std::optional<domain::Country>& country);
    void Choose(const std::optional<domain::Country>& country);
};

/// Behind a `RankSelectButton`: a tap opens the sheet of ranks, and the choice is shown and then raised.
class RankSelectButtonModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(QString, label, Label)

public:
    RankSelectButtonModel() { BindAll(); }

    Event<> OnSelectAll;
    Event<domain::Rank> OnSelectRank;

    void BindRank(domain::Rank rank);
    void BindAll();

    Q_INVOKABLE void Click();

private:
    void ChooseRank(domain::Rank rank);
    void ChooseAll();
};

/// Behind a `RankItemButton`, one choice on the sheet of ranks.
class RankItemButtonModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(QString, label, Label)

public:
    RankItemButtonModel() { BindAll(); }

    std::function<void()> OnSelectAll;
    std::function<void(domain::Rank)> OnSelectRank;

    /// Shows the rank's full name.
    void Bind(domain::Rank rank);
    void BindAll();

    Q_INVOKABLE void Click() const;

private:
    std::optional<domain::Rank> _rank;
};

} // namespace kemu::ui

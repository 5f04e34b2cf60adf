#pragma once

#include "ui/navigation/viewmodel/ViewModel.h"

#include <QList>

#include <array>

namespace kemu::ui {

/// Which way the last page change went.
enum class FlippingType
{
    None = 0,
    Left = 1,
    Right = 2,
};

/// The five page numbers that a bar shows for page `current` of `total`, after a move `flipping`. Moving on
/// keeps the page fourth, moving back keeps it second; where that does not fit, the first five hold the page,
/// or else the last five do.
std::array<int, 5> PageWindow(int current, int total, FlippingType flipping);

/// The bar of five page buttons below a list of players. A button leads to its page while the list has it.
class FriendPage : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(QList<int>, numbers, Numbers)
    /// The page shown; 0 marks none, as while the list has no pages.
    KEMU_PROPERTY(int, marked, Marked)
    KEMU_PROPERTY(int, total, Total)

public:
    FriendPage() { UpdatePage(1, 0, FlippingType::None); }

    void UpdatePage(int current, int total, FlippingType flipping);
};

} // namespace kemu::ui

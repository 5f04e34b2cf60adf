#pragma once

#include "platform/Console.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <type_traits>

/// Declares a property that QML reads and its owner writes: `name` with its change signal, the getter
/// `Name()`, the protected setter `SetName()` and the field `_name`. Goes directly beneath `Q_OBJECT`.
/// A macro, because moc reads no templates.
// clang-format off
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KEMU_PROPERTY(Type, name, Name)                                                                      \
    Q_PROPERTY(Type name READ Name NOTIFY name##Changed FINAL)                                               \
public:                                                                                                      \
    Type Name() const { return _##name; }                                                                    \
    Q_SIGNAL void name##Changed();                                                                           \
protected:                                                                                                   \
    void Set##Name(Type value) { if (::kemu::ui::Assign(_##name, std::move(value))) { emit name##Changed(); } } \
private:                                                                                                     \
    Type _##name{};
// NOLINTEND(bugprone-macro-parentheses)
// clang-format on

namespace kemu::ui {

/// Stores `value` and says whether that changed `field`. What cannot be compared always counts as changed.
template <typename T>
bool Assign(T& field, std::type_identity_t<T> value)
{
    if constexpr (QTypeTraits::has_operator_equal_v<T>) {
        if (field == value) {
            return false;
        }
    }
    field = std::move(value);
    return true;
}

/// State and behaviour behind a piece of layout: a panel, a widget or a row. Made with `MakeViewModel`.
class ViewModel : public QObject, public std::enable_shared_from_this<ViewModel>
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    ViewModel();
};

namespace detail {

/// QML reaches every invokable through `qt_metacall`, so this one override guards them all.
template <typename T>
class Guarded final : public T
{
public:
    template <typename... Args>
    explicit Guarded(Args&&... args) : T(std::forward<Args>(args)...)
    {}

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        int remaining = -1;
        ReportingFailures([&] { remaining = T::qt_metacall(call, id, arguments); });
        return remaining;
    }
};

} // namespace detail

/// Creates a view model whose member coroutines keep it alive and whose invokables may throw: the failure
/// goes to the log handler.
template <std::derived_from<ViewModel> T, typename... Args>
std::shared_ptr<T> MakeViewModel(Args&&... args)
{
    static_assert(!std::is_final_v<T>, "A view model is guarded by deriving from it.");
    return std::make_shared<detail::Guarded<T>>(std::forward<Args>(args)...);
}

/// A member function as a callback that is safe to keep: once the view model is gone it does nothing. If the
/// function is a coroutine, its task runs on unawaited.
template <std::derived_from<ViewModel> T, typename Method>
auto Callback(T* viewModel, Method method)
{
    return [viewModel, owner = viewModel->weak_from_this(), method](auto&&... arguments) {
        if (const auto alive = owner.lock()) {
            static_cast<void>(
                std::invoke(method, *viewModel, std::forward<decltype(arguments)>(arguments)...));
        }
    };
}

} // namespace kemu::ui

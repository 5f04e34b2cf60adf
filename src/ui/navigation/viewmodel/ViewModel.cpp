#include "ui/navigation/viewmodel/ViewModel.h"

#include <QJSEngine>

namespace kemu::ui {

ViewModel::ViewModel()
{
    // Otherwise the garbage collector adopts a view model that an invokable returns.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

} // namespace kemu::ui

#pragma once

#include "ui/navigation/PanelParam.h"

#include <memory>
#include <vector>

namespace kemu::ui {

class Panel;

/// The navigation history. It keeps no panel alive: an entry whose scene is gone is found again by name.
class PanelStack
{
public:
    struct Entry
    {
        std::weak_ptr<Panel> Target;
        QString PanelName;
        PanelParam Param;

        /// Warns when it is.
        bool IsReleased() const;
    };

    void Push(const std::shared_ptr<Panel>& panel, PanelParam param);

    /// Both throw `InvalidOperation` on an empty stack.
    const Entry& Peek() const;
    Entry Pop();

    void ClearAll() { _stack.clear(); }
    bool HasItem() const { return !_stack.empty(); }
    int ItemCount() const { return static_cast<int>(_stack.size()); }

private:
    std::vector<Entry> _stack;
};

} // namespace kemu::ui

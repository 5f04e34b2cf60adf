/*
 * Builds each panel's layout inside a frame that is a child item of the stage, and decides which
 * frame takes the input. No list of frames is kept: they are found anew among the child items and
 * sorted by z, so the item tree alone holds the stacking. Each frame's stackingChanged leads to
 * RouteInput, which covers the frames behind the front one and moves the focus.
 */
#include "ui/navigation/PanelStage.h"

#include "platform/Exception.h"
#include "platform/FrameClock.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/PanelFrame.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace kemu::ui {

PanelStage::PanelStage(QQuickItem* parent) : QQuickItem(parent) {}

void PanelStage::CreateLayout(const std::shared_ptr<Panel>& panel, const PanelEntry& entry)
{
    QQmlComponent& component = LayoutComponent(entry);
    // Creation is split in two so that parent, size and panel are set before completeCreate runs
    // the bindings. Until the frame takes the layout, the unique_ptrs delete both if anything
    // throws.
    std::unique_ptr<QObject> object(
        component.isReady() ? component.beginCreate(qmlEngine(this)->rootContext()) : nullptr);
    if (!object) {
        throw InvalidOperation(component.errorString().trimmed());
    }

    auto frame = std::make_unique<PanelFrame>(panel, entry.Layer);
    frame->setParentItem(this);
    frame->setSize(size());
    auto* layout = qobject_cast<QQuickItem*>(object.get());
    if (layout != nullptr) {
        // Sized before its bindings run, so that it is laid out once.
        layout->setParentItem(frame.get());
        layout->setSize(size());
        if (layout->metaObject()->indexOfProperty("panel") >= 0) {
            component.setInitialProperties(layout,
                                           {{u"panel"_s, QVariant::fromValue<QObject*>(panel.get())}});
        }
    }
    component.completeCreate();
    if (layout == nullptr || component.isError()) {
        throw InvalidOperation(
            u"%1Layout is no complete item. %2"_s.arg(entry.Name, component.errorString()));
    }

    frame->SetLayout(std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(object.release())));
    // The stage now owns the frame as its QObject parent, so the unique_ptr can let go below.
    frame->setParent(this);
    connect(frame.get(), &PanelFrame::stackingChanged, this, &PanelStage::RouteInput);
    panel->_frame = frame.release();
}

Panel* PanelStage::FrontPanel() const
{
    const auto* frame = FrontFrame();
    return frame != nullptr ? &frame->Owner() : nullptr;
}

std::vector<PanelFrame*> PanelStage::Frames(PanelLayer layer) const
{
    auto frames = Frames();
    std::erase_if(frames, [layer](const PanelFrame* frame) { return frame->Layer() != layer; });
    return frames;
}

void PanelStage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (auto* frame : Frames()) {
        frame->setSize(newGeometry.size());
    }
}

QQmlComponent& PanelStage::LayoutComponent(const PanelEntry& entry)
{
    // A reference into the hash: a first request inserts null, and the assignment below fills that
    // same entry. The key is the name without its module, which suffices because PanelTable::Add
    // refuses a name listed twice.
    auto*& component = _layoutComponents[entry.Name];
    if (component == nullptr) {
        component = new QQmlComponent(qmlEngine(this), this);
        // Naming the type, not its file, lets a layout lie anywhere in its module.
        component->setData(u"import %1\n%2Layout {}"_s.arg(entry.Module, entry.Name).toUtf8(), {});
    }
    return *component;
}

void PanelStage::CollectGarbageSoon()
{
    _collection = FrameClock::Instance().Schedule(0ms, [this] {
        // The script engine counts only its own heap when it decides to collect, so the pictures and
        // rows that a closed layout's bindings handed it would otherwise stay until much later.
        if (auto* engine = qmlEngine(this)) {
            engine->collectGarbage();
        }
    });
}

std::vector<PanelFrame*> PanelStage::Frames() const
{
    std::vector<PanelFrame*> frames;
    for (auto* child : childItems()) {
        if (auto* frame = qobject_cast<PanelFrame*>(child)) {
            frames.push_back(frame);
        }
    }
    // Must be stable: among siblings of equal z, Qt Quick draws the later child on top.
    std::ranges::stable_sort(frames, {}, &QQuickItem::z);
    return frames;
}

PanelFrame* PanelStage::FrontFrame() const
{
    PanelFrame* front = nullptr;
    for (auto* frame : Frames()) {
        if (frame->Owner().IsActive() && frame->Layer() != PanelLayer::Toast) {
            // No break here: the frames run from back to front, so the last match is the
            // frontmost.
            front = frame;
        }
    }
    return front;
}

// With active screens A and B at z 0 and 1 and a toast at z 2, B is the front: A is covered, while
// B and the toast are not. If no panel is active, all frames but toasts are covered.
void PanelStage::RouteInput()
{
    auto* front = FrontFrame();
    for (auto* frame : Frames()) {
        frame->SetCovered(frame != front && frame->Layer() != PanelLayer::Toast);
    }
    if (front != nullptr && !front->IsLocked()) {
        // A locked front panel stays uncovered but gets no focus; the branch below then takes the
        // focus from whichever item still has it.
        front->forceActiveFocus();
    } else if (auto* focused = window() != nullptr ? window()->contentItem()->scopedFocusItem() : nullptr) {
        focused->setFocus(false);
    }
}

} // namespace kemu::ui

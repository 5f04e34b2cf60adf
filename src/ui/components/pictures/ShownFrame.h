#pragma once

#include <QImage>
#include <QSizeF>

#include <utility>

namespace kemu::ui {

/// The frame that a loaded picture is shown in, which bounds what is kept of it.
class ShownFrame
{
public:
    /// `fallback` stands in while the frame is not known; without one, the whole picture is kept meanwhile.
    explicit ShownFrame(QSizeF fallback = {}) : _fallback(fallback) {}

    QSizeF Get() const { return _frame; }
    /// False when it was that already. An empty frame is not known.
    bool Set(QSizeF frame);

    /// The frame, or else the fallback, in device pixels.
    QSize Pixels() const;
    /// `picture`, reduced to no more than covers the frame.
    QImage Fit(const QImage& picture) const;
    /// Whether `picture` falls short of covering the frame, as one kept for a smaller frame does.
    bool Outgrows(const QImage& picture) const;
    /// Brings `kept`, the picture kept for the frame before, to this one: `reload` reads it again where it
    /// falls short of covering the frame, and `show` takes it reduced otherwise.
    template <typename Reload, typename Show>
    void Refit(const QImage& kept, Reload&& reload, Show&& show) const
    {
        if (Outgrows(kept)) {
            // The smaller picture stays on show meanwhile.
            std::forward<Reload>(reload)();
        } else {
            std::forward<Show>(show)(Fit(kept));
        }
    }

private:
    QSizeF _fallback;
    QSizeF _frame;
};

} // namespace kemu::ui

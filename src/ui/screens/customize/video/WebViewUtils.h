#pragma once

class QQuickItem;

namespace kemu::ui::WebViewUtils {

/// Device pixels from the window's edges.
struct Margins
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const Margins&) const = default;
};

/// Where a web view that the system lays over the window has to lie to cover `rectangle`. Throws
/// `MissingValue` for an item that is in no window.
Margins ToMargins(const QQuickItem& rectangle);

} // namespace kemu::ui::WebViewUtils

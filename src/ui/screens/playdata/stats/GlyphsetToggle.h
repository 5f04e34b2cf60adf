#pragma once

#include <QQuickItem>

namespace kemu::ui {

/// An explanation that a tap opens and closes. Of all toggles that exist at the moment of a tap, one at
/// most is open; one that is hidden closes them all.
class GlyphsetToggle : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged FINAL)

public:
    explicit GlyphsetToggle(QQuickItem* parent = nullptr);
    ~GlyphsetToggle() override;
    GlyphsetToggle(const GlyphsetToggle&) = delete;
    GlyphsetToggle& operator=(const GlyphsetToggle&) = delete;

    bool IsShown() const { return _shown; }

    Q_INVOKABLE void Toggle();

    /// Every toggle that exists now.
    static const std::vector<GlyphsetToggle*>& All();

signals:
    void shownChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void SetShown(bool shown);
    static void HideAll();

    bool _shown = false;
};

} // namespace kemu::ui

#pragma once

#include "domain/customize/PlayerCustomSettings.h"
#include "platform/Event.h"
#include "platform/Task.h"
#include "ui/components/pictures/ShownFrame.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/ViewModel.h"
#include "ui/screens/customize/items/CustomizePictures.h"
#include "ui/screens/customize/items/ShowPreview.h"

#include <QImage>

namespace kemu::ui {

/// The cell of an item that the player owns: its thumbnail, the mark of the item in use, the mark of the item
/// looked at, and the set button. A tap previews the item.
class CustomizeItem : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(QImage, thumbnail, Thumbnail)
    /// False for the placeholder.
    KEMU_PROPERTY(bool, hasThumbnail, HasThumbnail)
    /// Whether a tap previews: once the thumbnail has loaded, or was found missing.
    KEMU_PROPERTY(bool, tappable, Tappable)
    KEMU_PROPERTY(bool, selectedShown, SelectedShown)
    KEMU_PROPERTY(bool, focusedShown, FocusedShown)
    KEMU_PROPERTY(bool, borderShown, BorderShown)
    KEMU_PROPERTY(bool, canSet, CanSet)
    Q_PROPERTY(bool uploadable READ IsUploadable CONSTANT FINAL)
    /// The size that the thumbnail is shown at, in logical pixels; empty while it is not known. One from the
    /// web or the cache is kept no larger than covers it.
    Q_PROPERTY(QSizeF frame READ Frame WRITE SetFrame NOTIFY frameChanged FINAL)

public:
    using OnImagePreviewDelegate = std::function<void(QImage)>;
    using OnVideoPreviewDelegate = std::function<void(QString)>;
    using OnFocusDelegate = std::function<void(domain::CustomizeItemPtr)>;
    using OnSetDelegate = std::function<void(domain::CustomizeItemPtr, domain::PlayerCustomSettingsPtr)>;

    CustomizeItem() : _canSet(true) {}
    ~CustomizeItem() override;

    OnImagePreviewDelegate OnImagePreview;
    OnVideoPreviewDelegate OnVideoPreview;
    OnFocusDelegate OnFocus;
    OnSetDelegate OnSet;
    /// The host's one place for previews, shared by its cells so that the latest tap is shown.
    std::shared_ptr<LatestLoad> Previews = std::make_shared<LatestLoad>();

    /// Shows the item, and from now on follows the choice for its slot in `settings`. Ends once the thumbnail
    /// is shown, the placeholder too.
    virtual Task<> Bind(domain::PlayerCustomSettingsPtr settings, domain::CustomizeItemPtr item);

    bool HasSameItem(const domain::CustomizeItemPtr& item) const;
    const domain::CustomizeItemPtr& Item() const { return _item; }
    virtual bool IsUploadable() const { return false; }

    /// The host's stand-in for a tap on the item in use.
    void InvokeClick() { Forget(Preview()); }
    /// Focused exactly when the cell holds `item`.
    void ChangeFocus(const domain::CustomizeItemPtr& item) { ChangeFocus(HasSameItem(item)); }
    /// Selected and focused exactly when the cell holds `item`.
    void SetToMyItem(const domain::CustomizeItemPtr& item);
    void ChangeSelected(bool isSelected);
    virtual void ChangeFocus(bool hasFocus);

    /// Stops the cell's loads and its set, and detaches it from the settings.
    void Dispose();
    QSizeF Frame() const { return _shown.Get(); }
    void SetFrame(QSizeF frame);

    Q_INVOKABLE void Tap();
    Q_INVOKABLE void Set() { Forget(SetAsync()); }

signals:
    void frameChanged();

protected:
    std::stop_token Lifetime() const { return _lifetime.get_token(); }
    void Follow(const domain::PlayerCustomSettingsPtr& settings);
    void ShowThumbnail(QImage thumbnail)
    {
        _thumbnailReload.Cancel();
        SetHasThumbnail(!thumbnail.isNull());
        SetThumbnail(CustomizePictures::KeptThumbnail(_item, _shown, std::move(thumbnail)));
    }
    /// The item's thumbnail, no larger than covers the frame when it comes from the web or the cache.
    Task<QImage> LoadThumbnail(domain::CustomizeItemPtr item)
    {
        return CustomizePictures::LoadThumbnail(std::move(item), Lifetime(), _shown.Pixels());
    }
    PreviewTarget Target() const { return {OnImagePreview, OnVideoPreview}; }
    /// What a tap does; the own background's differs.
    virtual Task<> TapAction() { return Preview(); }

    domain::PlayerCustomSettingsPtr _settings;
    domain::CustomizeItemPtr _item;
    bool _hasFocus = false;
    bool _isSelected = false;

private:
    Task<> Preview();
    Task<> SetAsync();
    void ShowMarks();
    Task<> ReloadThumbnail();

    ShownFrame _shown;
    /// A reload shows only over the picture it was started for.
    LatestLoad _thumbnailReload;
    std::stop_source _lifetime;
    Subscription _settingsChanged;
};

} // namespace kemu::ui

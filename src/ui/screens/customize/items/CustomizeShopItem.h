#pragma once

#include "domain/customize/PlayerCustomSettings.h"
#include "platform/Task.h"
#include "ui/components/pictures/ShownFrame.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/ViewModel.h"
#include "ui/screens/customize/items/CustomizePictures.h"
#include "ui/screens/customize/items/ShowPreview.h"

#include <QImage>

namespace kemu::ui {

/// The cell of an item on sale: thumbnail, price or free label, new label, purchased and focus marks, and the
/// buy button. A tap previews the item as an owned item's cell does.
class CustomizeShopItem : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(QImage, thumbnail, Thumbnail)
    /// False for the placeholder.
    KEMU_PROPERTY(bool, hasThumbnail, HasThumbnail)
    KEMU_PROPERTY(bool, tappable, Tappable)
    KEMU_PROPERTY(bool, isNew, IsNew)
    KEMU_PROPERTY(bool, isFree, IsFree)
    KEMU_PROPERTY(QString, priceValue, PriceValue)
    KEMU_PROPERTY(bool, purchasedShown, PurchasedShown)
    KEMU_PROPERTY(bool, focusedShown, FocusedShown)
    KEMU_PROPERTY(bool, borderShown, BorderShown)
    /// Neither owned nor being bought.
    KEMU_PROPERTY(bool, canBuy, CanBuy)
    /// The size that the thumbnail is shown at, in logical pixels; empty while it is not known. One from the
    /// web or the cache is kept no larger than covers it.
    Q_PROPERTY(QSizeF frame READ Frame WRITE SetFrame NOTIFY frameChanged FINAL)

public:
    using OnImagePreviewDelegate = std::function<void(QImage)>;
    using OnVideoPreviewDelegate = std::function<void(QString)>;
    using OnFocusDelegate = std::function<void(domain::CustomizeItemPtr)>;

    CustomizeShopItem() : _canBuy(true) {}
    ~CustomizeShopItem() override { _lifetime.request_stop(); }

    OnFocusDelegate OnFocus;
    OnImagePreviewDelegate OnImagePreview;
    OnVideoPreviewDelegate OnVideoPreview;
    /// The host's one place for previews, shared by its cells so that the latest tap is shown.
    std::shared_ptr<LatestLoad> Previews = std::make_shared<LatestLoad>();

    /// Starts showing the item and returns at once.
    void Bind(domain::PlayerCustomSettingsPtr settings, domain::CustomizeItemPtr item);
    bool HasSameItem(const domain::CustomizeItemPtr& item) const { return _item && item && *_item == *item; }
    void InvokeClick() { Forget(Preview()); }
    void ToFocus() { ChangeFocused(true); }
    void ToNoFocus() { ChangeFocused(false); }
    void ChangeFocused(bool focused);
    void ChangePurchased(bool purchased);
    /// Buys the item with coins; offers the coin shop when they are too few.
    Task<> PurchaseItem();
    /// Stops the cell's loads and its purchase.
    void Dispose() { _lifetime.request_stop(); }
    QSizeF Frame() const { return _shown.Get(); }
    void SetFrame(QSizeF frame);

    Q_INVOKABLE void Tap();
    /// A free item at once, a priced one after a confirmation.
    Q_INVOKABLE void Buy() { Forget(OnClickPurchase()); }

signals:
    void frameChanged();

private:
    /// Tappable once the first load has ended.
    Task<> LoadThumbnail();
    void ShowThumbnail(QImage thumbnail)
    {
        SetHasThumbnail(!thumbnail.isNull());
        SetThumbnail(CustomizePictures::KeptThumbnail(_item, _shown, std::move(thumbnail)));
    }
    Task<> Preview();
    Task<> OnClickPurchase();
    Task<> PositiveAction();
    void SetBusy(bool busy);
    void Release();
    void ShowMarks();

    domain::PlayerCustomSettingsPtr _settings;
    domain::CustomizeItemPtr _item;
    bool _isPurchased = false;
    bool _isFocused = false;
    bool _isBusy = false;
    ShownFrame _shown;
    LatestLoad _thumbnailLoad;
    std::stop_source _lifetime;
};

} // namespace kemu::ui

#pragma once

#include "platform/Event.h"
#include "ui/kit/theme/Palette.h"
#include "ui/kit/theme/Typeface.h"

#include <QQmlPropertyMap>
#include <QSet>
#include <QUrl>

namespace kemu::ui {

/// Every colour, measure and duration of the app's look. C++ reads the constants (`Theme::Card`), QML the
/// properties of the same names (`Theme.card`). Measures are in points, durations in milliseconds.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor page MEMBER Page CONSTANT)
    Q_PROPERTY(QColor card MEMBER Card CONSTANT)
    Q_PROPERTY(QColor modal MEMBER Modal CONSTANT)
    Q_PROPERTY(QColor line MEMBER Line CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER Scrim CONSTANT)
    Q_PROPERTY(QColor fill MEMBER Fill CONSTANT)
    Q_PROPERTY(QColor fillDisabled MEMBER FillDisabled CONSTANT)
    Q_PROPERTY(QColor pressed MEMBER Pressed CONSTANT)
    Q_PROPERTY(QColor action MEMBER Action CONSTANT)
    Q_PROPERTY(QColor actionDisabled MEMBER ActionDisabled CONSTANT)

    Q_PROPERTY(QColor textPrimary MEMBER TextPrimary CONSTANT)
    Q_PROPERTY(QColor textSecondary MEMBER TextSecondary CONSTANT)
    Q_PROPERTY(QColor textDisabled MEMBER TextDisabled CONSTANT)
    Q_PROPERTY(QColor textOnAction MEMBER TextOnAction CONSTANT)
    Q_PROPERTY(QColor textOnLight MEMBER TextOnLight CONSTANT)
    Q_PROPERTY(QColor link MEMBER Link CONSTANT)
    Q_PROPERTY(QColor error MEMBER Error CONSTANT)
    Q_PROPERTY(qreal pressedOpacity MEMBER PressedOpacity CONSTANT)

    Q_PROPERTY(int sizeFittedMinimum MEMBER SizeFittedMinimum CONSTANT)
    Q_PROPERTY(int sizeSmall MEMBER SizeSmall CONSTANT)
    Q_PROPERTY(int sizeCaption MEMBER SizeCaption CONSTANT)
    Q_PROPERTY(int sizeBody MEMBER SizeBody CONSTANT)
    Q_PROPERTY(int sizeTitle MEMBER SizeTitle CONSTANT)
    Q_PROPERTY(int sizeHeading MEMBER SizeHeading CONSTANT)
    Q_PROPERTY(int sizeDisplay MEMBER SizeDisplay CONSTANT)
    Q_PROPERTY(int sizeHero MEMBER SizeHero CONSTANT)
    Q_PROPERTY(qreal paragraphLineHeight MEMBER ParagraphLineHeight CONSTANT)

    Q_PROPERTY(int margin MEMBER Margin CONSTANT)
    Q_PROPERTY(int space2 MEMBER Space2 CONSTANT)
    Q_PROPERTY(int space4 MEMBER Space4 CONSTANT)
    Q_PROPERTY(int space8 MEMBER Space8 CONSTANT)
    Q_PROPERTY(int space12 MEMBER Space12 CONSTANT)
    Q_PROPERTY(int space16 MEMBER Space16 CONSTANT)
    Q_PROPERTY(int space20 MEMBER Space20 CONSTANT)
    Q_PROPERTY(int space24 MEMBER Space24 CONSTANT)
    Q_PROPERTY(int space32 MEMBER Space32 CONSTANT)
    Q_PROPERTY(int space48 MEMBER Space48 CONSTANT)

    Q_PROPERTY(int radiusSmall MEMBER RadiusSmall CONSTANT)
    Q_PROPERTY(int radiusInput MEMBER RadiusInput CONSTANT)
    Q_PROPERTY(int radiusButton MEMBER RadiusButton CONSTANT)
    Q_PROPERTY(int radiusCard MEMBER RadiusCard CONSTANT)
    Q_PROPERTY(int radiusModal MEMBER RadiusModal CONSTANT)

    Q_PROPERTY(int lineWidth MEMBER LineWidth CONSTANT)
    Q_PROPERTY(int focusWidth MEMBER FocusWidth CONSTANT)
    Q_PROPERTY(int touchTarget MEMBER TouchTarget CONSTANT)
    Q_PROPERTY(int controlHeight MEMBER ControlHeight CONSTANT)
    Q_PROPERTY(int rowHeight MEMBER RowHeight CONSTANT)
    Q_PROPERTY(int rowHeightLarge MEMBER RowHeightLarge CONSTANT)
    Q_PROPERTY(int topBarHeight MEMBER TopBarHeight CONSTANT)
    Q_PROPERTY(int tileSize MEMBER TileSize CONSTANT)
    Q_PROPERTY(int ringSize MEMBER RingSize CONSTANT)
    Q_PROPERTY(int modalMaximumWidth MEMBER ModalMaximumWidth CONSTANT)
    Q_PROPERTY(int iconSizeSmall MEMBER IconSizeSmall CONSTANT)
    Q_PROPERTY(int iconSize MEMBER IconSize CONSTANT)
    Q_PROPERTY(int iconSizeLarge MEMBER IconSizeLarge CONSTANT)
    Q_PROPERTY(int avatarSizeSmall MEMBER AvatarSizeSmall CONSTANT)
    Q_PROPERTY(int avatarSize MEMBER AvatarSize CONSTANT)
    Q_PROPERTY(int avatarSizeMedium MEMBER AvatarSizeMedium CONSTANT)
    Q_PROPERTY(int avatarSizeLarge MEMBER AvatarSizeLarge CONSTANT)
    Q_PROPERTY(int portraitSize MEMBER PortraitSize CONSTANT)

    Q_PROPERTY(int durationShort MEMBER DurationShort CONSTANT)
    Q_PROPERTY(int durationMedium MEMBER DurationMedium CONSTANT)
    Q_PROPERTY(int durationLong MEMBER DurationLong CONSTANT)

    /// A variant, because qmllint knows no type for a QQmlPropertyMap.
    Q_PROPERTY(QVariant palette READ PaletteEntries CONSTANT)
    Q_PROPERTY(kemu::ui::Typeface typeface READ CurrentTypeface NOTIFY typefaceChanged)
    Q_PROPERTY(QString iconFamily READ IconFamily CONSTANT)
    Q_PROPERTY(QString appName READ AppName CONSTANT)

public:
    static constexpr QColor Page = Palette::Color(Palette::Entry::BaseColor_Black);
    static constexpr QColor Card = Palette::Color(Palette::Entry::BaseColor_Gray);
    static constexpr QColor Modal = Palette::Color(Palette::Entry::ModalBGColor);
    static constexpr QColor Line = Palette::Color(Palette::Entry::BorderColor);
    static constexpr QColor Scrim = Palette::Color(Palette::Entry::BlurBaseColor02);
    /// Inputs and secondary buttons. Translucent, so that it stands out from the page, a card and a modal
    /// alike; light enough that the secondary text, a field's placeholder, reads on it over a modal.
    static constexpr QColor Fill = QColor(0x8C, 0x9B, 0xCD, 0x26);
    static constexpr QColor FillDisabled = QColor(0x8C, 0x9B, 0xCD, 0x16);
    /// Laid over a control while it is pressed.
    static constexpr QColor Pressed = QColor(0xFF, 0xFF, 0xFF, 0x1F);
    static constexpr QColor Action = Palette::Color(Palette::Entry::BaseColor_Red);
    static constexpr QColor ActionDisabled = Palette::Color(Palette::Entry::RedDisabledColor);

    static constexpr QColor TextPrimary = Palette::Color(Palette::Entry::BaseColor_White);
    static constexpr QColor TextSecondary = Palette::Color(Palette::Entry::TextColorGray);
    static constexpr QColor TextDisabled = Palette::Color(Palette::Entry::BlackDisabledColor);
    static constexpr QColor TextOnAction = QColor(0xFF, 0xFF, 0xFF);
    /// Text on a bright fill, such as a game colour's shade. This or `TextOnAction`, whichever differs more
    /// from the fill, reads at 4.5:1 on any fill, where the page's dark and the primary white leave a gap.
    static constexpr QColor TextOnLight = QColor(0x00, 0x00, 0x00);
    static constexpr QColor Link = Palette::Color(Palette::Entry::BaseColor_lightBlue);
    static constexpr QColor Error = Palette::Color(Palette::Entry::BaseColor_Red02);
    static constexpr qreal PressedOpacity = 0.6;

    static constexpr int SizeFittedMinimum = 12;
    static constexpr int SizeSmall = 12;
    static constexpr int SizeCaption = 13;
    static constexpr int SizeBody = 15;
    static constexpr int SizeTitle = 17;
    static constexpr int SizeHeading = 22;
    static constexpr int SizeDisplay = 28;
    static constexpr int SizeHero = 40;
    static constexpr qreal ParagraphLineHeight = 1.2;
    /// More of a name or a preview than any row of one line shows, at the narrowest letters: what lies past
    /// it is cut off before a text item lays it out, for the item would shape all of it to draw its ellipsis.
    static constexpr qsizetype MostShownInOneLine = 200;

    static constexpr int Margin = 16;
    static constexpr int Space2 = 2;
    static constexpr int Space4 = 4;
    static constexpr int Space8 = 8;
    static constexpr int Space12 = 12;
    static constexpr int Space16 = 16;
    static constexpr int Space20 = 20;
    static constexpr int Space24 = 24;
    static constexpr int Space32 = 32;
    static constexpr int Space48 = 48;

    static constexpr int RadiusSmall = 8;
    static constexpr int RadiusInput = 12;
    static constexpr int RadiusButton = 14;
    static constexpr int RadiusCard = 16;
    static constexpr int RadiusModal = 20;

    static constexpr int LineWidth = 1;
    static constexpr int FocusWidth = 2;
    static constexpr int TouchTarget = 44;
    static constexpr int ControlHeight = 52;
    static constexpr int RowHeight = 56;
    static constexpr int RowHeightLarge = 72;
    static constexpr int TopBarHeight = 56;
    static constexpr int TileSize = 112;
    static constexpr int RingSize = 80;
    static constexpr int ModalMaximumWidth = 360;
    static constexpr int IconSizeSmall = 20;
    static constexpr int IconSize = 24;
    static constexpr int IconSizeLarge = 32;
    static constexpr int AvatarSizeSmall = 32;
    static constexpr int AvatarSize = 48;
    static constexpr int AvatarSizeMedium = 64;
    static constexpr int AvatarSizeLarge = 96;
    static constexpr int PortraitSize = 160;

    static constexpr int DurationShort = 120;
    static constexpr int DurationMedium = 200;
    static constexpr int DurationLong = 300;

    explicit Theme(QObject* parent = nullptr);

    /// The fonts of the selected language, for text that C++ paints.
    [[nodiscard]] static Typeface CurrentTypeface();
    [[nodiscard]] static QString IconFamily();
    [[nodiscard]] static QString AppName();
    [[nodiscard]] QVariant PaletteEntries() { return QVariant::fromValue(&_palette); }

    /// The address of one of our own pictures: "logo" is `assets/pictures/logo.svg`.
    Q_INVOKABLE static QUrl PictureUrl(const QString& name);

    /// The text that draws the icon in the icon font; empty, with a warning, when it has no such icon.
    Q_INVOKABLE QString IconText(const QString& name);

signals:
    void typefaceChanged();

private:
    QQmlPropertyMap _palette;
    QSet<QString> _checkedIcons;
    Subscription _localeChanged;
};

} // namespace kemu::ui

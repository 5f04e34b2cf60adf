#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <span>

namespace kemu::ui {

namespace CricketPlayTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(CRGameType)

/// A Cricket player's play type, as the analysis names it.
enum class CRGameType
{
    STANDARD = 0,
    DEFENSIVE = 1,
    AGGRESSIVE = 2,
    SHOOTER = 3,
    SNIPER = 4,
    MARKKING = 5,
    SPEEDSTAR = 6,
    HUNTER = 7,
    GAMERULER = 8,
};
Q_ENUM_NS(CRGameType)

} // namespace CricketPlayTypes

using CricketPlayTypes::CRGameType;

/// How a play type is named, explained and pictured.
struct CricketPlayType
{
    CRGameType Type;
    /// As the server writes it.
    QLatin1StringView Text;
    /// In the Label table.
    QLatin1StringView NameKey;
    /// In the Message table.
    QLatin1StringView ExplanationKey;
    QLatin1StringView Picture;
    QSizeF PictureSize;

    QString Name() const;
    QString Explanation() const;
    QUrl PictureUrl() const;
};

/// The nine play types, in the order of their values.
std::span<const CricketPlayType> AllCricketPlayTypes();
const CricketPlayType& PlayTypeOf(CRGameType type);
/// The play type that the server's text names exactly; none for any other text.
std::optional<CRGameType> FindCricketPlayType(const QString& text);

} // namespace kemu::ui

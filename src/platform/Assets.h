#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

/// The files built into the app, by address: "pictures/logo.svg" is `assets/pictures/logo.svg`.
namespace kemu::Assets {

bool Exists(const QString& address);

/// Throws `FileNotFound`.
QByteArray Read(const QString& address);
QString ReadText(const QString& address);

/// The names of the files in a folder, sorted.
QStringList List(const QString& folder);

/// For Qt classes that open the asset themselves.
QString Path(const QString& address);
QUrl Url(const QString& address);

} // namespace kemu::Assets

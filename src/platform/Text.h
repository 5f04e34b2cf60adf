#pragma once

#include <QByteArray>
#include <QString>

namespace kemu {

using namespace Qt::Literals::StringLiterals;

} // namespace kemu

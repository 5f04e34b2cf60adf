/*
 * Reads the server addresses from the current build settings at each call, keeping no copy.
 */
#pragma once

#include "platform/BuildSettings.h"

namespace kemu::application::ServerEnv {

inline QUrl APIURL()
{
    return BuildSettings::Current().ApiUrl;
}

inline QString WSURL()
{
    return BuildSettings::Current().WebSocketUrl.toString();
}

} // namespace kemu::application::ServerEnv

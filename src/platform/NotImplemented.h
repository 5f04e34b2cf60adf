#pragma once

#include "platform/Exception.h"
#include "platform/Text.h"

namespace kemu {

/// An operation of an interface that this implementation of it leaves out.
class NotImplemented : public Exception
{
public:
    NotImplemented() : Exception(u"The operation is not implemented."_s) {}
};

} // namespace kemu

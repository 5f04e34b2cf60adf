#pragma once

#include "platform/Text.h"

namespace kemu::ui {

/// A country's names, without its flag.
struct CountryData
{
    int Code = 0;
    QString Name;
    QString ShortenedTo3Name;
    QString ShortenedTo2Name;

    static CountryData UnKnown() { return {9999, u"OtherCountry"_s, u"NULL"_s, u"NULL"_s}; }
    static CountryData None() { return {9009, u"国/地域を選択してください。"_s, u"NULL"_s, u"NULL"_s}; }
};

} // namespace kemu::ui

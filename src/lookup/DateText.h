#pragma once
// Date texts in the device's locale and calendar, parsed strictly: the whole text must match the
// pattern, with no lenient guessing ("13-2023" is not January 2024, "01/07/2017" is not year 7).
// Texts are read and written in GMT: a re-formatted date is the same wall-clock date, and a
// local hour skipped by a daylight-saving change cannot make a valid text fail.

#include <unicode/smpdtfmt.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A formatter for `pattern` in the default locale, its calendar and GMT, strict when parsing.
std::unique_ptr<icu::SimpleDateFormat> strictDateFormat(const char* pattern);

// The date `text` denotes in `format`, when the whole text matches it.
std::optional<UDate> parseWhole(const icu::SimpleDateFormat& format, std::string_view text);

std::string formatDate(const icu::DateFormat& format, UDate date);

// `text` read with `fromPattern` and written with `toPattern`; nothing when it does not parse.
std::optional<std::string> reformatDate(std::string_view text, const char* fromPattern,
                                        const char* toPattern);

} // namespace velmora

#pragma once
// A tape line as a screen reader should say it. The tape is printed in symbols, aligned with
// runs of spaces ("SGST  9.0%  =  11.07"); read aloud that is noise. spokenTapeLine() gives the
// same line in words: "SGST 9 percent, 11.07", "result 145.14", "plus 7". Numbers stay as
// printed (a reader says "1,250.5" well); only the symbols around them become words.

#include <string>
#include <string_view>

namespace velmora {

std::string spokenTapeLine(std::string_view line);

} // namespace velmora

#pragma once

#include <fstream>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What velmora-lookup was asked to do.
struct LookupCommand {
    bool offline = false;
    bool json = false;
    bool help = false;
    bool version = false;
    int jobs = 4;
    std::optional<std::string> inputFile;
    std::string column = "gstin";
    std::vector<std::string> gstins;
};

inline constexpr int kMaxLookupJobs = 64;
// A longer input line is refused: no GSTIN list has one, and reading it whole could take
// minutes and gigabytes.
inline constexpr std::size_t kMaxLookupLineBytes = 1u << 20;

// Nothing, with `error` set, for a usage error.
std::optional<LookupCommand> parseLookupArguments(const std::vector<std::string>& arguments,
                                                  std::string& error);
const char* lookupUsage();

// Opens `path` for reading when it is a regular file; false, with `error` saying why ("not a
// regular file", "No such file or directory"), otherwise. A pipe is never waited on.
bool openRegularFile(const std::string& path, std::ifstream& file, std::string& error);

// One GSTIN a line; surrounding white space goes, blank lines are skipped. Nothing, with
// `error` set, when a line is longer than kMaxLookupLineBytes.
std::optional<std::vector<std::string>> readGstinLines(std::istream& in, std::string& error);

// The cells of the column named `column` (in any letter case) of a CSV text with a header row,
// trimmed, blank ones skipped. Nothing, with `error` set, when the text is not CSV, has no
// such column, or has a row longer than kMaxLookupLineBytes.
std::optional<std::vector<std::string>> readGstinColumn(std::istream& csv, std::string_view column,
                                                        std::string& error);
std::optional<std::vector<std::string>>
readGstinColumn(std::string_view csv, std::string_view column, std::string& error);

} // namespace velmora

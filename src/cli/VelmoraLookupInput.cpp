/*
 * Reads the lookup tool's command line and its GSTIN input, either one a line or from a named CSV
 * column. Problems come back as an empty result with the error text set, and nothing is printed
 * here. Both readers work piece by piece and stop at the same size limit, so endless input cannot
 * fill memory. For CSV, libcsv calls back into ColumnReader, which keeps the state between chunks,
 * while the reading loop checks that state after each chunk.
 */
#include "cli/VelmoraLookupInput.h"

#include "lookup/GstinInputRules.h"

#include <csv.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <istream>
#include <sstream>

namespace velmora {

namespace {

std::string lowerCase(std::string_view text) {
    std::string out(text);
    // Goes through unsigned char because tolower is undefined for negative values, which bytes
    // above 127 can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Collects the chosen column while libcsv walks the text.
struct ColumnReader {
    std::string wanted;
    std::vector<std::string> header;
    std::vector<std::string> row;
    // Set from the header row; still nothing at the end when no header matched.
    std::optional<std::size_t> index;
    // Counts from 1 with the header included. libcsv does not report blank lines, so this can be
    // lower than the line number in the file.
    std::size_t rowNumber = 1;
    std::optional<std::size_t> tooLongRow;
    bool headerDone = false;
    std::vector<std::string> cells;
    // The size of the row so far, and whether any row ended in the last chunk of text.
    std::size_t rowBytes = 0;
    bool rowEnded = false;

    static void field(void* data, std::size_t size, void* self) {
        auto* reader = static_cast<ColumnReader*>(self);
        // libcsv reuses its field buffer, so the text is copied.
        reader->row.emplace_back(data ? static_cast<const char*>(data) : "", size);
        // The extra byte stands for the separator: the row "ab,c" counts as 3 + 2 = 5.
        reader->rowBytes += size + 1;
    }
    static void endOfRow(int, void* self) {
        auto* reader = static_cast<ColumnReader*>(self);
        reader->rowEnded = true;
        // A callback cannot stop the parser, so the first row over the limit is noted here and
        // readGstinColumn acts on it after the chunk.
        if (reader->rowBytes > kMaxLookupLineBytes && !reader->tooLongRow)
            reader->tooLongRow = reader->rowNumber;
        reader->rowBytes = 0;
        ++reader->rowNumber;
        if (!reader->headerDone) {
            reader->headerDone = true;
            // The first match wins when a name occurs twice: "Name,GSTIN,gstin" gives index 1.
            for (std::size_t i = 0; i < reader->row.size(); ++i)
                if (lowerCase(GstinInputRules::trimmedGstin(reader->row[i])) == reader->wanted)
                    reader->index = reader->index.value_or(i);
        } else if (reader->index && *reader->index < reader->row.size()) {
            // Rows too short to have the column are passed over and blank cells dropped, so there
            // can be fewer cells than rows.
            auto cell = GstinInputRules::trimmedGstin(reader->row[*reader->index]);
            if (!cell.empty())
                reader->cells.push_back(std::move(cell));
        }
        reader->row.clear();
    }
};

} // namespace

const char* lookupUsage() {
    return "usage: velmora-lookup [--offline] [--json] [--jobs N] [--input FILE [--column NAME]]\n"
           "                      [GSTIN ...]\n"
           "Checks each GSTIN offline, then looks it up (at most N at once, 4 by default). With\n"
           "no GSTIN and no --input it reads one GSTIN a line from standard input. --input reads\n"
           "a CSV file (- for standard input) with a header row, from the column named gstin\n"
           "unless --column names another. Prints CSV, or one JSON object a line with --json. "
           "--offline checks\n"
           "without sending anything. --help prints this text, --version the version.\n"
           "Exit status: 0 when every GSTIN is well formed and found (well formed, with\n"
           "--offline), 1 otherwise, 2 for a usage error or unreadable input, 130 when stopped.\n";
}

std::optional<LookupCommand> parseLookupArguments(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    LookupCommand command;
    bool columnGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Points into the arguments, or is null with the error set. The next argument is taken
        // whatever it starts with, which is what lets "--input -" name standard input.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--offline") {
            command.offline = true;
        } else if (argument == "--json") {
            command.json = true;
        } else if (argument == "--help" || argument == "-h") {
            // Only a flag: parsing goes on, so a bad argument after --help is still an error.
            command.help = true;
        } else if (argument == "--version") {
            command.version = true;
        } else if (argument == "--jobs") {
            const std::string* jobs = value("--jobs");
            if (!jobs)
                return std::nullopt;
            int n = 0;
            auto [end, code] = std::from_chars(jobs->data(), jobs->data() + jobs->size(), n);
            // "4x" fails because parsing stops before the end, "99999999999" because it overflows
            // an int, and "0" by the range.
            if (code != std::errc() || end != jobs->data() + jobs->size() || n < 1 ||
                n > kMaxLookupJobs) {
                error = "--jobs takes a number from 1 to " + std::to_string(kMaxLookupJobs);
                return std::nullopt;
            }
            command.jobs = n;
        } else if (argument == "--input") {
            const std::string* file = value("--input");
            if (!file)
                return std::nullopt;
            command.inputFile = *file;
        } else if (argument == "--column") {
            const std::string* column = value("--column");
            if (!column)
                return std::nullopt;
            command.column = *column;
            columnGiven = true;
        } else if (argument == "--") {
            command.gstins.insert(command.gstins.end(), arguments.begin() + i + 1, arguments.end());
            break;
        } else if (argument.starts_with("-")) {
            error = "unknown option " + argument;
            return std::nullopt;
        } else {
            command.gstins.push_back(argument);
        }
    }
    // Tested after the loop, so --column may come before --input.
    if (columnGiven && !command.inputFile) {
        error = "--column goes with --input";
        return std::nullopt;
    }
    return command;
}

namespace {

std::string tooLong(const char* what, std::size_t number) {
    // Shifting by 20 turns bytes into MiB.
    return std::string(what) + " " + std::to_string(number) + " is longer than " +
           std::to_string(kMaxLookupLineBytes >> 20) + " MiB";
}

} // namespace

bool openRegularFile(const std::string& path, std::ifstream& file, std::string& error) {
    // Without blocking: opening a pipe waits for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    // A directory can be opened for reading too, so the file type has to be checked after a
    // successful open.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!regular) {
        error = "not a regular file";
        return false;
    }
    file.open(path, std::ios::binary);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> readGstinLines(std::istream& in, std::string& error) {
    std::vector<std::string> gstins;
    std::string line;
    for (std::size_t number = 1; in && !in.eof(); ++number) {
        // getline, but one that stops reading a line once it is too long.
        line.clear();
        bool ended = false;
        // Reading from the buffer directly leaves the stream's state alone, so the end-of-file
        // flag is set by hand; the outer loop needs it to finish.
        for (std::streambuf* buffer = in.rdbuf(); buffer && !ended;) {
            const int c = buffer->sbumpc();
            if (c == std::char_traits<char>::eof()) {
                in.setstate(std::ios::eofbit);
                break;
            }
            ended = c == '\n';
            if (!ended)
                line += static_cast<char>(c);
            // Tested after each byte, so a line is given up one byte past the limit.
            if (line.size() > kMaxLookupLineBytes) {
                error = tooLong("line", number);
                return std::nullopt;
            }
        }
        // A last line without a newline still arrives here. Blank lines are dropped but keep their
        // number in messages.
        auto gstin = GstinInputRules::trimmedGstin(line);
        if (!gstin.empty())
            gstins.push_back(std::move(gstin));
    }
    return gstins;
}

std::optional<std::vector<std::string>>
readGstinColumn(std::string_view csv, std::string_view column, std::string& error) {
    // Wraps the text in a stream so that both overloads share one parser.
    std::istringstream in{std::string(csv)};
    return readGstinColumn(in, column, error);
}

std::optional<std::vector<std::string>> readGstinColumn(std::istream& csv, std::string_view column,
                                                        std::string& error) {
    csv_parser parser;
    // The strict flags make a misplaced quote, or a quoted field still open at the end, an error.
    // After this succeeds, every way out has to pass csv_free.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        error = "out of memory";
        return std::nullopt;
    }
    // libcsv grows a field's buffer by this much at a time, 128 bytes unless told: a field near
    // the row limit would otherwise be copied thousands of times over.
    csv_set_blk_size(&parser, 1 << 16);
    ColumnReader reader;
    reader.wanted = lowerCase(column);
    // Read a piece at a time, so that a row too long is refused before it is all in memory.
    std::size_t total = 0;
    // Bytes in successive chunks in which no row ended. It catches a row that never ends, such as
    // one with an unclosed quote, which endOfRow would not see in time.
    std::size_t withoutRowEnd = 0;
    bool ok = true;
    char chunk[1 << 14];
    for (bool first = true; ok && csv;) {
        // A short read ends the loop, but the bytes it did get are still parsed first.
        csv.read(chunk, sizeof chunk);
        std::string_view text(chunk, static_cast<std::size_t>(csv.gcount()));
        // Spreadsheets often start a UTF-8 file with a byte-order mark.
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        // Left in place, the mark would become part of the first column's name and keep it from
        // matching.
        if (first && text.starts_with(bom))
            text.remove_prefix(bom.size());
        first = false;
        reader.rowEnded = false;
        const std::size_t parsed = csv_parse(&parser, text.data(), text.size(), ColumnReader::field,
                                             ColumnReader::endOfRow, &reader);
        total += parsed;
        withoutRowEnd = reader.rowEnded ? 0 : withoutRowEnd + parsed;
        if (reader.tooLongRow || withoutRowEnd > kMaxLookupLineBytes) {
            // With no finished row over the limit, the one still open is to blame, and rowNumber
            // already names it.
            error = tooLong("row", reader.tooLongRow.value_or(reader.rowNumber));
            csv_free(&parser);
            return std::nullopt;
        }
        // libcsv returns fewer bytes than it was given when it meets an error.
        ok = parsed == text.size();
    }
    // csv_fini delivers a last row that has no newline through the same callbacks, so the length
    // is tested once more below.
    ok = ok && !csv.bad() &&
         csv_fini(&parser, ColumnReader::field, ColumnReader::endOfRow, &reader) == 0;
    // The message is built before csv_free, as it reads the parser's error.
    if (!ok)
        error = std::string("not valid CSV (") + csv_strerror(csv_error(&parser)) + ") near byte " +
                std::to_string(total);
    csv_free(&parser);
    if (!ok)
        return std::nullopt;
    if (reader.tooLongRow) {
        error = tooLong("row", *reader.tooLongRow);
        return std::nullopt;
    }
    // An empty file has no header row and ends here as well.
    if (!reader.index) {
        error = "no column named " + std::string(column);
        return std::nullopt;
    }
    return reader.cells;
}

} // namespace velmora

// velmora-calc [--locale LOCALE] [--rates R1,...,R8] [--igst] [--decimals D] [--rounding R]
//              [--exact] [--json | --export csv|pdf FILE [--force]] [--batch] [KEY ...]
// Feeds key names to the calculator engine and prints the tape (or exports it). With no KEY
// arguments the keys are read from standard input, separated by white space; with --batch each
// line of standard input is a calculation of its own, on a fresh calculator, its calculator
// options first.

#include "base/DefaultLocale.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/WholeFile.h"
#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorKeys.h"
#include "calculator/TapeExport.h"
#include "cli/VelmoraCalcOutput.h"
#include "cli/VelmoraCalcPdf.h"

#include <unicode/locid.h>

#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using velmora::CalculatorKey;
using velmora::Value;

// Returned for a bad option and for an unknown key alike; a failed export returns 1 instead, so a
// script can tell wrong input from a file that could not be written.
constexpr int kUsageError = 2;

// Goes to standard output for --help, and to standard error after the message when usageError
// reports a mistake.
const char* const kUsage =
    "usage: velmora-calc [--locale LOCALE] [--rates R1,R2,R3,R4,R5,R6,R7,R8] [--igst]\n"
    "                    [--decimals float|4|3|2|2-fixed|0] [--rounding half-even|half-up|cut|up]\n"
    "                    [--exact] [--json | --export csv|pdf FILE [--force]] [--batch]\n"
    "                    [KEY ...]\n"
    "Presses the keys on the calculator and prints the tape; with no KEY, reads keys from\n"
    "standard input. Keys: 0-9 00 . + - * or × / or ÷ = +- or ± % C CE CA AC MU MR M- M+ MC GT\n"
    "UNDO REDO +GST -GST G1-G8"
    " or a rate key's title such as +18%. A number such as 1000 is typed digit by digit.\n"
    "--locale takes an ICU locale id (en_IN, en_US); --rates sets the eight rate keys\n"
    "(default +3,+5,+12,+18,-3,-5,-12,-18). --igst writes IGST in place of CGST and SGST;\n"
    "--decimals and --rounding set how results show (default 2, half-even); --exact carries\n"
    "full precision through chains. --export writes the tape to FILE as CSV or PDF instead\n"
    "of printing it (FILE - writes CSV to standard output); an existing FILE is replaced\n"
    "only with --force. --batch reads one calculation a line from standard input, each on a\n"
    "fresh calculator, a line's own --locale, --rates, --igst, --exact, --decimals and\n"
    "--rounding first, and prints the outcome of each in turn (with --json, one line each).\n"
    "--help prints this text, --version the version. Exit status: 0 done,\n"
    "1 the export file could not be written, 2 a usage error or an unknown key.\n";

// The settings of one calculation plus those of the whole run. With --batch, each input line works
// on its own copy, so what the command line set serves as that line's starting point.
struct Options {
    std::string locale;
    // Nothing when --rates was not given; calculate then leaves the rate preference unset instead
    // of storing a list.
    std::optional<Value::Array> rates;
    bool json = false;
    velmora::CalculatorOptions calculator;
    // When set, the tape goes to exportFile instead of being rendered. Once the arguments are
    // accepted, it holds "csv", "pdf" or nothing.
    std::optional<std::string> exportFormat;
    std::string exportFile;
    bool force = false;
    bool batch = false;
    std::vector<std::string> keys;
    // Decides whether main reads keys from standard input, and lets it refuse keys given together
    // with --batch.
    bool keysGiven = false;
};

// Returns the exit status, so a caller can report and leave in one statement; the value also fits
// the optional status of readArguments.
int usageError(const std::string& message) {
    std::cerr << "velmora-calc: " << message << "\n" << kUsage;
    return kUsageError;
}

// The canonical form of an ICU locale id whose language ICU knows ("en-us" gives "en_US").
std::optional<std::string> knownLocale(const std::string& id) {
    icu::Locale locale(id.c_str());
    if (id.empty() || locale.isBogus())
        return std::nullopt;
    // ICU builds a locale from text whose language does not exist without calling it bogus, so the
    // language is looked up in ICU's own list, which ends in a null pointer. An id with only a
    // region, such as "_IN", has an empty language and fails here too.
    for (const char* const* language = icu::Locale::getISOLanguages(); *language; ++language)
        if (std::string_view(*language) == locale.getLanguage())
            return std::string(locale.getName());
    return std::nullopt;
}

// A sign, then digits with at most one point: "+18", "-12.5".
bool isRate(const std::string& rate, char sign) {
    // The shortest rate is a sign and one digit. A point straight after the sign is refused, so
    // "+0.5" passes and "+.5" does not.
    if (rate.size() < 2 || rate[0] != sign || rate[1] == '.')
        return false;
    int points = 0;
    for (std::size_t i = 1; i < rate.size(); ++i) {
        if (rate[i] == '.')
            ++points;
        else if (rate[i] < '0' || rate[i] > '9')
            return false;
    }
    return points <= 1;
}

// Eight signed rates: four adding ("+18") then four removing ("-18").
std::optional<Value::Array> parseRates(const std::string& text) {
    Value::Array rates;
    std::istringstream in(text);
    std::string rate;
    while (std::getline(in, rate, ',')) {
        // The number of rates accepted so far fixes the sign wanted next: 0 to 3 ask for a plus, 4
        // to 7 for a minus. "+3,-5" therefore fails at its second rate, with one rate stored. A
        // ninth rate is refused before it is looked at.
        if (rates.size() >= 8 || !isRate(rate, rates.size() < 4 ? '+' : '-'))
            return std::nullopt;
        rates.emplace_back(rate);
    }
    // getline gives no empty piece after a final comma, so "+1,+2,+3,+4,-1,-2,-3,-4," also yields
    // eight rates; the second test is what refuses it. An empty text yields none and fails the
    // first.
    if (rates.size() != 8 || text.ends_with(','))
        return std::nullopt;
    return rates;
}

// The keys pressed on a fresh calculator set as `options` say; nothing when a key name is
// unknown (reported on standard error).
std::optional<velmora::CalculatorState> calculate(const Options& options,
                                                  const std::vector<std::string>& names) {
    // The rate keys take their titles from the rate list, as on the calculator screen; this
    // store lives for the run only.
    velmora::CalculatorEngine engine(options.locale);
    engine.setOptions(options.calculator);
    velmora::PreferenceStore preferences{velmora::PreferenceStore::InMemory{}};
    if (options.rates)
        preferences.set(velmora::PreferenceKey::gstValue, Value(*options.rates));
    // The rates have to be in the store before this call, and the call has to come before the key
    // names are parsed, because parsing matches names against the engine's rate key titles.
    engine.willAppear(preferences);

    // Every key is checked before any is pressed, so a bad name changes nothing.
    std::vector<CalculatorKey> keys;
    // One name can stand for several keys, as a number is typed digit by digit: "1000" adds four
    // digits to the list. That is why each result is appended as a range.
    for (const std::string& name : names) {
        std::optional<std::vector<CalculatorKey>> parsed =
            velmora::parseKeyName(name, engine.rateKeyTitles());
        if (!parsed) {
            std::cerr << "unknown key: " << name << "\n";
            return std::nullopt;
        }
        keys.insert(keys.end(), parsed->begin(), parsed->end());
    }
    for (const CalculatorKey& key : keys)
        velmora::pressKey(engine, key);
    // The state is returned by value, so it outlives the engine and the preference store, which
    // both end with this function.
    return engine.state();
}

// Serves single and batch runs alike, so both print a given state in the same form.
std::string render(const Options& options, const velmora::CalculatorState& state) {
    return options.json ? velmora::cli::renderJson(state) : velmora::cli::renderTape(state);
}

// Reads the command line's arguments into `options`; an exit status when the program is done
// (a usage error, --help, --version), else nothing.
std::optional<int> readArguments(const std::vector<std::string>& args, Options& options) {
    bool keysOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only two dashes mark an option. Keys such as "-", "-GST" or "-18%" are thus taken as
        // keys without a "--" before them.
        if (keysOnly || !arg.starts_with("--")) {
            options.keys.push_back(arg);
            options.keysGiven = true;
            continue;
        }
        std::optional<std::string> value;
        std::string name = arg;
        // Splits at the first equals sign: "--decimals=3" gives the name "--decimals" and the
        // value "3". Without one, the name is the whole argument and the value stays empty.
        if (std::size_t eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        // Prefers the text after the equals sign, else takes the next argument and moves the
        // loop's index past it, so that it is not read again as a key. The next argument is taken
        // even when it starts with dashes; the option's own check then judges it.
        auto takeValue = [&]() -> std::optional<std::string> {
            if (value)
                return value;
            if (i + 1 < args.size())
                return args[++i];
            return std::nullopt;
        };
        // Options without a value are compared as the whole argument, those with one by name
        // alone. "--json=1" therefore matches nothing and ends as an unknown option.
        if (arg == "--") {
            keysOnly = true;
        } else if (arg == "--help") {
            // Arguments are handled from left to right and this returns at once, so a bad option
            // before --help is still reported while one after it is not looked at.
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << "velmora-calc " VELMORA_VERSION "\n";
            return 0;
        } else if (arg == "--json") {
            options.json = true;
        } else if (name == "--locale") {
            std::optional<std::string> id = takeValue();
            // A missing value and an unknown locale both end as nothing here, so one message
            // covers them. The decimals, rounding and rates options follow the same pattern.
            std::optional<std::string> locale = id ? knownLocale(*id) : std::nullopt;
            if (!locale)
                return usageError("--locale needs an ICU locale id such as en_IN");
            options.locale = *locale;
        } else if (arg == "--batch") {
            options.batch = true;
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == "--igst") {
            options.calculator.interState = true;
        } else if (arg == "--exact") {
            options.calculator.carryFullPrecision = true;
        } else if (name == "--decimals") {
            std::optional<std::string> text = takeValue();
            auto decimals = text ? velmora::decimalsNamed(*text) : std::nullopt;
            if (!decimals)
                return usageError("--decimals needs float, 4, 3, 2, 2-fixed or 0");
            options.calculator.display.decimals = *decimals;
        } else if (name == "--rounding") {
            std::optional<std::string> text = takeValue();
            auto rounding = text ? velmora::roundingNamed(*text) : std::nullopt;
            if (!rounding)
                return usageError("--rounding needs half-even, half-up, cut or up");
            options.calculator.display.rounding = *rounding;
        } else if (name == "--export") {
            options.exportFormat = takeValue();
            // An empty optional differs from both strings, so a missing format is refused by the
            // same test as a wrong one.
            if (options.exportFormat != "csv" && options.exportFormat != "pdf")
                return usageError("--export needs csv or pdf, then a file");
            std::optional<std::string> file = takeValue();
            if (!file || file->empty())
                return usageError("--export needs a file after " + *options.exportFormat);
            options.exportFile = *file;
        } else if (name == "--rates") {
            std::optional<std::string> text = takeValue();
            options.rates = text ? parseRates(*text) : std::nullopt;
            if (!options.rates)
                return usageError("--rates needs eight rates, four adding then four removing, "
                                  "such as +3,+5,+12,+18,-3,-5,-12,-18");
        } else {
            return usageError("unknown option: " + arg);
        }
    }
    return std::nullopt;
}

// Each line of standard input: the options that set the calculator for this line alone
// (--locale, --rates, --igst, --exact, --decimals, --rounding), then its keys. Every line is read
// and checked before any is calculated, so a bad line prints nothing.
int runBatch(const Options& options) {
    // Options outside this set, such as --json or --force, hold for the whole run, so a line may
    // not carry them. The bare "--" is refused on a line as well.
    static const std::set<std::string, std::less<>> lineOptions = {
        "--locale", "--rates", "--igst", "--exact", "--decimals", "--rounding"};
    std::vector<std::pair<Options, std::vector<std::string>>> lines;
    // A blank line is not skipped: it becomes a calculation with no keys, so the outcomes keep the
    // count and order of the input lines.
    for (std::string text; std::getline(std::cin, text);) {
        std::istringstream in(text);
        std::vector<std::string> words{std::istream_iterator<std::string>(in),
                                       std::istream_iterator<std::string>()};
        // Copying the run's options keeps one line from affecting the next. After "--decimals 0
        // --batch", a line with its own "--decimals 3" shows three places and the following line
        // is back at none.
        Options line = options;
        line.keys.clear();
        for (const std::string& word : words) {
            const std::string name = word.substr(0, word.find('='));
            if (word.starts_with("--") && !lineOptions.contains(name))
                return usageError("a --batch line takes only calculator options: " + word);
        }
        // --help and --version were refused just above, so a status here means a usage error.
        if (std::optional<int> done = readArguments(words, line))
            return *done;
        lines.emplace_back(line, line.keys);
    }
    // The states are gathered before anything is printed, because an unknown key shows up only in
    // calculate. A bad key on the last line thus still leaves standard output empty.
    std::vector<velmora::CalculatorState> states;
    for (const auto& [line, keys] : lines) {
        std::optional<velmora::CalculatorState> state = calculate(line, keys);
        if (!state)
            return kUsageError;
        states.push_back(std::move(*state));
    }
    // States and lines have the same length and order here, as a line without a state has already
    // ended the run.
    for (std::size_t i = 0; i < states.size(); ++i)
        std::cout << render(lines[i].first, states[i]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    velmora::settleDefaultLocale(velmora::standardErrorConsole());
    Options options;
    if (std::optional<int> done = readArguments({argv + 1, argv + argc}, options))
        return *done;
    // Combinations are judged once all arguments are read, so their order on the command line
    // makes no difference.
    if (options.json && options.exportFormat)
        return usageError("--json and --export cannot go together");
    if (options.exportFormat == "pdf" && options.exportFile == "-")
        return usageError("a PDF needs a file");
    if (options.batch && (options.exportFormat || options.keysGiven))
        return usageError("--batch reads its calculations from standard input and prints them");
    if (options.batch)
        return runBatch(options);
    // Reads up to the end of input. When nothing is there, the list stays empty and the result is
    // that of a calculator on which no key was pressed.
    if (!options.keysGiven) {
        options.keys.assign(std::istream_iterator<std::string>(std::cin),
                            std::istream_iterator<std::string>());
    }

    // Comes before any export work, so an unknown key leaves an existing export file untouched.
    const std::optional<velmora::CalculatorState> calculated = calculate(options, options.keys);
    if (!calculated)
        return kUsageError;
    const velmora::CalculatorState& state = *calculated;
    // Standard output takes the CSV directly, without writeWholeFile, so --force has no effect on
    // this path.
    if (options.exportFormat == "csv" && options.exportFile == "-") {
        std::cout << velmora::tapeCsv(state);
        return 0;
    }
    if (options.exportFormat) {
        std::string error;
        // The whole content is made before the file is touched, so pages that cannot be drawn cost
        // no existing file. Only the PDF branch can come back empty; the CSV text is wrapped to
        // give both branches one type.
        const std::optional<std::string> content =
            options.exportFormat == "pdf"
                ? velmora::cli::pdfDocument(velmora::tapeLines(state), error)
                : std::optional<std::string>(velmora::tapeCsv(state));
        if (!content) {
            std::cerr << "velmora-calc: cannot write " << options.exportFile << ": " << error
                      << "\n";
            return 1;
        }
        // Success gives 0 and the three other outcomes give 1. The error text is used for the
        // failed outcome alone, as the others have wording of their own.
        switch (velmora::writeWholeFile(options.exportFile, *content, options.force, error)) {
        case velmora::WholeFileWrite::written:
            return 0;
        case velmora::WholeFileWrite::exists:
            std::cerr << "velmora-calc: " << options.exportFile << " exists; --force replaces it\n";
            return 1;
        case velmora::WholeFileWrite::notAFile:
            std::cerr << "velmora-calc: " << options.exportFile
                      << " is not a regular file; --force replaces only files\n";
            return 1;
        case velmora::WholeFileWrite::failed:
            std::cerr << "velmora-calc: cannot write " << options.exportFile << ": " << error
                      << "\n";
            return 1;
        }
    }
    // Reached only without --export, since each case of the switch above returns.
    std::cout << render(options, state);
    return 0;
}

#pragma once
// The calculator: a printing desk calculator driven by key presses.
//
// CalculatorEngine owns the whole state in CalculatorState: the line being typed
// (inputLine / calculationString), the flags that say what that line is, and the tape
// (groups: one list of lines per finished calculation; array: lines of a first calculation not
// yet filed). Every key is one operation; keys read and write text lines, never a parse tree,
// because the tape itself is the calculator's memory of what was done. Results go through
// ExpressionEvaluator and NumberDisplay; the screen that shows the engine is told about tape
// changes through CalculatorListener. The engine is not thread-safe: one key at a time, on the
// thread that owns the screen.
//
// The operations are spread over one source file per concern: CalculatorEntryKeys.cpp (digits,
// operators, sign, backspace, all clear), CalculatorEquals.cpp (equals and the running
// evaluation), CalculatorGstKeys.cpp (the eight rate keys and typed GST entries),
// CalculatorMemoryKeys.cpp (memory, grand total, percent, mark-up) and CalculatorTape.cpp
// (undo and sharing); CalculatorEngine.cpp keeps every edit of the tape in one place and
// records which calculations changed, for TapeModel to hand to a screen.

#include "calculator/CalculatorListener.h"
#include "calculator/NumberDisplay.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Decimal;
class PreferenceStore;
class UsageReporter;

// One calculation on the tape: its lines, oldest first.
using Calculation = std::vector<std::string>;
// Beside a calculation's lines, line for line: the exact value behind a line whose text shows
// it rounded, as plain decimal text; "" where the text is all there is.
using ExactValues = std::vector<std::string>;

// The desk calculator's switches. The defaults are the calculator as it always was.
struct CalculatorOptions {
    // Inter-state sales: one IGST line in place of the CGST and SGST halves.
    bool interState = false;
    DisplayFormat display;
    // Chains go on from each result's exact value rather than from the rounded text shown.
    bool carryFullPrecision = false;
    bool operator==(const CalculatorOptions&) const = default;
};

// The titles of the eight rate keys in key order: four adding ("+18%"), four removing.
using RateKeyTitles = std::array<std::string, 8>;

struct CalculatorState {
    // The line shown on the input field; keys read it as part of the state.
    std::string inputLine = "0";
    // The raw text of the line being typed: inputLine with numbers not grouped. Emptied
    // whenever a line is handed over.
    std::string calculationString;
    // Memory entries: the first as shown ("1,250"), later ones "+value" or "-value".
    std::vector<std::string> memoryString;
    // The line being typed already has a decimal point.
    bool pointExist = false;
    // A number key was accepted since the last all clear (cleared by a refused leading zero).
    bool numberExist = false;
    // The number on the input line is taken to be positive (toggled by the sign key).
    bool currentSign = true;
    // The input line holds a fresh operator (or a result) with no number typed after it.
    bool operatorExist = false;
    // The input line shows a memory value; the next digit starts a fresh line.
    bool isMemory = false;
    // While true, lines handed over go to the stored calculation groups[count]; while false,
    // the lines collected in array are filed as a new calculation. Flipped by every equals.
    bool isContinue = false;
    // The input line is a "+ GST " / "- GST " / "+ MU " entry waiting for a rate.
    bool isGST = false;
    bool isNGST = false;
    bool isMU = false;
    // The last step was a percent step.
    bool isPercentage = false;
    // Index in groups of the calculation in progress, or where the next one will go.
    int count = 0;
    // The tape: one calculation per entry, oldest first.
    std::vector<Calculation> groups;
    // Lines of a calculation that is not yet in groups.
    Calculation array;
    // The exact values behind groups and array, calculation for calculation and line for line;
    // filled only while full precision is carried.
    std::vector<ExactValues> exactGroups;
    ExactValues exactArray;
};

class CalculatorEngine {
public:
    // Key tags, as the keypad layout sets them.
    static constexpr int kTagDoubleZero = 18;
    static constexpr int kTagPoint = 19;
    static constexpr int kTagPlus = 10;
    static constexpr int kTagMinus = 11;
    static constexpr int kTagTimes = 12;
    static constexpr int kTagDivide = 13;
    static constexpr int kTagFirstRateKey = 20; // 20-23 add GST, 24-27 remove it
    static constexpr int kTagLastRateKey = 27;
    static constexpr int kTagMU = 30;
    static constexpr int kTagMR = 31;
    static constexpr int kTagMMinus = 32;
    static constexpr int kTagMPlus = 33;
    // The longest number, in characters without grouping, that digit keys still add to (zeros
    // after the point do not count towards kMostDigits).
    static constexpr std::size_t kEntryLimit = 20;
    // The most significant digits a typed number takes: what a double keeps exactly, so that
    // every number typed can also be calculated with.
    static constexpr std::size_t kMostDigits = 15;
    // How many steps undo keeps for redo.
    static constexpr std::size_t kRedoDepth = 64;

    // `localeId` is an ICU locale id ("en_IN", "en_US"); its region decides the grouping of
    // numbers. Empty means the process's default locale. Listener and reporter may be null.
    explicit CalculatorEngine(std::string_view localeId, CalculatorListener* listener = nullptr,
                              UsageReporter* reporter = nullptr);

    CalculatorEngine(const CalculatorEngine&) = delete;
    CalculatorEngine& operator=(const CalculatorEngine&) = delete;

    void setListener(CalculatorListener* listener) { listener_ = listener; }
    const CalculatorState& state() const { return s_; }
    const NumberDisplay& display() const { return display_; }
    const CalculatorOptions& options() const { return options_; }
    // Takes effect from the next key; what the tape already shows stays as it is.
    void setOptions(const CalculatorOptions& options);

    // --- Entry keys ---
    // Digits (tags 0-9), "00" (18) and "." (19).
    void buttonPressed(int tag);
    // "+" (10), "-" (11), "×" (12), "÷" (13). `title` is the key's title; it matters only when
    // an operator replaces another on a line without a number ("×" then writes "*").
    void mainMathOperators(int tag, std::string_view title);
    // The same with the key's usual title ("+", "-", "×", "÷").
    void mainMathOperators(int tag);
    // The ± key.
    void signBtn();
    // The C key: deletes the last character of the line.
    void clearTapped();
    // Clear entry (Delete on a keyboard): the number being typed goes, the rest of the line
    // and the tape stay ("12 + 34" becomes "12 +"; a first number or a result becomes 0).
    void clearEntry();
    // A number stands on the input line that clear entry would take away: typed, recalled or
    // a grand total, not a result or an operator waiting for its number.
    bool hasTypedNumber() const;
    // The AC key and the long press on C; both empty the line, the tape and the memory. Undo
    // right after brings all of it back (see undo()).
    void AllClear();
    void clearAll();
    // The display form of a number being typed: grouped integer part, fraction as typed.
    std::string formatEntryNumber(std::string_view text) const;

    // --- Evaluation and equals ---
    // The "=" key.
    void calculateBtn();
    // Ends the calculation in progress (equals and the memory keys).
    void finishPending();
    // Evaluates the current calculation, writes the result line and files the calculation.
    void computeEquals();
    // Evaluation and display in this engine's locale (see ExpressionEvaluator.h).
    std::string evaluateExpression(std::string_view text) const;
    std::string formatResult(double value) const { return display_.formatResult(value); }

    // --- GST keys ---
    // The screen is about to appear: re-arms the rate editor's long press and reloads the
    // rate key titles.
    void willAppear(PreferenceStore& store);
    // Titles the rate keys from the rate list under "GSTValue" (the default list when the stored
    // one is damaged), and seeds the default list when none is stored.
    void loadRateKeys(PreferenceStore& store);
    const RateKeyTitles& rateKeyTitles() const { return rateKeyTitles_; }
    // A rate key (tags 20-27) with its title ("+18%"): adds or removes GST on the amount and
    // writes the tax, CGST, SGST and total lines. A title without a readable rate does nothing.
    void GSTTapped(int tag, std::string_view title);
    // The same with the key's own title.
    void GSTTapped(int tag);
    // +GST and -GST: start an entry line on which the user types any rate.
    void PosGSTTapped();
    void NegGSTTapped();
    // Computes a typed "+ GST 18" / "- GST 18" entry.
    void applyTypedGst();
    // Long press on a rate key: asks the screen once per appearance to open the rate editor.
    void gstpress();

    // --- Memory, grand total, percent and mark-up ---
    // MU (30), MR (31), M- (32), M+ (33). Any other tag is a faulty layout and stops the
    // program with "Unknown button tag".
    void memoryTapped(int tag);
    // Long press on MR (and part of all clear).
    void clearAllMemery();
    void GTTapped();
    void percentBtn();
    // Computes a pending "+ MU 25" entry: the selling price for a margin on the cost.
    void applyMarkup();
    void percentOfNumber();

    // --- Tape ---
    // Undo: takes back the last step of the newest calculation onto the input line.
    void reversTapped();
    // The Undo key: right after a clear it brings back everything the clear took (tape, line,
    // memory and so the grand total); otherwise reversTapped(). Either way the step can be
    // redone until another key is pressed.
    void undo();
    // Redo: puts back the step the last undo took, while no other key came between.
    void redo();
    // Any key but undo and redo: what undo took back, and the clear it could bring back, are
    // given up.
    void forgetUndone();
    // The state a keeper should store: while a clear can still be undone, the state before it,
    // so that the tape on disk is not replaced by an empty one until another key confirms it.
    const CalculatorState& keptState() const { return clearUndoable_ ? cleared_ : s_; }
    // The whole tape as text, one line per line, calculations oldest first.
    std::string shareText() const;
    // Puts back a state kept from an earlier run (see TapeKeeper), as it was.
    void restoreState(CalculatorState state);
    // How many of the oldest calculations are unchanged, in content and in position, since
    // the previous call (the first call counts from the start). While the tape is empty the
    // lines of array count as calculation 0. TapeModel turns this into section updates.
    std::size_t takeUnchangedTapePrefix();

private:
    // Tape edits all go through these, so that screens can follow what changed.
    // A new calculation always goes after the others, as on a paper roll, and becomes the one
    // in progress (count); returns its index.
    std::size_t fileCalculation(Calculation lines, ExactValues exact = {});
    // Files array with the exact values behind it.
    std::size_t fileArray();
    // Lines handed over that no result followed stay on the tape as a calculation of their
    // own, and array is emptied, so that what comes next starts a new calculation.
    void setAsideUnfinishedLines();
    // A plain number handed over starts a new calculation (filed at once once the tape has
    // calculations; the first stays in array until it is worked out).
    void startCalculation(const std::string& number);
    void appendToCalculation(std::size_t index, const std::string& line, std::string exact = {});
    void eraseCalculation(std::size_t position);
    // `lines` is a shorter or longer form of the same calculation.
    void replaceCalculation(std::size_t index, Calculation lines);
    void replaceWithArray(std::size_t index);
    void popFromCalculation(std::size_t index);
    void appendToArray(const std::string& line, std::string exact = {});
    void popArray();
    void clearArray();
    void clearTape();
    void touchTape(std::size_t index);

    bool hasCalculationAt(int index) const;
    // Computes a pending "+ GST 18" or "+ MU 25" entry; false when there is none.
    bool finishRateEntry();
    // computeEquals, telling which calculation received the result line.
    std::optional<std::size_t> evaluateAndFile();
    // Files array as the calculation at count; returns its index (none when array is empty).
    std::optional<std::size_t> fileArrayAsCalculation();
    // Evaluates lines one after another against the running result, like a desk calculator.
    // `exact` holds the values behind the lines; with full precision carried the result's exact
    // value comes back too ("" when there is none).
    struct Running {
        std::string shown;
        std::string exact;
    };
    Running runningEvaluation(const Calculation& lines, const ExactValues& exact, std::size_t from,
                              bool resultLinesAsValues) const;
    // The value a result line stands for: its exact value when full precision is carried and
    // one is kept, else its text after "=" (or the whole line), without grouping.
    std::string valueOfLine(const std::string& line, const std::string& exact) const;
    // The value the input line shows when it repeats the result that ends the calculation at
    // `index` (exact when carried); none when it does not.
    std::optional<std::string> exactValueOfInput(int index) const;
    // Exact text for a value computed in decimal arithmetic, when full precision is carried.
    std::string keptExact(const Decimal& value) const;

    // The figures a GST step prints: the tax rounded once, and the total that follows from it,
    // so that the step adds up on paper: amount + tax = total when GST is added, and total +
    // tax = the amount as the display rounds it when GST is taken out. `amountShown` is the
    // amount as the tape shows it; the tax may come from a more exact amount.
    struct GstFigures {
        std::string tax;
        std::string total;
        // The value carried behind the total line: the figure printed.
        std::string totalExact;
    };
    GstFigures gstFigures(const Decimal& tax, const Decimal& amountShown, bool removing) const;
    // The lines after a GST step's tax line: CGST and SGST, or IGST for inter-state sales.
    Calculation taxShareLines(const std::string& rateShown, double rate,
                              const std::string& taxShown) const;
    // Writes a GST step's lines; the total line gets the exact value behind it.
    void writeBreakdown(const Calculation& lines, const std::string& totalExact);
    // When the calculation in progress ends with an operator line that no result has followed
    // yet ("+ 8", handed over by the next operator), works it out, so that GST applies to the
    // result the lines lead to rather than to their last operand.
    void workOutHandedOverLines();
    // A result that undo brought back onto the input line ("= 15", taken off a continued
    // calculation) goes back on the tape before GST is worked out on it.
    void putBackShownResult();
    void startGstEntry(bool plus);
    // After an operator line ("+ ", "× "), `shown` becomes its operand as if it had been typed.
    void typeOperand(const std::string& op, const std::string& shown);
    // A second equals right after a result: the operator line before that result once more.
    void repeatLastOperation();
    // A digit key's character added to the line (buttonPressed refuses what it makes too long).
    void typeKey(int tag);
    void memoryAddOrSubtract(int tag);
    void memoryRecall();
    void markupKey();

    void reloadTape();
    void showTableTip();
    void entryRefused();
    void resetKeypadPosition();
    void logEvent(const std::string& name);

    CalculatorState s_;
    std::string localeId_;
    CalculatorOptions options_;
    NumberDisplay display_;
    CalculatorListener* listener_;
    UsageReporter* reporter_;
    RateKeyTitles rateKeyTitles_ = {"+3%", "+5%", "+12%", "+18%", "-3%", "-5%", "-12%", "-18%"};
    // The rate editor opens once per appearance of the screen.
    bool isPush = true;
    // What clear entry puts back of an operator's moment: whether the calculation went on as
    // the operator's key left it (digits typed after it change that), with the shape of the
    // tape then, so that a key that changed the tape since makes it stale.
    struct TapeShape {
        int count = 0;
        std::size_t calculations = 0;
        std::size_t pending = 0;
        bool operator==(const TapeShape&) const = default;
    };
    struct OperatorMoment {
        bool isContinue = false;
        TapeShape tape;
    };
    TapeShape tapeShape() const;
    std::optional<OperatorMoment> lastOperator_;
    std::size_t unchangedTapePrefix_ = 0;
    // The oldest calculation touched since undo() began, to know what a redo must put back.
    std::size_t editFloor_ = 0;

    // What the last clear emptied, while undo can still bring it back.
    CalculatorState cleared_;
    bool clearUndoable_ = false;
    // A step undo took back: the state before it, holding only the calculations from `from` on
    // (undo never touches an older one), or a clear that redo does again.
    struct UndoneStep {
        CalculatorState before;
        std::size_t from = 0;
        bool wasClear = false;
    };
    std::vector<UndoneStep> redo_;
};

} // namespace velmora

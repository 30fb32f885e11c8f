// The GST keys: eight rate keys that add or remove GST at once, and the +GST / -GST entry keys
// on which the user types any rate. Both write the tax, its central (CGST) and state (SGST)
// halves and the total to the tape.

#include "base/NumberText.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/StoredRateList.h"
#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorText.h"
#include "calculator/Decimal.h"

#include <algorithm>
#include <cmath>

namespace velmora {

using namespace calctext;

namespace {

bool isRateKeyTag(int tag) {
    return tag >= CalculatorEngine::kTagFirstRateKey && tag <= CalculatorEngine::kTagLastRateKey;
}

// Half the rate in its shortest round-trip form with at least one fraction digit: 9.0, 6.25.
std::string halfRateText(double rate) {
    std::string text = shortestFixedText(rate * 0.5);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

// A rate as IGST shows it, whole: 18, 12.5.
std::string rateText(double rate) {
    return shortestFixedText(rate);
}

// The rate of a key title: "+18%" gives 18.
std::optional<Decimal> rateOfTitle(std::string_view title) {
    std::string_view rate = dropFirstChar(title);
    if (rate.ends_with('%'))
        rate.remove_suffix(1);
    return parseDecimal(rate);
}

} // namespace

Calculation CalculatorEngine::taxShareLines(const std::string& rateShown, double rate,
                                            const std::string& taxShown) const {
    // An inter-state sale pays the whole tax as IGST.
    if (options_.interState)
        return {"IGST  " + rateShown + "%  =  " + taxShown};
    // The tax is rounded once, for its own line; CGST is half of that, rounded as every figure
    // is, and SGST the rest, so that the two halves add up to the tax to the paisa.
    const std::string half = halfRateText(rate);
    std::string central = taxShown;
    std::string state = taxShown;
    if (std::optional<Decimal> tax = parseDecimal(taxShown)) {
        central = formatResult((*tax * (Decimal(1) / Decimal(2))).toDouble());
        if (std::optional<Decimal> centralValue = parseDecimal(central))
            state = formatResult((*tax - *centralValue).toDouble());
        else
            state = central;
    }
    return {"CGST  " + half + "%  =  " + central, "SGST  " + half + "%  =  " + state};
}

CalculatorEngine::GstFigures
CalculatorEngine::gstFigures(const Decimal& tax, const Decimal& amountShown, bool removing) const {
    GstFigures out;
    out.tax = formatResult(tax.toDouble());
    const std::optional<Decimal> taxShown = parseDecimal(out.tax);
    std::optional<Decimal> total;
    if (!removing) {
        if (taxShown)
            total = amountShown + *taxShown;
        else
            total = amountShown + tax; // "Error": the total shows what the display makes of it
        out.total = formatResult(total->toDouble());
    } else {
        const std::optional<Decimal> amountRounded =
            parseDecimal(formatResult(amountShown.toDouble()));
        if (taxShown && amountRounded) {
            out.total = formatResult((*amountRounded - *taxShown).toDouble());
            // With fifteen significant digits (Float) the base may not hold every digit of
            // amount - tax; the tax then gives way in its last digit, so the lines still add up.
            const std::optional<Decimal> base = parseDecimal(out.total);
            if (base && !(*base + *taxShown - *amountRounded).isZero()) {
                const std::string adjusted = formatResult((*amountRounded - *base).toDouble());
                const std::optional<Decimal> adjustedTax = parseDecimal(adjusted);
                if (adjustedTax && (*base + *adjustedTax - *amountRounded).isZero())
                    out.tax = adjusted;
            }
        } else {
            out.total = formatResult((amountShown - tax).toDouble());
        }
    }
    if (options_.carryFullPrecision)
        if (std::optional<Decimal> printed = parseDecimal(out.total))
            out.totalExact = keptExact(*printed);
    return out;
}

void CalculatorEngine::putBackShownResult() {
    if (!s_.inputLine.starts_with("= ") || partCount(s_.inputLine) != 2 ||
        !hasCalculationAt(s_.count))
        return;
    const Calculation& lines = s_.groups[static_cast<std::size_t>(s_.count)];
    if (!lines.empty() && lines.back() != s_.inputLine)
        appendToCalculation(static_cast<std::size_t>(s_.count), s_.inputLine);
}

void CalculatorEngine::workOutHandedOverLines() {
    const Calculation& lines =
        hasCalculationAt(s_.count) ? s_.groups[static_cast<std::size_t>(s_.count)] : s_.array;
    if (lines.empty() || !isOperatorLine(lines.back()) || lastPart(lines.back()).empty())
        return;
    s_.calculationString.clear();
    s_.operatorExist = false;
    // The result goes on the calculation the lines were handed to.
    s_.isContinue = hasCalculationAt(s_.count);
    computeEquals();
}

void CalculatorEngine::willAppear(PreferenceStore& store) {
    isPush = true;
    loadRateKeys(store);
}

void CalculatorEngine::loadRateKeys(PreferenceStore& store) {
    // A damaged list (not exactly eight strings) shows the default rates, as the rate editor
    // shows them, and stays as it is until the user saves a list; a missing one is seeded.
    const std::optional<RateList> stored = storedRateList(store);
    const RateList& list = stored ? *stored : defaultRateList();
    for (std::size_t i = 0; i < rateKeyTitles_.size(); ++i)
        rateKeyTitles_[i] = list[i] + "%";
    if (!store.has(PreferenceKey::gstValue))
        storeRateList(store, list);
}

void CalculatorEngine::GSTTapped(int tag) {
    if (isRateKeyTag(tag))
        GSTTapped(tag, rateKeyTitles_[static_cast<std::size_t>(tag - kTagFirstRateKey)]);
}

void CalculatorEngine::GSTTapped(int tag, std::string_view title) {
    const std::string t(trimmed(s_.inputLine));
    if (t == "0" || t == "0." || t == "= 0")
        return;
    // There is no tax on "Error" or "∞".
    if (isNotANumber(shownValue(t)))
        return;
    // A title without a readable rate (or a key that is no rate key) does nothing at all,
    // rather than filing half a step.
    std::optional<Decimal> rate = title.empty() ? std::nullopt : rateOfTitle(title);
    if (!isRateKeyTag(tag) || !rate)
        return;

    if (contains(t, "="))
        s_.isContinue = true;
    const std::vector<std::string_view> p = parts(t);
    if (t.ends_with('.'))
        s_.inputLine = std::string(beforePoint(t));
    if (s_.operatorExist) {
        s_.calculationString.clear();
        if (s_.array.size() > 1) {
            s_.operatorExist = false;
            computeEquals();
        } else if (isBareOperatorLine(s_.inputLine)) {
            workOutHandedOverLines();
        }
    }
    // An operator line is finished first, so that the tax applies to its result.
    if (p.size() >= 2 && !contains(p[0], "=") && !contains(t, "GST") && !contains(t, "MU") &&
        !s_.calculationString.empty()) {
        s_.operatorExist = false;
        computeEquals();
    }

    // The amount. A plain number on the input line is filed as a new calculation, but only
    // once it is known to be a number: "Error" or "∞" leaves the tape as it was.
    auto hasLinesAtCount = [this] {
        return hasCalculationAt(s_.count) && !s_.groups[static_cast<std::size_t>(s_.count)].empty();
    };
    // The amount as the tape shows it, and (when full precision is carried) the exact value
    // behind it, which the tax is taken from.
    struct Amount {
        std::string shown;
        std::string exact;
    };
    auto lastNumberOfCalculation = [&]() -> std::optional<Amount> {
        if (hasLinesAtCount()) {
            const auto at = static_cast<std::size_t>(s_.count);
            return Amount{withoutCommas(lastPart(s_.groups[at].back())),
                          options_.carryFullPrecision ? s_.exactGroups[at].back() : ""};
        }
        if (!s_.array.empty())
            return Amount{withoutCommas(lastPart(s_.array.back())), ""};
        return std::nullopt;
    };
    const std::string line = s_.inputLine;
    const std::vector<std::string_view> q = parts(line);
    const bool plainNumber = q.size() < 2;
    const std::string number = q[0].empty() ? "0" : std::string(q[0]);
    Amount amountText;
    if (plainNumber) {
        amountText.shown = withoutCommas(number);
    } else if (q.back().empty()) {
        // An operator or entry line without a number: the amount is the number that ends the
        // calculation (for "= 15" that is 15), never the whole line.
        if (std::optional<Amount> last = lastNumberOfCalculation())
            amountText = *last;
        else
            amountText.shown = s_.calculationString;
    } else {
        putBackShownResult();
        amountText.shown = withoutCommas(q[1]);
        // A result on the line stands for the exact value behind it, when that is carried.
        if (std::optional<std::string> exact = exactValueOfInput(s_.count))
            amountText.exact = *exact;
    }
    if (amountText.shown.empty())
        amountText.shown = "0";
    if (s_.isGST || s_.isNGST || s_.isMU) {
        // An entry opened on a fresh operator is given up; the tax applies to the result the
        // lines so far lead to.
        s_.isGST = s_.isNGST = s_.isMU = false;
        workOutHandedOverLines();
        amountText = lastNumberOfCalculation().value_or(Amount{"0", ""});
    }
    s_.calculationString = amountText.exact.empty() ? amountText.shown : amountText.exact;

    const std::optional<Decimal> amountShown = parseDecimal(amountText.shown);
    const std::optional<Decimal> amount = parseDecimal(s_.calculationString);
    const Decimal hundred(100);
    bool removing = contains(title, "-");
    if (!amount || !amountShown || (removing && (hundred + *rate).isZero())) {
        s_.inputLine = "Error";
        s_.calculationString.clear();
        return;
    }
    const Decimal tax =
        removing ? *amount - *amount * (hundred / (hundred + *rate)) : *amount * *rate / hundred;
    const bool adding = tag <= kTagFirstRateKey + 3;
    const GstFigures figures = gstFigures(tax, *amountShown, !adding);
    // A tax past what the display holds is no figure to print a step with.
    if (isNotANumber(figures.tax)) {
        s_.inputLine = "Error";
        s_.calculationString.clear();
        return;
    }
    if (plainNumber)
        startCalculation(number);
    Calculation breakdown = {(adding ? "+ GST  " : "- GST  ") + std::string(title) + " =  " +
                             figures.tax};
    for (std::string& share :
         taxShareLines(rateText(rate->toDouble()), rate->toDouble(), figures.tax))
        breakdown.push_back(std::move(share));
    breakdown.push_back("= " + figures.total);
    writeBreakdown(breakdown, figures.totalExact);
    s_.inputLine = "= " + figures.total;

    s_.operatorExist = true;
    s_.pointExist = false;
    s_.calculationString.clear();
    clearArray();
    reloadTape();
    showTableTip();
}

void CalculatorEngine::PosGSTTapped() {
    startGstEntry(true);
}

void CalculatorEngine::NegGSTTapped() {
    startGstEntry(false);
}

void CalculatorEngine::startGstEntry(bool plus) {
    if (s_.inputLine == "0" || s_.inputLine == "0." || s_.inputLine == "= 0")
        return;
    // There is no tax on "Error" or "∞".
    if (isNotANumber(shownValue(s_.inputLine)))
        return;
    s_.isGST = plus;
    s_.isNGST = !plus;
    s_.operatorExist = false;
    s_.calculationString.clear();
    const std::string entry = plus ? "+ GST " : "- GST ";
    if (contains(s_.inputLine, "GST")) {
        s_.inputLine = entry; // switching between the two entry keys
        return;
    }
    if (isFreshOperatorLine(s_.inputLine)) {
        s_.calculationString.clear();
        if (s_.array.size() > 1) {
            s_.operatorExist = false;
            computeEquals();
        } else {
            workOutHandedOverLines();
        }
    }
    if (s_.isMU) {
        s_.isMU = false;
        s_.inputLine = entry;
        return;
    }

    // Hand over the current line.
    const std::string t = s_.inputLine;
    const std::vector<std::string_view> p = parts(t);
    if (t.ends_with('.'))
        s_.inputLine = std::string(beforePoint(t));
    if (contains(t, "=")) {
        s_.isContinue = true;
        putBackShownResult();
    } else if (!p.back().empty() && p.size() > 1) {
        if (!s_.groups.empty())
            appendToCalculation(static_cast<std::size_t>(std::max(s_.count, 0)), s_.inputLine);
        else
            appendToArray(s_.inputLine);
    }
    if (p.size() < 2) {
        startCalculation(s_.inputLine);
        if (!s_.groups.empty())
            clearArray();
        s_.calculationString.clear();
        reloadTape();
    }
    // An operator line with a number (0 too) is worked out, so the tax applies to the result.
    if (p.size() >= 2 && !contains(p[0], "=") && !p[1].empty()) {
        s_.operatorExist = false;
        computeEquals();
    }
    s_.inputLine = entry;
    logEvent(plus ? "+GST_tapped" : "-GST_tapped");
}

void CalculatorEngine::applyTypedGst() {
    // An entry opened on a fresh operator (in place of a mark-up entry given up there) taxes
    // the result the lines handed over lead to.
    const std::string entryLine = s_.inputLine;
    workOutHandedOverLines();
    s_.inputLine = entryLine;
    const std::string* base = nullptr;
    if (s_.groups.empty()) {
        if (!s_.array.empty())
            base = &s_.array.back();
    } else if (hasCalculationAt(s_.count) &&
               !s_.groups[static_cast<std::size_t>(s_.count)].empty()) {
        base = &s_.groups[static_cast<std::size_t>(s_.count)].back();
    }
    // An entry with nothing to tax shows "Error" rather than staying half open.
    auto fail = [this] {
        s_.inputLine = "Error";
        s_.calculationString.clear();
    };
    if (!base)
        return fail();
    const ExactValues& baseExact =
        s_.groups.empty() ? s_.exactArray : s_.exactGroups[static_cast<std::size_t>(s_.count)];
    const std::string amountShownText = withoutCommas(lastPart(*base));
    const std::string amountText =
        valueOfLine(std::string(lastPart(*base)), baseExact.empty() ? "" : baseExact.back());
    std::optional<double> amount = parsePlainNumber(amountText);
    const std::optional<Decimal> amountShown = parseDecimal(amountShownText);
    std::string typedRate;
    for (char c : lastPart(s_.inputLine))
        if (c != '-' && c != ',')
            typedRate.push_back(c);
    std::optional<double> rate = parsePlainNumber(typedRate);
    if (!amount || !rate || !amountShown)
        return fail();

    // The tax in double precision, as the typed entry always computed it; carried full
    // precision computes the same formula in decimal arithmetic instead. The total follows from
    // the tax as printed, in decimal arithmetic, so that the step adds up.
    const double taxInDouble =
        s_.isGST ? *amount * *rate / 100 : *amount - (100 / (*rate + 100)) * *amount;
    if (!std::isfinite(taxInDouble))
        return fail();
    Decimal tax = Decimal::fromDouble(taxInDouble);
    if (options_.carryFullPrecision) {
        const Decimal a = *parseDecimal(amountText);
        const Decimal r = *parseDecimal(typedRate);
        const Decimal hundred(100); // the rate has no sign here, so 100 + rate is never 0
        tax = s_.isGST ? a * r / hundred : a - (hundred / (r + hundred)) * a;
    }
    const GstFigures figures = gstFigures(tax, *amountShown, s_.isNGST);
    // A tax past what the display holds (a rate of hundreds of percent on a large amount) is no
    // figure to print a step with: the tape stays as it was.
    if (isNotANumber(figures.tax))
        return fail();
    // A rate typed as "18." is written as 18.
    const std::string entry(withoutTrailingPoint(s_.inputLine));
    Calculation breakdown = {entry + "% =  " + figures.tax};
    for (std::string& share : taxShareLines(rateText(*rate), *rate, figures.tax))
        breakdown.push_back(std::move(share));
    breakdown.push_back("= " + figures.total);
    writeBreakdown(breakdown, figures.totalExact);
    s_.inputLine = breakdown.back();
    s_.operatorExist = true;
    s_.pointExist = false;
    s_.calculationString.clear();
    clearArray();
    reloadTape();
}

void CalculatorEngine::writeBreakdown(const Calculation& lines, const std::string& totalExact) {
    // The first calculation since all clear is filed with its breakdown; otherwise the
    // breakdown goes on the calculation in progress.
    const bool intoArray = !hasCalculationAt(s_.count);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string exact = i + 1 == lines.size() ? totalExact : std::string();
        if (intoArray)
            appendToArray(lines[i], std::move(exact));
        else
            appendToCalculation(static_cast<std::size_t>(s_.count), lines[i], std::move(exact));
    }
    if (intoArray)
        fileArray();
}

void CalculatorEngine::gstpress() {
    if (!isPush)
        return;
    logEvent("long_press_to_change_gst");
    isPush = false;
    if (listener_)
        listener_->openRateEditor();
}

} // namespace velmora

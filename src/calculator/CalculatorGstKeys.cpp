// The GST keys: eight rate keys that add or remove GST at once, and the +GST / -GST entry keys
// on which the user types any rate. Both write the tax, its central (CGST) and state (SGST)
// halves and the total to the tape.

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorText.h"
#include "calculator/Decimal.h"

#include <algorithm>
#include <charconv>

namespace velmora {

using namespace calctext;

namespace {

bool isRateKeyTag(int tag) {
    return tag >= CalculatorEngine::kTagFirstRateKey && tag <= CalculatorEngine::kTagLastRateKey;
}

// Half the rate in its shortest round-trip form with at least one fraction digit: 9.0, 6.25.
std::string halfRateText(double rate) {
    char buffer[400];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, rate * 0.5, std::chars_format::fixed);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

// The rate of a key title: "+18%" gives 18.
std::optional<Decimal> rateOfTitle(std::string_view title) {
    std::string_view rate = dropFirstChar(title);
    if (rate.ends_with('%'))
        rate.remove_suffix(1);
    return parseDecimal(rate);
}

} // namespace

CalculatorEngine::TaxHalves CalculatorEngine::splitTax(const std::string& taxShown) const {
    // The tax is rounded once, for its own line; CGST is half of that, rounded as every figure
    // is, and SGST the rest, so that the two halves add up to the tax to the paisa.
    std::optional<Decimal> tax = parseDecimal(taxShown);
    if (!tax)
        return {taxShown, taxShown};
    std::string central = formatResult((*tax * (Decimal(1) / Decimal(2))).toDouble());
    std::optional<Decimal> centralValue = parseDecimal(central);
    if (!centralValue)
        return {central, central};
    return {central, formatResult((*tax - *centralValue).toDouble())};
}

void CalculatorEngine::willAppear(PreferenceStore& store) {
    isPush = true;
    loadRateKeys(store);
}

void CalculatorEngine::loadRateKeys(PreferenceStore& store) {
    std::optional<Value> stored = store.objectValue(PreferenceKey::gstValue);
    const Value::Array* list = stored ? stored->asArray() : nullptr;
    bool isListOfStrings = list && !list->empty() &&
                           std::all_of(list->begin(), list->end(),
                                       [](const Value& entry) { return entry.asString(); });
    if (isListOfStrings) {
        // A key without an entry keeps its title.
        for (std::size_t i = 0; i < std::min(list->size(), rateKeyTitles_.size()); ++i)
            rateKeyTitles_[i] = *(*list)[i].asString() + "%";
        return;
    }
    Value::Array seed;
    for (const std::string& title : rateKeyTitles_)
        if (!title.empty())
            seed.emplace_back(std::string(dropLastChar(title)));
    store.set(PreferenceKey::gstValue, Value(std::move(seed)));
}

void CalculatorEngine::GSTTapped(int tag) {
    if (isRateKeyTag(tag))
        GSTTapped(tag, rateKeyTitles_[static_cast<std::size_t>(tag - kTagFirstRateKey)]);
}

void CalculatorEngine::GSTTapped(int tag, std::string_view title) {
    const std::string t(trimmed(s_.inputLine));
    if (t == "0" || t == "0." || t == "= 0")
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
    auto lastNumberOfCalculation = [&]() -> std::optional<std::string> {
        if (hasLinesAtCount())
            return withoutCommas(lastPart(s_.groups[static_cast<std::size_t>(s_.count)].back()));
        if (!s_.array.empty())
            return withoutCommas(lastPart(s_.array.back()));
        return std::nullopt;
    };
    const std::string line = s_.inputLine;
    const std::vector<std::string_view> q = parts(line);
    const bool plainNumber = q.size() < 2;
    const std::string number = q[0].empty() ? "0" : std::string(q[0]);
    if (plainNumber) {
        s_.calculationString = withoutCommas(number);
    } else if (q.back().empty()) {
        // An operator or entry line without a number: the amount is the number that ends the
        // calculation (for "= 15" that is 15), never the whole line.
        if (std::optional<std::string> last = lastNumberOfCalculation())
            s_.calculationString = *last;
    } else {
        s_.calculationString = std::string(q[1]);
    }
    if (s_.calculationString.empty())
        s_.calculationString = "0";
    if (s_.isGST || s_.isNGST || s_.isMU) {
        s_.isGST = s_.isNGST = s_.isMU = false;
        s_.calculationString = lastNumberOfCalculation().value_or("0");
    }

    std::optional<Decimal> amount = parseDecimal(s_.calculationString);
    const Decimal hundred(100);
    bool removing = contains(title, "-");
    if (!amount || (removing && (hundred + *rate).isZero())) {
        s_.inputLine = "Error";
        s_.calculationString.clear();
        return;
    }
    if (plainNumber)
        startCalculation(number);
    const Decimal tax =
        removing ? *amount - *amount * (hundred / (hundred + *rate)) : *amount * *rate / hundred;
    const bool adding = tag <= kTagFirstRateKey + 3;
    const Decimal total = adding ? *amount + tax : *amount - tax;

    const std::string taxShown = formatResult(tax.toDouble());
    const std::string half = halfRateText(rate->toDouble());
    const TaxHalves halves = splitTax(taxShown);
    const std::string totalShown = formatResult(total.toDouble());
    const Calculation breakdown = {
        (adding ? "+ GST  " : "- GST  ") + std::string(title) + " =  " + taxShown,
        "CGST  " + half + "%  =  " + halves.central,
        "SGST  " + half + "%  =  " + halves.state,
        "= " + totalShown,
    };
    if (!hasCalculationAt(s_.count)) {
        for (const std::string& written : breakdown)
            appendToArray(written);
        fileCalculation(s_.array);
    } else {
        for (const std::string& written : breakdown)
            appendToCalculation(static_cast<std::size_t>(s_.count), written);
    }
    s_.inputLine = "= " + totalShown;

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
    std::optional<double> amount = parsePlainNumber(withoutCommas(lastPart(*base)));
    std::string rateText;
    for (char c : lastPart(s_.inputLine))
        if (c != '-' && c != ',')
            rateText.push_back(c);
    std::optional<double> rate = parsePlainNumber(rateText);
    if (!amount || !rate)
        return fail();

    const double tax = s_.isGST ? *amount * *rate / 100 : *amount - (100 / (*rate + 100)) * *amount;
    const double total = s_.isNGST ? *amount - tax : *amount + tax;
    const std::string taxShown = formatResult(tax);
    const std::string half = halfRateText(*rate);
    const TaxHalves halves = splitTax(taxShown);
    // A rate typed as "18." is written as 18.
    const std::string entry(withoutTrailingPoint(s_.inputLine));
    const Calculation breakdown = {
        entry + "% =  " + taxShown,
        "CGST  " + half + "%  =  " + halves.central,
        "SGST  " + half + "%  =  " + halves.state,
        "= " + formatResult(total),
    };
    if (s_.groups.empty()) {
        for (const std::string& written : breakdown)
            appendToArray(written);
        fileCalculation(s_.array);
    } else {
        for (const std::string& written : breakdown)
            appendToCalculation(static_cast<std::size_t>(s_.count), written);
    }
    s_.inputLine = breakdown.back();
    s_.operatorExist = true;
    s_.pointExist = false;
    s_.calculationString.clear();
    clearArray();
    reloadTape();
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

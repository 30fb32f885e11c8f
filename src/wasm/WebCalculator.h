#pragma once
// The calculator as the web app drives it: one engine, keys by name, and the state, the tape's
// CSV and the kept tape as text. What the desktop's platform layer does around the engine (the
// preference file, the tape kept on disk) the web app does in the browser: it hands the settings
// in as JSON and keeps the document keep() gives in its own storage.

#include "base/PreferenceStore.h"
#include "calculator/CalculatorEngine.h"

#include <string>

namespace velmora::web {

class WebCalculator {
public:
    // `locale` as velmora-calc takes it ("en_IN", "en_US").
    explicit WebCalculator(const std::string& locale);

    // {"igst": false, "exact": false, "decimals": "2", "rounding": "half-even",
    //  "rates": ["+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18"]}, each member optional:
    // what is left out stays as it was. False, and nothing changed, when the text is not such
    // an object.
    bool configure(const std::string& settings);

    // Presses the keys one token names, as velmora-calc reads it ("7", "+", "+GST", "G4",
    // "+18%", "1000"). False, and no key pressed, when it names none.
    bool press(const std::string& token);

    // {"inputLine": "...", "groups": [...], "array": [...], "memory": [...], "count": 0,
    //  "lines": [{"calculation": 1, "text": "...", "kind": "number", "value": "..."}, ...],
    //  "rateKeys": ["+3%", ...]}: velmora-calc's --json with the tape's lines and the rate keys.
    std::string state() const;

    std::string csv() const;

    // The kept tape (the desktop's tape document), and the same read back: "" when restored,
    // else why it was not.
    std::string keep() const;
    std::string restore(const std::string& document);

private:
    PreferenceStore preferences_{PreferenceStore::InMemory{}};
    CalculatorEngine engine_;
};

} // namespace velmora::web

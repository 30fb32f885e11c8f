#pragma once
// The tape as a screen shows it: sections newest first (section 0 is the newest calculation,
// next to the keypad), rows newest first within a section. It reads the engine's state in
// place; nothing is copied when a key is pressed. After the engine asks for a reload, sync()
// says which sections changed, so a list model can emit precise insert/remove/change signals.

#include "calculator/CalculatorEngine.h"

#include <string>

namespace velmora {

enum class TapeRowKind {
    Result, // "= 15": shown with two trailing spaces on the highlight background ("textBG")
    Dimmed, // CGST, SGST and IGST lines: light grey
    Plain,  // every other line, in the text colour ("textColor")
};

struct TapeRow {
    std::string text;
    TapeRowKind kind;
};

class TapeModel {
public:
    // Row heights and the gap between calculations, in points.
    static constexpr int kPhoneRowHeight = 35;
    static constexpr int kTabletRowHeight = 55;
    static constexpr int kSectionGap = 20;
    // Empty space at the far (oldest) end of the tape.
    static constexpr int kFarEndInset = 50;

    explicit TapeModel(CalculatorEngine& engine);

    // At least one section: while the tape is empty it shows the first calculation in progress.
    int sectionCount() const;
    int rowCount(int section) const;
    TapeRow row(int section, int row) const;
    static int rowHeight(bool tablet) { return tablet ? kTabletRowHeight : kPhoneRowHeight; }
    // No gap above the newest calculation, nor while the tape shows only a first calculation.
    int headerHeight(int section) const;

    // What changed since the last sync: first remove `removed` sections at the top (section 0
    // and on), then insert `inserted` sections at the top, then sections
    // [inserted, inserted + changed) hold new content. Sections below that are unchanged.
    struct Update {
        int removed = 0;
        int inserted = 0;
        int changed = 0;
        bool operator==(const Update&) const = default;
    };
    Update sync();

    // The kind of a line as the tape shows it.
    static TapeRowKind kindOf(const std::string& line);

private:
    const Calculation& calculationOf(int section) const;

    CalculatorEngine& engine_;
    int shownSections_;
};

} // namespace velmora

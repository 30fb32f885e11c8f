#pragma once
// GST tools: a catalogue of shortcuts, government portal pages and cards, and the web viewer
// that shows the pages.
//
// ToolsCatalogue holds the catalogue's three parallel tables (section titles, row keys, one
// address per row) built from the portal sites of the build settings, and says what a tap on a
// tile does; ToolsGrid sizes the tiles and cards; MoreApps lists the maker's other apps, which
// the more-apps card turns in a carousel laid out by ZoomAndSnapFlowLayout and advanced by
// CarouselAutoScroll. WebAddress decides which outside addresses a web view may open and
// PageLoadWatch follows one page load to its end, its failure or its time-out.

#include "base/BuildSettings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What a tap on a tile or card asks for. The event, when not empty, is logged first.
struct ToolSelection {
    enum class Action { Nothing, PushMyGst, PushSearch, OpenPage, LawsSheet };
    Action action = Action::Nothing;
    std::string event;
    std::string title;   // the page's title, for OpenPage
    std::string address; // the page's address, for OpenPage
};

// An item of the laws sheet or of the form sheet.
struct SheetItem {
    enum class Kind { Page, FormSheet, Cancel };
    std::string title;
    Kind kind = Kind::Page;
    std::string address; // for Page
};

class ToolsCatalogue {
public:
    // The card keys that stand for a whole section.
    static constexpr std::string_view invoiceCard = "invoice";
    static constexpr std::string_view moreCard = "more";
    static constexpr std::string_view rateCard = "rate";
    static constexpr std::string_view rateSection = "Rate Us";
    static constexpr std::string_view lawsRow = "Laws";

    explicit ToolsCatalogue(const BuildSettings& settings);

    // Removes the "Rate Us" section from arrSection and arrRow (never from arrRedirect, so the
    // sections before it keep their indices). Returns its index, or nothing when it is gone.
    std::optional<std::size_t> removeRatingSection();

    // Section and row as shown.
    ToolSelection select(std::size_t section, std::size_t row) const;

    std::vector<SheetItem> lawsSheet() const;
    // "Select Form": the form items, then "Cancel".
    std::vector<SheetItem> formSheet() const;

    std::vector<std::string> arrSection;
    std::vector<std::vector<std::string>> arrRow;
    std::vector<std::vector<std::string>> arrRedirect;

private:
    std::string ewayBillPortal_;
    std::string ewayBillDocsSite_;
};

// "Track Application Status" -> "ic_track_application_status".
std::string toolImageName(std::string_view title);
// "E-Way Login" -> "e-way_login_tapped".
std::string toolEventName(std::string_view title);

} // namespace velmora

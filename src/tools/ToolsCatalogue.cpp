/*
 * Builds the tool tables from constant link lists and the portal sites in the settings, then
 * answers taps by section and row number. The constructor appends to arrSection, arrRow and
 * arrRedirect together, so one index reads the title, rows and addresses of the same section.
 * select() switches on these positions and so depends on the order in which the sections are
 * added. The laws and form sheets are built anew on each call from two site strings copied at
 * construction. Event and image names both come from a row's text through one helper.
 */
#include "tools/ToolsCatalogue.h"
#include "base/Translatable.h"

#include "tools/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace velmora {

namespace {

// A pointer to member names the setting that holds the site, so the tables can be constant while
// the site is read from the settings given later. The path is appended as it stands and must bring
// its own leading slash.
struct Link {
    const char* title;
    std::string BuildSettings::*site; // nullptr: the row opens no page
    const char* path;
};

// clang-format off
const Link kGstLinks[] = {
    {VELMORA_TEXT("Tools", "Track Application Status"), &BuildSettings::servicesPortal, "/services/arnstatus"},
    {VELMORA_TEXT("Tools", "GST Rates"), &BuildSettings::gstManualSite,
     "/kvicres/update/MARKETING/GST%20MANNUAL%20FOR%20MARKET.pdf"},
    {VELMORA_TEXT("Tools", "Locate GST Practitioner"), &BuildSettings::servicesPortal, "/services/locategstp"},
    {VELMORA_TEXT("Tools", "Create Challan"), &BuildSettings::paymentPortal, "/payment/"},
    {VELMORA_TEXT("Tools", "New Registration"), &BuildSettings::registrationPortal, "/registration/"},
    {VELMORA_TEXT("Tools", "Track Payment Status"), &BuildSettings::paymentPortal, "/payment/trackpayment"},
    {VELMORA_TEXT("Tools", "Search Composition Taxpayer"), &BuildSettings::servicesPortal, "/services/listoftaxpayer"},
    {VELMORA_TEXT("Tools", "Holiday List"), &BuildSettings::servicesPortal, "/services/holiday"},
    {VELMORA_TEXT("Tools", "Grievance or Complaint"), &BuildSettings::servicesPortal, "/services/grievance"},
    {VELMORA_TEXT("Tools", "GST Awareness Campaign"), &BuildSettings::mainPortal, "/newsandupdates"},
    {VELMORA_TEXT("Tools", "GST Support"), &BuildSettings::mainPortal, "/contact"},
};

// "Laws" has no site: select() knows the row by its title and asks for the sheet, so this title
// and lawsRow must change together.
const Link kEwayLinks[] = {
    {VELMORA_TEXT("Tools", "E-Way Login"), &BuildSettings::ewayBillPortal, "/login.aspx"},
    {VELMORA_TEXT("Tools", "E-Way Registration"), &BuildSettings::ewayBillPortal, "/account/ewbuserregistration.aspx"},
    {VELMORA_TEXT("Tools", "E-Way Bill Print"), &BuildSettings::ewayBillPortal, "/Others/EBPrintnew.aspx"},
    {VELMORA_TEXT("Tools", "Taxpayer Search"), &BuildSettings::ewayBillPortal, "/Others/TaxPayerSearch.aspx"},
    {VELMORA_TEXT("Tools", "Transporters Search"), &BuildSettings::ewayBillPortal, "/Others/TransportersSearch.aspx"},
    {VELMORA_TEXT("Tools", "Product Search"), &BuildSettings::ewayBillPortal, "/Others/ProductSearch.aspx"},
    {VELMORA_TEXT("Tools", "Laws"), nullptr, ""},
    {VELMORA_TEXT("Tools", "Enrollment For Transporters"), &BuildSettings::ewayBillPortal, "/Account/Enrolment.aspx"},
    {VELMORA_TEXT("Tools", "User Manual"), &BuildSettings::ewayBillDocsSite, "/documents/usermanual_ewb.pdf"},
    {VELMORA_TEXT("Tools", "FAQs"), &BuildSettings::ewayBillDocsSite, "/html/faq.html"},
};
// clang-format on

const char* const kForms[] = {"EWB-01", "EWB-02", "EWB-03", "EWB-04",
                              "EWB-05", "EWB-06", "ENR-01", "INV-01"};

template <std::size_t N>
void addLinkSection(ToolsCatalogue& catalogue, const char* title, const Link (&links)[N],
                    const BuildSettings& settings) {
    catalogue.arrSection.emplace_back(title);
    // The two references point into different outer vectors, so the second append cannot
    // invalidate the first, and neither outer vector grows while the loop fills the rows.
    auto& rows = catalogue.arrRow.emplace_back();
    auto& addresses = catalogue.arrRedirect.emplace_back();
    for (const Link& link : links) {
        rows.emplace_back(link.title);
        // The .* operator binds tighter than +, so the site is read first and the path joined to
        // it. A row without a site still gets an empty string, because select() uses one row
        // number for both tables.
        addresses.push_back(link.site ? settings.*link.site + link.path : std::string());
    }
}

// The single row holds the card key, not a title to show; kindOf() in ToolSectionsModel.cpp tells
// a card by it. The empty address keeps the tables parallel.
void addCardSection(ToolsCatalogue& catalogue, const char* title, std::string_view key) {
    catalogue.arrSection.emplace_back(title);
    catalogue.arrRow.push_back({std::string(key)});
    catalogue.arrRedirect.push_back({std::string()});
}

std::string lowerWithUnderscores(std::string_view title) {
    std::string out(title);
    // std::tolower is defined only for values that fit an unsigned char (or EOF), hence the
    // parameter type. Hyphens pass unchanged: "E-Way Bill Print" becomes "e-way_bill_print".
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c == ' ' ? '_' : static_cast<char>(std::tolower(c));
    });
    return out;
}

} // namespace

// The order here fixes the numbers that select() uses: 0 My GST, 1 GST & More, 2 E-Way Bill, 3 GST
// Invoice, 4 More Apps, 5 Rate Us. Rate Us has to stay last, so that removing it shifts no other
// section.
ToolsCatalogue::ToolsCatalogue(const BuildSettings& settings)
    : ewayBillPortal_(settings.ewayBillPortal), ewayBillDocsSite_(settings.ewayBillDocsSite) {
    arrSection.emplace_back(VELMORA_TEXT("Tools", "My GST"));
    arrRow.push_back({VELMORA_TEXT("Tools", "My GST Number"), VELMORA_TEXT("Tools", "GST Search")});
    arrRedirect.push_back({"", ""});
    addLinkSection(*this, VELMORA_TEXT("Tools", "GST & More"), kGstLinks, settings);
    addLinkSection(*this, VELMORA_TEXT("Tools", "E-Way Bill"), kEwayLinks, settings);
    addCardSection(*this, VELMORA_TEXT("Tools", "GST Invoice"), invoiceCard);
    addCardSection(*this, VELMORA_TEXT("Tools", "More Apps"), moreCard);
    addCardSection(*this, VELMORA_TEXT("Tools", "Rate Us"), rateCard);
}

std::optional<std::size_t> ToolsCatalogue::removeRatingSection() {
    const auto found = std::find(arrSection.begin(), arrSection.end(), rateSection);
    if (found == arrSection.end())
        return std::nullopt;
    // Taken before the erase, which invalidates the iterator; the same index then finds the
    // matching entry of arrRow.
    const auto index = static_cast<std::size_t>(found - arrSection.begin());
    arrSection.erase(found);
    arrRow.erase(arrRow.begin() + static_cast<std::ptrdiff_t>(index));
    return index;
}

ToolSelection ToolsCatalogue::select(std::size_t section, std::size_t row) const {
    using Action = ToolSelection::Action;
    // The bounds come from arrRow because arrRedirect keeps its entry for a removed section. Once
    // Rate Us is gone, section 5 stops here with an empty selection.
    if (section >= arrRow.size() || row >= arrRow[section].size())
        return {};
    const std::string& title = arrRow[section][row];
    switch (section) {
    case 0:
        if (row == 0)
            return {Action::PushMyGst, "redirect_to_mygst", {}, {}};
        return {Action::PushSearch, "redirect_to_verifyGst_from_tools", {}, {}};
    case 1:
    case 2: {
        if (section == 2 && title == lawsRow)
            return {Action::LawsSheet, {}, {}, {}};
        const std::string& address = arrRedirect[section][row];
        // The event counts the tap even when the address cannot be opened.
        if (!isWebPageAddress(address))
            return {Action::Nothing, toolEventName(title), {}, {}};
        return {Action::OpenPage, toolEventName(title), title, address};
    }
    // The row text is the card key, so the event is "invoice_tapped"; no action follows from the
    // catalogue.
    case 3:
        return {Action::Nothing, toolEventName(title), {}, {}};
    // The more-apps and rating cards get neither an event nor an action from here.
    default:
        return {};
    }
}

std::vector<SheetItem> ToolsCatalogue::lawsSheet() const {
    using Kind = SheetItem::Kind;
    return {
        {VELMORA_TEXT("Tools", "Rules"), Kind::Page, ewayBillDocsSite_ + "/documents/EWBRules.pdf"},
        {VELMORA_TEXT("Tools", "Forms"), Kind::FormSheet, {}},
        {VELMORA_TEXT("Tools", "Notification"), Kind::Page,
         ewayBillPortal_ + "/Others/NotificationsSearch.aspx?id=N"},
        {VELMORA_TEXT("Tools", "Circulars"), Kind::Page,
         ewayBillPortal_ + "/Others/NotificationsSearch.aspx?id=C"},
        {VELMORA_TEXT("Tools", "Cancel"), Kind::Cancel, {}},
    };
}

// The title keeps its hyphen while the file name takes an underscore: "EWB-01" leads to
// "/Documents/GST_EWB_01.pdf" on the documents site.
std::vector<SheetItem> ToolsCatalogue::formSheet() const {
    std::vector<SheetItem> items;
    for (const char* form : kForms) {
        std::string file(form);
        std::replace(file.begin(), file.end(), '-', '_');
        items.push_back(
            {form, SheetItem::Kind::Page, ewayBillDocsSite_ + "/Documents/GST_" + file + ".pdf"});
    }
    items.push_back({VELMORA_TEXT("Tools", "Cancel"), SheetItem::Kind::Cancel, {}});
    return items;
}

std::string toolImageName(std::string_view title) {
    return "ic_" + lowerWithUnderscores(title);
}

std::string toolEventName(std::string_view title) {
    return lowerWithUnderscores(title) + "_tapped";
}

} // namespace velmora

/*
 * Connects the tools screen to its catalogue, turning taps into logged events, navigation signals
 * and store openings. A tap goes through selectItem() to the catalogue, and the resulting action
 * becomes a signal or a page; sheet choices return later as an index into a freshly built sheet.
 * The catalogue and the sections model hold the same sections, and both lose the rating section
 * through removeRatingSection(). Store pages open asynchronously, so their follow-up work first
 * checks that this object still exists.
 */
#include "tools/ui/ToolsListVC.h"

#include "base/PreferenceKeys.h"
#include "base/ui/HandOver.h"
#include "tools/ToolsGrid.h"
#include "tools/WebAddress.h"

#include <QPointer>

namespace velmora {

namespace {

// Order and length are kept, as the position chosen in the shown list is later used to index the
// items themselves.
QStringList titles(const std::vector<SheetItem>& items) {
    QStringList out;
    for (const SheetItem& item : items)
        out << QString::fromStdString(item.title);
    return out;
}

// Maps the model's section kind to the kind the grid sizes. Tiles leave the switch and share the
// final return, which also covers a value outside the enumeration.
ToolItemKind itemKind(ToolSectionsModel::Kind kind) {
    switch (kind) {
    case ToolSectionsModel::Kind::InvoiceCard:
        return ToolItemKind::InvoiceCard;
    case ToolSectionsModel::Kind::MoreCard:
        return ToolItemKind::MoreCard;
    case ToolSectionsModel::Kind::RateCard:
        return ToolItemKind::RateCard;
    case ToolSectionsModel::Kind::Tiles:
        break;
    }
    return ToolItemKind::Tile;
}

} // namespace

ToolsListVC::ToolsListVC(const ToolsScreenContext& context, WebProfile& profile, bool isFromMenu,
                         double windowWidth, QObject* parent)
    : QObject(parent), context_(context), profile_(profile), isFromMenu_(isFromMenu),
      catalogue_(context.settings), sections_(this), moreApps_(context, windowWidth, this) {
    // Only the presence of the key counts, not its value. The section is dropped before show(), so
    // the model starts without it and no row removal has to be signalled.
    if (context_.store.has(PreferenceKey::setFeedback))
        catalogue_.removeRatingSection();
    sections_.show(catalogue_);
}

QStringList ToolsListVC::lawsItems() const {
    return titles(catalogue_.lawsSheet());
}

QStringList ToolsListVC::formItems() const {
    return titles(catalogue_.formSheet());
}

DeviceConstants ToolsListVC::device(double windowWidth, double windowHeight) const {
    return DeviceConstants::from(
        {windowWidth, windowHeight, context_.tablet ? DeviceIdiom::Tablet : DeviceIdiom::Phone});
}

QSizeF ToolsListVC::itemSize(ToolSectionsModel::Kind kind, double gridWidth, double windowWidth,
                             double windowHeight) const {
    const ToolItemSize size =
        ToolsGrid::itemSize(itemKind(kind), gridWidth, device(windowWidth, windowHeight));
    return {size.width, size.height};
}

double ToolsListVC::headerHeight() const {
    // The header height reads only isTablet from the constants, so the window size is given as
    // zero.
    return ToolsGrid::headerHeight(device(0, 0));
}

int ToolsListVC::columns(double gridWidth, double windowWidth, double windowHeight) const {
    return ToolsGrid::columns(gridWidth, device(windowWidth, windowHeight));
}

void ToolsListVC::selectItem(int section, int row) {
    // Checked before the casts, which would turn -1 into a huge unsigned number.
    if (section < 0 || row < 0)
        return;
    const ToolSelection selection =
        catalogue_.select(static_cast<std::size_t>(section), static_cast<std::size_t>(row));
    // Logged apart from the action, because a selection of Nothing can still carry an event, as
    // the invoice card's does.
    if (!selection.event.empty())
        context_.reporter.logEvent(selection.event);
    using Action = ToolSelection::Action;
    switch (selection.action) {
    case Action::PushMyGst:
        emit myGstinRequested();
        break;
    case Action::PushSearch:
        emit gstSearchRequested();
        break;
    case Action::OpenPage:
        openPage(selection.title, selection.address);
        break;
    case Action::LawsSheet:
        emit lawsSheetRequested();
        break;
    case Action::Nothing:
        break;
    }
}

// The sheet is rebuilt from the same fixed lists that lawsItems() used, so the index still fits.
// Index 1 asks for the form sheet, while Cancel, the last item, matches neither branch and does
// nothing.
void ToolsListVC::lawsItemChosen(int index) {
    const auto items = catalogue_.lawsSheet();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return;
    const SheetItem& item = items[static_cast<std::size_t>(index)];
    if (item.kind == SheetItem::Kind::FormSheet)
        emit formSheetRequested();
    else if (item.kind == SheetItem::Kind::Page)
        openPage(item.title, item.address);
}

void ToolsListVC::formItemChosen(int index) {
    const auto items = catalogue_.formSheet();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return;
    const SheetItem& item = items[static_cast<std::size_t>(index)];
    // Indices 0 to 7 are forms and open a page; index 8 is Cancel and ends here without effect.
    if (item.kind == SheetItem::Kind::Page)
        openPage(item.title, item.address);
}

void ToolsListVC::openPage(const std::string& title, const std::string& address) {
    // select() has already checked a tile's address, but those of the two sheets arrive unchecked.
    // A refusal is silent: no signal and no console line.
    if (!isWebPageAddress(address))
        return;
    emit pageRequested(handOver(new WebViewVC(context_, profile_, QString::fromStdString(title),
                                              QUrl(QString::fromStdString(address)), this)));
}

// The rating counts as given only once the store page has opened. If it cannot be opened, the card
// stays and nothing is stored.
void ToolsListVC::yesTapped() {
    const std::string& address = context_.settings.reviewStorePage;
    if (!context_.ui.canOpenExternal(address))
        return;
    QPointer<ToolsListVC> self(this);
    context_.ui.openExternal(address, [self](bool opened) {
        if (!self || !opened)
            return;
        // The follow-up is posted to the queue instead of running inside the callback. The object
        // may be destroyed before its turn comes, hence the second check of self.
        self->context_.queue.post([self] {
            if (!self)
                return;
            self->context_.reporter.logEvent("rating_yes_tapped_in_tools");
            // Storing the key makes the next construction leave the section out; the call below
            // takes it away from the current screen.
            self->context_.store.set(PreferenceKey::setFeedback, Value(true));
            self->removeRatingSection();
        });
    });
}

void ToolsListVC::noTapped() {
    // No preference is written here, so the section is removed from this object only and can
    // appear again when the screen is next built.
    removeRatingSection();
    context_.reporter.logEvent("rating_no_tapped_in_tools");
}

void ToolsListVC::downloadTapped() {
    const std::string& address = context_.settings.invoiceAppStorePage;
    if (!context_.ui.canOpenExternal(address))
        return;
    QPointer<ToolsListVC> self(this);
    context_.ui.openExternal(address, [self](bool opened) {
        // The download is logged only when the store page really opened, and the card stays in
        // place afterwards.
        if (self && opened)
            self->context_.reporter.logEvent("gst_invoice_download");
    });
}

void ToolsListVC::tapCancel() {
    emit dismissRequested();
}

void ToolsListVC::removeRatingSection() {
    // The catalogue supplies the index that the model then removes, keeping the two in step. A
    // repeated call, such as No tapped while a Yes is still pending, finds no section and changes
    // nothing.
    if (const auto index = catalogue_.removeRatingSection())
        sections_.removeSection(static_cast<int>(*index));
}

} // namespace velmora

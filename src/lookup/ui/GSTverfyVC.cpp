/*
 * Takes a search from the typed text to a saved record and an open details page, and keeps the
 * visible list in step with the store. A usable answer is stored first, then opened, then the rows
 * are read again. Row taps and deletions act on the rows last loaded, and the callbacks hold the
 * controller through a QPointer, so one that fires after the screen has gone does nothing.
 */
#include "lookup/ui/GSTverfyVC.h"

#include "base/ui/HandOver.h"
#include "lookup/SavedLookups.h"
#include "lookup/TaxpayerRecord.h"

#include <QPointer>

namespace velmora {

namespace {
constexpr const char* kPresenter = "GSTverfyVC";
}

GSTverfyVC::GSTverfyVC(const LookupScreenContext& context, QObject* parent)
    : GstinFieldController(parent), context_(context), rows_(this) {}

// The base class calls this once the new text is in place, so typedText() is already the edited
// text.
void GSTverfyVC::textEdited() {
    auto look = ActionLook::from(GstinInputRules::actionState(typedText()));
    if (look == searchLook_)
        return;
    searchLook_ = look;
    emit searchLookChanged();
}

void GSTverfyVC::viewWillAppear() {
    reloadRows();
}

void GSTverfyVC::reloadRows() {
    auto list = SavedLookups(context_.store).displayList();
    rows_.show(list);
    setTableVisible(!list.empty());
}

void GSTverfyVC::setTableVisible(bool visible) {
    if (visible == tableVisible_)
        return;
    tableVisible_ = visible;
    emit tableVisibleChanged();
}

void GSTverfyVC::searchTapped() {
    // The saved list compares GSTINs as the user typed them, before trimming.
    QPointer<GSTverfyVC> self(this);
    bool sent = context_.lookup.search(trimmedText(), kPresenter,
                                       [self, typed = typedText()](const nlohmann::json& answer) {
                                           // `typed` was copied at the tap, so edits made while
                                           // the search runs do not change what is saved.
                                           if (self)
                                               self->found(answer, typed);
                                       });
    if (sent)
        context_.reporter.logEvent("search_GSTIN");
}

void GSTverfyVC::found(const nlohmann::json& answer, const std::string& typed) {
    auto record = cleanRecord(answer);
    // Without a non-empty object the store, the rows and the current page stay as they were.
    if (!record.is_object() || record.empty())
        return;
    SavedLookups(context_.store).addFound(record, typed);
    openDetails(record);
    reloadRows();
}

void GSTverfyVC::selectRow(int row) {
    if (const auto* record = rows_.record(row))
        openDetails(*record);
}

void GSTverfyVC::openDetails(const nlohmann::json& record) {
    // PageViewVC takes the record by value, so a later reload of the rows cannot pull it away.
    emit showDetails(handOver(new PageViewVC(context_, record, this)));
}

void GSTverfyVC::deleteRow(int row) {
    const auto* record = rows_.record(row);
    if (!record)
        return;
    QPointer<GSTverfyVC> self(this);
    // Only the entry asked about goes, should the stored list have changed while the alert was up.
    auto remove = [self, row = static_cast<std::size_t>(row), asked = *record] {
        if (!self)
            return;
        SavedLookups saved(self->context_.store);
        auto list = saved.displayList();
        // Position and content must both match. If row 2 was asked about and a new find has since
        // pushed it to row 3, row 2 holds another record and nothing is removed.
        if (row < list.size() && list[row] == asked)
            saved.removeDisplayed(row);
        // Runs even when nothing was removed, so the table catches up with the changed list.
        self->reloadRows();
    };
    context_.ui.presentAlert(
        tr("Remove List?").toStdString(), tr("You can't restore list after delete.").toStdString(),
        {{tr("Cancel").toStdString(), AlertAction::Style::Cancel, {}},
         {tr("Delete").toStdString(), AlertAction::Style::Destructive, std::move(remove)}},
        kPresenter);
}

} // namespace velmora

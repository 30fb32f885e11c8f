/*
 * Joins the carousel's layout, its automatic advance and the store links for the more-apps card. A
 * scroll position passed in becomes an item index, travels through the notification centre as
 * "scrollIndex" and returns to scrollIndex(), which updates the label. The automatic advance only
 * emits scrollRequested; the view does the scrolling and reports its position back. One index
 * serves the app list, the names and the layout, so they must keep the same order.
 */
#include "tools/ui/MoreAppCellController.h"

#include <QPointer>

namespace velmora {

namespace {
constexpr std::string_view kScrollIndex = "scrollIndex";
}

// The layout and the automatic advance take their counts from apps_, which therefore has to be
// declared before them in the class.
MoreAppCellController::MoreAppCellController(const ToolsScreenContext& context, double windowWidth,
                                             QObject* parent)
    : QObject(parent), context_(context), apps_(moreApps(context.settings)),
      layout_(ZoomAndSnapFlowLayout::itemSide(windowWidth, context.tablet), apps_.size()),
      autoScroll_(context.queue, apps_.size(),
                  [this](std::size_t index) { emit scrollRequested(static_cast<int>(index)); }) {
    for (const MoreApp& app : apps_)
        names_ << QString::fromStdString(app.name);
    context_.notifications.removeObserver(this, kScrollIndex);
    context_.notifications.addObserver(this, kScrollIndex,
                                       [this](const auto& info) { scrollIndex(info); });
}

MoreAppCellController::~MoreAppCellController() {
    // The registered callback holds a plain this, so it has to be gone before the object is.
    context_.notifications.removeObserver(this);
}

void MoreAppCellController::prepare(double width, double height) {
    layout_.prepare(width, height);
    emit layoutChanged();
}

// When the middle falls in a gap nothing is posted, and the label keeps the last name instead of
// flickering to blank.
void MoreAppCellController::layoutPassed(double contentX) {
    if (const auto index = layout_.itemAtMiddle(contentX))
        context_.notifications.post(kScrollIndex,
                                    {{"indexPath", static_cast<std::int64_t>(*index)}});
}

// A negative index, such as a view's "no current item", gives offset 0 rather than wrapping to a
// huge unsigned one.
double MoreAppCellController::offsetCentring(int index) const {
    return index < 0 ? 0 : layout_.offsetCentring(static_cast<std::size_t>(index));
}

void MoreAppCellController::startAutoScroll() {
    autoScroll_.start();
    emit autoScrollingChanged();
}

// Later drags find the advance stopped and return, so the change signal is emitted only on a real
// stop.
void MoreAppCellController::dragStarted() {
    if (!autoScroll_.running())
        return;
    autoScroll_.stop();
    emit autoScrollingChanged();
}

// The payload is checked in full, for a missing key, a value that is not an integer and an index
// out of range, before it reaches names_. With no apps the range check refuses each index.
void MoreAppCellController::scrollIndex(const NotificationCenter::UserInfo& userInfo) {
    const auto found = userInfo.find("indexPath");
    if (found == userInfo.end())
        return;
    const std::int64_t* index = found->second.asInteger();
    if (!index || *index < 0 || *index >= names_.size())
        return;
    // Layout passes can report the same item many times during a scroll; the comparison keeps the
    // signal to real changes of name.
    if (lblName_ != names_[*index]) {
        lblName_ = names_[*index];
        emit lblNameChanged();
    }
}

void MoreAppCellController::moreTapped() {
    openStorePage(context_.settings.makerAppsStorePage, "more_app_tapped_in_tools");
}

void MoreAppCellController::appTapped(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < apps_.size())
        openStorePage(apps_[static_cast<std::size_t>(index)].storePage, nullptr);
}

// The event may be null, meaning that nothing is logged. The callback keeps the bare pointer, so a
// caller must pass text that outlives the call, such as a string literal.
void MoreAppCellController::openStorePage(const std::string& address, const char* event) {
    if (!context_.ui.canOpenExternal(address))
        return;
    // The result may arrive after the card is destroyed; the QPointer is then null and the
    // callback does nothing.
    QPointer<MoreAppCellController> self(this);
    context_.ui.openExternal(address, [self, event](bool opened) {
        if (self && opened && event)
            self->context_.reporter.logEvent(event);
    });
}

} // namespace velmora

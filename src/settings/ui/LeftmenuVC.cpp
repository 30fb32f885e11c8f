/*
 * Runs the side menu: it loads the switches and rows, carries out taps and stores switch changes.
 * viewDidLoad prepares the model, and setupTable rebuilds the rows then and at each reloadMenu
 * notification. A tap on a row goes to selectRow, which posts a notification, shares, opens a page
 * or emits openRequested for the presenter; a switch goes to switchValueDidChange instead.
 */
#include "settings/ui/LeftmenuVC.h"

#include "base/NotificationNames.h"
#include "base/PreferenceKeys.h"
#include "tools/WebAddress.h"

#include <QPointer>

namespace velmora {

namespace {

// Only marked for translation here; share() looks it up with tr(). The context named here has to
// match the class, or the lookup would miss the translation.
constexpr const char* shareText =
    QT_TRANSLATE_NOOP("velmora::LeftmenuVC", "Hey! I recommend you to download the best GST & VAT "
                                             "Calculator App. I loved it’s Dark Mode!\n\n "
                                             "Download Now:!");

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

LeftmenuVC::LeftmenuVC(const SettingsContext& context, QObject* parent)
    : QObject(parent), context_(context), model_(context.store, context.queue, context.tablet) {}

LeftmenuVC::~LeftmenuVC() {
    // The reloadMenu handler holds a bare this, so it must not outlive the object.
    context_.notifications.removeObserver(this);
}

void LeftmenuVC::viewDidLoad() {
    // The switches are read first because applyAppearance takes the dark-mode state from the
    // model.
    model_.readSwitches();
    applyAppearance();
    // Dropping an earlier handler keeps a second viewDidLoad from reloading the menu twice per
    // notification.
    context_.notifications.removeObserver(this, NotificationName::reloadMenu);
    context_.notifications.addObserver(this, NotificationName::reloadMenu,
                                       [this](const auto&) { setupTable(); });
    model_.applyRegion(context_.region);
    // A banner whose link cannot open would close the menu and show nothing.
    isBanner_ = context_.store.integerValue(PreferenceKey::isGame) == 1 &&
                isWebPageAddress(addressFor("game"));
    setupTable();
}

// May run any number of times, as the section is inserted only once. isBanner_ is worked out in
// viewDidLoad, so a reload alone does not notice a changed game preference.
void LeftmenuVC::setupTable() {
    if (isBanner_)
        model_.insertGameSection();
    model_.reloadRows();
}

void LeftmenuVC::applyAppearance() {
    // The desktop has no status bar to refresh; the window's appearance is the whole of it.
    for (const MenuSection& section : model_.menu().sections())
        for (const MenuRow& row : section.rows)
            if (row.action == "appearance" && row.setting && context_.setWindowDark)
                context_.setWindowDark(model_.switchOn(*row.setting));
}

// Actions without a web address get an empty string, which selectRow passes on as it is.
std::string LeftmenuVC::addressFor(const std::string& action) const {
    if (action == "game")
        return context_.store.stringValue(PreferenceKey::sideLink).value_or("");
    if (action == "privacyPolicy")
        return context_.settings.privacyPolicyAddress;
    if (action == "termsOfUse")
        return context_.settings.termsOfUseAddress;
    return {};
}

void LeftmenuVC::selectRow(int index) {
    const MenuRow* row = model_.rowAt(index);
    // Switch rows change through switchValueDidChange, so a tap on the row itself does nothing.
    if (!row || row->setting)
        return;
    // Copies: what the signals start may rebuild the rows.
    const std::string action = row->action;
    const std::string event = row->event;
    const QString title = qs(row->title);
    const QString choiceKey = row->choice ? qs(row->choice->key) : QString();
    // The queued calls below may run after the menu is gone.
    QPointer<LeftmenuVC> self(this);
    if (action == "themePicker") {
        emit hideLeftPanel();
        context_.queue.post([self] {
            if (self)
                self->context_.notifications.post(NotificationName::themePopUp);
        });
    } else if (action == "keypadModePicker") {
        emit hideLeftPanel();
        context_.queue.postAfter(0.1, [self] {
            if (self)
                self->context_.notifications.post(NotificationName::swichCalcMode);
        });
    } else if (action == "choicePicker") {
        // The picker comes up over the calculator, as the keypad-mode picker does.
        emit hideLeftPanel();
        // The last argument is the preference key here, where other screens get an address.
        emit openRequested(qs(action), title, choiceKey);
    } else if (action == "share") {
        share();
    } else if (action == "moreApps") {
        openIfPossible(context_.settings.makerAppsStorePage);
    } else if (!action.empty()) {
        // The screen goes up first; the menu slides away over it. Help only writes a mail in
        // the mail program (or says there is none), so the menu stays.
        emit openRequested(qs(action), title, qs(addressFor(action)));
        if (action != "help")
            emit hideLeftPanel();
    }
    if (!event.empty())
        context_.reporter.logEvent(event);
}

void LeftmenuVC::switchValueDidChange(int index, bool on) {
    const MenuRow* row = model_.rowAt(index);
    if (!row || !row->setting)
        return;
    // Model and store are updated before anything is announced, so listeners to
    // deskSettingsChanged read the new value. A row with no action, such as "Keypad sound", is
    // just stored and logged.
    model_.setSwitch(row->setting->key, on);
    context_.store.set(row->setting->key, Value(on));
    context_.reporter.logEvent(row->setting->eventPrefix + (on ? "true" : "false"));
    if (row->action == "appearance")
        applyAppearance();
    else if (row->action == "deskSettings")
        context_.notifications.post(NotificationName::deskSettingsChanged);
    // Comes last, because row is still read above and a reload may rebuild the rows.
    model_.reloadRows();
}

void LeftmenuVC::share() {
    ShareItem text;
    text.kind = ShareItem::Kind::Text;
    text.text = tr(shareText).toStdString();
    ShareItem link;
    link.kind = ShareItem::Kind::Address;
    link.text = context_.settings.appStorePage;
    // Only a tablet gets an anchor; elsewhere the share sheet receives an empty one.
    std::optional<ShareAnchor> anchor;
    if (context_.tablet)
        anchor = ShareAnchor{"LeftmenuVC", 100, 100, 0, 0, std::make_pair(500.0, 600.0)};
    context_.ui.presentShareSheet({text, link}, "LeftmenuVC", anchor, {});
}

void LeftmenuVC::openIfPossible(const std::string& address) {
    // An address the platform cannot open is left alone.
    if (context_.ui.canOpenExternal(address))
        context_.ui.openExternal(address, {});
}

} // namespace velmora

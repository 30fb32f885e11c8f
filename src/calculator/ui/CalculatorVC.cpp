/*
 * Connects the calculator screen to the engine, the stored preferences and the platform. Keys from
 * the keypad, keyboard or clipboard meet in press(), which plays the feedback, runs the engine and
 * then calls refresh() to tell the view what changed; gstpress() goes straight to the engine. The
 * engine answers through the listener methods, which reload the tape, move the keypad or ask for
 * tips and screens. Work put on the queue checks that the controller still exists before it
 * touches it. Spotlight tips run one at a time, from tip_ and the list of those still to come.
 */
#include "calculator/ui/CalculatorVC.h"

#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"
#include "base/PlatformUi.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/SwitchEvents.h"
#include "base/UsageReporter.h"
#include "base/UserFolders.h"
#include "base/Utils.h"
#include "calculator/ClipboardNumber.h"
#include "calculator/ui/KeyboardMap.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QPointer>

#include <utility>

namespace velmora {

namespace {

// Kept without the leading "#": the constructor adds one for QColor, while applyTheme() hands the
// bare digits to colorFromHex().
constexpr const char* defaultTheme = "3A82F7";
constexpr int keyboardClickSound = 1105;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// tape_, settings_, tapeOutput_ and shownInput_ all take or read engine_ here, so engine_ must
// stay declared before them in the class. The signal handlers are connected before
// settings_.load(), so that a signal raised while loading is not lost.
CalculatorVC::CalculatorVC(Services services, Device device, QObject* parent)
    : QObject(parent), services_(services), device_(std::move(device)),
      engine_(device_.localeId, this, &services_.reporter), tape_(engine_, device_.tablet),
      settings_(services_.store, services_.queue, engine_,
                device_.tapeFolder.empty() ? dataFolder() : device_.tapeFolder),
      tapeOutput_(engine_), shownInput_(inputLine()),
      themeColor_(QColor(QStringLiteral("#") + defaultTheme)) {
    // Said in the window once the screen is up: the console alone would leave an empty tape
    // unexplained.
    connect(&settings_, &DeskSettings::keptTapeSetAside, this, [this](const QString& name) {
        // During load() the constructor is still running and nobody can be connected to
        // toastRequested yet. The note therefore waits in setAsideNote_ until screenDidAppear();
        // the exchange empties it, so it is said once.
        setAsideNote_ = tr("Your kept tape could not be read; it was set aside as %1").arg(name);
        if (appeared_)
            emit toastRequested(std::exchange(setAsideNote_, QString()));
    });
    // Before any key: a kept tape comes back as it was left.
    settings_.load();
    // Loading may have put another line in the engine. Without this second read, refresh() would
    // compare the next key's line with one taken before the load.
    shownInput_ = inputLine();
    connect(&tapeOutput_, &TapeOutput::finished, this, &CalculatorVC::toastRequested);
    connect(&settings_, &DeskSettings::tapeNotSaved, this, [this](const QString& reason) {
        emit toastRequested(tr("The tape could not be saved: %1").arg(reason));
    });
    // A change from the keyboard shows in the side menu, and one from the menu applies here.
    connect(&settings_, &DeskSettings::changed, this,
            [this] { services_.notifications.post(NotificationName::reloadMenu); });
    // The menu posts this name after changing a setting itself, so the settings are read again
    // here rather than written.
    services_.notifications.addObserver(this, NotificationName::deskSettingsChanged,
                                        [this](const auto&) { settings_.reread(); });
}

CalculatorVC::~CalculatorVC() {
    // Each addObserver() call in this class passes this as the owner and captures it as a bare
    // pointer, so no registration may outlive the object.
    services_.notifications.removeObserver(this);
}

QString CalculatorVC::inputLine() const {
    return qs(engine_.state().inputLine);
}

bool CalculatorVC::tapePanBegins() const {
    return drag_.tapePanShouldBegin(engine_.state().groups.empty());
}

QList<int> CalculatorVC::columnOrder() const {
    // The qualified name is needed: inside this method a plain columnOrder would find the member,
    // which takes no arguments, and hide the free function.
    const auto order = velmora::columnOrder(arrangement_);
    return QList<int>(order.begin(), order.end());
}

QString CalculatorVC::tipTarget() const {
    return tip_ ? qs(tip_->target) : QString();
}
QString CalculatorVC::tipTitle() const {
    return tip_ ? qs(tip_->title) : QString();
}
QString CalculatorVC::tipText() const {
    return tip_ ? qs(tip_->text) : QString();
}

// ---- Screen steps ------------------------------------------------------------------------

void CalculatorVC::screenLoaded(double screenHeight) {
    // A second call stops here, so the observers below are registered once and the first tips are
    // scheduled once. Later size changes come through screenResized().
    if (loaded_)
        return;
    loaded_ = true;
    auto& store = services_.store;
    store.set(PreferenceKey::intro, Value(true));
    if (device_.setWindowDark)
        device_.setWindowDark(store.boolValue(PreferenceKey::darkDefault));
    screenResized(screenHeight);

    // The queue may run a task after this object is gone. QPointer turns null when the QObject is
    // destroyed, so the tasks test self before they use this; the same pointer serves the task
    // posted further down.
    QPointer<CalculatorVC> self(this);
    services_.queue.postAfter(0.5, [this, self] {
        if (self)
            showFirstTips();
    });
    services_.notifications.addObserver(this, NotificationName::themePopUp,
                                        [this](const auto&) { openThemePopUp(); });
    services_.notifications.addObserver(this, NotificationName::swichCalcMode,
                                        [this](const auto&) { openModePopUp(); });
    services_.notifications.addObserver(this, NotificationName::configurationStored,
                                        [this](const auto&) { readGameSwitch(); });
    // The colour is not changed on this line: applyTheme() posts the work, so themeColor() keeps
    // the constructor's default until the queue runs it.
    applyTheme(store.stringValue(PreferenceKey::themeColor).value_or(defaultTheme));
    // The stored mode is read when the task runs, not when it is posted. arrangement_ starts as
    // Right, so mode 1 needs no change and any other value turns the keypad to Left.
    services_.queue.post([this, self] {
        if (self && services_.store.integerValue(PreferenceKey::modeType) != 1)
            applyArrangement(KeypadArrangement::Left);
    });
    // keyboard_height: 60 without a bottom safe-area inset.
    const bool bottomInset = Utils(services_.platform, services_.queue).keyWindowHasBottomInset();
    const double height = bottomInset ? 70 : 60;
    // keyboardHeight_ starts at 60, so a window without a bottom inset sends no signal; with one,
    // the height goes from 60 to 70 and the view is told.
    if (height != keyboardHeight_) {
        keyboardHeight_ = height;
        emit keyboardHeightChanged();
    }
}

void CalculatorVC::screenResized(double screenHeight) {
    drag_.setScreenHeight(screenHeight,
                          Utils(services_.platform, services_.queue).keyWindowHasBottomInset());
    emit keypadChanged();
}

void CalculatorVC::screenWillAppear() {
    // The engine gets the store before loadRateKeys() asks it for the titles, so the keys are
    // labelled from the state it has after this call.
    engine_.willAppear(services_.store);
    loadRateKeys();
    // The navigation bar stays hidden here, and a desktop has no idle timer to hold off.
}

void CalculatorVC::screenDidAppear() {
    // From here on, the constructor's handler shows a set-aside note at once instead of keeping
    // it.
    appeared_ = true;
    if (!setAsideNote_.isEmpty())
        emit toastRequested(std::exchange(setAsideNote_, QString()));
    services_.notifications.addObserver(
        this, NotificationName::shortCutType, [this](const auto& userInfo) {
            // A notification without the key, or whose value is not a string, is ignored.
            auto it = userInfo.find(NotificationName::shortCutTypeKey);
            if (it == userInfo.end())
                return;
            if (const std::string* type = it->second.asString())
                shortcutData(*type);
        });
    readGameSwitch();
}

void CalculatorVC::readGameSwitch() {
    // Only a stored 1 shows the game key. This is read when the screen appears and again on
    // configurationStored, and the signal goes out only if the answer differs from what is shown.
    const bool game = services_.store.integerValue(PreferenceKey::isGame) == 1;
    if (game != gameVisible_) {
        gameVisible_ = game;
        emit gameVisibleChanged();
    }
}

void CalculatorVC::screenWillDisappear() {
    // The calculator hides the navigation bar only for itself; pushed screens show their own.
}

// ---- Rate keys ---------------------------------------------------------------------------

void CalculatorVC::loadRateKeys() {
    QStringList next;
    for (const auto& title : engine_.rateKeyTitles())
        next << qs(title);
    // Titles are compared as a whole list, so returning to the screen with the same rates does not
    // make the view rebuild its keys.
    if (next != rateTitles_) {
        rateTitles_ = next;
        emit rateTitlesChanged();
    }
}

// ---- Keys --------------------------------------------------------------------------------

void CalculatorVC::playKeyFeedback() {
    auto& store = services_.store;
    // A missing preference counts as on: only a stored false silences the keys, and it stops the
    // light impact as well as the click.
    if (store.has(PreferenceKey::sound) && !store.boolValue(PreferenceKey::sound))
        return;
    services_.platform.impact(ImpactStyle::Light);
    services_.platform.playSystemSound(keyboardClickSound);
}

void CalculatorVC::refresh() {
    settings_.tapeChanged();
    // The marks change with the line or on their own (M+ of the number already shown).
    const QString shown = inputLine();
    // The line, the memory mark and the grand total mark share the inputLineChanged signal, so all
    // three are compared. If M+ stores the number already shown, the line stays equal but the
    // first mark turns true, and the view still updates.
    const std::pair marks{memoryHeld(), grandTotalShown_};
    if (shown != shownInput_ || marks != shownMarks_) {
        shownInput_ = shown;
        shownMarks_ = marks;
        emit inputLineChanged();
    }
}

void CalculatorVC::press(CalculatorKey::Kind kind, int tag, bool feedback) {
    if (feedback)
        playKeyFeedback();
    // Whatever the engine calls back on this listener during the key runs before grandTotalShown_
    // is updated, so a callback sees the mark of the key before.
    pressKey(engine_, {kind, tag});
    // The grand total stands on the line without "= "; a mark says what it is until the next key.
    // GT on an empty tape changes nothing, so it keeps the mark as it was.
    if (kind != CalculatorKey::Kind::GrandTotal || !engine_.state().groups.empty())
        grandTotalShown_ = kind == CalculatorKey::Kind::GrandTotal;
    // This comes last because refresh() compares both the engine's new line and grandTotalShown_
    // with what was shown; called earlier, it would miss the mark this key has just set or
    // cleared.
    refresh();
}

void CalculatorVC::buttonPressed(int tag) {
    press(CalculatorKey::Kind::Digit, tag);
}
void CalculatorVC::mainMathOperators(int tag) {
    press(CalculatorKey::Kind::Operator, tag);
}
void CalculatorVC::signBtn() {
    press(CalculatorKey::Kind::Sign);
}
void CalculatorVC::clearTapped() {
    press(CalculatorKey::Kind::Backspace);
}
void CalculatorVC::allClear() {
    press(CalculatorKey::Kind::AllClear);
}
void CalculatorVC::calculateBtn() {
    press(CalculatorKey::Kind::Equals);
}
void CalculatorVC::gstTapped(int tag) {
    press(CalculatorKey::Kind::RateKey, tag);
}
void CalculatorVC::posGstTapped() {
    press(CalculatorKey::Kind::PosGst);
}
void CalculatorVC::negGstTapped() {
    press(CalculatorKey::Kind::NegGst);
}
void CalculatorVC::memoryTapped(int tag) {
    press(CalculatorKey::Kind::Memory, tag);
}
void CalculatorVC::gtTapped() {
    press(CalculatorKey::Kind::GrandTotal);
}
void CalculatorVC::percentBtn() {
    press(CalculatorKey::Kind::Percent);
}
void CalculatorVC::reversTapped() {
    press(CalculatorKey::Kind::Undo);
}
void CalculatorVC::clearAll() {
    // The tag has no use here; it is passed to reach the last argument, which turns the feedback
    // off.
    press(CalculatorKey::Kind::ClearAll, 0, false);
}
void CalculatorVC::clearAllMemery() {
    press(CalculatorKey::Kind::MemoryClear, 0, false);
}

void CalculatorVC::gstpress() {
    // This bypasses press(): no feedback plays, the grand total mark stays as it was, and
    // refresh() does not run.
    engine_.gstpress();
}

void CalculatorVC::openRateEditor() {
    emit rateEditorRequested();
}

void CalculatorVC::entryRefused() {
    // The number is written out inside the translated text, so changing kMostDigits stops the
    // build here until the message is changed too.
    static_assert(CalculatorEngine::kMostDigits == 15, "the message names the limit");
    emit digitRefused(tr("15 digits at most"));
}

// ---- Engine callbacks --------------------------------------------------------------------

void CalculatorVC::reloadTape() {
    tape_.reload();
    emit keypadChanged(); // whether a tape drag may move the keypad depends on the tape
}

void CalculatorVC::resetKeypadPosition() {
    // Called by the engine and by the RaiseKeypad key. The signal is sent only when the drag state
    // reports a change.
    if (drag_.resetKeypadPosition())
        emit keypadChanged();
}

// ---- Keypad drag -------------------------------------------------------------------------

void CalculatorVC::handlePan(DragPhase::Phase phase, double translation) {
    // Whatever is neither Began nor Changed is passed on as Ended, so no phase can leave a drag
    // open by falling through.
    const auto p = phase == DragPhase::Began     ? KeypadDrag::Phase::Began
                   : phase == DragPhase::Changed ? KeypadDrag::Phase::Changed
                                                 : KeypadDrag::Phase::Ended;
    if (drag_.handlePan(p, translation))
        emit keypadChanged();
}

// ---- Arrangement and theme ---------------------------------------------------------------

void CalculatorVC::applyArrangement(KeypadArrangement arrangement) {
    if (arrangement == arrangement_)
        return;
    arrangement_ = arrangement;
    emit arrangementChanged();
}

void CalculatorVC::keypadModeChosen(std::optional<std::int64_t> mode) {
    if (!mode) {
        applyArrangement(KeypadArrangement::Left);
    } else {
        if (*mode == services_.store.integerValue(PreferenceKey::modeType))
            return;
        applyArrangement(arrangementForMode(*mode));
    }
    services_.notifications.post(NotificationName::reloadMenu);
}

void CalculatorVC::applyTheme(const std::string& hex) {
    // hex is a reference to the caller's string, which may be gone when the queue runs the task,
    // so the lambda keeps its own copy beside the guard pointer.
    QPointer<CalculatorVC> self(this);
    services_.queue.post([this, self, hex] {
        if (!self)
            return;
        const Color c = Utils::colorFromHex(hex);
        const QColor color =
            QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                             static_cast<float>(c.blue), static_cast<float>(c.alpha));
        // Choosing the colour already in use sends no signal.
        if (color != themeColor_) {
            themeColor_ = color;
            emit themeColorChanged();
        }
    });
}

void CalculatorVC::themeChosen(const std::string& hex) {
    // The colour is stored before reloadMenu is posted, so an observer that reads the preference
    // on that notification finds the new value.
    services_.store.set(PreferenceKey::themeColor, Value(hex));
    applyTheme(hex);
    services_.notifications.post(NotificationName::reloadMenu);
}

void CalculatorVC::openThemePopUp() {
    emit themePickerRequested();
    services_.reporter.logEvent("open_theme_popUp");
}

void CalculatorVC::openModePopUp() {
    emit keypadModePickerRequested();
    services_.reporter.logEvent("open_keypad_mode_popUp");
}

// ---- Navigation --------------------------------------------------------------------------

void CalculatorVC::menuTapped() {
    emit sideMenuRequested();
    services_.reporter.logEvent("sidemenu_tapped");
}

void CalculatorVC::toolsTapped() {
    emit toolsRequested();
    services_.reporter.logEvent("home_tools_tapped");
}

void CalculatorVC::gameTap() {
    // Without a stored link the request still goes out, with an empty address.
    emit gameRequested(qs(services_.store.stringValue(PreferenceKey::homeLink).value_or("")));
}

void CalculatorVC::shortcutData(const std::string& type) {
    // The type is logged before it is matched: "GST" logs "GST_shortCut" and opens the search. A
    // type that is neither "GST" nor "bugs" is logged and opens nothing.
    services_.reporter.logEvent(type + "_shortCut");
    if (type == "GST")
        emit gstSearchRequested();
    else if (type == "bugs")
        emit supportMailRequested();
}

void CalculatorVC::handleTap() {
    ShareItem item;
    item.kind = ShareItem::Kind::Text;
    item.text = engine_.shareText();
    // The anchor is filled in each time but handed over only on a tablet; other devices pass none.
    ShareAnchor anchor;
    anchor.view = "CalculatorVC";
    anchor.x = 100;
    anchor.y = 100;
    anchor.preferredSize = std::make_pair(500.0, 600.0);
    services_.platform.presentShareSheet({item}, "CalculatorVC",
                                         device_.tablet ? std::optional(anchor) : std::nullopt, {});
}

// ---- Keyboard and clipboard ------------------------------------------------------------

bool CalculatorVC::keyPressed(int key, int modifiers, const QString& text) {
    // A modifier alone leaves the tip up. Otherwise the Shift pressed on the way to a shifted key
    // would already close it.
    const bool modifierOnly = key == Qt::Key_Shift || key == Qt::Key_Control ||
                              key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr ||
                              key == Qt::Key_CapsLock;
    // A tip never eats a key: it goes, and the key does what it does.
    const bool tipClosed = tip_ && !modifierOnly;
    if (tipClosed)
        tipDismissed();
    const KeyboardCommand command = keyboardCommand(key, Qt::KeyboardModifiers(modifiers), text);
    switch (command.action) {
    case KeyboardCommand::Action::None:
        // A key with no command is left to the window, unless it closed a tip: then it has done
        // something here and counts as handled.
        return tipClosed;
    case KeyboardCommand::Action::Press:
        press(command.key.kind, command.key.tag);
        emit keyAnimationRequested(keypadOutlet(command.key));
        break;
    // Unlike None, Ignore ends in the return of true below: the key has no effect here, but
    // nothing else is offered it either.
    case KeyboardCommand::Action::Ignore:
        break;
    case KeyboardCommand::Action::CopyInput:
        copyInput();
        break;
    case KeyboardCommand::Action::CopyTape:
        copyTape();
        break;
    case KeyboardCommand::Action::Paste:
        pasteText(QGuiApplication::clipboard()->text());
        break;
    case KeyboardCommand::Action::ClearTypedNumber:
        // With no typed number there is nothing to clear, so the key is handed back as for None
        // instead of being swallowed.
        if (!engine_.hasTypedNumber())
            return tipClosed;
        press(CalculatorKey::Kind::ClearEntry);
        break;
    case KeyboardCommand::Action::ShowKeyMap:
        emit keyMapRequested();
        break;
    case KeyboardCommand::Action::DropKeypad:
        if (drag_.dropKeypad())
            emit keypadChanged();
        break;
    case KeyboardCommand::Action::RaiseKeypad:
        resetKeypadPosition();
        break;
    case KeyboardCommand::Action::ExportCsv:
        // A tape that is not ready sends no request, yet the key still counts as handled.
        if (tapeOutput_.readyToExport())
            emit exportRequested(QStringLiteral("csv"));
        break;
    case KeyboardCommand::Action::ExportPdf:
        if (tapeOutput_.readyToExport())
            emit exportRequested(QStringLiteral("pdf"));
        break;
    case KeyboardCommand::Action::Print:
        // Over the window the keys were typed in.
        tapeOutput_.print(QGuiApplication::focusWindow());
        break;
    // The remaining actions are the settings keys; changeSetting() does nothing for one it does
    // not know.
    default:
        changeSetting(command.action);
        break;
    }
    return true;
}

void CalculatorVC::changeSetting(KeyboardCommand::Action action) {
    // Each case changes the setting first and then reads it back for the log and the toast, so
    // both tell the value settings_ really holds, not the one asked for.
    const auto onOff = [](bool on) { return on ? tr("on") : tr("off"); };
    // A switch turned from the keyboard logs what the menu's switch logs.
    const auto logSwitch = [this](std::string_view prefix, bool on) {
        // The prefix and the value are joined with nothing between them, so any separator has to
        // be part of the prefix.
        services_.reporter.logEvent(std::string(prefix) + (on ? "true" : "false"));
    };
    QString told;
    switch (action) {
    case KeyboardCommand::Action::ToggleInterState:
        settings_.setInterState(!settings_.interState());
        logSwitch(SwitchEvent::interState, settings_.interState());
        told = tr("Inter-state (IGST): %1").arg(onOff(settings_.interState()));
        break;
    case KeyboardCommand::Action::NextDecimals:
        settings_.nextDecimals();
        told = tr("Decimals: %1").arg(DeskSettings::decimalsLabel(settings_.decimals()));
        break;
    case KeyboardCommand::Action::NextRounding:
        settings_.nextRounding();
        told = tr("Rounding: %1").arg(DeskSettings::roundingLabel(settings_.rounding()));
        break;
    case KeyboardCommand::Action::ToggleFullPrecision:
        settings_.setCarryFullPrecision(!settings_.carryFullPrecision());
        logSwitch(SwitchEvent::carryFullPrecision, settings_.carryFullPrecision());
        told = tr("Carry full precision: %1").arg(onOff(settings_.carryFullPrecision()));
        break;
    case KeyboardCommand::Action::ToggleKeepTape:
        settings_.setKeepTape(!settings_.keepTape());
        logSwitch(SwitchEvent::keepTape, settings_.keepTape());
        told = tr("Keep tape: %1").arg(onOff(settings_.keepTape()));
        break;
    case KeyboardCommand::Action::LargerText:
    case KeyboardCommand::Action::SmallerText:
    case KeyboardCommand::Action::UsualText:
        // UsualText sets 100 whatever the size was. The other two move one step up or down from
        // the current size, and textSizeStepped() decides which size that is.
        settings_.setTextSize(action == KeyboardCommand::Action::UsualText
                                  ? 100
                                  : CalculatorSettings::textSizeStepped(
                                        settings_.textSize(),
                                        action == KeyboardCommand::Action::LargerText ? 1 : -1));
        told = tr("Text size: %1 %").arg(settings_.textSize());
        break;
    default:
        // Returning here keeps an unknown action from showing an empty toast.
        return;
    }
    emit toastRequested(told);
}

void CalculatorVC::copyInput() {
    ShareItem item;
    item.kind = ShareItem::Kind::Text;
    // Only the number taken from the input line is handed over, not the line as displayed. Unlike
    // handleTap(), this passes no anchor, even on a tablet.
    item.text = numberOnInputLine(engine_.state().inputLine);
    services_.platform.presentShareSheet({item}, "CalculatorVC", std::nullopt, {});
}

void CalculatorVC::copyTape() {
    handleTap();
}

bool CalculatorVC::pasteText(const QString& text) {
    // The whole text is judged before the first key is pressed, so a refused paste leaves the line
    // and the tape untouched.
    const PastedNumber pasted = pastedNumber(text.toStdString());
    switch (pasted.refusal) {
    case PastedNumber::Refusal::None:
        break;
    case PastedNumber::Refusal::NotANumber:
        emit toastRequested(tr("Only a number can be pasted"));
        return false;
    case PastedNumber::Refusal::TooManyDigits:
        emit toastRequested(tr("Too many digits to paste"));
        return false;
    }
    // One feedback stands for the whole paste; the keys below are pressed without it, or a
    // ten-digit number would click ten times. They still go through press(), so the marks and the
    // view follow as for typed keys.
    playKeyFeedback();
    for (const CalculatorKey& key : pasted.keys)
        press(key.kind, key.tag, false);
    return true;
}

// ---- Tips --------------------------------------------------------------------------------

void CalculatorVC::showFirstTips() {
    auto& store = services_.store;
    // Only the presence of the preference counts, not its value.
    if (store.has(PreferenceKey::isShowCase))
        return;
    sequence = {{"btnReverse", tr("Undo").toStdString(),
                 tr("Click to undo your calculations.").toStdString(), false},
                {"btnTools", tr("GST Tools").toStdString(),
                 tr("Explore handy and useful GST Tools.").toStdString(), false}};
    // The flag is stored before the first tip is up, so these two tips are not offered again even
    // if the program closes while one is showing.
    store.set(PreferenceKey::isShowCase, Value(true));
    // The tip is taken out of the list before it is shown: sequence holds only those still to
    // come, and tipDismissed() takes the next from its front.
    Tip first = sequence.front();
    sequence.erase(sequence.begin());
    showTip(std::move(first));
}

void CalculatorVC::showTableTip() {
    // The preference covers tips shown in full before; tableTipPending_ covers the time from this
    // request until the tape tip is up, so that repeated calls from the engine do not queue the
    // pair twice.
    if (services_.store.has(PreferenceKey::isShowCaseForTable) || tableTipPending_)
        return;
    tableTipPending_ = true;
    QPointer<CalculatorVC> self(this);
    services_.queue.postAfter(0.2, [this, self] {
        if (!self)
            return;
        sequence.push_back({"vw_Pick", tr("Drag Keypad").toStdString(),
                            tr("Drag your keypad with simply swipe up & down.").toStdString(),
                            true});
        sequence.push_back({"tblCalculation:0", tr("Share Calculations").toStdString(),
                            tr("Double click on calculation to share.").toStdString(), false});
        // If a tip is already up, the pair just waits its turn. With the undo tip showing,
        // dismissals lead to the tools tip, then the keypad tip, then the tape tip.
        if (!tip_) {
            Tip next = sequence.front();
            sequence.erase(sequence.begin());
            showTip(std::move(next));
        }
    });
}

void CalculatorVC::showTip(Tip tip) {
    // This is worked out before the move on the next line, which may leave tip.target empty.
    const bool tapeTip = tip.target == "tblCalculation:0";
    tip_ = std::move(tip);
    emit tipChanged();
    if (tapeTip) {
        // The pair counts as seen only when its second tip is shown. If the program closes during
        // the keypad tip, nothing has been stored and both can come again in a later run.
        services_.store.set(PreferenceKey::isShowCaseForTable, Value(true));
        tableTipPending_ = false;
    }
}

void CalculatorVC::tipDismissed() {
    if (!tip_)
        return;
    tip_.reset();
    // showTip() sends tipChanged for the next tip, so the view goes straight from one to the
    // other; the signal at the end is for the last tip, when tipVisible turns false.
    if (!sequence.empty()) {
        Tip next = sequence.front();
        sequence.erase(sequence.begin());
        showTip(std::move(next));
        return;
    }
    emit tipChanged();
}

} // namespace velmora

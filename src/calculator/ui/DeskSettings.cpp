/*
 * Keeps the calculator's settings in step between the preference store, the engine and the tape
 * keeper. The setters copy settings_, alter one field and pass the copy to apply(), which stores
 * it, gives the options to the engine and starts or drops the keeper to match keepTape. load()
 * fills settings_ from the store and has to come before the setters, since a setter called earlier
 * would save its change on top of default values. keeper_ is null whenever no tape is being kept,
 * so the methods that use it outside load() and apply() test it first.
 */
#include "calculator/ui/DeskSettings.h"

#include "base/PreferenceStore.h"

namespace velmora {

namespace {

// The length goes along with the pointer because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The list keeps the order of `values`, and nextDecimals() and nextRounding() step through the
// choices in that order.
template <typename T, typename Name>
QStringList namesOf(std::initializer_list<T> values, Name name) {
    QStringList out;
    for (T value : values)
        out << qs(name(value));
    return out;
}

} // namespace

// The store, queue and engine are held by reference and must outlive this object. Nothing is read
// from the store until load().
DeskSettings::DeskSettings(PreferenceStore& store, MainQueue& queue, CalculatorEngine& engine,
                           std::filesystem::path tapeFolder, QObject* parent)
    : QObject(parent), store_(store), queue_(queue), engine_(engine),
      tapeFolder_(std::move(tapeFolder)) {}

DeskSettings::~DeskSettings() = default;

void DeskSettings::load() {
    settings_ = CalculatorSettings::load(store_);
    engine_.setOptions(settings_.options);
    if (settings_.keepTape) {
        startKeeping();
        if (std::optional<CalculatorState> kept = keeper_->restore())
            engine_.restoreState(std::move(*kept));
        tellIfSetAside();
    }
    emit changed();
}

// Comes after a restore, the step that may have found an unreadable tape. The signal carries the
// file name without its folder.
void DeskSettings::tellIfSetAside() {
    if (keeper_ && keeper_->setAsideAs())
        emit keptTapeSetAside(QString::fromStdString(keeper_->setAsideAs()->filename().string()));
}

// Going through apply() means that settings equal to the current ones change nothing and emit
// nothing.
void DeskSettings::reread() {
    apply(CalculatorSettings::load(store_));
}

void DeskSettings::tapeChanged() {
    if (keeper_)
        keeper_->changed(engine_.keptState());
}

// Callers restore from the new keeper before handing it a change, so that an earlier tape is read
// before it can be replaced.
void DeskSettings::startKeeping() {
    keeper_ = std::make_unique<TapeKeeper>(
        tapeFolder_, queue_, standardErrorConsole(),
        [this](const std::string& reason) { emit tapeNotSaved(QString::fromStdString(reason)); });
}

// With no tape being kept there is nothing to lose, so the answer is true and closing can go on.
bool DeskSettings::saveTapeNow() {
    if (!keeper_)
        return true;
    // Quitting confirms a clear that undo could still have taken back.
    keeper_->changed(engine_.state());
    return keeper_->flush();
}

QString DeskSettings::tapeSaveFailure() const {
    return keeper_ ? QString::fromStdString(keeper_->saveFailure()) : QString();
}

QString DeskSettings::decimals() const {
    return qs(decimalsName(settings_.options.display.decimals));
}

QString DeskSettings::rounding() const {
    return qs(roundingName(settings_.options.display.rounding));
}

QStringList DeskSettings::decimalsChoices() {
    return namesOf({Decimals::Float, Decimals::Four, Decimals::Three, Decimals::Two,
                    Decimals::TwoFixed, Decimals::Zero},
                   decimalsName);
}

QStringList DeskSettings::roundingChoices() {
    return namesOf({Rounding::HalfEven, Rounding::HalfUp, Rounding::Cut, Rounding::Up},
                   roundingName);
}

QString DeskSettings::decimalsLabel(const QString& name) {
    if (name == QStringLiteral("float"))
        return tr("Float");
    if (name == QStringLiteral("2-fixed"))
        return tr("2 fixed");
    return name;
}

QString DeskSettings::roundingLabel(const QString& name) {
    if (name == QStringLiteral("half-even"))
        return tr("Half-even");
    if (name == QStringLiteral("half-up"))
        return tr("Half-up (5/4)");
    if (name == QStringLiteral("cut"))
        return tr("Cut");
    if (name == QStringLiteral("up"))
        return tr("Up");
    return name;
}

// Equal settings return early, with no save and no signal, so a control that writes back the value
// it was just given does not set off another round.
void DeskSettings::apply(const CalculatorSettings& next) {
    if (next == settings_)
        return;
    settings_ = next;
    settings_.save(store_);
    engine_.setOptions(settings_.options);
    if (settings_.keepTape && !keeper_) {
        startKeeping();
        // A tape kept before (perhaps while the settings could not be read) comes back ahead
        // of what is on the tape now, rather than being overwritten unread.
        if (std::optional<CalculatorState> kept = keeper_->restoreBefore(engine_.state()))
            engine_.restoreState(std::move(*kept));
        tellIfSetAside();
        keeper_->changed(engine_.keptState()); // what is on the tape now is kept from now on
    } else if (!settings_.keepTape && keeper_) {
        // The keeper has to forget its tape while it still exists; after reset(), tapeChanged()
        // does nothing.
        keeper_->forget();
        keeper_.reset();
    }
    emit changed();
}

void DeskSettings::setInterState(bool on) {
    CalculatorSettings next = settings_;
    next.options.interState = on;
    apply(next);
}

void DeskSettings::setDecimals(const QString& name) {
    CalculatorSettings next = settings_;
    // A name that matches no choice is dropped without a signal, and the current setting stays.
    if (auto decimals = decimalsNamed(name.toStdString())) {
        next.options.display.decimals = *decimals;
        apply(next);
    }
}

void DeskSettings::setRounding(const QString& name) {
    CalculatorSettings next = settings_;
    if (auto rounding = roundingNamed(name.toStdString())) {
        next.options.display.rounding = *rounding;
        apply(next);
    }
}

void DeskSettings::setCarryFullPrecision(bool on) {
    CalculatorSettings next = settings_;
    next.options.carryFullPrecision = on;
    apply(next);
}

void DeskSettings::setTextSize(int percent) {
    CalculatorSettings next = settings_;
    next.textSize = CalculatorSettings::textSizeStepped(percent, 0);
    apply(next);
}

void DeskSettings::setKeepTape(bool on) {
    CalculatorSettings next = settings_;
    next.keepTape = on;
    apply(next);
}

void DeskSettings::nextDecimals() {
    const QStringList choices = decimalsChoices();
    // The remainder wraps the last choice to the first: Zero is at index 5 of six, and (5 + 1) % 6
    // is 0, which is Float.
    setDecimals(choices[(choices.indexOf(decimals()) + 1) % choices.size()]);
}

void DeskSettings::nextRounding() {
    const QStringList choices = roundingChoices();
    setRounding(choices[(choices.indexOf(rounding()) + 1) % choices.size()]);
}

} // namespace velmora

/*
 * Holds the state that the QML window binds to and signals its changes. Keys typed early wait in a
 * queue until presentHomeScreen has made a calculator and replayTypedKeys passes them on. Closing
 * is decided by mayClose, which tries to save the tape and asks on failure, while
 * quitWithoutAsking tries the same save and closes regardless.
 */
#include "app/ui/AppShell.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/ui/HandOver.h"

#include <cstdio>
#include <utility>

namespace velmora {

// dark_ is read from window_, since the parameter has been moved from by then; this relies on
// window_ being declared before dark_.
AppShell::AppShell(Window window, QtPlatformUi& platform, CalculatorFactory makeCalculator,
                   QObject* parent)
    : QObject(parent), window_(std::move(window)), platform_(platform),
      makeCalculator_(std::move(makeCalculator)), dark_(window_.dark) {}

AppShell::Window AppShell::phoneWindow() {
    return {false, 400, 860, true, QColor("#3A82F7"), std::nullopt, kMinimumWindowSize};
}

AppShell::Window AppShell::tabletWindow() {
    return {true, 768, 1024, true, QColor("#3A82F7"), std::nullopt, kMinimumWindowSize};
}

AppShell::Window AppShell::windowFor(bool tablet, const PreferenceStore& store) {
    Window window = tablet ? tabletWindow() : phoneWindow();
    window.dark =
        !store.has(PreferenceKey::darkDefault) || store.boolValue(PreferenceKey::darkDefault);
    // The colour is stored without its leading '#'. Text that does not parse as a colour leaves
    // the idiom's launch colour in place.
    const QColor stored(
        QStringLiteral("#") +
        QString::fromStdString(store.stringValue(PreferenceKey::themeColor).value_or("3A82F7")));
    if (stored.isValid())
        window.launchColor = stored;
    return window;
}

void AppShell::setDarkAppearance(bool dark) {
    if (dark == dark_)
        return;
    dark_ = dark;
    emit darkChanged();
}

void AppShell::activatePlatformLayer() {
    if (platformLayerActive_)
        return;
    platformLayerActive_ = true;
    emit platformLayerChanged();
}

void AppShell::keepTypedKey(int key, int modifiers, const QString& text) {
    typedKeys_.push_back({key, modifiers, text});
}

bool AppShell::mayClose() {
    // The order matters: once quitting unsaved is settled, no further save or question happens,
    // and without a calculator there is nothing to save.
    if (closingUnsaved_ || !calculator_ || calculator_->settings()->saveTapeNow())
        return true;
    const std::string reason = calculator_->settings()->tapeSaveFailure().toStdString();
    platform_.presentAlert(
        tr("The tape could not be saved").toStdString(),
        tr("The latest calculations are not kept (%1). Quit anyway and lose them, or keep the "
           "window open and try again?")
            .arg(QString::fromStdString(reason))
            .toStdString(),
        {{tr("Keep the window open").toStdString(), AlertAction::Style::Cancel, {}},
         {tr("Quit anyway").toStdString(), AlertAction::Style::Destructive,
          [this] {
              // Set before the signal, so that a mayClose call made in response to it returns true
              // instead of asking again.
              closingUnsaved_ = true;
              emit closeRequested();
          }}},
        "homeScreen");
    return false;
}

void AppShell::quitWithoutAsking() {
    if (calculator_ && !calculator_->settings()->saveTapeNow())
        std::fprintf(stderr, "velmora: quitting; the kept tape could not be saved (%s)\n",
                     qPrintable(calculator_->settings()->tapeSaveFailure()));
    closingUnsaved_ = true;
    emit closeRequested();
}

void AppShell::replayTypedKeys() {
    if (!calculator_)
        return;
    // The queue is emptied before the first key is delivered, so a key kept during the replay
    // lands in a fresh list and does not disturb this loop.
    const std::vector<TypedKey> keys = std::exchange(typedKeys_, {});
    for (const TypedKey& k : keys)
        calculator_->keyPressed(k.key, k.modifiers, k.text);
}

void AppShell::presentHomeScreen(const HomeScreenLayout& layout) {
    // Stored before homeScreenChanged goes out, because the panel width and dissolve time are read
    // again on that signal.
    layout_ = layout;
    // A new home screen replaces the old one, whose page takes its calculator with it.
    calculator_ = handOver(makeCalculator_(this));
    emit homeScreenChanged();
    // The carousel's page goes once the home screen has faded in, taking its controller along.
    if (onboarding_) {
        onboarding_ = nullptr;
        emit onboardingChanged();
    }
    emit raiseRequested();
}

bool AppShell::presentOnboarding(CarouselKind kind) {
    if (!makeOnboarding_)
        return false;
    onboarding_ = handOver(makeOnboarding_(kind, this));
    emit onboardingChanged();
    emit raiseRequested();
    return true;
}

} // namespace velmora

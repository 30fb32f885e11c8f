#pragma once
// The calculator screen's controller: the home screen's root. It owns the CalculatorEngine,
// forwards every key to it after the key feedback, and keeps what the QML screen shows: the
// input line, the tape (TapeListModel), the rate keys' titles, the keypad's offset and
// arrangement, the theme colour, the game entry and the running spotlight tip. Screens it opens
// are asked for with signals that the home screen answers.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorKeys.h"
#include "calculator/CalculatorListener.h"
#include "calculator/ui/DeskSettings.h"
#include "calculator/ui/DragPhase.h"
#include "calculator/ui/KeyboardMap.h"
#include "calculator/ui/KeypadArrangement.h"
#include "calculator/ui/KeypadDrag.h"
#include "calculator/ui/TapeListModel.h"
#include "calculator/ui/TapeOutput.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class MainQueue;
class NotificationCenter;
class PlatformUi;
class PreferenceStore;
class UsageReporter;

class CalculatorVC : public QObject, private CalculatorListener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen creates the calculator")

    Q_PROPERTY(QString inputLine READ inputLine NOTIFY inputLineChanged)
    Q_PROPERTY(velmora::TapeListModel* tape READ tape CONSTANT)
    Q_PROPERTY(QStringList rateTitles READ rateTitles NOTIFY rateTitlesChanged)
    Q_PROPERTY(double keypadOffset READ keypadOffset NOTIFY keypadChanged)
    Q_PROPERTY(double hiddenOffset READ hiddenOffset NOTIFY keypadChanged)
    Q_PROPERTY(bool tapePanBegins READ tapePanBegins NOTIFY keypadChanged)
    Q_PROPERTY(double keyboardHeight READ keyboardHeight NOTIFY keyboardHeightChanged)
    Q_PROPERTY(bool leftArrangement READ leftArrangement NOTIFY arrangementChanged)
    Q_PROPERTY(QList<int> columnOrder READ columnOrder NOTIFY arrangementChanged)
    Q_PROPERTY(QColor themeColor READ themeColor NOTIFY themeColorChanged)
    Q_PROPERTY(bool gameVisible READ gameVisible NOTIFY gameVisibleChanged)
    Q_PROPERTY(bool tipVisible READ tipVisible NOTIFY tipChanged)
    Q_PROPERTY(QString tipTarget READ tipTarget NOTIFY tipChanged)
    Q_PROPERTY(QString tipTitle READ tipTitle NOTIFY tipChanged)
    Q_PROPERTY(QString tipText READ tipText NOTIFY tipChanged)
    Q_PROPERTY(bool tipShadow READ tipShadow NOTIFY tipChanged)
    // What the input area marks: a value in memory, and a grand total on the line.
    Q_PROPERTY(bool memoryHeld READ memoryHeld NOTIFY inputLineChanged)
    Q_PROPERTY(bool grandTotalShown READ grandTotalShown NOTIFY inputLineChanged)
    // IGST, decimals and rounding, full precision and the kept tape; export and print.
    Q_PROPERTY(velmora::DeskSettings* settings READ settings CONSTANT)
    Q_PROPERTY(velmora::TapeOutput* tapeOutput READ tapeOutput CONSTANT)

public:
    struct Services {
        PreferenceStore& store;
        MainQueue& queue;
        NotificationCenter& notifications;
        PlatformUi& platform;
        UsageReporter& reporter;
    };
    struct Device {
        bool tablet = false;
        // ICU locale id for number grouping; empty for the process's locale.
        std::string localeId;
        // Gives the window a dark (true) or light appearance.
        std::function<void(bool)> setWindowDark;
        // Where a kept tape lives; empty for the user's data folder.
        std::filesystem::path tapeFolder;
    };

    CalculatorVC(Services services, Device device, QObject* parent = nullptr);
    ~CalculatorVC() override;

    QString inputLine() const;
    TapeListModel* tape() { return &tape_; }
    QStringList rateTitles() const { return rateTitles_; }
    double keypadOffset() const { return drag_.offset(); }
    double hiddenOffset() const { return drag_.hiddenOffset(); }
    bool tapePanBegins() const;
    double keyboardHeight() const { return keyboardHeight_; }
    bool leftArrangement() const { return arrangement_ == KeypadArrangement::Left; }
    QList<int> columnOrder() const;
    QColor themeColor() const { return themeColor_; }
    bool gameVisible() const { return gameVisible_; }
    bool tipVisible() const { return tip_.has_value(); }
    QString tipTarget() const;
    QString tipTitle() const;
    QString tipText() const;
    bool tipShadow() const { return tip_ && tip_->shadow; }
    bool memoryHeld() const { return !engine_.state().memoryString.empty(); }
    bool grandTotalShown() const { return grandTotalShown_; }
    const CalculatorEngine& engine() const { return engine_; }
    DeskSettings* settings() { return &settings_; }
    TapeOutput* tapeOutput() { return &tapeOutput_; }

    // The screen's steps, called by the view and the navigation stack.
    Q_INVOKABLE void screenLoaded(double screenHeight);
    // The screen's view got its size (or a new one): the hidden offset follows its height.
    Q_INVOKABLE void screenResized(double screenHeight);
    Q_INVOKABLE void screenWillAppear();
    Q_INVOKABLE void screenDidAppear();
    Q_INVOKABLE void screenWillDisappear();

    // Keys. Each plays the key feedback first; the QML key plays the press animation.
    Q_INVOKABLE void buttonPressed(int tag);
    Q_INVOKABLE void mainMathOperators(int tag);
    Q_INVOKABLE void signBtn();
    Q_INVOKABLE void clearTapped();
    Q_INVOKABLE void allClear();
    Q_INVOKABLE void calculateBtn();
    Q_INVOKABLE void gstTapped(int tag);
    Q_INVOKABLE void posGstTapped();
    Q_INVOKABLE void negGstTapped();
    Q_INVOKABLE void memoryTapped(int tag);
    Q_INVOKABLE void gtTapped();
    Q_INVOKABLE void percentBtn();
    Q_INVOKABLE void reversTapped();
    // Long presses: no key feedback.
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void clearAllMemery();
    Q_INVOKABLE void gstpress();

    Q_INVOKABLE void menuTapped();
    Q_INVOKABLE void toolsTapped();
    Q_INVOKABLE void gameTap();
    // translation: downward travel since the drag began.
    Q_INVOKABLE void handlePan(velmora::DragPhase::Phase phase, double translation);
    Q_INVOKABLE void handleTap();
    Q_INVOKABLE void tipDismissed();

    // A key pressed while the calculator has the keyboard (modifiers as Qt::KeyboardModifiers).
    // A running tip goes away first. Returns whether the key was the calculator's.
    Q_INVOKABLE bool keyPressed(int key, int modifiers, const QString& text);
    // The clipboard: the number on the input line; the whole tape (the share text).
    Q_INVOKABLE void copyInput();
    Q_INVOKABLE void copyTape();
    // Types a pasted number as if keyed; anything else is refused with a toast and changes
    // nothing. Returns whether it was typed.
    Q_INVOKABLE bool pasteText(const QString& text);

    // The keypad-mode picker's answer (none = the left-handed arrangement).
    void keypadModeChosen(std::optional<std::int64_t> mode);
    // The theme picker's answer: six hexadecimal digits.
    void themeChosen(const std::string& hex);
    void applyTheme(const std::string& hex);
    // A home-screen quick action that reached the calculator.
    void shortcutData(const std::string& type);

signals:
    void inputLineChanged();
    void rateTitlesChanged();
    void keypadChanged();
    void keyboardHeightChanged();
    void arrangementChanged();
    void themeColorChanged();
    void gameVisibleChanged();
    void tipChanged();
    // Screens the calculator opens; the home screen shows those that exist.
    void sideMenuRequested();
    void toolsRequested();
    void gameRequested(const QString& address);
    void rateEditorRequested();
    void themePickerRequested();
    void keypadModePickerRequested();
    void gstSearchRequested();
    void supportMailRequested();
    // A key typed on the keyboard: the keypad key to animate, by its objectName.
    void keyAnimationRequested(const QString& outlet);
    void keyMapRequested();
    // The tape is to be exported ("csv" or "pdf"): the screen asks where to.
    void exportRequested(const QString& format);
    void toastRequested(const QString& text);
    // A digit key was refused: the input line shows it, and `message` says why.
    void digitRefused(const QString& message);

private:
    // Shows or hides the game key as the stored configuration says.
    void readGameSwitch();
    struct Tip {
        std::string target;
        std::string title;
        std::string text;
        bool shadow = false;
    };

    // CalculatorListener
    void reloadTape() override;
    void showTableTip() override;
    void resetKeypadPosition() override;
    void openRateEditor() override;
    void entryRefused() override;

    // A settings key of the keyboard map: changes the setting and says so.
    void changeSetting(KeyboardCommand::Action action);
    void playKeyFeedback();
    // Runs one key: feedback, the engine, then what the screen shows.
    void press(CalculatorKey::Kind kind, int tag = 0, bool feedback = true);
    void refresh();
    void loadRateKeys();
    void applyArrangement(KeypadArrangement arrangement);
    void openThemePopUp();
    void openModePopUp();
    void showFirstTips();
    void showTip(Tip tip);

    Services services_;
    Device device_;
    CalculatorEngine engine_;
    TapeListModel tape_;
    // After the engine, whose state a kept tape holds on to.
    DeskSettings settings_;
    TapeOutput tapeOutput_;
    KeypadDrag drag_;
    QStringList rateTitles_;
    QString shownInput_;
    std::pair<bool, bool> shownMarks_{false, false};
    double keyboardHeight_ = 60;
    KeypadArrangement arrangement_ = KeypadArrangement::Right;
    QColor themeColor_;
    bool gameVisible_ = false;
    bool loaded_ = false;
    bool appeared_ = false;
    // What to say once the screen is up.
    QString setAsideNote_;
    // The running sequence of spotlight tips: the shown one and those still to come.
    std::optional<Tip> tip_;
    std::vector<Tip> sequence;
    bool tableTipPending_ = false;
    bool grandTotalShown_ = false;
};

} // namespace velmora

#pragma once
// The calculator's settings as a screen binds them: "Inter-state (IGST)", "Decimals",
// "Rounding", "Carry full precision" and "Keep tape", and the size of the tape's and the input
// line's text. Each change is stored at once
// (CalculatorSettings) and applied to the engine from the next key; keeping the tape starts or
// stops the TapeKeeper, and a tape kept from the last run comes back when the screen loads.

#include "calculator/CalculatorSettings.h"
#include "calculator/TapeKeeper.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <filesystem>
#include <memory>

namespace velmora {

class MainQueue;
class PreferenceStore;

class DeskSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calculator screen owns its settings")

    Q_PROPERTY(bool interState READ interState WRITE setInterState NOTIFY changed)
    // "float", "4", "3", "2", "2-fixed", "0"
    Q_PROPERTY(QString decimals READ decimals WRITE setDecimals NOTIFY changed)
    // "half-even", "half-up", "cut", "up"
    Q_PROPERTY(QString rounding READ rounding WRITE setRounding NOTIFY changed)
    Q_PROPERTY(
        bool carryFullPrecision READ carryFullPrecision WRITE setCarryFullPrecision NOTIFY changed)
    Q_PROPERTY(bool keepTape READ keepTape WRITE setKeepTape NOTIFY changed)
    // Percent of the usual size (CalculatorSettings' bounds).
    Q_PROPERTY(int textSize READ textSize NOTIFY changed)
    Q_PROPERTY(QStringList decimalsChoices READ decimalsChoices CONSTANT)
    Q_PROPERTY(QStringList roundingChoices READ roundingChoices CONSTANT)

public:
    // `tapeFolder` is where a kept tape lives (the user's data folder in the application).
    DeskSettings(PreferenceStore& store, MainQueue& queue, CalculatorEngine& engine,
                 std::filesystem::path tapeFolder, QObject* parent = nullptr);
    ~DeskSettings() override;

    // Reads the stored settings into the engine and puts back a kept tape.
    void load();
    // Someone else stored the settings: they apply from the next key.
    void reread();
    // The engine's state changed: a kept tape is saved soon.
    void tapeChanged();
    // Before the window closes: saves a kept tape's waiting change; false, with the reason in
    // tapeSaveFailure(), when it could not be saved.
    Q_INVOKABLE bool saveTapeNow();
    QString tapeSaveFailure() const;

    bool interState() const { return settings_.options.interState; }
    QString decimals() const;
    QString rounding() const;
    bool carryFullPrecision() const { return settings_.options.carryFullPrecision; }
    bool keepTape() const { return settings_.keepTape; }
    int textSize() const { return settings_.textSize; }
    static QStringList decimalsChoices();
    static QStringList roundingChoices();

    void setInterState(bool on);
    void setDecimals(const QString& name);
    void setRounding(const QString& name);
    void setCarryFullPrecision(bool on);
    void setKeepTape(bool on);
    void setTextSize(int percent);
    Q_INVOKABLE void nextDecimals();
    Q_INVOKABLE void nextRounding();

    // What a choice reads as for a person: "Float", "2", "2 fixed"; "Half-even", "Half-up (5/4)".
    Q_INVOKABLE static QString decimalsLabel(const QString& name);
    Q_INVOKABLE static QString roundingLabel(const QString& name);

signals:
    void changed();
    // A kept tape could not be saved (the first failure after a success), for this reason:
    // "disk full".
    void tapeNotSaved(const QString& reason);
    // The kept tape could not be read and was moved aside under this file name.
    void keptTapeSetAside(const QString& name);

private:
    void apply(const CalculatorSettings& next);
    void startKeeping();
    void tellIfSetAside();

    PreferenceStore& store_;
    MainQueue& queue_;
    CalculatorEngine& engine_;
    std::filesystem::path tapeFolder_;
    CalculatorSettings settings_;
    std::unique_ptr<TapeKeeper> keeper_;
};

} // namespace velmora

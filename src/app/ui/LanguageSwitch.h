#pragma once

#include "base/PreferenceStore.h"
#include "settings/Language.h"

#include <QObject>
#include <QTranslator>

class QQmlEngine;

namespace velmora {

class NotificationCenter;

// Shows the application in the language the person chose (or the system's): installs the
// compiled translation for it, or none for English, and has the QML engine show every text
// again in it at once. A new choice arrives as NotificationName::languageChanged.
class LanguageSwitch : public QObject {
    Q_OBJECT

public:
    LanguageSwitch(const PreferenceStore& store, NotificationCenter& notifications,
                   Language::Environment environment = Language::processEnvironment(),
                   QObject* parent = nullptr);
    ~LanguageSwitch() override;

    // The engine whose texts follow a change; none until the window's engine exists.
    void setEngine(QQmlEngine* engine) { engine_ = engine; }
    // Applies the chosen language: "en" or "hi".
    void apply();
    const QString& language() const { return language_; }

    // The compiled translation of `language`, inside the program.
    static QString translationFile(const QString& language);

private:
    const PreferenceStore& store_;
    NotificationCenter& notifications_;
    Language::Environment environment_;
    QQmlEngine* engine_ = nullptr;
    QTranslator translator_;
    bool installed_ = false;
    QString language_;
};

} // namespace velmora

/*
 * Keeps one translator in step with the chosen language. The constructor applies the choice once,
 * and each languageChanged notification applies it again before asking the menu to reload, so the
 * menu is rebuilt with the new texts. The installed_ flag records whether the application
 * currently holds the translator.
 */
#include "app/ui/LanguageSwitch.h"

#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <cstdio>

namespace velmora {

LanguageSwitch::LanguageSwitch(const PreferenceStore& store, NotificationCenter& notifications,
                               Language::Environment environment, QObject* parent)
    : QObject(parent), store_(store), notifications_(notifications),
      environment_(std::move(environment)) {
    notifications_.addObserver(this, NotificationName::languageChanged, [this](const auto&) {
        apply();
        // The menu's rows show the new choice.
        notifications_.post(NotificationName::reloadMenu);
    });
    apply();
}

LanguageSwitch::~LanguageSwitch() {
    // The observer's callback captures this, so it must be gone before the object is.
    notifications_.removeObserver(this);
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

QString LanguageSwitch::translationFile(const QString& language) {
    return QStringLiteral(":/i18n/velmora_%1.qm").arg(language);
}

void LanguageSwitch::apply() {
    const QString language = QString::fromStdString(Language::chosen(store_, environment_));
    if (language == language_)
        return;
    // Recorded before loading, so a language whose translation fails to load is not tried again
    // until the choice changes.
    language_ = language;
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
    }
    // English is the texts' own language: nothing to load.
    if (language != QLatin1String(Language::english.data(), Language::english.size())) {
        if (translator_.load(translationFile(language)))
            installed_ = QCoreApplication::installTranslator(&translator_);
        else
            std::fprintf(stderr, "velmora: no translation for %s\n", qPrintable(language));
    }
    if (engine_)
        engine_->retranslate();
}

} // namespace velmora

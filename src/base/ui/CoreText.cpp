/*
 * Looks up core texts in Qt's translations, under one known context or a fixed list of them.
 */
#include "base/ui/CoreText.h"

#include <QCoreApplication>

#include <string>

namespace velmora {

QString coreText(const char* context, std::string_view text) {
    const std::string source(text);
    return QCoreApplication::translate(context, source.c_str());
}

QString coreText(std::string_view text) {
    const std::string source(text);
    const QString original = QString::fromStdString(source);
    for (const char* context :
         {"Base", "Calculator", "Lookup", "Tools", "Settings", "Feedback", "Onboarding", "App"}) {
        const QString translated = QCoreApplication::translate(context, source.c_str());
        // translate returns the source when it finds nothing, so only a difference shows a hit;
        // the first context that gives one wins.
        if (translated != original)
            return translated;
    }
    return original;
}

} // namespace velmora

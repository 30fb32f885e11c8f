/*
 * Keeps the theme picker's chosen colour, shows it as a swatch index and passes taps to the
 * presenter's handler. The choice is read from the store at construction and again in loaded(),
 * which then asks for a scroll to the chosen swatch.
 */
#include "settings/ui/ThemeVC.h"

#include "settings/Themes.h"

#include <QPointer>

namespace velmora {

ThemeVC::ThemeVC(const SettingsContext& context, CompletionHandler isCompletionHandlar,
                 QObject* parent)
    : BottomSheetVC(context.queue, context.tablet, context.tablet ? -600 : -400, parent),
      context_(context), isCompletionHandlar_(std::move(isCompletionHandlar)),
      selectedTheme_(Themes::storedTheme(context.store)) {}

QStringList ThemeVC::colors() const {
    QStringList out;
    for (std::string_view colour : Themes::arrColor)
        out << QString::fromUtf8(colour.data(), static_cast<qsizetype>(colour.size()));
    return out;
}

int ThemeVC::selectedIndex() const {
    return Themes::indexOfColour(selectedTheme_);
}

void ThemeVC::loaded() {
    selectedTheme_ = Themes::storedTheme(context_.store);
    emit selectedThemeChanged();
    // Once the row is laid out, the chosen swatch comes into view; a colour outside the list
    // marks no swatch and scrolls nothing.
    QPointer<ThemeVC> self(this);
    // The pause is counted from when the queue reaches this task. The picker may be closed during
    // either wait, so both steps check self.
    queue_.post([self] {
        if (!self)
            return;
        self->queue_.postAfter(0.1, [self] {
            const int index = self ? Themes::indexOfColour(self->selectedTheme_) : -1;
            if (index >= 0)
                emit self->scrollRequested(index);
        });
    });
}

// An index outside the colours is ignored; a tap on the colour already chosen is still reported.
void ThemeVC::swatchTapped(int index) {
    if (index < 0 || index >= static_cast<int>(Themes::arrColor.size()))
        return;
    selectedTheme_ = std::string(Themes::arrColor[static_cast<std::size_t>(index)]);
    // The handler may be empty. It runs before the signal, so the presenter has had the colour by
    // the time the check mark moves.
    if (isCompletionHandlar_)
        isCompletionHandlar_(selectedTheme_);
    emit selectedThemeChanged();
}

} // namespace velmora

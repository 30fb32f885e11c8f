/*
 * Loads the click player at most once and passes each play to it; without a player, play() does
 * nothing.
 */
#include "base/ui/ClickSound.h"

#include "base/ui/ClickPlayer.h"
#include "base/ui/LoadableModule.h"

#include <QtDebug>

namespace velmora {

ClickSound::ClickSound(QUrl sample) : sample_(std::move(sample)) {}

ClickSound::~ClickSound() = default;

void ClickSound::warmUp() {
    if (checked_)
        return;
    // Set before the attempt, so a failed load and its warning are not repeated at every click.
    checked_ = true;
    QString error;
    auto make = reinterpret_cast<MakeClickPlayer>(
        loadModuleEntry(QStringLiteral(VELMORA_CLICK_PLAYER_LIBRARY), clickPlayerSymbol, error));
    if (!make) {
        qWarning().noquote() << "Key clicks are off: the audio side could not be loaded:" << error;
        return;
    }
    player_.reset(make(&sample_));
}

void ClickSound::play() {
    warmUp();
    if (player_)
        player_->play();
}

} // namespace velmora

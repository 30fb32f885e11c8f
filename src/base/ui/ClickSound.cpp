#include "base/ui/ClickSound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace velmora {

ClickSound::ClickSound(QUrl sample) : sample_(std::move(sample)) {}

ClickSound::~ClickSound() = default;

void ClickSound::warmUp() {
    if (checked_)
        return;
    checked_ = true;
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(sample_);
    effect_->setVolume(0.6f);
}

void ClickSound::play() {
    warmUp();
    if (!effect_)
        return;
    // A click that is still sounding is cut short rather than queued behind: fast typing must
    // not lag behind the keys.
    if (effect_->isPlaying())
        effect_->stop();
    effect_->play();
}

} // namespace velmora

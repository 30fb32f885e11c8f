// The Qt Multimedia side of ClickPlayer, built as a library of its own that the program loads
// after its first frame.

#include "base/ui/ClickPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace velmora {

namespace {

class QtClickPlayer final : public ClickPlayer {
public:
    explicit QtClickPlayer(const QUrl& sample) {
        effect_.setSource(sample);
        effect_.setVolume(0.6f);
    }

    void play() override {
        // Fast typing must not lag behind the keys: a click still sounding is cut short
        // rather than queued behind.
        if (effect_.isPlaying())
            effect_.stop();
        effect_.play();
    }

private:
    QSoundEffect effect_;
};

} // namespace

} // namespace velmora

extern "C" Q_DECL_EXPORT velmora::ClickPlayer* velmora_click_player(const QUrl* sample) {
    if (QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    return new velmora::QtClickPlayer(*sample);
}

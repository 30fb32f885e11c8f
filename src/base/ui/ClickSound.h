#pragma once

#include <QUrl>

#include <memory>

namespace velmora {

class ClickPlayer;

// The key click: a short sample shipped with the program. Loading the audio side costs tens of
// milliseconds, so it happens in warmUp() (after the first frame) or at the first click, never
// during start-up. Where there is no audio output the click is silently skipped.
class ClickSound {
public:
    explicit ClickSound(QUrl sample);
    ~ClickSound();
    ClickSound(const ClickSound&) = delete;
    ClickSound& operator=(const ClickSound&) = delete;

    void warmUp();
    void play();

private:
    QUrl sample_;
    bool checked_ = false;
    std::unique_ptr<ClickPlayer> player_;
};

} // namespace velmora

#pragma once

class QUrl;

namespace velmora {

// What the key click needs of Qt Multimedia, behind an interface: Qt Multimedia and the audio
// libraries it brings take long to load, so the player comes from the library
// velmora_click_player (sound/), loaded after the first frame.
class ClickPlayer {
public:
    virtual ~ClickPlayer() = default;
    // Plays the sample from its start, cutting short a click still sounding.
    virtual void play() = 0;
};

// The library's one function: a new player of `sample`, owned by the caller; null where the
// machine has no audio output.
using MakeClickPlayer = ClickPlayer* (*)(const QUrl* sample);
inline constexpr const char* clickPlayerSymbol = "velmora_click_player";

} // namespace velmora

/*
 * Works out the window's rectangle in plain integer arithmetic and keeps it in the preference
 * store. A frame read back by storedWindowFrame is either complete and plausible or absent, so
 * placeWindow needs to tell only a returning window from a first one. Both placeWindow and
 * fitWithFrame settle the size first and then the position, because the room left to move in
 * depends on the final size.
 */
#include "app/WindowPlacement.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <algorithm>

namespace velmora {

namespace {

// Moves [start, start + length) inside [low, low + room) with as little travel as possible.
int clampSpan(int start, int length, int low, int room) {
    // The inner max keeps the upper bound from falling below low, which std::clamp requires; a
    // span longer than the room starts at low. With start 1800, length 960, low 0 and room 1920
    // the result is 960.
    return std::clamp(start, low, low + std::max(room - length, 0));
}

} // namespace

WindowSize minimumWindowSize(const WindowFrame& area) {
    return {std::min(kMinimumWindowSize.width, area.width),
            std::min(kMinimumWindowSize.height, area.height)};
}

WindowFrame roomBesidePanels(const WindowFrame& output) {
    WindowFrame room = output;
    // Only the height shrinks: an output 1080 high keeps 972, one 400 high keeps 352.
    room.height -= std::max(48, output.height / 10);
    room.height = std::max(room.height, 0);
    return room;
}

WindowFrame placeWindow(const std::optional<WindowFrame>& stored, WindowSize preferred,
                        const WindowFrame& available) {
    const WindowSize minimum = minimumWindowSize(available);
    const WindowSize wanted = stored ? WindowSize{stored->width, stored->height}
                              : available.width >= kWideScreenWidth ? kWideFirstWindow
                                                                    : preferred;
    WindowFrame frame;
    // The minimum was already cut down to the available area, so the lower bound cannot exceed the
    // upper one here.
    frame.width = std::clamp(wanted.width, minimum.width, available.width);
    frame.height = std::clamp(wanted.height, minimum.height, available.height);
    if (stored) {
        frame.x = clampSpan(stored->x, frame.width, available.x, available.width);
        frame.y = clampSpan(stored->y, frame.height, available.y, available.height);
    } else {
        frame.x = available.x + (available.width - frame.width) / 2;
        frame.y = available.y + (available.height - frame.height) / 2;
    }
    return frame;
}

WindowFrame fitWithFrame(const WindowFrame& client, const FrameMargins& margins,
                         const WindowFrame& available) {
    const WindowFrame inner{available.x + margins.left, available.y + margins.top,
                            available.width - margins.left - margins.right,
                            available.height - margins.top - margins.bottom};
    // Margins that use up the whole area leave no room to fit into, so the client stays as it was.
    if (inner.width <= 0 || inner.height <= 0)
        return client;
    WindowFrame fitted = client;
    fitted.width = std::min(client.width, inner.width);
    fitted.height = std::min(client.height, inner.height);
    fitted.x = clampSpan(client.x, fitted.width, inner.x, inner.width);
    fitted.y = clampSpan(client.y, fitted.height, inner.y, inner.height);
    return fitted;
}

std::optional<WindowFrame> storedWindowFrame(const PreferenceStore& store) {
    const std::optional<Value> value = store.objectValue(PreferenceKey::windowFrame);
    const Value::Dictionary* fields = value ? value->asDictionary() : nullptr;
    if (!fields)
        return std::nullopt;
    auto field = [fields](const char* name) -> std::optional<int> {
        const auto it = fields->find(name);
        const std::int64_t* n = it == fields->end() ? nullptr : it->second.asInteger();
        // This range makes the cast to int lossless and keeps sums of two fields far from
        // overflow.
        if (!n || *n < -1'000'000 || *n > 1'000'000)
            return std::nullopt;
        return static_cast<int>(*n);
    };
    const auto x = field("x"), y = field("y"), width = field("width"), height = field("height");
    // Negative positions are accepted, negative or zero sizes are not.
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return WindowFrame{*x, *y, *width, *height};
}

void storeWindowFrame(PreferenceStore& store, const WindowFrame& frame) {
    // An unchanged frame costs no write; an absent or malformed entry compares unequal and is
    // replaced.
    if (storedWindowFrame(store) == frame)
        return;
    store.set(PreferenceKey::windowFrame,
              Value(Value::Dictionary{{"x", Value(frame.x)},
                                      {"y", Value(frame.y)},
                                      {"width", Value(frame.width)},
                                      {"height", Value(frame.height)}}));
}

WindowFrame frameToKeep(const std::optional<WindowFrame>& stored, const WindowFrame& current,
                        bool positionKnown) {
    if (positionKnown || !stored)
        return current;
    return {stored->x, stored->y, current.width, current.height};
}

} // namespace velmora

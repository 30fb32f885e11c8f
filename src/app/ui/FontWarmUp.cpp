/*
 * Loads the font families on a worker thread that destruction waits for.
 */
#include "app/ui/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

namespace velmora {

FontWarmUp::FontWarmUp() : thread_([] { QFontDatabase::families(); }) {}

FontWarmUp::~FontWarmUp() {
    thread_.join();
}

} // namespace velmora

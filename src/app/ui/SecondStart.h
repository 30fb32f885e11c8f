#pragma once

#include <QString>

namespace velmora {

class SingleInstance;

// A second start of the program: hands `type` ("" = show the window) to the first instance and
// returns the exit status. When the first instance does not take it, the console and a window
// alert say so, since the person would otherwise see nothing happen.
int handOverToFirstInstance(SingleInstance& instance, const QString& type);

} // namespace velmora

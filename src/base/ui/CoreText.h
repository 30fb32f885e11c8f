#pragma once

#include <QString>

#include <string_view>

namespace velmora {

// A text that the Qt-free core made (base/Translatable.h), in the language shown: looked up
// under the context of the subsystem that made it.
QString coreText(const char* context, std::string_view text);
// The same for a text whose subsystem the caller does not know (an alert's title): every
// subsystem's context is tried. A text no context has, such as one a service sent, stays as it is.
QString coreText(std::string_view text);

} // namespace velmora

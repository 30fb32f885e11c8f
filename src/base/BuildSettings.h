#pragma once
// Every address Velmora reaches outside itself: service hosts, government portal sites, store
// pages, legal documents and the support mail address, with the support mail's subject. Defaults
// are chosen when building (BuildSettings.cmake); an environment variable of the same name
// overrides one when the program runs, so tests and the sandbox can point the application at
// 127.0.0.1. The composition root reads them once and hands them to the parts that need them;
// nothing else reads addresses.

#include "base/BuildSettingsTable.h"
#include "base/Console.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

struct BuildSettings {
    // Site: scheme and host (and port), no trailing "/", ready for a path to be appended.
    // Page: a whole web address. Mail: a mail address. Text: one line of text.
    enum class Kind { Site, Page, Mail, Text };

#define VELMORA_SETTING_FIELD(field, variable, value, kind) std::string field = value;
    VELMORA_BUILD_SETTINGS(VELMORA_SETTING_FIELD)
#undef VELMORA_SETTING_FIELD

    using Environment = std::function<const char*(const char* name)>;

    // The build's defaults, each replaced by its environment variable when that is set and
    // acceptable: https (or http to this machine only, for the sandbox), a plain mail address
    // for Mail, one line without control characters for Text. An unacceptable override is
    // ignored with one console line.
    static BuildSettings fromEnvironment(const Environment& environment = std::getenv,
                                         const ConsoleSink& console = standardErrorConsole());

    // The value made acceptable for its kind (a Site loses a trailing "/"), or empty.
    static std::string accept(Kind kind, std::string_view value);

    // True for an address still on the reserved .invalid domain: a default that only Velmora's
    // maker can fill in, which reaches nobody.
    static bool isPlaceholder(std::string_view address);
};

} // namespace velmora

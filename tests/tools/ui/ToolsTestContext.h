#pragma once
// The tools screens' surroundings for tests: a manual queue, a store in a temporary folder, a
// recording platform and reporter, a notification centre and the console's lines.

#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/PreferenceStore.h"
#include "support/RecordingPlatform.h"
#include "tools/ui/ToolsScreenContext.h"

#include <string>
#include <vector>

namespace velmora::test {

struct ToolsTestContext {
    PreferenceStore store{PreferenceStore::InMemory{}};
    ManualQueue queue;
    RecordingPlatformUi ui;
    RecordingUsageReporter reporter;
    NotificationCenter notifications;
    BuildSettings settings = BuildSettings::fromEnvironment([](const char*) { return nullptr; });
    std::vector<std::string> console;
    bool tablet = false;

    ToolsScreenContext context() {
        return {store,
                queue,
                ui,
                reporter,
                notifications,
                settings,
                [this](const std::string& line) { console.push_back(line); },
                tablet};
    }
};

} // namespace velmora::test

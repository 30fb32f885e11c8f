#pragma once
// The personalisation screens' surroundings for tests: a manual queue, a store in memory with
// the launch defaults, a recording platform and reporter, a notification centre and the window
// appearances asked for.

#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "settings/ui/SettingsContext.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::test {

class SettingsTest : public testing::Test {
protected:
    PreferenceStore store{PreferenceStore::InMemory{}};
    ManualQueue queue;
    RecordingPlatformUi ui;
    RecordingUsageReporter reporter;
    NotificationCenter notifications;
    BuildSettings settings = BuildSettings::fromEnvironment([](const char*) { return nullptr; });
    std::vector<bool> appearances; // true: dark
    bool tablet = false;
    std::string region = "IN";

    SettingsTest() {
        store.set(PreferenceKey::darkDefault, Value(true));
        store.set(PreferenceKey::sound, Value(true));
        store.set(PreferenceKey::modeType, Value(1));
    }

    SettingsContext context() {
        return {store,  queue,    notifications,
                ui,     reporter, settings,
                tablet, region,   [this](bool dark) { appearances.push_back(dark); }};
    }

    // The notifications posted, by name, from now on.
    std::vector<std::string>& watch(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names)
            notifications.addObserver(this, name,
                                      [this, name](const auto&) { posted.emplace_back(name); });
        return posted;
    }
    std::vector<std::string> posted;

    ~SettingsTest() override { notifications.removeObserver(this); }
};

} // namespace velmora::test

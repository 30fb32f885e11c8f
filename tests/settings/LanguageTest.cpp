#include "settings/Language.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace velmora;

namespace {

Language::Environment environmentOf(std::map<std::string, std::string> variables) {
    return [variables](const char* name) -> std::optional<std::string> {
        const auto it = variables.find(name);
        if (it == variables.end())
            return std::nullopt;
        return it->second;
    };
}

} // namespace

TEST(Language, FollowsTheEnvironmentAsGettextReadsIt) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* language;
    };
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "hi_IN.UTF-8"}}, "hi"},
        {{{"LANG", "en_IN.UTF-8"}}, "en"},
        {{{"LANG", "ta_IN.UTF-8"}}, "en"}, // a language without a translation: English
        {{{"LANG", "hi"}}, "hi"},
        {{{"LANG", "hi_IN@devanagari"}}, "hi"},
        // LC_ALL outranks LC_MESSAGES, which outranks LANG; an empty one counts as unset.
        {{{"LC_ALL", "en_IN.UTF-8"}, {"LC_MESSAGES", "hi_IN"}, {"LANG", "hi_IN"}}, "en"},
        {{{"LC_MESSAGES", "hi_IN.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "hi"},
        {{{"LC_ALL", ""}, {"LANG", "hi_IN.UTF-8"}}, "hi"},
        // LANGUAGE outranks them all: its first language that we have.
        {{{"LANGUAGE", "hi:en"}, {"LANG", "en_IN.UTF-8"}}, "hi"},
        {{{"LANGUAGE", "ta:hi_IN:en"}, {"LANG", "en_IN.UTF-8"}}, "hi"},
        {{{"LANGUAGE", "en_GB:hi"}, {"LANG", "hi_IN.UTF-8"}}, "en"},
        {{{"LANGUAGE", "ta:fr"}, {"LANG", "hi_IN.UTF-8"}}, "hi"},
        {{{"LANGUAGE", ""}, {"LANG", "hi_IN.UTF-8"}}, "hi"},
        // ... except under the C locale, where gettext ignores it.
        {{{"LANGUAGE", "hi"}, {"LANG", "C"}}, "en"},
        {{{"LANGUAGE", "hi"}}, "en"},
        {{{"LANGUAGE", "hi"}, {"LC_ALL", "C.UTF-8"}}, "en"},
    };
    for (const Case& c : cases) {
        std::string described;
        for (const auto& [name, value] : c.environment)
            described += name + "=" + value + " ";
        EXPECT_EQ(Language::fromEnvironment(environmentOf(c.environment)), c.language) << described;
    }
}

TEST(Language, AStoredChoiceOutranksTheEnvironment) {
    PreferenceStore store(PreferenceStore::InMemory{});
    const auto hindiSystem = environmentOf({{"LANG", "hi_IN.UTF-8"}});
    const auto englishSystem = environmentOf({{"LANG", "en_IN.UTF-8"}});
    EXPECT_EQ(Language::chosen(store, hindiSystem), "hi"); // nothing stored: the system's
    store.set(PreferenceKey::language, Value(std::string("en")));
    EXPECT_EQ(Language::chosen(store, hindiSystem), "en");
    store.set(PreferenceKey::language, Value(std::string("hi")));
    EXPECT_EQ(Language::chosen(store, englishSystem), "hi");
    store.set(PreferenceKey::language, Value(std::string("system")));
    EXPECT_EQ(Language::chosen(store, hindiSystem), "hi");
    EXPECT_EQ(Language::chosen(store, englishSystem), "en");
    // A value this version does not know (a later one's language) reads as the system's.
    store.set(PreferenceKey::language, Value(std::string("mr")));
    EXPECT_EQ(Language::chosen(store, hindiSystem), "hi");
}

/*
 * Checks how a hardware identifier becomes a readable model name. Known identifiers map to a name,
 * unknown ones come back as they are, and the machine names i386, x86_64 and arm64 take a second
 * path that looks up the simulated model in the environment. Each test passes its own lookup, so
 * the result doesn't depend on the variables of the machine running the tests.
 */
#include "feedback/DeviceModels.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using velmora::EnvironmentLookup;
using velmora::modelNameFor;

namespace {

// The returned lookup owns the map, so the pointers it hands out last no longer than the lookup
// itself. A name that isn't in the map gives nullptr, as getenv does for an unset variable.
EnvironmentLookup environmentOf(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

} // namespace

TEST(DeviceModels, NamesOneModelOfEachFamily) {
    const std::pair<const char*, const char*> rows[] = {
        {"iPod9,1", "iPod touch (7th generation)"},
        {"iPhone14,2", "iPhone 13 Pro"},
        {"iPhone12,8", "iPhone SE (2nd generation)"},
        {"iPhone15,3", "iPhone 14 Pro Max"},
        {"iPad13,19", "iPad (10th generation)"},
        {"iPad13,17", "iPad Air (5th generation)"},
        {"iPad14,2", "iPad mini (6th generation)"},
        {"iPad8,12", "iPad Pro (12.9-inch) (4th generation)"},
        {"iPad13,7", "iPad Pro (11-inch) (3rd generation)"},
        {"AppleTV6,2", "Apple TV 4K"},
        {"AudioAccessory5,1", "HomePod mini"},
    };
    for (const auto& [identifier, name] : rows)
        EXPECT_EQ(modelNameFor(identifier, {}), name) << identifier;
}

TEST(DeviceModels, IdentifiersThatShareAName) {
    for (const char* identifier : {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"})
        EXPECT_EQ(modelNameFor(identifier, {}), "iPad 2") << identifier;
    // These two aren't adjacent: iPhone10,4 lies between them and is an iPhone 8, so the name
    // can't be chosen by a range of the second number.
    for (const char* identifier : {"iPhone10,3", "iPhone10,6"})
        EXPECT_EQ(modelNameFor(identifier, {}), "iPhone X") << identifier;
    // Neighbouring identifiers belong to other models.
    EXPECT_EQ(modelNameFor("iPad2,5", {}), "iPad mini");
    EXPECT_EQ(modelNameFor("iPhone10,4", {}), "iPhone 8");
}

TEST(DeviceModels, UnknownIdentifiersPassUnchanged) {
    // Matching is exact: a lower-case p or a trailing space is enough to make a known identifier
    // unknown.
    for (const char* identifier :
         {"iPhone99,1", "iphone14,2", "iPhone14,2 ", "ThinkPad T14 Gen 3", "Latitude 7440", ""})
        EXPECT_EQ(modelNameFor(identifier, {}), identifier) << '"' << identifier << '"';
}

TEST(DeviceModels, SimulatorsNameTheSimulatedModel) {
    const auto simulating = environmentOf({{"SIMULATOR_MODEL_IDENTIFIER", "iPhone15,3"}});
    const auto plain = environmentOf({});
    for (const char* machine : {"i386", "x86_64", "arm64"}) {
        EXPECT_EQ(modelNameFor(machine, simulating), "Simulator iPhone 14 Pro Max") << machine;
        EXPECT_EQ(modelNameFor(machine, plain), "Simulator iOS") << machine;
    }
    // The simulated identifier follows the same rule as a real one, so an unknown iPad99,9 is kept
    // as it is behind the prefix.
    EXPECT_EQ(modelNameFor("x86_64", environmentOf({{"SIMULATOR_MODEL_IDENTIFIER", "iPad99,9"}})),
              "Simulator iPad99,9");
}

TEST(DeviceModels, ASimulatorNamingItselfEndsAfterOneStep) {
    // The variable naming a simulator again must not start the rule over (it would never end).
    EXPECT_EQ(modelNameFor("arm64", environmentOf({{"SIMULATOR_MODEL_IDENTIFIER", "x86_64"}})),
              "Simulator x86_64");
}

/*
 * Checks how addresses and texts are settled from built-in defaults and named environment values.
 * The tests give fromEnvironment a lookup function and a line sink, so they can supply values
 * without setting process variables and can read back what was reported. A value that passes
 * replaces the default; a refused one leaves the default in place and sends one line to the sink.
 * The rules for the four kinds are then tested directly through accept, which returns the text to
 * use or an empty string for a refusal, and isPlaceholder is tested on its own.
 */
#include "base/BuildSettings.h"

#include <gtest/gtest.h>

#include <map>

using velmora::BuildSettings;
using Kind = BuildSettings::Kind;

TEST(BuildSettings, DefaultsAreHttpsOrReservedAndAcceptable) {
    std::vector<std::string> lines;
    BuildSettings settings =
        BuildSettings::fromEnvironment([](const char*) -> const char* { return nullptr; },
                                       [&](const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(lines.empty());
    int count = 0;
// VELMORA_BUILD_SETTINGS expands this once per setting, so a new setting is checked as soon as it
// joins the list. Comparing accept's result with the field itself also requires the default to be
// in its final form: a Site written with a trailing slash would fail, because accept strips it.
#define CHECK_DEFAULT(field, variable, value, kind)                                                \
    ++count;                                                                                       \
    EXPECT_EQ(settings.field, value);                                                              \
    EXPECT_EQ(BuildSettings::accept(Kind::kind, settings.field), settings.field) << variable;      \
    EXPECT_TRUE(std::string_view(variable).starts_with("VELMORA_"));
    // No semicolon is needed here, as the macro body ends its own statements. The count below must
    // be raised or lowered with the list; it also shows that the expansion was not empty.
    VELMORA_BUILD_SETTINGS(CHECK_DEFAULT)
#undef CHECK_DEFAULT
    EXPECT_EQ(count, 30);
    EXPECT_EQ(settings.servicesPortal, "https://services.gst.gov.in");
    EXPECT_EQ(settings.ewayBillDocsSite, "https://docs.ewaybillgst.gov.in");
    EXPECT_TRUE(settings.lookupServiceBase.ends_with(".invalid"));
    EXPECT_TRUE(settings.supportAddress.ends_with(".invalid"));
    EXPECT_TRUE(settings.configServerBase.ends_with(".invalid"));
    EXPECT_EQ(settings.configVersionMember, "iOS_version");
    EXPECT_EQ(settings.supportMailSubject, "Feedback for Velmora iOS");
}

TEST(BuildSettings, EnvironmentOverridesWhenAcceptable) {
    // One row per outcome: a loopback address over http passes, plain http to another host does
    // not, a page may keep its query, a mail address may not have one, an empty value counts as
    // unset, and a line break in the subject is refused.
    std::map<std::string, std::string> environment = {
        {"VELMORA_LOOKUP_SERVICE_BASE", "http://127.0.0.1:8080/"},
        {"VELMORA_OVERVIEW_SERVICE_BASE", "http://example.com"},
        {"VELMORA_REVIEW_STORE_PAGE", "https://apps.example.com/app/id1?action=write-review"},
        {"VELMORA_SUPPORT_ADDRESS", "help@example.com?cc=someone@else.com"},
        {"VELMORA_MAIN_PORTAL", ""},
        {"VELMORA_SUPPORT_MAIL_SUBJECT", "Velmora\r\nBcc: someone@else.com"},
    };
    std::vector<std::string> lines;
    // The baseline for the refused values, so that the checks below need not repeat the default
    // texts.
    BuildSettings defaults = BuildSettings::fromEnvironment(nullptr, {});
    BuildSettings settings = BuildSettings::fromEnvironment(
        [&](const char* name) -> const char* {
            // The returned pointer refers to text owned by the map, so the map must stay unchanged
            // while the settings are being read.
            auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        },
        [&](const std::string& line) { lines.push_back(line); });
    // Accepted values are normalized as well: the trailing slash is gone.
    EXPECT_EQ(settings.lookupServiceBase, "http://127.0.0.1:8080");
    EXPECT_EQ(settings.overviewServiceBase, defaults.overviewServiceBase);
    EXPECT_EQ(settings.reviewStorePage, "https://apps.example.com/app/id1?action=write-review");
    EXPECT_EQ(settings.supportAddress, defaults.supportAddress);
    EXPECT_EQ(settings.mainPortal, defaults.mainPortal);
    EXPECT_EQ(settings.supportMailSubject, defaults.supportMailSubject);
    // Four values fall back to their defaults but three lines are written, because the empty
    // VELMORA_MAIN_PORTAL is passed over in silence.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("❌ Error: VELMORA_OVERVIEW_SERVICE_BASE"));
    EXPECT_TRUE(lines[1].starts_with("❌ Error: VELMORA_SUPPORT_ADDRESS"));
    EXPECT_TRUE(lines[2].starts_with("❌ Error: VELMORA_SUPPORT_MAIL_SUBJECT"));
}

TEST(BuildSettings, AcceptsOnlySafeAddresses) {
    struct Row {
        Kind kind;
        const char* value;
        const char* accepted;
    };
    // An empty third column means refused. For the empty Text row at the end, refusal and
    // acceptance look the same, so callers cannot tell them apart by the result. The
    // 127.0.0.1.evil.com row shows that the loopback exception to https needs the whole host to
    // match, not just its beginning.
    const Row rows[] = {
        {Kind::Site, "https://services.gst.gov.in", "https://services.gst.gov.in"},
        {Kind::Site, "https://services.gst.gov.in/", "https://services.gst.gov.in"},
        {Kind::Site, "https://host:8443", "https://host:8443"},
        {Kind::Site, "http://localhost:9000", "http://localhost:9000"},
        {Kind::Site, "http://[::1]:9000", "http://[::1]:9000"},
        {Kind::Site, "http://127.0.0.1", "http://127.0.0.1"},
        {Kind::Site, "http://services.gst.gov.in", ""},
        {Kind::Site, "http://127.0.0.1.evil.com", ""},
        {Kind::Site, "https://host/path", ""},
        {Kind::Site, "https://user@host", ""},
        {Kind::Site, "ftp://host", ""},
        {Kind::Site, "https://", ""},
        {Kind::Site, "services.gst.gov.in", ""},
        {Kind::Site, "https://host\n", ""},
        {Kind::Page, "https://store.example/app/id1?action=write-review",
         "https://store.example/app/id1?action=write-review"},
        {Kind::Page, "https://www.example.com", "https://www.example.com"},
        {Kind::Page, "https://www.example.com/a b", ""},
        {Kind::Page, "https://www.example.com/\"><script>", ""},
        {Kind::Page, "javascript:alert(1)", ""},
        {Kind::Page, "http://docs.example.com/privacy", ""},
        {Kind::Mail, "support@velmora.invalid", "support@velmora.invalid"},
        {Kind::Mail, "first.last+gst@mail.example.co.in", "first.last+gst@mail.example.co.in"},
        {Kind::Mail, "a@b", ""},
        {Kind::Mail, "a@b.com?subject=x", ""},
        {Kind::Mail, "a@b.com,c@d.com", ""},
        {Kind::Mail, "a b@c.com", ""},
        {Kind::Text, "Feedback for Velmora iOS", "Feedback for Velmora iOS"},
        {Kind::Text, "Rückmeldung & Fragen?", "Rückmeldung & Fragen?"},
        {Kind::Text, "Feedback\r\nBcc: someone@example.com", ""},
        {Kind::Text, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(BuildSettings::accept(row.kind, row.value), row.accepted);
    }
}

// The test is on the last label of the host: letter case, a port, a path and a closing dot do not
// matter. A name that merely contains the word, as notinvalid.example does, is no placeholder, nor
// is an address that has .invalid only in its path.
TEST(BuildSettings, PlaceholdersAreAddressesOnTheInvalidDomain) {
    EXPECT_TRUE(BuildSettings::isPlaceholder(BuildSettings().lookupServiceBase));
    EXPECT_TRUE(BuildSettings::isPlaceholder("https://LOOKUP.Velmora.INVALID:8443"));
    EXPECT_TRUE(BuildSettings::isPlaceholder("https://store.velmora.invalid./app/velmora"));
    EXPECT_FALSE(BuildSettings::isPlaceholder(BuildSettings().servicesPortal));
    EXPECT_FALSE(BuildSettings::isPlaceholder("http://127.0.0.1:8765"));
    EXPECT_FALSE(BuildSettings::isPlaceholder("https://notinvalid.example"));
    EXPECT_FALSE(BuildSettings::isPlaceholder("https://invalid.example.com/a.invalid"));
}

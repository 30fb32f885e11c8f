/*
 * Checks the text of a support mail and the mailto address that carries it. The body is the user's
 * text, an empty line and a list of facts about the app and device, which are gathered through
 * callbacks when first needed and then kept. To test the address, a small parser here takes it
 * apart as a mail program would and compares the decoded parts with what went in. A typed
 * character that escaped its field would show up as an extra field or a failed decode.
 */
#include "feedback/SupportMail.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

using velmora::osVersionText;
using velmora::SupportMail;

namespace {

struct Device {
    std::string machine = "iPhone14,2";
    std::string system = "16.5";
    std::string version = "2.5";
    // Counts how often each fact was asked for; a fact that was never asked for has no entry.
    std::map<std::string, int> asked;
};

// The callbacks hold the device by reference, so it must outlive the returned mail. Machine and
// system are read when a callback runs, but the version is read right here.
SupportMail mailFor(Device& device) {
    return SupportMail("support@velmora.invalid", "Feedback for Velmora iOS",
                       {device.version,
                        [&device] {
                            ++device.asked["machine"];
                            return device.machine;
                        },
                        [&device] {
                            ++device.asked["system"];
                            return device.system;
                        },
                        [&device] {
                            ++device.asked["user"];
                            return std::string("5F0C2B9E-1D4A-4E7B-9C3D-2A6B8E1F0D47");
                        },
                        [](const char*) -> const char* { return nullptr; }});
}

// Expects a hexadecimal digit, which decode() checks first. Either case works: both b and B give
// 11.
int hexValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
}

// The address's parts as a mail program reads them: the recipient, then each header field's
// name and decoded value, in order. Fails the test on any character that should have been
// escaped.
struct Mailto {
    std::string recipient;
    std::vector<std::pair<std::string, std::string>> fields;
};

std::string decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two digits after the percent sign; a stray one falls through to the other branch
        // and fails the test there. For example, %2B gives 2 * 16 + 11 = 43, the plus sign.
        // Decoding goes byte by byte, so a UTF-8 character split over several escapes comes back
        // whole.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(text[i + 1]) &&
            std::isxdigit(text[i + 2])) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(text[i])) ||
                        std::string("-._~@").find(text[i]) != std::string::npos)
                << "unescaped '" << text[i] << "' in " << text;
            out += text[i];
        }
    }
    return out;
}

// Splits at the raw separators before decoding anything, so an escaped & or = inside a value can't
// end a field or start a new one.
Mailto parse(const std::string& address) {
    Mailto mail;
    EXPECT_EQ(address.rfind("mailto:", 0), 0u);
    const std::string rest = address.substr(7);
    const auto query = rest.find('?');
    // Without a question mark, query is npos and the whole rest is the recipient.
    mail.recipient = decode(rest.substr(0, query));
    if (query == std::string::npos)
        return mail;
    std::size_t start = query + 1;
    while (start <= rest.size()) {
        auto end = rest.find('&', start);
        if (end == std::string::npos)
            end = rest.size();
        const std::string field = rest.substr(start, end - start);
        const auto equals = field.find('=');
        mail.fields.emplace_back(field.substr(0, equals), decode(field.substr(equals + 1)));
        // After the last field, end equals rest.size(), so start moves one past it and the loop
        // stops.
        start = end + 1;
    }
    return mail;
}

// Line feeds for every kind of line break.
std::string lf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the CR of a CR LF pair and keeps its LF, while a lone CR becomes an LF below.
        // "a\r\nb" and "a\rb" both end up as "a\nb".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i] == '\r' ? '\n' : text[i];
    }
    return out;
}

} // namespace

TEST(SupportMail, BodyOfAnEmptyMailIsTheFactsAfterAnEmptyLine) {
    Device device;
    const SupportMail mail = mailFor(device);
    // The empty line stays even when there is no text above it, so the user has room to type
    // before the facts.
    EXPECT_EQ(mail.supportMailBody(""), "\n\nApp name: Velmora\n"
                                        "App version: 2.5\n"
                                        "Device: iPhone 13 Pro\n"
                                        "OS version: 16.5\n"
                                        "User ID: 5F0C2B9E-1D4A-4E7B-9C3D-2A6B8E1F0D47");
}

TEST(SupportMail, BodyStartsWithTheUsersText) {
    Device device;
    const SupportMail mail = mailFor(device);
    const std::string body = mail.supportMailBody("The GST key rounds 2.135 down.\nPlease fix.");
    EXPECT_EQ(body.rfind("The GST key rounds 2.135 down.\nPlease fix.\n\nApp name: Velmora\n", 0),
              0u)
        << body;
}

TEST(SupportMail, DeviceLineShowsUnknownModelsAsTheyAre) {
    Device device;
    device.machine = "iPhone99,1";
    EXPECT_NE(mailFor(device).supportMailBody("").find("\nDevice: iPhone99,1\n"),
              std::string::npos);
    device.machine = "ThinkPad X1 Carbon Gen 11";
    EXPECT_NE(mailFor(device).supportMailBody("").find("\nDevice: ThinkPad X1 Carbon Gen 11\n"),
              std::string::npos);
}

// A machine whose firmware names no model (no DMI product name) still says what it is.
TEST(SupportMail, DeviceLineOfAMachineWithoutAModelNameSaysLinuxPc) {
    Device device;
    // A name of nothing but white space counts as missing, just like an empty one.
    for (const char* unnamed : {"", " ", "\t\n"}) {
        device.machine = unnamed;
        EXPECT_NE(mailFor(device).supportMailBody("").find("\nDevice: Linux PC\n"),
                  std::string::npos)
            << '"' << unnamed << '"';
    }
}

TEST(SupportMail, FactsAreGatheredOnceAndOnlyWhenAMailIsWritten) {
    Device device;
    const SupportMail mail = mailFor(device);
    // Building the mail object must not ask for anything; the callbacks wait until a body is
    // needed.
    EXPECT_TRUE(device.asked.empty());
    mail.supportMailBody("");
    mail.mailtoAddress("again");
    // Two mails were written, yet each callback ran once, so the second used the remembered facts.
    // Comparing whole maps also rules out any other count.
    EXPECT_EQ(device.asked,
              (std::map<std::string, int>{{"machine", 1}, {"system", 1}, {"user", 1}}));
    EXPECT_EQ(mail.deviceModelName(), "iPhone 13 Pro");
}

TEST(SupportMail, OsVersionReadsTheLeadingSinglePrecisionNumber) {
    // Reading stops where the number ends: "17.0.3" is read as 17.0 and "16.10" as 16.1. Whole
    // numbers keep one decimal, and text without a leading number, "inf" included, gives 0.0. The
    // output has to be the short form of the single-precision value, since 16.1 widened to double
    // would print as 16.1000003 and more.
    const std::pair<const char*, const char*> rows[] = {
        {"16.5", "16.5"},   {"17.0.3", "17.0"}, {"16.1.2", "16.1"},  {"17", "17.0"},
        {"12", "12.0"},     {"16.10", "16.1"},  {"0.1", "0.1"},      {" 13.4 beta", "13.4"},
        {"22.04", "22.04"}, {"", "0.0"},        {"bookworm", "0.0"}, {"inf", "0.0"},
    };
    for (const auto& [version, expected] : rows)
        EXPECT_EQ(osVersionText(version), expected) << '"' << version << '"';
}

TEST(SupportMail, TypedTextRoundTripsThroughTheMailtoAddress) {
    Device device;
    const SupportMail mail = mailFor(device);
    // Mixes all three line breaks, characters outside ASCII, and the separators of an address.
    // Left unescaped, the "&cc=" and "&bcc=" parts would turn into header fields of their own.
    const std::string typed = "Tax & total #2? 18% of ₹1,000 = ₹180.\r\nनमस्ते — Grüße\n"
                              "&cc=someone@example.com&bcc=other@example.com\rlast line +1";
    const std::string address = mail.mailtoAddress(typed);
    // A raw # would start a fragment and cut the body short there.
    EXPECT_EQ(address.find('#'), std::string::npos);
    EXPECT_EQ(address.find(' '), std::string::npos);

    const Mailto parsed = parse(address);
    EXPECT_EQ(parsed.recipient, "support@velmora.invalid");
    // Exactly two fields means that the typed "&cc=" and "&bcc=" stayed inside the body.
    ASSERT_EQ(parsed.fields.size(), 2u) << address;
    EXPECT_EQ(parsed.fields[0].first, "subject");
    EXPECT_EQ(parsed.fields[0].second, "Feedback for Velmora iOS");
    EXPECT_EQ(parsed.fields[1].first, "body");
    const std::string& body = parsed.fields[1].second;
    // Every line break travels as CR LF, and nothing else changes.
    EXPECT_EQ(body.find("\r\r"), std::string::npos);
    // The body starts with a typed letter, so a line feed is never at position 0 and at - 1 stays
    // in range.
    for (std::size_t at = body.find('\n'); at != std::string::npos; at = body.find('\n', at + 1))
        EXPECT_EQ(body[at - 1], '\r');
    // Both sides are brought to plain line feeds first, because the address changes the typed line
    // breaks and the body text may not.
    EXPECT_EQ(lf(body), lf(mail.supportMailBody(typed)));
    EXPECT_EQ(body.rfind("Tax & total #2? 18% of ₹1,000 = ₹180.\r\nनमस्ते — Grüße\r\n&cc=", 0), 0u);
}

TEST(SupportMail, MailtoKeepsEveryFieldWhole) {
    const std::string address =
        velmora::mailtoAddress("first.last+gst@mail.example.co.in", "Feedback?&to=x@y.z", "a\nb");
    // The @ stays readable in the recipient but becomes %40 in the subject. The plus sign is
    // escaped as %2B, since some programs read a raw one as a space, and the single line feed
    // grows to %0D%0A.
    EXPECT_EQ(address, "mailto:first.last%2Bgst@mail.example.co.in"
                       "?subject=Feedback%3F%26to%3Dx%40y.z&body=a%0D%0Ab");
    const Mailto parsed = parse(address);
    EXPECT_EQ(parsed.recipient, "first.last+gst@mail.example.co.in");
    ASSERT_EQ(parsed.fields.size(), 2u);
    EXPECT_EQ(parsed.fields[0].second, "Feedback?&to=x@y.z");
}

/*
 * Builds the support mail in two steps: the body from the user's words and the cached facts, then
 * the mailto: address from recipient, subject and that body. Facts are fetched when first needed
 * and kept in the object's optionals, so later mails reuse them. The free functions below hold the
 * text rules and know nothing of the class.
 */
#include "feedback/SupportMail.h"

#include "base/NumberText.h"
#include "base/PercentEncoding.h"

#include <cmath>

namespace velmora {

namespace {

// Calling an empty std::function throws, so a source that was not set gives an empty text instead.
std::string ask(const std::function<std::string()>& source) {
    return source ? source() : std::string();
}

// Mail wants CR LF between lines, whatever the text used.
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            // CR LF is one break, so its LF is skipped: "a\r\nb" comes out unchanged, while a lone
            // CR or LF grows into the pair.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

SupportMail::SupportMail(std::string recipient, std::string subject, Sources sources)
    : recipient_(std::move(recipient)), subject_(std::move(subject)), sources_(std::move(sources)) {
}

const std::string& SupportMail::deviceModelName() const {
    if (!deviceModel_) {
        deviceModel_ = modelNameFor(ask(sources_.machineIdentifier), sources_.environment);
        // A machine whose firmware names no model.
        if (deviceModel_->find_first_not_of(" \t\n\r\f\v") == std::string::npos)
            deviceModel_ = "Linux PC";
    }
    return *deviceModel_;
}

std::string SupportMail::supportMailBody(std::string_view userText) const {
    // The test is for a missing value, not an empty one, so an empty answer is remembered too and
    // the source is not asked again.
    if (!osVersion_)
        osVersion_ = osVersionText(ask(sources_.systemVersion));
    if (!userId_)
        userId_ = ask(sources_.userId);
    std::string body(userText);
    body += "\n\nApp name: Velmora\n";
    body += "App version: " + sources_.appVersion + "\n";
    body += "Device: " + deviceModelName() + "\n";
    body += "OS version: " + *osVersion_ + "\n";
    body += "User ID: " + *userId_;
    return body;
}

std::string SupportMail::mailtoAddress(std::string_view userText) const {
    // The qualified name is needed: inside the class, plain mailtoAddress finds this one-argument
    // member and hides the free function.
    return velmora::mailtoAddress(recipient_, subject_, supportMailBody(userText));
}

std::string osVersionText(std::string_view systemVersion) {
    std::size_t start = 0;
    // Skips the space and the codes from tab to carriage return, compared directly so that no
    // locale plays a part.
    while (start < systemVersion.size() &&
           (systemVersion[start] == ' ' ||
            (systemVersion[start] >= '\t' && systemVersion[start] <= '\r')))
        ++start;
    if (start < systemVersion.size() && systemVersion[start] == '+')
        ++start;
    float value = 0;
    const char* first = systemVersion.data() + start;
    const char* last = systemVersion.data() + systemVersion.size();
    // Unreadable, infinite and NaN values all become 0.
    if (readNumber(first, last, value).error != std::errc() || !std::isfinite(value))
        value = 0;
    std::string out = shortestFixedText(value);
    if (out.find('.') == std::string::npos)
        out += ".0";
    return out;
}

std::string mailtoAddress(std::string_view recipient, std::string_view subject,
                          std::string_view body) {
    // RFC 3986's unreserved characters stay as they are; the recipient keeps its "@" too.
    constexpr std::string_view unreserved = "-._~";
    // The line breaks must be made CR LF before encoding; afterwards they are percent escapes that
    // withCrLf would not recognise.
    return "mailto:" + percentEncode(recipient, "-._~@") +
           "?subject=" + percentEncode(subject, unreserved) +
           "&body=" + percentEncode(withCrLf(body), unreserved);
}

} // namespace velmora

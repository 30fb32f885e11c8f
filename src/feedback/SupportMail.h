#pragma once
// Feedback: the rating card and the one support mail.
//
// SupportMail is the mail's format: one recipient, one subject and a plain-text body of the
// user's words followed by facts about the application and the device (model names from
// DeviceModels, the desktop's facts from SystemFacts, the User ID from InstallationId), and the
// mailto: address that hands it to the desktop's mail program. SupportMailComposer writes that
// mail in the three places that offer it (the side menu's "Help", the "bugs" quick action and
// the rating card's "Feedback"). RatingStates is the rating card's table of states; the card
// itself is FeedbackVC in feedback/ui.

#include "feedback/DeviceModels.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class SupportMail {
public:
    // Where the facts come from. Each is asked at most once, when the first mail is written.
    struct Sources {
        std::string appVersion;
        std::function<std::string()> machineIdentifier;
        std::function<std::string()> systemVersion;
        std::function<std::string()> userId;
        EnvironmentLookup environment = std::getenv;
    };

    SupportMail(std::string recipient, std::string subject, Sources sources);

    const std::string& recipient() const { return recipient_; }
    const std::string& subject() const { return subject_; }

    // userText, an empty line, then "App name", "App version", "Device", "OS version" and
    // "User ID", one per line, separated by line feeds, with none at the end.
    std::string supportMailBody(std::string_view userText) const;
    // modelNameFor the machine identifier, worked out once.
    const std::string& deviceModelName() const;
    // The whole mail as a mailto: address (see mailtoAddress below).
    std::string mailtoAddress(std::string_view userText) const;

private:
    std::string recipient_;
    std::string subject_;
    Sources sources_;
    mutable std::optional<std::string> deviceModel_;
    mutable std::optional<std::string> osVersion_;
    mutable std::optional<std::string> userId_;
};

// A system version as a single-precision number reads it (the leading number; the rest is
// ignored), printed in its shortest form with at least one decimal: "16.5" gives "16.5",
// "17.0.3" gives "17.0", "17" gives "17.0", text without a number gives "0.0".
std::string osVersionText(std::string_view systemVersion);

// A mailto: address (RFC 6068) with one recipient, a subject and a body. Every field is
// percent-encoded as a single value, so no text can add a recipient or a header or end a field
// early; line breaks in the body travel as %0D%0A, other bytes of UTF-8 as they are, escaped.
std::string mailtoAddress(std::string_view recipient, std::string_view subject,
                          std::string_view body);

} // namespace velmora

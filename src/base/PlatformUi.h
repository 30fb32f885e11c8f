#pragma once
// The platform's interface services as the screens use them: alerts, the share sheet, opening
// outside addresses, the store review prompt, mail availability, key feedback, the progress
// loader and the state of the key window. The application implements it with Qt; tests use
// RecordingPlatformUi.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// An 8-bit grey-scale picture (0 black, 255 white), row by row; what the QR sheet shares.
struct GrayImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

struct AlertAction {
    // Destructive: an action that deletes something, drawn in red.
    enum class Style { Default, Cancel, Destructive };
    std::string title;
    Style style = Style::Default;
    std::function<void()> handler; // may be empty
};

struct ShareItem {
    enum class Kind { Text, Image, Address };
    Kind kind = Kind::Text;
    // The text or the web address; for a picture, the name it is saved under (no suffix).
    std::string text;
    GrayImage image; // for Kind::Image
};

// Where a share sheet floats from on a tablet; ignored on a phone.
struct ShareAnchor {
    std::string view; // objectName of the anchoring item
    double x = 0, y = 0, width = 0, height = 0;
    std::optional<std::pair<double, double>> preferredSize;
};

enum class ImpactStyle { Light, Medium };

// The application's key window, as far as the shared helpers need to know it.
struct KeyWindow {
    std::string rootScreen;        // its root screen's name, the presenter for alerts over it
    bool rootIsPresenting = false; // another screen is presented over the root
    double bottomInset = 0;        // the bottom safe-area inset, in points
};

class PlatformUi {
public:
    virtual ~PlatformUi() = default;

    // Shows a modal alert over `presenter` (a screen's name) and returns at once; any action
    // closes it, then runs its handler.
    virtual void presentAlert(const std::string& title, const std::string& message,
                              std::vector<AlertAction> actions, const std::string& presenter) = 0;
    virtual void presentShareSheet(std::vector<ShareItem> items, const std::string& presenter,
                                   std::optional<ShareAnchor> anchor,
                                   std::function<void()> completion) = 0;
    virtual bool canOpenExternal(const std::string& address) = 0;
    // Completion (may be empty) runs on the main thread with whether the address was opened.
    virtual void openExternal(const std::string& address, std::function<void(bool)> completion) = 0;
    virtual void requestStoreReview() = 0;
    virtual bool canSendMail() = 0;
    virtual void impact(ImpactStyle style) = 0;
    virtual void playSystemSound(int soundId) = 0;
    virtual void showLoader() = 0;
    virtual void hideLoader() = 0;
    // The loader of a request the person may give up on: after kLoaderCancelDelay seconds it
    // offers Cancel, which runs `cancel` (that hides the loader). Without that offer it is the
    // plain loader.
    virtual void showCancellableLoader(std::function<void()> cancel) {
        (void)cancel;
        showLoader();
    }
    static constexpr double kLoaderCancelDelay = 3.0;
    // Nothing when the application has no key window.
    virtual std::optional<KeyWindow> keyWindow() = 0;
    // True when one of the application's window scenes is active in the foreground.
    virtual bool hasForegroundActiveWindowScene() = 0;
};

} // namespace velmora

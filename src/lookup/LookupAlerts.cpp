/*
 * Presents alerts with a single OK button through PlatformUi; the window variant fixes the title
 * and presenter and passes through the general one.
 */
#include "lookup/LookupAlerts.h"

namespace velmora {

void showOkAlert(PlatformUi& ui, const std::string& title, const std::string& message,
                 const std::string& presenter) {
    std::vector<AlertAction> actions;
    // The button carries no handler of its own.
    actions.push_back({kOkTitle, AlertAction::Style::Default, nullptr});
    ui.presentAlert(title, message, std::move(actions), presenter);
}

void showWindowAlert(PlatformUi& ui, const std::string& message) {
    showOkAlert(ui, kWindowAlertTitle, message, kWindowRootPresenter);
}

} // namespace velmora

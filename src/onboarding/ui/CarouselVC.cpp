/*
 * Connects the carousel's page state to Qt Quick. Swipes and button presses change pages_, and
 * pageChanged makes the bound properties read it again. A press on the last page hands over to the
 * home screen once, guarded by left_, and after the feature carousel also queues the rating
 * request.
 */
#include "onboarding/ui/CarouselVC.h"

#include "base/MainQueue.h"
#include "base/PlatformUi.h"
#include "base/UsageReporter.h"
#include "base/Utils.h"

namespace velmora {

namespace {

// `field` is a pointer to a string member of CarouselPage, so one loop serves all three lists.
template <class Field> QStringList column(const CarouselPages& pages, Field field) {
    QStringList out;
    for (const CarouselPage& page : pages.pages())
        out << QString::fromStdString(page.*field);
    return out;
}

} // namespace

CarouselVC::CarouselVC(CarouselKind kind, Services services, QObject* parent)
    : QObject(parent), pages_(kind), services_(std::move(services)) {}

QStringList CarouselVC::arrTitle() const {
    return column(pages_, &CarouselPage::title);
}
QStringList CarouselVC::arrDesc() const {
    return column(pages_, &CarouselPage::description);
}
QStringList CarouselVC::pictures() const {
    return column(pages_, &CarouselPage::picture);
}

QString CarouselVC::title() const {
    return QString::fromStdString(pages_.pages()[pages_.scrolIndex()].title);
}

QString CarouselVC::desc() const {
    return QString::fromStdString(pages_.pages()[pages_.scrolIndex()].description);
}

void CarouselVC::screenLoaded() {
    if (!tips())
        services_.reporter.logEvent("onboarding_screen");
    // Calling an empty std::function throws, hence this test and the one on showHomeScreen.
    if (services_.setDarkAppearance)
        services_.setDarkAppearance(true);
}

void CarouselVC::scrolled(double contentX, double visibleWidth, double pageWidth) {
    // No scrollRequested here: the view has already moved.
    if (pages_.scrolled(contentX, visibleWidth, pageWidth))
        emit pageChanged();
}

void CarouselVC::btnNextTapped() {
    if (!tips())
        services_.platform.impact(ImpactStyle::Medium);
    if (pages_.advance()) {
        emit pageChanged();
        emit scrollRequested(pages_.scrolIndex());
        return;
    }
    if (left_)
        return; // a second click while the home screen comes in
    // Set before the home screen is shown, so a press arriving during that call returns above.
    left_ = true;
    const bool rate = !tips();
    // Copies: showing the home screen takes this carousel away.
    MainQueue& queue = services_.queue;
    PlatformUi& platform = services_.platform;
    if (services_.showHomeScreen)
        services_.showHomeScreen();
    // Captures the services and not `this`; both must still exist when the delay ends.
    if (rate)
        queue.postAfter(0.5, [&platform, &queue] { Utils(platform, queue).requestReviewLater(); });
}

// Without a parent, the caller has to delete the result.
CarouselVC* makeCarousel(CarouselKind kind, CarouselVC::Services services, QObject* parent) {
    if (kind == CarouselKind::Tips)
        return new ViewController(std::move(services), parent);
    return new OnboardingVC(std::move(services), parent);
}

} // namespace velmora

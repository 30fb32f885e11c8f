// The rating card in an offscreen window over a stand-in screen: its states as the stars change,
// the feedback mail and the review page, skipping, and what is stored and logged on the way.
// The card's delays run on a manual queue; its animations run in real time.

#include "base/ManualQueue.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "feedback/SupportMail.h"
#include "feedback/SupportMailComposer.h"
#include "feedback/ui/FeedbackScreens.h"
#include "support/RecordingPlatform.h"

#include "support/UiTest.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdlib>
#include <memory>

// Statically linked QML plugins register their types only when they are imported by class name;
// without these two lines the backdrop's Velmora imports would fail.
Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_FeedbackPlugin)

using namespace velmora;

namespace {

const char* const reviewPage = "https://store.velmora.invalid/app/velmora?action=write-review";
// Long enough for the card's slides (0.3 s) and the message's fade (0.4 s).
constexpr int settleMs = 550;

// A screen for the card to stand over, in the application's look.
const char* const backdrop = R"(
import QtQuick
import Velmora.Base
import Velmora.Feedback
Rectangle {
    id: root
    required property FeedbackScreens screens
    property bool dark: true
    property bool tablet: false
    color: Style.window
    Binding { target: Style; property: "dark"; value: root.dark }
    Binding { target: Style; property: "tablet"; value: root.tablet }
    Column {
        x: 24; y: 80; spacing: 12
        Repeater {
            model: ["1,000", "+ GST 18", "= 1,180"]
            Text {
                required property string modelData
                text: modelData; color: Style.text; font.pixelSize: 28
            }
        }
    }
    FeedbackHost { anchors.fill: parent; screens: root.screens }
}
)";

} // namespace

// Each test runs against fresh recorders made by init(), then calls show() for the window and
// present() for the card. Time has two sources here: queue->advance() releases the card's delays,
// and QTest::qWait() lets the animations play. A step that needs both has to advance the queue
// first, because the delay is what starts the animation.
class FeedbackCardTest : public QObject {
    Q_OBJECT

private:
    // Later members hold references to earlier ones: the composer to the mail, platform, queue and
    // reporter, the screens to nearly all of them. Members are destroyed in reverse order, so keep
    // a new one below whatever it refers to.
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<ManualQueue> queue;
    std::unique_ptr<RecordingPlatformUi> platform;
    std::unique_ptr<RecordingUsageReporter> reporter;
    std::unique_ptr<SupportMail> mail;
    std::unique_ptr<SupportMailComposer> composer;
    std::unique_ptr<FeedbackScreens> screens;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;

    QQuickItem* find(const QString& name) { return uitest::findItem(window.get(), name); }
    void click(const QString& name) {
        QQuickItem* item = find(name);
        // A failed check returns from this helper only; the calling test carries on with the
        // failure recorded.
        QVERIFY2(item && item->isVisible(), qPrintable("no visible " + name));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, uitest::centreOf(item));
    }
    // Clicks the right half of star `n` (1 to 5), or its left half for a half star.
    void clickStar(int n, bool half = false) {
        QQuickItem* stars = find("starView");
        QVERIFY(stars);
        // Stars start 50 apart, so a click on star 3 lands at 2 * 50 + 30 = 130, and its half at
        // 110. The offsets 10 and 30 fall on either side of a star's middle.
        const double x = (n - 1) * 50 + (half ? 10 : 30);
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          stars->mapToScene(QPointF(x, 20)).toPoint());
    }
    // Types into the focused item, as an input method would.
    void type(const QString& text) {
        // A commit string delivers the whole text in one event, including characters that have no
        // plain key of their own.
        QInputMethodEvent event;
        event.setCommitString(text);
        QVERIFY(window->focusObject());
        QGuiApplication::sendEvent(window->focusObject(), &event);
    }
    // Like cardHeight(), this uses the item without a null check, so call it only once the card
    // has been created.
    QString text(const QString& name) { return find(name)->property("text").toString(); }
    double cardHeight() { return find("feedbackCard")->height(); }
    bool popupVisible() {
        // The popup is looked up among the QObject children by object name, not among the visual
        // items. No popup at all counts as not visible.
        const QObject* popup = root->findChild<QObject*>("feedbackPopup");
        return popup && popup->property("visible").toBool();
    }

    void show(bool dark = true, bool tablet = false) {
        // Everything built here refers to the screens object, and assigning a new one destroys the
        // old one at once. Call cleanup() before a second show() in the same test.
        screens = std::make_unique<FeedbackScreens>(FeedbackVC::Services{
            *store, *queue, *platform, *reporter, *composer, reviewPage, tablet});
        engine = std::make_unique<QQmlEngine>();
        // The modules are compiled into the resources, and this is the path under which the engine
        // looks for them.
        engine->addImportPath("qrc:/qt/qml");
        QQmlComponent component(engine.get());
        // The URL only gives the inline text a base address and a name for error messages; nothing
        // is loaded from it.
        component.setData(backdrop, QUrl("qrc:/feedback-test/Backdrop.qml"));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        window = std::make_unique<QQuickWindow>();
        window->resize(tablet ? 768 : 400, tablet ? 1024 : 860);
        // The backdrop declares screens as a required property, so it has to be supplied at
        // creation. A failed creation gives null here, and the check below prints the reason.
        root.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"screens", QVariant::fromValue(screens.get())},
                                                   {"dark", dark},
                                                   {"tablet", tablet}})));
        QVERIFY2(root, qPrintable(component.errorString()));
        // This sets the visual parent only. The root stays owned by its unique_ptr, which is why
        // cleanup() drops it before the window.
        root->setParentItem(window->contentItem());
        root->setSize(window->size());
        window->show();
        // Mouse clicks, focus and grabbed images need a window that is really on show.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Presents the card and lets it grow in.
    void present() {
        screens->presentRatingCard();
        // The card's items may appear only after events have been processed, so poll for them
        // before releasing the 0.1 s delay that starts the growth.
        QTRY_VERIFY(find("FeedbackVC"));
        queue->advance(0.1);
        QTest::qWait(settleMs);
    }
    void rate(int stars) {
        clickStar(stars);
        // The card reacts 0.2 s after the stars change; only then do its height and texts start to
        // move, and the wait lets them finish.
        queue->advance(0.2);
        QTest::qWait(settleMs);
    }

private slots:
    void init() {
        // Qt Test calls init() before each test and each data row, so no stored preference, alert
        // or logged event carries over from one row to the next.
        store = std::make_unique<PreferenceStore>(PreferenceStore::InMemory{});
        queue = std::make_unique<ManualQueue>();
        platform = std::make_unique<RecordingPlatformUi>();
        reporter = std::make_unique<RecordingUsageReporter>();
        // Fixed values stand in for the app version, device, system and user, so the address the
        // mail builds is the same on every run.
        mail = std::make_unique<SupportMail>("support@velmora.invalid", "Feedback for Velmora iOS",
                                             SupportMail::Sources{"2.5",
                                                                  [] { return "iPhone14,2"; },
                                                                  [] { return "16.5"; },
                                                                  [] { return "U-1"; },
                                                                  {}});
        composer = std::make_unique<SupportMailComposer>(*mail, *platform, *queue, *reporter);
    }
    // The order matters: the root item goes while its engine and window still exist, and the
    // screens go last because the QML holds a pointer to them. Qt Test calls this after each test
    // too, where resetting what is already empty does nothing.
    void cleanup() {
        root.reset();
        window.reset();
        engine.reset();
        screens.reset();
    }

    void opensWithTheInvitationAndAnUntouchableSubmit() {
        show();
        screens->presentRatingCard();
        QTRY_VERIFY(find("FeedbackVC"));
        // Nothing has advanced the queue yet, so this is the state before the slide: no height,
        // and the stars below the window.
        QCOMPARE(cardHeight(), 0.0);
        QVERIFY(find("starView")->y() > window->height()); // below the edge, ready to slide up
        queue->advance(0.1);
        QTest::qWait(settleMs);
        QCOMPARE(cardHeight(), 350.0);
        // Adding 20 to the top of the stars gives their centre line: in the 860 high window it
        // rests at 860 - 180 = 680.
        QCOMPARE(find("starView")->y() + 20, window->height() - 180.0);
        QCOMPARE(text("lblStatus"), QString("Rate our service to help us do everything better!"));
        QCOMPARE(text("btnSubmit"), QString("Submit"));
        QCOMPARE(find("btnSubmit")->opacity(), 0.5);
        QVERIFY(!find("txtView")->isVisible());
        // The click goes straight to the window instead of through click(), as the button is
        // expected to ignore it: no platform call, and the focus stays on the stars.
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, uitest::centreOf(find("btnSubmit")));
        QVERIFY(platform->calls.empty());
        QVERIFY(find("starView")->hasActiveFocus());
        // A second request while the card is up shows no second card.
        FeedbackVC* card = screens->card();
        screens->presentRatingCard();
        QCOMPARE(screens->card(), card);
    }

    // A row gives either keys or a star to click; a star of 0 means no click. Card and text height
    // belong together: 470 is the 350 of the plain card plus the 120 of the text box.
    void followsTheRating_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("star");
        QTest::addColumn<double>("card");
        QTest::addColumn<double>("textHeight");
        QTest::addColumn<bool>("textShown");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        const QString low = "Oh! Too bad! Why don’t you giive us\nsome feedback?";
        const QString okay =
            "Umm! looks like we are doing just okay! why\ndon’t you give us your feedback?";
        const QString high = "Yay! we are always trying to do our best!";
        const QList<int> none;
        QTest::newRow("2 stars") << none << 2 << 470.0 << 120.0 << true << "Feedback" << low;
        QTest::newRow("3 stars") << none << 3 << 470.0 << 120.0 << true << "Feedback" << okay;
        QTest::newRow("5 stars") << none << 5 << 350.0 << 0.0 << false << "Submit Review" << high;
        // Right moves by half a star, so one press from nothing gives 0.5, which already gets the
        // low message.
        QTest::newRow("half a star by key")
            << QList<int>{Qt::Key_Right} << 0 << 470.0 << 120.0 << true << "Feedback" << low;
        // Between 3 and 4 the text box stays, at no height.
        QTest::newRow("3.5 by keys")
            << QList<int>{Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left} << 0 << 350.0
            << 0.0 << true << "Submit Review" << high;
        // A digit sets the rating directly, and a full 4 hides the text box that 3.5 still shows.
        QTest::newRow("digit 4") << QList<int>{Qt::Key_4} << 0 << 350.0 << 0.0 << false
                                 << "Submit Review" << high;
    }
    void followsTheRating() {
        QFETCH(QList<int>, keys);
        QFETCH(int, star);
        QFETCH(double, card);
        QFETCH(double, textHeight);
        QFETCH(bool, textShown);
        QFETCH(QString, button);
        QFETCH(QString, message);
        show();
        present();
        for (int key : keys)
            QTest::keyClick(window.get(), Qt::Key(key));
        if (star)
            clickStar(star);
        // Stopping just short of the delay proves that the button has not changed yet; the next
        // 0.01 s completes the 0.2 s.
        queue->advance(0.19);
        QCOMPARE(text("btnSubmit"), QString("Submit")); // the card follows 0.2 s later
        queue->advance(0.01);
        QTest::qWait(settleMs);
        QCOMPARE(cardHeight(), card);
        // The height is read three parents above the text item, on the box that grows and shrinks
        // around it. Another layer of nesting in the card's QML would have to be matched here.
        QCOMPARE(find("txtView")->parentItem()->parentItem()->parentItem()->height(), textHeight);
        QCOMPARE(find("txtView")->isVisible(), textShown);
        QCOMPARE(text("btnSubmit"), button);
        QCOMPARE(find("btnSubmit")->opacity(), 1.0);
        QCOMPARE(text("lblStatus"), message);
        // The stars ride on the card: for the 470 card their centre is at 860 - 320 = 540,
        // otherwise at 680.
        const double lift = card == 470 ? 320 : 180;
        QCOMPARE(find("starView")->y() + 20, window->height() - lift);
    }

    // The stars as drawn follow the value: three stars, Home, then Right is half a star, drawn
    // as the left half of the first star (no stale full star, no fill on the others).
    void theStarsAsDrawnFollowTheKeys() {
        show();
        present();
        rate(3);
        QQuickItem* stars = find("starView");
        // The keys have to reach the stars wherever the rating step left the focus.
        stars->forceActiveFocus();
        QTest::keyClick(window.get(), Qt::Key_Home);
        // The pause lets the scene process and draw the value 0 before the next key, so that a
        // star left over from the earlier rating could show up.
        QTest::qWait(50);
        QTest::keyClick(window.get(), Qt::Key_Right);
        QTest::qWait(50);
        QCOMPARE(stars->property("value").toReal(), 0.5);
        const QImage shot = window->grabWindow();
        const QColor fill = stars->property("fillColor").value<QColor>();
        // The share of a star's pixels drawn in the fill colour, left and right of its middle.
        const auto filled = [&](int star, bool right) {
            // Size and spacing are read from the item, so the samples follow its real layout.
            // Scene points serve directly as image pixels, which needs a device pixel ratio of 1.
            const double size = stars->property("starSize").toReal();
            const double pitch = size + stars->property("starSpacing").toReal();
            int count = 0, all = 0;
            // Four pixels at the outer edges and about three beside the middle are left out, where
            // smoothing blends colours. With a size of 40, the left half samples columns 4 to 16
            // and the right half 23 to 35.
            for (int dy = 4; dy < size - 4; ++dy)
                for (int dx = right ? int(size / 2) + 3 : 4; dx < (right ? size - 4 : size / 2 - 3);
                     ++dx) {
                    const QPoint at = stars->mapToScene(QPointF(star * pitch + dx, dy)).toPoint();
                    const QColor c(shot.pixel(at));
                    ++all;
                    // A pixel counts as filled when its red, green and blue differences from the
                    // fill colour add up to less than 30, which allows for slight blending.
                    count += std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                                 std::abs(c.blue() - fill.blue()) <
                             30;
                }
            return double(count) / all;
        };
        // A star does not cover its whole square, so a fifth of the samples is enough for a filled
        // half, while an empty one may have hardly any.
        QVERIFY2(filled(0, false) > 0.2, qPrintable(QString::number(filled(0, false))));
        QVERIFY2(filled(0, true) < 0.02, qPrintable(QString::number(filled(0, true))));
        for (int star = 1; star < 5; ++star)
            QVERIFY2(filled(star, false) < 0.02, qPrintable(QString::number(star)));
    }

    // Going from a low to a high rating has to undo the growth: the text box disappears and the
    // card returns to its first height.
    void twoStarsThenFive() {
        show();
        present();
        rate(2);
        QCOMPARE(cardHeight(), 470.0);
        rate(5);
        QCOMPARE(cardHeight(), 350.0);
        QVERIFY(!find("txtView")->isVisible());
        QCOMPARE(text("btnSubmit"), QString("Submit Review"));
    }

    void tabletMeasures() {
        // The flag reaches both the services and the QML style, and also picks the 768 by 1024
        // window.
        show(true, true);
        present();
        QCOMPARE(cardHeight(), 450.0);
        rate(3);
        QCOMPARE(cardHeight(), 560.0);
        // The stars' centre is expected at 1024 - 380 = 644.
        QCOMPARE(find("starView")->y() + 20, window->height() - 380.0);
        uitest::screenshot(window.get(), "feedback_tablet_3_stars");
    }

    void feedbackWithoutTextAsksForIt() {
        show();
        present();
        rate(2);
        click("btnSubmit");
        // The request for text comes as an alert over the card: no mail is opened and the card
        // stays up for the user to write in.
        QCOMPARE(platform->alerts.size(), size_t(1));
        QCOMPARE(platform->alerts[0].title, std::string("No Feedback?"));
        QCOMPARE(platform->alerts[0].message,
                 std::string("Your feedback is much appreciated and will help us improve our app. "
                             "Please describe your feedback."));
        QVERIFY(platform->opened.empty());
        QVERIFY(popupVisible());
    }

    // The last two rows fail at different points, one when asked whether mail can be sent and one
    // when the address is opened, yet both must end in the same alert and event.
    void feedbackMail_data() {
        QTest::addColumn<bool>("mailProgram");
        QTest::addColumn<bool>("takesTheMail");
        QTest::newRow("sent") << true << true;
        QTest::newRow("no mail program") << false << true;
        QTest::newRow("mail program fails") << true << false;
    }
    void feedbackMail() {
        QFETCH(bool, mailProgram);
        QFETCH(bool, takesTheMail);
        platform->canSendMailAnswer = mailProgram;
        platform->openExternalOutcome = takesTheMail;
        show();
        present();
        rate(1);
        click("txtView");
        // The text holds characters with a meaning of their own in an address, such as &, % and #,
        // so a text cut short or passed on raw would show in the comparison.
        type("Rates & totals: 18% #wrong?");
        QCOMPARE(text("txtView"), QString("Rates & totals: 18% #wrong?"));
        click("btnSubmit");
        // Runs what is already due without moving the clock.
        queue->runDue();
        if (mailProgram && takesTheMail) {
            QCOMPARE(platform->opened.size(), size_t(1));
            QCOMPARE(platform->opened[0], mail->mailtoAddress("Rates & totals: 18% #wrong?"));
            QCOMPARE(reporter->events, std::vector<std::string>{"open_feedback_mail_from_popup"});
            QTRY_VERIFY(!popupVisible());
            QTRY_VERIFY(!screens->card());
            QVERIFY(store->has(PreferenceKey::setFeedback));
        } else {
            QCOMPARE(platform->alerts.size(), size_t(1));
            QCOMPARE(platform->alerts[0].title, std::string("Mail Error"));
            QCOMPARE(platform->alerts[0].message,
                     std::string("No mail program is set up on this computer."));
            QCOMPARE(reporter->events, std::vector<std::string>{"not_mail_configure"});
            // A popup that wrongly began to close would be gone after this wait; the checks below
            // show that the card and the typed text survive a failure.
            QTest::qWait(settleMs);
            QVERIFY(popupVisible());
            QCOMPARE(text("txtView"), QString("Rates & totals: 18% #wrong?"));
            QVERIFY(!store->has(PreferenceKey::setFeedback));
        }
    }

    void submitReviewOpensTheReviewPageOnceTheCardHasGone_data() {
        QTest::addColumn<bool>("canOpen");
        QTest::newRow("review page opens") << true;
        QTest::newRow("review page cannot open") << false;
    }
    void submitReviewOpensTheReviewPageOnceTheCardHasGone() {
        QFETCH(bool, canOpen);
        platform->canOpenExternalAnswer = canOpen;
        show();
        present();
        rate(5);
        click("btnSubmit");
        // Checked before any events are processed, so even the question whether the page can be
        // opened has to wait for the card to leave.
        QVERIFY(platform->calls.empty()); // the card goes first
        QTRY_VERIFY(!popupVisible());
        QTRY_VERIFY(!screens->card());
        if (canOpen) {
            QCOMPARE(platform->opened, std::vector<std::string>{reviewPage});
            QVERIFY(store->has(PreferenceKey::setFeedback));
            QCOMPARE(reporter->events, std::vector<std::string>{"redirect_to_appstor_for_review"});
        } else {
            // The card closes all the same, but nothing is stored or logged, so the rating does
            // not count as given.
            QVERIFY(platform->opened.empty());
            QVERIFY(!store->has(PreferenceKey::setFeedback));
            QVERIFY(reporter->events.empty());
        }
    }

    void skipCollapsesTheCardThenCloses_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("Skip") << false;
        QTest::newRow("Escape") << true;
    }
    void skipCollapsesTheCardThenCloses() {
        QFETCH(bool, byKeyboard);
        show();
        present();
        rate(2);
        if (byKeyboard)
            QTest::keyClick(window.get(), Qt::Key_Escape);
        else
            click("btnSkip");
        QTest::qWait(settleMs);
        // The collapse is an animation and needs no queue time, but the popup itself stays until
        // the 0.3 s delay is released below.
        QCOMPARE(cardHeight(), 0.0);
        QVERIFY(find("starView")->y() > window->height());
        QVERIFY(popupVisible());
        queue->advance(0.3);
        QTRY_VERIFY(!screens->card());
        QCOMPARE(reporter->events, std::vector<std::string>{"rating_popup_skip"});
        // Skipping is logged but not stored as feedback, which leaves the card free to be
        // presented again.
        QVERIFY(!store->has(PreferenceKey::setFeedback));
        // The card can come again.
        screens->presentRatingCard();
        QTRY_VERIFY(find("FeedbackVC"));
    }

    void screenshotsOfTheRatings() {
        // Two looks by four ratings give eight images, named like feedback_2_stars_dark; 0 stands
        // for the untouched card.
        for (bool dark : {true, false}) {
            for (int stars : {0, 2, 3, 5}) {
                show(dark);
                present();
                if (stars)
                    rate(stars);
                if (stars == 2) {
                    click("txtView");
                    type("The GST key should remember my last rate.");
                }
                uitest::screenshot(
                    window.get(),
                    QStringLiteral("feedback_%1_stars_%2").arg(stars).arg(dark ? "dark" : "light"));
                // The next pass calls show() again, so the old window and QML have to go first.
                // The store and the recorders stay, since init() runs only once for the whole
                // loop.
                cleanup();
            }
        }
    }
};

// Supplies main() with the GUI application. The moc file is included because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(FeedbackCardTest)
#include "FeedbackCardTest.moc"

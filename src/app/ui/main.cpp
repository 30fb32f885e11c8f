// The composition root: creates the store, the queue, the platform services and the screens'
// controllers once, hands them to each other, and runs launch and the scene around Main.qml.

#include "app/AppDelegate.h"
#include "app/DesktopEntry.h"
#include "app/LaunchOptions.h"
#include "app/PushNotifications.h"
#include "app/RemoteConfigFetch.h"
#include "app/RenderingChoice.h"
#include "app/SceneDelegate.h"
#include "app/ui/AppShell.h"
#include "app/ui/CompileAhead.h"
#include "app/ui/FontWarmUp.h"
#include "app/ui/LanguageSwitch.h"
#include "app/ui/LaunchSequence.h"
#include "app/ui/PresentedOverRoot.h"
#include "app/ui/QtLaunchPlatform.h"
#include "app/ui/QuitSignals.h"
#include "app/ui/SecondStart.h"
#include "app/ui/SingleInstance.h"
#include "app/ui/WaylandSeat.h"
#include "app/ui/WindowFrameKeeper.h"
#include "base/BuildSettings.h"
#include "base/DefaultLocale.h"
#include "base/JsonLinesUsageReporter.h"
#include "base/NotificationCenter.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/UserFolders.h"
#include "base/ui/LeafAccessibility.h"
#include "base/ui/QtMainQueue.h"
#include "base/ui/QtPlatformUi.h"
#include "calculator/ui/CalculatorVC.h"
#include "feedback/InstallationId.h"
#include "feedback/SupportMail.h"
#include "feedback/SupportMailComposer.h"
#include "feedback/SystemFacts.h"
#include "feedback/ui/FeedbackScreens.h"
#include "lookup/FilingHistory.h"
#include "lookup/TaxpayerLookup.h"
#include "lookup/http/AFWrapper.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/NetworkManager.h"
#include "lookup/http/Reachability.h"
#include "lookup/ui/LookupScreens.h"
#include "onboarding/ui/CarouselVC.h"
#include "settings/SideMenu.h"
#include "settings/ui/SettingsScreens.h"
#include "tools/ui/ToolsScreens.h"
#include "tools/ui/WebEngineStart.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CalculatorPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_LookupPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_FeedbackPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ToolsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_AppPlugin)

using namespace velmora;

int main(int argc, char* argv[]) {
    settleDefaultLocale(standardErrorConsole());
    // Answered before the application object exists, which needs a display.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const LaunchOptions options = parseLaunchOptions(arguments);
    if (!options.error.empty()) {
        std::fprintf(stderr, "velmora: %s\n%s", options.error.c_str(), launchUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(launchUsage(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("velmora " VELMORA_VERSION);
        return 0;
    }

    // Chosen before the application object exists, which sets up OpenGL for the web views at
    // once unless the window is known to draw in software.
    const RenderingFacts rendering =
        probeRenderingFacts(requestedPlatform(arguments, std::getenv("QT_QPA_PLATFORM")));
    if (preferSoftwareRenderer(rendering))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (windowDrawsInSoftware(rendering))
        chooseSoftwareFrameScheduling();
    prepareWebEngine(windowDrawsInSoftware(rendering));
    const bool noInputMethod = withoutInputMethod(rendering.platform);
    if (noInputMethod)
        qputenv("QT_IM_MODULE", "none");
    QGuiApplication app(argc, argv);
    // Read by now; not handed on to the programs Velmora starts.
    if (noInputMethod)
        qunsetenv("QT_IM_MODULE");
    QGuiApplication::setApplicationName("velmora");
    QGuiApplication::setApplicationDisplayName("Velmora");
    QGuiApplication::setDesktopFileName(desktopId());
    QGuiApplication::setApplicationVersion(VELMORA_VERSION);
    installAccessibleItems();
    const FontWarmUp fonts;

    // Settled before anything else, so that of two programs started together exactly one runs
    // (and owns the preferences); the other hands over its quick action.
    SingleInstance instance(SingleInstance::defaultName());
    if (!instance.claim())
        return handOverToFirstInstance(instance,
                                       QString::fromStdString(options.shortcut.value_or("")));

    // The QML engine is made first, so that the window's QML compiles on the engine's loader
    // thread while the main thread makes the controllers.
    const QUrl mainUrl("qrc:/qt/qml/Velmora/App/Main.qml");
    std::optional<QQmlApplicationEngine> engine(std::in_place);
    engine->addImportPath("qrc:/qt/qml");
    compileAhead(*engine, {mainUrl});

    PreferenceStore store(configFolder());
    QtMainQueue queue;
    NotificationCenter notifications;
    // Before any screen is made, so that every text is shown in the chosen language.
    LanguageSwitch language(store, notifications);
    language.setEngine(&*engine);
    LaunchReporter reporter;
    const BuildSettings settings = BuildSettings::fromEnvironment();
    QQuickWindow* root = nullptr;
    QtPlatformUi platform(queue,
                          {[&store] { return store.boolValue(PreferenceKey::darkDefault); },
                           desktopHasMailHandler, standardErrorConsole(),
                           QUrl("qrc:/qt/qml/Velmora/Base/sounds/click.wav"),
                           [&root]() -> std::optional<KeyWindow> {
                               // The one window, once shown; desktops have no safe-area
                               // insets.
                               if (!root || !root->isVisible())
                                   return std::nullopt;
                               return KeyWindow{"homeScreen", isPresentingOverRoot(*root), 0};
                           }});
    // Completions post to the queue and the platform, so the client goes first: destroying it
    // aborts what is still in flight before they go.
    HttpClient http;

    const bool tablet = options.tablet.value_or(false);
    // The window opens where it was left, fitted to the screen it is on now.
    AppShell::Window window = AppShell::windowFor(tablet, store);
    window.frame = WindowFrameKeeper::openingFrame(store, {window.width, window.height});
    window.maximized = store.boolValue(PreferenceKey::windowMaximized);
    window.minimum = minimumWindowSize(*window.frame);
    // Screens and their controllers: base/ui/HandOver.h says how they live.
    AppShell shell(window, platform, [&](QObject* parent) {
        return new CalculatorVC(
            CalculatorVC::Services{store, queue, notifications, platform, reporter},
            CalculatorVC::Device{tablet, "", [&shell](bool dark) { shell.setDarkAppearance(dark); },
                                 dataFolder()},
            parent);
    });
    const AFWrapper configFetcher(http, standardErrorConsole());
    RemoteConfigFetch remoteConfig({configFetcher, queue, store, notifications, platform,
                                    standardErrorConsole(), settings.configServerBase,
                                    settings.configVersionMember, VELMORA_VERSION,
                                    settings.appStorePage});
    SceneDelegate scene({store, queue, notifications, reporter, localeRegion,
                         [&remoteConfig] { remoteConfig.fetch(); }},
                        shell, tablet);
    shell.setOnboardingFactory([&](CarouselKind kind, QObject* parent) {
        return makeCarousel(kind,
                            {queue, platform, reporter,
                             [&shell](bool dark) { shell.setDarkAppearance(dark); },
                             [&scene] { scene.showHomeScreen(HomeScreenVariant::Switch); }},
                            parent);
    });
    const NetworkManager network(http, queue, platform, isNetworkReachable);
    const LookupContext lookupContext{network, queue, platform, isNetworkReachable,
                                      standardErrorConsole()};
    ToolsScreens toolsScreens(
        {store, queue, platform, reporter, notifications, settings, standardErrorConsole(), tablet},
        QString::fromStdString((dataFolder() / "game").string()));
    // Without a lookup service, the portal's public taxpayer search opens in the page viewer.
    const TaxpayerLookup lookup(lookupContext, settings.lookupServiceBase,
                                {settings.servicesPortal + "/services/searchtp",
                                 [&toolsScreens](const std::string& address) {
                                     toolsScreens.openPage(
                                         QT_TRANSLATE_NOOP("Tools", "Search Taxpayer"),
                                         QString::fromStdString(address));
                                 }});
    const FilingHistory filings(lookupContext, settings.lookupServiceBase,
                                settings.overviewServiceBase);
    LookupScreens lookupScreens({store, queue, platform, reporter, lookup, filings, tablet});
    const SupportMail supportMail(settings.supportAddress, settings.supportMailSubject,
                                  {VELMORA_VERSION, [] { return readMachineModel(); },
                                   [] { return readOsVersionId(); },
                                   [&store] { return installationId(store); }});
    SupportMailComposer mailComposer(supportMail, platform, queue, reporter);
    FeedbackScreens feedbackScreens(
        {store, queue, platform, reporter, mailComposer, settings.reviewStorePage, tablet});
    // The pickers report to the calculator of the home screen on show.
    SettingsScreens settingsScreens({store, queue, notifications, platform, reporter, settings,
                                     tablet, localeRegion(),
                                     [&shell](bool dark) { shell.setDarkAppearance(dark); }},
                                    {[&shell](const std::string& colour) {
                                         if (CalculatorVC* calculator = shell.calculator())
                                             calculator->themeChosen(colour);
                                     },
                                     [&shell](std::optional<std::int64_t> mode) {
                                         if (CalculatorVC* calculator = shell.calculator())
                                             calculator->keypadModeChosen(mode);
                                     }});
    QtLaunchPlatform launchPlatform(
        reporter,
        [] { return std::make_unique<JsonLinesUsageReporter>(stateFolder() / "events.jsonl"); },
        QCoreApplication::applicationFilePath().toStdString(), userDataHome(),
        !store.has(PreferenceKey::darkDefault));
    LocalPushService pushService(standardErrorConsole());
    PushNotifications push(pushService, queue, reporter, standardErrorConsole());
    AppDelegate appDelegate(store, launchPlatform, &push);

    // The window and its QML go before the controllers above.
    const auto engineGoesFirst = qScopeGuard([&engine] { engine.reset(); });
    QQmlComponent mainComponent(&*engine, mainUrl); // compiled by now, or waited for
    const std::unique_ptr<QObject> rootObject(mainComponent.createWithInitialProperties(
        {{"shell", QVariant::fromValue(&shell)},
         {"lookupScreens", QVariant::fromValue(&lookupScreens)},
         {"feedbackScreens", QVariant::fromValue(&feedbackScreens)},
         {"toolsScreens", QVariant::fromValue(&toolsScreens)},
         {"settingsScreens", QVariant::fromValue(&settingsScreens)}}));
    root = qobject_cast<QQuickWindow*>(rootObject.get());
    if (!root) {
        for (const QQmlError& error : mainComponent.errors())
            std::fprintf(stderr, "velmora: %s\n", qPrintable(error.toString()));
        return 1;
    }
    // The home screen's modules are imported while the launch image is drawn: not alongside the
    // window's own compilation, which the window waits for, nor while the window is made, which
    // would show it later.
    compileAhead(*engine, {QUrl("qrc:/qt/qml/Velmora/App/HomeScreenModules.qml")});
    WindowFrameKeeper frameKeeper(*root, store);
    // A logout or a closed terminal ends the program as Ctrl+Q does, keeping what is pending.
    const QuitSignals quitSignals([&shell] { shell.quitWithoutAsking(); });

    startLaunchSequence({*root, shell, platform, appDelegate, scene, instance, options.shortcut,
                         qEnvironmentVariable("VELMORA_EXIT_AFTER_FIRST_FRAME") == "1"});
    return QGuiApplication::exec();
}

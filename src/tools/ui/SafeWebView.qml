import QtQuick
import QtWebEngine
import Velmora.Base
import Velmora.Tools

// A web view that behaves as a phone's does inside an application: other schemes are not
// handed to the desktop, permission requests (camera, location, notifications) are denied,
// downloads other than PDF documents are refused, and no web channel is offered. A local file
// (the one downloaded document on screen) reads no other file and reaches no other address, and
// no page goes to any other local file. Its controller follows the load; the profile is the
// controller's (the tools' shared off-the-record one, or the game page's own). Made only when
// the controller has a profile.
WebEngineView {
    id: view

    required property WebPageVC controller

    objectName: "webView"
    profile: view.controller.profile as WebEngineProfile
    url: view.controller.address
    // While a page loads the view shows the window's colour, so no white page flashes in the
    // dark; once loaded, a page that paints no ground of its own gets a browser's white one,
    // which its black text was written for.
    backgroundColor: loading ? Style.window : "white"
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    settings.javascriptCanOpenWindows: false
    settings.errorPageEnabled: false
    settings.pluginsEnabled: true
    settings.pdfViewerEnabled: true
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false

    onLoadingChanged: (loadingInfo) => controller.loadingChanged(
        loadingInfo.status, loadingInfo.errorDomain, loadingInfo.errorCode)
    onNavigationRequested: (request) => {
        if (!view.controller.mayNavigate(request.url))
            request.reject()
    }
    onFeaturePermissionRequested: (securityOrigin, feature) =>
        grantFeaturePermission(securityOrigin, feature, false)

    Connections {
        target: view.controller
        function onStopRequested() { view.stop() }
        function onReloadRequested() { view.reload() }
        function onShowFile(file: url) { view.url = file }
    }

    // The tools' profile is shared: only the page on screen answers its downloads.
    Connections {
        target: view.profile
        enabled: view.visible
        function onDownloadRequested(download: QtObject) { view.controller.downloadOffered(download) }
    }
}

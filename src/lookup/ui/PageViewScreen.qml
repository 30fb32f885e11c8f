pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Lookup

// The details of one taxpayer: registration details or return filings, chosen by a two-segment
// control.
Rectangle {
    id: screen

    required property PageViewVC controller

    objectName: "PageViewVC"
    color: Style.window

    // The keyboard comes along as the screen is pushed (a search pushes it while the field it
    // came from goes out of sight): Escape and Alt+Left go back at once.
    StackView.onActivated: screen.forceActiveFocus()
    Component.onDestruction: controller.destroy()

    NavBar {
        id: bar
        width: parent.width
        title: screen.controller.title
        onBack: screen.StackView.view.pop()
    }

    Rectangle {
        id: segmentController
        objectName: "segmentController"
        anchors.top: bar.bottom
        anchors.topMargin: Style.margin
        x: Style.margin + 4
        width: parent.width - 2 * x
        height: screen.controller.tablet ? 52 : 38
        radius: 9
        color: Style.raised

        Row {
            anchors.fill: parent
            anchors.margins: 2
            Repeater {
                model: [qsTr("Details"), qsTr("Filings")]
                delegate: AbstractButton {
                    id: segment
                    required property int index
                    required property string modelData
                    readonly property bool selected: screen.controller.selectedSegment === index
                    objectName: "segment_" + index
                    width: parent.width / 2
                    height: parent.height
                    focusPolicy: Qt.StrongFocus
                    checkable: false
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData
                    Accessible.selected: selected
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: screen.controller.segmentTapped(index)
                    background: Rectangle {
                        radius: 7
                        color: segment.selected ? Style.panel : "transparent"
                        border.width: segment.visualFocus ? 2 : 0
                        border.color: Style.theme
                    }
                    contentItem: Text {
                        text: segment.modelData
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: Style.text
                        font.pixelSize: screen.controller.tablet ? 25.5 : 17
                        font.weight: segment.selected ? Font.DemiBold : Font.Normal
                    }
                }
            }
        }
    }

    ListView {
        id: tbl_info
        objectName: "tbl_info"
        anchors.top: segmentController.bottom
        anchors.topMargin: Style.margin
        anchors.bottom: parent.bottom
        width: parent.width
        topMargin: 10
        clip: true
        visible: !screen.controller.isFill
        model: screen.controller.details
        boundsBehavior: Flickable.StopAtBounds
        delegate: InfoCell {
            width: ListView.view.width
            tablet: screen.controller.tablet
        }
    }

    ListView {
        id: tbl_fill
        objectName: "tbl_fill"
        anchors.fill: tbl_info
        topMargin: 10
        clip: true
        visible: screen.controller.isFill
        model: screen.controller.filings
        boundsBehavior: Flickable.StopAtBounds
        delegate: FillCell {
            width: ListView.view.width
            tablet: screen.controller.tablet
        }
    }

    Text {
        objectName: "lblNoFilings"
        anchors.top: tbl_fill.top
        anchors.topMargin: Style.margin * 3
        x: Style.margin + 4
        width: parent.width - 2 * x
        visible: screen.controller.isFill && screen.controller.filingsAnswered
                 && tbl_fill.count === 0
        text: qsTr("No filings found.")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: Style.secondaryText
        font.pixelSize: Style.tablet ? 20 : 15
    }

    // A fetch that brought no list says why and offers to try again.
    Column {
        objectName: "vwFilingsFailure"
        anchors.top: tbl_fill.top
        anchors.topMargin: Style.margin * 3
        x: Style.margin + 4
        width: parent.width - 2 * x
        spacing: 14
        visible: screen.controller.isFill && screen.controller.filingsFailure !== ""

        Text {
            width: parent.width
            text: qsTr("Could not load filings")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.text
            font.pixelSize: Style.tablet ? 22 : 18
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "lblFilingsFailure"
            width: parent.width
            text: screen.controller.filingsFailure
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.secondaryText
            font.pixelSize: Style.tablet ? 20 : 15
        }
        ActionButton {
            objectName: "btnRetryFilings"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 200)
            text: qsTr("Retry")
            look: ({ "enabled": true, "opacity": 1, "highlighted": true })
            focusPolicy: Qt.StrongFocus
            onClicked: screen.controller.retryFilings()
        }
    }
}

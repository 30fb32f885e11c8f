import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base

// The bar over a pushed screen: a back button, the screen's title and, on the right, the
// screen's own buttons (its children).
Rectangle {
    id: bar

    property string title
    // The root of a presented stack has no back button.
    property bool showsBack: true
    default property alias trailing: trailingRow.data
    signal back()

    implicitHeight: Style.tablet ? 64 : 52
    color: Style.panel

    AbstractButton {
        id: backButton
        objectName: "btnBack"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 4
        width: 44
        height: 44
        visible: bar.showsBack
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: bar.back()

        contentItem: Icon {
            grid: 44
            path: "M26 12 L16 22 L26 32"
            color: Style.accent
            strokeWidth: 2.5
        }
        background: Rectangle {
            radius: 10
            color: "transparent"
            border.width: backButton.visualFocus ? 2 : 0
            border.color: Style.theme
        }
    }

    Text {
        objectName: "navTitle"
        anchors.centerIn: parent
        width: parent.width - 2 * Math.max(56, trailingRow.width + 16)
        // A long title (a taxpayer's legal name) takes two lines, smaller if it must, rather
        // than losing its end.
        height: parent.height - 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: bar.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 11
        elide: Text.ElideRight
        color: Style.text
        font.pixelSize: Style.tablet ? 22 : 17
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Style.hairline
    }
}

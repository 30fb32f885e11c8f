pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Settings

// The rate editor: the four adding rates beside the four removing ones, presets that fill them,
// and Save. "Reset" in the bar stores the default rates at once. Tab moves between fields,
// Enter saves, Escape goes back without saving.
Rectangle {
    id: screen

    required property ChangeGSTVC controller

    objectName: "ChangeGSTVC"
    color: Style.window

    Component.onCompleted: controller.viewDidLoad()
    Component.onDestruction: controller.destroy()
    // The rate field typing last went into: the keyboard goes back to it when the screen gets
    // it (however the screen was opened) and after a preset is chosen.
    property RateField typingField: field0
    StackView.onActivated: typingField.forceActiveFocus()
    onActiveFocusChanged: if (activeFocus) typingField.forceActiveFocus()

    function resumeTyping() {
        typingField.forceActiveFocus()
        typingField.select(1, typingField.length)
    }

    Connections {
        target: screen.Window.window
        function onActiveFocusItemChanged() {
            const field = screen.Window.activeFocusItem as RateField
            if (field)
                screen.typingField = field
        }
    }

    NavBar {
        id: bar
        width: parent.width
        title: qsTr("Change GST %")
        onBack: screen.StackView.view.pop()

        AbstractButton {
            id: btnReset
            objectName: "btnReset"
            height: 44
            width: implicitContentWidth + 20
            enabled: screen.controller.resetEnabled
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Reset")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: screen.controller.tapReset()
            contentItem: Text {
                text: qsTr("Reset")
                textFormat: Text.PlainText
                color: Style.accentText
                opacity: btnReset.enabled ? 1 : 0.4
                font.pixelSize: Style.tablet ? 20 : 17
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 10
                color: "transparent"
                border.width: btnReset.visualFocus ? 2 : 0
                border.color: Style.theme
            }
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height + 2 * Style.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            y: Style.margin + 8
            x: Style.margin + 4
            width: Math.min(parent.width - 2 * x, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.margin + 4

            Grid {
                id: fields
                width: parent.width
                columns: 2
                columnSpacing: Style.margin + 4
                rowSpacing: Style.margin
                readonly property real fieldWidth: (width - columnSpacing) / 2

                Text {
                    width: fields.fieldWidth
                    text: qsTr("Add GST")
                    textFormat: Text.PlainText
                    color: Style.secondaryText
                    font.pixelSize: Style.tablet ? 18 : 14
                }
                Text {
                    width: fields.fieldWidth
                    text: qsTr("Remove GST")
                    textFormat: Text.PlainText
                    color: Style.secondaryText
                    font.pixelSize: Style.tablet ? 18 : 14
                }
                // Row by row: adding field i beside removing field i + 4.
                RateField { id: field0; width: fields.fieldWidth; controller: screen.controller; index: 0 }
                RateField { id: field4; width: fields.fieldWidth; controller: screen.controller; index: 4 }
                RateField { id: field1; width: fields.fieldWidth; controller: screen.controller; index: 1 }
                RateField { id: field5; width: fields.fieldWidth; controller: screen.controller; index: 5 }
                RateField { id: field2; width: fields.fieldWidth; controller: screen.controller; index: 2 }
                RateField { id: field6; width: fields.fieldWidth; controller: screen.controller; index: 6 }
                RateField { id: field3; width: fields.fieldWidth; controller: screen.controller; index: 3 }
                RateField { id: field7; width: fields.fieldWidth; controller: screen.controller; index: 7 }
            }

            Text {
                text: qsTr("Presets")
                textFormat: Text.PlainText
                color: Style.secondaryText
                font.pixelSize: Style.tablet ? 18 : 14
            }

            Flow {
                width: parent.width
                spacing: Style.spacing
                Repeater {
                    model: screen.controller.presets
                    PillButton {
                        required property int index
                        required property string modelData
                        objectName: "preset" + index
                        text: qsTranslate("Settings", modelData)
                        onClicked: {
                            screen.controller.choosePreset(index)
                            screen.resumeTyping()
                        }
                    }
                }
            }

            Text {
                width: parent.width
                text: qsTr("A preset fills the fields; Save keeps them.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Style.secondaryText
                font.pixelSize: Style.tablet ? 16 : 13
            }

            PillButton {
                objectName: "btnSave"
                width: parent.width
                text: qsTr("Save")
                filled: true
                onClicked: screen.controller.saveTapped()
            }
        }
    }

    Connections {
        target: screen.controller
        function onPopRequested() { screen.StackView.view.pop() }
    }
}

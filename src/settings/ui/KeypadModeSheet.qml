pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Settings

// The keypad-mode picker: "Right" and "Left" side by side, each with a small picture of where
// the operators stand, the mode in force selected. A tap applies the mode at once; "Done"
// closes. From the keyboard the two are a pair of radio buttons: Left and Right move to the one
// on that side and choose it; Enter or Space chooses the focused one.
BottomSheet {
    id: picker

    required property KeypadModeVC controller

    objectName: "keypadModeSheet"
    screenName: "KeypadModeVC"
    sheet: controller
    title: qsTr("Keypad Mode")
    sheetHeight: controller.tablet ? 380 : 300

    // Moves the keyboard to the choice at `index` (0 the left-hand one) and chooses it.
    function choose(index: int) {
        const choice = modes.itemAt(index) as AbstractButton
        if (!choice)
            return
        choice.forceActiveFocus(Qt.TabFocusReason)
        choice.clicked()
    }

    Row {
        id: choices
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        Repeater {
            id: modes
            model: [
                { "name": "btnRight", "title": qsTr("Right"), "mode": picker.controller.rightMode },
                { "name": "btnLeft", "title": qsTr("Left"), "mode": picker.controller.leftMode }
            ]
            delegate: AbstractButton {
                id: choice
                required property var modelData
                required property int index
                readonly property bool isRight: modelData.mode === picker.controller.rightMode
                objectName: modelData.name
                width: picker.controller.tablet ? 200 : 140
                height: picker.controller.tablet ? 170 : 130
                checkable: false
                checked: isRight === picker.controller.rightSelected
                focus: checked
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.title
                Accessible.checked: checked
                Keys.onLeftPressed: picker.choose(0)
                Keys.onRightPressed: picker.choose(1)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: picker.controller.buttonTapped(modelData.mode)

                background: Rectangle {
                    radius: 14
                    color: choice.checked ? Qt.tint(Style.raised, Qt.rgba(Style.theme.r, Style.theme.g, Style.theme.b, 0.25))
                                          : Style.raised
                    border.width: choice.checked || choice.visualFocus ? 2 : 0
                    border.color: choice.visualFocus ? Style.text : Style.theme
                }
                Column {
                    anchors.fill: parent
                    spacing: 10
                    topPadding: 14
                    // Five columns of keys; the operators' column stands where the mode puts it.
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Repeater {
                            model: 5
                            Column {
                                id: column
                                required property int index
                                spacing: 4
                                readonly property bool operators: choice.isRight ? column.index === 4
                                                                               : column.index === 0
                                Repeater {
                                    model: 4
                                    Rectangle {
                                        width: choice.width / 9
                                        height: width * 0.7
                                        radius: 3
                                        color: column.operators ? Style.accent : Style.secondaryText
                                        opacity: column.operators ? 1 : 0.5
                                    }
                                }
                            }
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: choice.modelData.title
                        textFormat: Text.PlainText
                        color: Style.text
                        font.pixelSize: picker.controller.tablet ? 20 : 16
                        font.weight: choice.checked ? Font.DemiBold : Font.Normal
                    }
                }
            }
        }
    }

    PillButton {
        objectName: "btnDone"
        anchors.top: choices.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160
        text: qsTr("Done")
        filled: true
        onClicked: picker.controller.donTapped()
    }
}

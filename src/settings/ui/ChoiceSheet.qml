pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Settings

// The picker of a choice row: its values one under another, the one in force marked. A tap
// applies the value at once; "Done", Escape or a click outside closes. The arrow keys move
// between the values, Enter or Space chooses.
BottomSheet {
    id: picker

    required property ChoiceVC controller

    objectName: "choiceSheet"
    screenName: "ChoiceVC"
    sheet: controller
    title: qsTranslate("Settings", controller.title)
    sheetHeight: (controller.tablet ? 150 : 120) + choices.height

    Column {
        id: choices
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 320)
        spacing: 6

        Repeater {
            id: choiceRepeater
            model: picker.controller.labels
            delegate: AbstractButton {
                id: choice
                required property string modelData
                required property int index
                // Named by its label ("choiceFloat"), or by its place where the label has no
                // Latin letters ("हिन्दी" is "choice2").
                objectName: "choice" + (modelData.replace(/[^A-Za-z0-9]/g, "") || index)
                width: choices.width
                height: picker.controller.tablet ? 48 : 36
                checked: index === picker.controller.selectedIndex
                focus: checked
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.RadioButton
                Accessible.name: qsTranslate("Settings", modelData)
                Accessible.checked: checked
                // Looked up as the key comes, by place in the list: the first and last choices
                // keep the keyboard at the ends.
                Keys.onDownPressed: choiceRepeater.itemAt(index + 1)?.forceActiveFocus(Qt.TabFocusReason)
                Keys.onUpPressed: choiceRepeater.itemAt(index - 1)?.forceActiveFocus(Qt.TabFocusReason)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: picker.controller.choose(index)

                background: Rectangle {
                    radius: 10
                    color: choice.checked ? Qt.tint(Style.raised, Qt.rgba(Style.theme.r, Style.theme.g, Style.theme.b, 0.25))
                                          : Style.raised
                    border.width: choice.checked || choice.visualFocus ? 2 : 0
                    border.color: choice.visualFocus ? Style.text : Style.theme
                }
                contentItem: Text {
                    text: qsTranslate("Settings", choice.modelData)
                    textFormat: Text.PlainText
                    color: Style.text
                    font.pixelSize: picker.controller.tablet ? 20 : 16
                    font.weight: choice.checked ? Font.DemiBold : Font.Normal
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    PillButton {
        objectName: "btnDone"
        anchors.top: choices.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160
        text: qsTr("Done")
        filled: true
        onClicked: picker.controller.doneTapped()
    }
}

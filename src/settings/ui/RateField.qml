import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Settings

// One rate field of the rate editor (PostiveGST). It keeps its sign: on focus everything after
// the sign is selected, so typing replaces the number; digits and the point are all it takes.
TextField {
    id: field

    required property ChangeGSTVC controller
    required property int index
    readonly property string sign: index < 4 ? "+" : "-"

    objectName: "PostiveGST" + index
    text: controller.texts[index]
    validator: RateFieldValidator {
        current: field.text
        sign: field.sign
    }
    inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
    color: Style.text
    selectionColor: Style.theme
    selectedTextColor: Style.onTheme
    font.pixelSize: Style.tablet ? 24 : 19
    font.family: Style.numberFont
    horizontalAlignment: TextInput.AlignHCenter
    implicitHeight: Style.tablet ? 60 : 48
    rightPadding: 28
    leftPadding: 12
    Accessible.name: (index < 4 ? qsTr("Add GST rate %1") : qsTr("Remove GST rate %1")).arg(index % 4 + 1)

    onTextEdited: controller.fieldEdited(index, text)
    Keys.onReturnPressed: controller.saveTapped()
    Keys.onEnterPressed: controller.saveTapped()
    // Begin editing: select after the sign, once the click that gave the focus has placed the
    // cursor.
    onActiveFocusChanged: if (activeFocus) selectAfterSign.restart()
    Timer {
        id: selectAfterSign
        interval: 0
        onTriggered: field.select(1, field.length)
    }

    background: Rectangle {
        radius: 10
        color: Style.raised
        border.width: field.activeFocus ? 2 : 0
        border.color: Style.theme
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: "%"
        color: Style.secondaryText
        font.pixelSize: field.font.pixelSize
    }

    Connections {
        target: field.controller
        function onEndEditing() { field.focus = false }
    }
}

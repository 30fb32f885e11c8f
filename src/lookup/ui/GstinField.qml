import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Lookup

// The GSTIN field (txtGST): at most 15 characters, a longer edit or paste refused whole, a
// digits hint where the GSTIN's digits are due, and no change of letter case.
TextField {
    id: field

    // The screen's controller (GSTverfyVC or MyGSTVC).
    required property GstinFieldController controller

    objectName: "txtGST"
    text: controller.text
    validator: GstinValidator {}
    inputMethodHints: (controller.digitPad ? Qt.ImhDigitsOnly : Qt.ImhNone)
                      | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    placeholderText: qsTr("Enter GSTIN")
    placeholderTextColor: Style.secondaryText
    color: Style.text
    selectionColor: Style.theme
    selectedTextColor: Style.onTheme
    font.pixelSize: Style.tablet ? 24 : 18
    font.family: Style.numberFont
    font.letterSpacing: 1
    implicitHeight: Style.tablet ? 60 : 48
    leftPadding: 14
    rightPadding: 14
    Accessible.name: qsTr("GSTIN")

    onTextEdited: controller.editText(text)

    // A screen reader echoes typing from the field's insert and delete events, which a field
    // whose text comes from its controller does not send by itself.
    property string toldText
    Component.onCompleted: toldText = text
    onTextChanged: {
        reader.textChanged(field, toldText, text)
        toldText = text
    }
    ScreenReader {
        id: reader
    }

    background: Rectangle {
        radius: 10
        color: Style.panel
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Style.theme : Style.hairline
    }

    Connections {
        target: field.controller
        function onEndEditing() { field.focus = false }
    }
}

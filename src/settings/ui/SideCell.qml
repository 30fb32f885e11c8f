pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Base
import Velmora.Settings

// One item of the side menu (sideCell): a section header, a row with its icon, title and what
// stands at its right end (arrow, theme swatch, mode label or switch), or the game banner.
// A click on a row asks for its action; on a switch row only the switch acts.
Item {
    id: cell

    required property int index
    required property int kind
    required property string title
    required property int accessory
    required property real itemHeight
    required property bool centred
    required property color swatch
    required property string modeText
    required property bool switchOn
    required property string name
    required property string valueText
    // The keyboard is on this row.
    property bool current: false
    property bool tablet: false

    signal clicked()
    signal switchToggled(bool on)

    readonly property bool isHeader: kind === SideMenuModel.Header
    readonly property bool isSwitch: accessory === SideMenuModel.Switch
    readonly property bool isBanner: accessory === SideMenuModel.Banner
    readonly property real scale_: tablet ? 1.5 : 1

    objectName: name
    height: itemHeight
    // One object per row for a screen reader: a heading, a button that tells the value it
    // shows ("Keypad Mode", "Right") or, for a switch row, the check box itself.
    Accessible.role: isHeader ? Accessible.Heading : (isSwitch ? Accessible.CheckBox : Accessible.Button)
    // The menu's texts come from its table in English and show in the language in force.
    readonly property string shownTitle: qsTranslate("Settings", title)
    readonly property string shownValue: qsTranslate("Settings", valueText)

    Accessible.name: isBanner ? qsTr("Game") : shownTitle
    Accessible.description: shownValue
    Accessible.checked: isSwitch && switchOn
    function accessiblePressAction() {
        if (cell.isSwitch)
            cell.switchToggled(!cell.switchOn)
        else if (!cell.isHeader)
            cell.clicked()
    }
    function accessibleToggleAction() {
        accessiblePressAction()
    }

    // ---- Section header -------------------------------------------------------------------
    Rectangle {
        anchors.fill: parent
        visible: cell.isHeader
        color: Style.window
        Text {
            y: cell.tablet ? 15 : 0
            x: cell.centred ? 0 : 16 * cell.scale_
            width: parent.width - (cell.centred ? 0 : 2 * x)
            height: parent.height - y
            visible: parent.height > 2
            text: cell.shownTitle
            textFormat: Text.PlainText
            color: Style.secondaryText
            font.pixelSize: 15 * cell.scale_
            horizontalAlignment: cell.centred ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    // ---- Row ------------------------------------------------------------------------------
    Rectangle {
        id: vwBG
        objectName: "vwBG"
        anchors.fill: parent
        visible: !cell.isHeader
        color: cell.isBanner ? "transparent" : (rowTap.pressed ? Style.raisedPressed : Style.panel)

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: Style.theme
            visible: cell.current
        }

        Icon {
            objectName: "imgMenu"
            x: 16 * cell.scale_
            anchors.verticalCenter: parent.verticalCenter
            width: 22 * cell.scale_
            height: width
            visible: !cell.isBanner
            path: MenuIcons.path(cell.title)
            color: Style.accent
        }

        Text {
            objectName: "lblName"
            x: 52 * cell.scale_
            anchors.verticalCenter: parent.verticalCenter
            width: trailing.x - x - 8
            visible: !cell.isBanner
            text: cell.shownTitle
            textFormat: Text.PlainText
            color: Style.text
            font.pixelSize: 16 * cell.scale_
            // A longer title (in Hindi) takes a second line rather than being cut.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Row {
            id: trailing
            anchors.right: parent.right
            anchors.rightMargin: 12 * cell.scale_
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            visible: !cell.isBanner

            Rectangle {
                objectName: "vw_theme"
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * cell.scale_
                height: width
                radius: width / 2
                visible: cell.accessory === SideMenuModel.ThemeSwatch
                color: cell.swatch
            }
            Text {
                objectName: "lblMode"
                anchors.verticalCenter: parent.verticalCenter
                visible: cell.accessory === SideMenuModel.ModeLabel
                text: qsTranslate("Settings", cell.modeText)
                textFormat: Text.PlainText
                color: Style.secondaryText
                font.pixelSize: 15 * cell.scale_
            }
            // The switch as drawn. The row is the check box a screen reader meets, so this is
            // a picture with a click rather than a control of its own, which would report every
            // change a second time.
            Item {
                id: switchMode
                objectName: "switch" + cell.name.substring(3)
                readonly property bool checked: cell.switchOn
                anchors.verticalCenter: parent.verticalCenter
                visible: cell.isSwitch
                width: track.width + 12
                height: track.height + 12
                Rectangle {
                    id: track
                    anchors.centerIn: parent
                    width: 46 * cell.scale_
                    height: 28 * cell.scale_
                    radius: height / 2
                    color: switchMode.checked ? Style.theme : Style.raised
                    Rectangle {
                        x: switchMode.checked ? parent.width - width - 3 : 3
                        y: 3
                        width: parent.height - 6
                        height: width
                        radius: width / 2
                        color: "#FFFFFF"
                        Behavior on x { NumberAnimation { duration: 120 } }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    // Named as its row, which is what a screen reader meets in its place.
                    Accessible.name: cell.shownTitle
                    Accessible.ignored: true
                    onClicked: cell.switchToggled(!switchMode.checked)
                }
            }
            Icon {
                objectName: "imgArrow"
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * cell.scale_
                height: width
                visible: !cell.isSwitch
                path: MenuIcons.path("chevron")
                color: Style.secondaryText
            }
        }

        // The game banner (img_Banner): drawn in the theme colour across the row.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 8 * cell.scale_
            visible: cell.isBanner
            radius: 12
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Style.theme }
                GradientStop { position: 1; color: Style.themeGradientEnd }
            }
            Icon {
                x: 16 * cell.scale_
                anchors.verticalCenter: parent.verticalCenter
                width: 40 * cell.scale_
                height: width
                path: MenuIcons.path("game")
                color: Style.onTheme
            }
            Text {
                x: 68 * cell.scale_
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Play a quick game")
                textFormat: Text.PlainText
                color: Style.onTheme
                font.pixelSize: 17 * cell.scale_
                font.weight: Font.DemiBold
            }
        }

        // The hairline under every row.
        Rectangle {
            anchors.bottom: parent.bottom
            x: 52 * cell.scale_
            width: parent.width - x
            height: 1
            color: Style.hairline
            visible: !cell.isBanner
        }

        MouseArea {
            id: rowTap
            anchors.fill: parent
            // A switch row does nothing outside its switch.
            enabled: !cell.isSwitch
            onClicked: cell.clicked()
        }
    }
}

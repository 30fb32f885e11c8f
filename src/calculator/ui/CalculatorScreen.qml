pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Base
import Velmora.Calculator

// The calculator: the tape above the input line and the keypad. Every key goes to the
// controller; the screen only lays out, animates and finds targets for the tips. A window taller
// than wide gets the phone layout scaled to it; a wider one puts the tape beside the keypad, as
// on a printing calculator: the tape on the left, the input line over the keypad on the right.
Rectangle {
    id: screen
    objectName: "CalculatorVC"

    required property CalculatorVC controller
    // What the keypad's slide is animated with; tests switch it off to read positions at once.
    property int layoutAnimation: 300

    readonly property real margin: Style.margin
    readonly property real gap: Style.spacing
    readonly property bool wide: width > height
    // The tallest key the window's height leaves room for: the keypad then fits any window from
    // the smallest size up, and the rest goes to the tape.
    readonly property real keyHeightLimit: height * (wide ? 0.085 : Style.tablet ? 0.064 : 0.068)
    // Beside the tape the keypad takes about the width its keys want, within 60 % of the window.
    readonly property real keypadWidth: wide ? Math.min(width * 0.6, 5 * keyHeightLimit * 1.5 + 4 * gap + 2 * margin)
                                             : width
    readonly property real keyWidth: (keypadWidth - 2 * margin - 4 * gap) / 5
    readonly property real keyHeight: Math.round(Math.min(keyWidth * 0.86, keyHeightLimit))
    readonly property real smallKeyHeight: Math.round(keyHeight * 0.62)
    readonly property real rateKeyHeight: Math.round(keyHeight * 0.72)
    readonly property var keyByName: ({
        "btnAC": btnAC, "btnClear": btnClear, "btnSign": btnSign, "btnPercent": btnPercent,
        "btnGT": btnGT, "btnEqual": btnEqual, "btnReverse": btnReverse, "btnTools": btnTools,
        "btnMenu": btnMenu, "vw_Pick": vwPick, "tblCalculation": tape
    })
    // Words for the keys whose titles a screen reader would read badly.
    readonly property var spokenTitles: ({
        "AC": qsTr("all clear"), "C": qsTr("clear"), "±": qsTr("change sign"),
        "%": qsTr("percent"), "=": qsTr("equals"), "+": qsTr("plus"), "−": qsTr("minus"),
        "×": qsTr("times"), "÷": qsTr("divide"), ".": qsTr("point"), "00": qsTr("double zero"),
        "GT": qsTr("grand total"), "MU": qsTr("mark up"), "MR": qsTr("memory recall"),
        "M−": qsTr("memory minus"), "M+": qsTr("memory plus"), "+GST": qsTr("add GST"),
        "−GST": qsTr("remove GST")
    })
    function spoken(title: string): string {
        const word = screen.spokenTitles[title]
        if (word)
            return word
        // Rate keys: "+18%" is "plus 18 percent".
        const rate = /^([+−-])([0-9.]+)%$/.exec(title)
        if (rate)
            return (rate[1] === "+" ? qsTr("plus") : qsTr("minus")) + " " + rate[2] + " " + qsTr("percent")
        return title
    }

    color: Style.window
    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Calculator")

    Component.onCompleted: controller.screenLoaded(height)
    onHeightChanged: controller.screenResized(height)

    Binding {
        target: Style
        property: "theme"
        value: screen.controller.themeColor
    }

    // The layout's two constants, kept by their outlet names.
    QtObject {
        objectName: "board_bottomConst"
        readonly property real constant: screen.controller.keypadOffset
    }
    QtObject {
        objectName: "keyboard_height"
        readonly property real constant: screen.controller.keyboardHeight
    }

    // ---- The tape -------------------------------------------------------------------------
    ListView {
        id: tape
        objectName: "tblCalculation"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: screen.wide ? keyboardView.left : parent.right
        anchors.bottom: screen.wide ? parent.bottom : inputPanel.top
        clip: true
        model: screen.controller.tape
        verticalLayoutDirection: ListView.BottomToTop
        boundsBehavior: Flickable.StopAtBounds
        // A drag here moves the keypad while it may; otherwise (and always beside the keypad)
        // the tape scrolls.
        interactive: screen.wide || !screen.controller.tapePanBegins
        // The content inset at the tape's far end: a gap above the oldest line.
        topMargin: 50
        onCountChanged: positionViewAtBeginning()
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Calculation tape")

        delegate: Item {
            id: row
            required property int index
            required property string line
            required property int kind
            required property real lineHeight
            required property real gapBelow
            objectName: "tapeRow" + index
            width: ListView.view.width
            height: lineHeight + gapBelow
            Accessible.role: Accessible.ListItem
            Accessible.name: row.line

            Rectangle {
                visible: row.kind === TapeRow.Result
                x: screen.margin
                width: parent.width - 2 * screen.margin
                height: row.lineHeight - 4
                y: 2
                radius: 8
                color: Style.textBG
            }
            Text {
                x: screen.margin + 12
                width: parent.width - 2 * screen.margin - 24
                height: row.lineHeight
                text: row.line
                color: row.kind === TapeRow.Dimmed ? Style.taxLine : Style.textColor
                font.family: Style.numberFont
                font.pixelSize: Style.tapeSize
                font.weight: row.kind === TapeRow.Result ? Font.DemiBold : Font.Normal
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
            }
        }

        DragHandler {
            target: null
            xAxis.enabled: false
            enabled: screen.controller.tapePanBegins && !screen.wide
            onActiveChanged: screen.controller.handlePan(active ? DragPhase.Began : DragPhase.Ended, translation.y)
            onTranslationChanged: if (active) screen.controller.handlePan(DragPhase.Changed, translation.y)
        }
        TapHandler {
            onTapped: (eventPoint, button) => {
                if (tapCount === 2)
                    screen.controller.handleTap()
            }
        }
        // The wheel scrolls the tape even while drags move the keypad.
        WheelHandler {
            enabled: !tape.interactive
            onWheel: (event) => tape.flick(0, event.angleDelta.y * 6)
        }
    }

    // ---- The input line -------------------------------------------------------------------
    Item {
        id: inputPanel
        anchors.left: keyboardView.left
        anchors.right: parent.right
        anchors.bottom: keyboardView.top
        height: Math.round(Style.inputSize * 1.6)

        // Marks of state the line does not show: a value in memory, a grand total on the line
        // (which stands there without "= ").
        Column {
            id: marks
            anchors.left: parent.left
            anchors.leftMargin: screen.margin + 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                objectName: "lblMemory"
                visible: screen.controller.memoryHeld
                text: "M"
                color: Style.theme
                font.family: Style.numberFont
                font.pixelSize: Style.smallKeySize
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("memory holds a value")
            }
            Text {
                objectName: "lblInterState"
                visible: screen.controller.settings.interState
                text: "IGST"
                color: Style.theme
                font.family: Style.numberFont
                font.pixelSize: Style.smallKeySize
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("inter-state sales: IGST")
            }
            Text {
                objectName: "lblGrandTotal"
                visible: screen.controller.grandTotalShown
                text: "GT"
                color: Style.theme
                font.family: Style.numberFont
                font.pixelSize: Style.smallKeySize
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("grand total")
            }
        }

        Text {
            id: inputLabel
            objectName: "InputLabel"
            anchors.fill: parent
            anchors.leftMargin: screen.margin + 8 + marks.width + 6
            anchors.rightMargin: screen.margin + 12
            text: screen.controller.inputLine
            color: Style.text
            font.family: Style.numberFont
            font.pixelSize: Style.inputSize
            font.weight: Font.Light
            // Long numbers shrink to fit instead of being cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: screen.controller.grandTotalShown ? qsTr("grand total") + " " + text : text
        }
    }

    // ---- The keypad -----------------------------------------------------------------------
    Rectangle {
        id: keyboardView
        objectName: "keyboardView"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Beside the tape the keypad stays put: the whole height is the tape's already.
        anchors.bottomMargin: screen.wide ? 0 : screen.controller.keypadOffset
        width: screen.keypadWidth
        height: keypadColumn.height + screen.margin
        color: Style.panel
        radius: 24

        Behavior on anchors.bottomMargin {
            enabled: screen.layoutAnimation > 0
            NumberAnimation { duration: screen.layoutAnimation; easing.type: Easing.OutCubic }
        }

        // Square off the lower corners: only the top of the sheet is rounded.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }

        Column {
            id: keypadColumn
            x: screen.margin
            width: parent.width - 2 * screen.margin
            spacing: screen.gap

            // Header strip: menu, drag handle, game and tools. The whole strip drags the keypad.
            Item {
                id: topView
                objectName: "topView"
                width: parent.width
                height: screen.controller.keyboardHeight

                DragHandler {
                    target: null
                    xAxis.enabled: false
                    enabled: !screen.wide
                    onActiveChanged: screen.controller.handlePan(active ? DragPhase.Began : DragPhase.Ended, translation.y)
                    onTranslationChanged: if (active) screen.controller.handlePan(DragPhase.Changed, translation.y)
                }

                CalcKey {
                    id: btnMenu
                    objectName: "btnMenu"
                    title: qsTr("Menu")
                    kind: "icon"
                    fill: "transparent"
                    pressDuration: 100
                    width: 48
                    height: 44
                    anchors.verticalCenter: parent.verticalCenter
                    onTapped: screen.controller.menuTapped()
                    Icon { anchors.centerIn: parent; name: "ic_menu"; color: screen.controller.themeColor }
                }

                Item {
                    id: vwPick
                    objectName: "vw_Pick"
                    visible: !screen.wide
                    anchors.centerIn: parent
                    width: 64
                    height: 28
                    Accessible.name: qsTr("Drag keypad")
                    Rectangle {
                        anchors.centerIn: parent
                        width: 44
                        height: 5
                        radius: 2.5
                        color: Style.secondaryText
                    }
                }

                Item {
                    id: vwGame
                    objectName: "vw_game"
                    visible: screen.controller.gameVisible
                    width: 44
                    height: 44
                    anchors.right: btnTools.left
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Game")
                    Loader {
                        anchors.fill: parent
                        active: screen.controller.gameVisible
                        source: "GameEntry.qml"
                    }
                    TapHandler { onTapped: screen.controller.gameTap() }
                }

                CalcKey {
                    id: btnKeyMap
                    objectName: "btnKeyMap"
                    title: "?"
                    accessibleName: qsTr("Keyboard shortcuts")
                    kind: "quiet"
                    fill: "transparent"
                    textColor: Style.secondaryText
                    width: 40
                    height: 44
                    anchors.right: vwGame.visible ? vwGame.left : btnTools.left
                    anchors.verticalCenter: parent.verticalCenter
                    onTapped: screen.controller.keyMapRequested()
                }

                CalcKey {
                    id: btnTools
                    objectName: "btnTools"
                    title: qsTr("GST Tools")
                    kind: "icon"
                    fill: "transparent"
                    width: 48
                    height: 44
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    onTapped: screen.controller.toolsTapped()
                    Icon { anchors.centerIn: parent; name: "ic_tools"; color: Style.text }
                }
            }

            // The GST keys: the entry key and the four rates of each sign, "+" above "−".
            Repeater {
                model: 2
                delegate: Row {
                    id: rateRow
                    required property int index
                    spacing: screen.gap
                    readonly property bool adding: index === 0
                    readonly property real rateWidth: (keypadColumn.width - 4 * screen.gap) / 5

                    CalcKey {
                        objectName: rateRow.adding ? "btnPosGST" : "btnNegGST"
                        title: rateRow.adding ? "+GST" : "−GST"
                        kind: "quiet"
                        width: rateRow.rateWidth
                        height: screen.rateKeyHeight
                        textColor: Style.theme
                        onTapped: rateRow.adding ? screen.controller.posGstTapped()
                                                 : screen.controller.negGstTapped()
                    }
                    Repeater {
                        model: 4
                        delegate: CalcKey {
                            id: rateKey
                            required property int index
                            readonly property int slot: index + (rateRow.adding ? 0 : 4)
                            objectName: "GstBtn" + slot
                            title: String(screen.controller.rateTitles[slot] ?? "").replace("-", "−")
                            kind: "rate"
                            fill: Qt.tint(Style.raised, Qt.rgba(Style.theme.r, Style.theme.g, Style.theme.b, 0.10))
                            width: rateRow.rateWidth
                            height: screen.rateKeyHeight
                            longPressEnabled: true
                            onTapped: screen.controller.gstTapped(20 + slot)
                            onLongPressed: screen.controller.gstpress()
                        }
                    }
                }
            }

            // Memory keys and undo: smaller and quieter.
            Row {
                spacing: screen.gap
                CalcKey {
                    objectName: "btnMU"; title: "MU"; kind: "quiet"
                    width: screen.keyWidth; height: screen.smallKeyHeight
                    onTapped: screen.controller.memoryTapped(30)
                }
                CalcKey {
                    objectName: "btnMR"; title: "MR"; kind: "quiet"
                    width: screen.keyWidth; height: screen.smallKeyHeight
                    longPressEnabled: true
                    onTapped: screen.controller.memoryTapped(31)
                    onLongPressed: screen.controller.clearAllMemery()
                }
                CalcKey {
                    objectName: "btnMMinus"; title: "M−"; kind: "quiet"
                    width: screen.keyWidth; height: screen.smallKeyHeight
                    onTapped: screen.controller.memoryTapped(32)
                }
                CalcKey {
                    objectName: "btnMPlus"; title: "M+"; kind: "quiet"
                    width: screen.keyWidth; height: screen.smallKeyHeight
                    onTapped: screen.controller.memoryTapped(33)
                }
                CalcKey {
                    id: btnReverse
                    objectName: "btnReverse"; title: qsTr("Undo"); kind: "quiet"
                    width: screen.keyWidth; height: screen.smallKeyHeight
                    textColor: screen.controller.themeColor
                    onTapped: screen.controller.reversTapped()
                }
            }

            // The main keys: five columns. The arrangement decides where each column stands
            // and which of GT and % heads the two right-hand groups.
            Item {
                id: stackView
                objectName: "stackView"
                width: parent.width
                height: 5 * screen.keyHeight + 4 * screen.gap

                function columnX(column) {
                    const order = screen.controller.columnOrder
                    for (let slot = 0; slot < order.length; ++slot) {
                        if (order[slot] === column)
                            return slot * (screen.keyWidth + screen.gap)
                    }
                    return 0
                }

                KeyColumn {
                    objectName: "keyColumn0"
                    x: stackView.columnX(0)
                    CalcKey {
                        id: btnAC; objectName: "btnAC"; title: "AC"; kind: "tinted"
                        tint: screen.controller.themeColor; pressDuration: 100
                        width: screen.keyWidth; height: screen.keyHeight
                        onTapped: screen.controller.allClear()
                    }
                    DigitKey { tag: 7 } DigitKey { tag: 4 } DigitKey { tag: 1 } DigitKey { tag: 0 }
                }
                KeyColumn {
                    objectName: "keyColumn1"
                    x: stackView.columnX(1)
                    CalcKey {
                        id: btnClear; objectName: "btnClear"; title: "C"; kind: "tinted"
                        tint: screen.controller.themeColor
                        width: screen.keyWidth; height: screen.keyHeight
                        longPressEnabled: true
                        onTapped: screen.controller.clearTapped()
                        onLongPressed: screen.controller.clearAll()
                    }
                    DigitKey { tag: 8 } DigitKey { tag: 5 } DigitKey { tag: 2 } DigitKey { tag: 18 }
                }
                KeyColumn {
                    objectName: "keyColumn2"
                    x: stackView.columnX(2)
                    CalcKey {
                        id: btnSign; objectName: "btnSign"; title: "±"; kind: "operator"
                        tint: screen.controller.themeColor
                        width: screen.keyWidth; height: screen.keyHeight
                        onTapped: screen.controller.signBtn()
                    }
                    DigitKey { tag: 9 } DigitKey { tag: 6 } DigitKey { tag: 3 } DigitKey { tag: 19 }
                }
                KeyColumn {
                    id: gtStackView
                    objectName: "gtStackView"
                    ownHead: false
                    x: stackView.columnX(3)
                    OperatorKey { tag: 13 } OperatorKey { tag: 12 } OperatorKey { tag: 11 } OperatorKey { tag: 10 }
                }
                KeyColumn {
                    id: perStackView
                    objectName: "perStackView"
                    ownHead: false
                    x: stackView.columnX(4)
                    CalcKey {
                        id: btnEqual; objectName: "btnEqual"; title: "="; kind: "equals"
                        fill: screen.controller.themeColor; pressDuration: 100
                        width: screen.keyWidth
                        height: 4 * screen.keyHeight + 3 * screen.gap
                        fontSize: Style.keySize * 1.4
                        onTapped: screen.controller.calculateBtn()
                    }
                }
                // The heads of the two groups trade places between the arrangements.
                CalcKey {
                    id: btnGT; objectName: "btnGT"; title: "GT"; kind: "quiet"
                    parent: screen.controller.leftArrangement ? perStackView : gtStackView
                    y: 0
                    width: screen.keyWidth; height: screen.keyHeight
                    fill: Style.raised
                    onTapped: screen.controller.gtTapped()
                }
                CalcKey {
                    id: btnPercent; objectName: "btnPercent"; title: "%"; kind: "operator"
                    parent: screen.controller.leftArrangement ? gtStackView : perStackView
                    y: 0
                    tint: screen.controller.themeColor
                    width: screen.keyWidth; height: screen.keyHeight
                    onTapped: screen.controller.percentBtn()
                }
            }
        }
    }

    // ---- Keys from the keyboard -----------------------------------------------------------
    // The controller maps the key (KeyboardMap) and runs it as a click would; the key on the
    // keypad then plays its press animation.
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            screen.moveKeyFocus(event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier))
            event.accepted = true
            return
        }
        event.accepted = screen.controller.keyPressed(event.key, event.modifiers, event.text)
    }

    // Tab walks the keys as they are seen, row by row from the header down, left to right (the
    // keypad is built in columns, which Qt's own order would follow); past the last key the
    // keyboard returns to typing.
    function keysInVisualOrder(): list<Item> {
        const keys = []
        const collect = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (child.activeFocusOnTab)
                    keys.push({ "key": child, "at": child.mapToItem(keyboardView, 0, 0) })
                else
                    collect(child)
            }
        }
        collect(keyboardView)
        keys.sort((a, b) => Math.abs(a.at.y - b.at.y) > 1 ? a.at.y - b.at.y : a.at.x - b.at.x)
        return keys.map(k => k.key)
    }

    function moveKeyFocus(forward: bool) {
        const keys = screen.keysInVisualOrder()
        const current = keys.indexOf(screen.Window.activeFocusItem)
        const next = current < 0 ? (forward ? 0 : keys.length - 1) : current + (forward ? 1 : -1)
        if (next < 0 || next >= keys.length)
            screen.forceActiveFocus()
        else
            keys[next].forceActiveFocus()
    }

    function findChildByName(item: Item, name: string): Item {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                return child
            const found = findChildByName(child, name)
            if (found)
                return found
        }
        return null
    }

    Connections {
        target: screen.controller
        function onKeyAnimationRequested(outlet: string) {
            const key = screen.findChildByName(keyboardView, outlet) as AppKey
            if (key)
                key.animatePress()
        }
        function onKeyMapRequested() {
            // A fresh sheet each time: it opens as it is built.
            keyMap.setSource("")
            keyMap.setSource("KeyMapSheet.qml", { "returnFocusTo": screen })
        }
        function onToastRequested(text: string) { toast.show(text) }
        function onExportRequested(format: string) {
            exportDialog.setSource("")
            exportDialog.setSource("TapeExportDialog.qml", {
                "output": screen.controller.tapeOutput, "format": format, "returnFocusTo": screen })
        }
    }

    // The save dialog of an export, built when one is asked for.
    Loader {
        id: exportDialog
    }

    Toast {
        id: toast
    }

    // Built when it is asked for: it is the only part of the screen that needs Quick Controls.
    Loader {
        id: keyMap
        anchors.fill: parent
        z: 3000
    }

    // ---- Tips -----------------------------------------------------------------------------
    function tipTargetRect(name) {
        let item = null
        if (name === "tblCalculation:0")
            item = tape.itemAtIndex(0)
        else
            item = keyByName[name] ?? null
        if (!item)
            return Qt.rect(width / 2, height / 2, 0, 0)
        return item.mapToItem(screen, 0, 0, item.width, item.height)
    }

    // The calculator keeps the keyboard while a tip shows: a key press dismisses the tip and
    // is applied (CalculatorVC::keyPressed).
    Spotlight {
        visible: screen.controller.tipVisible
        target: visible ? screen.tipTargetRect(screen.controller.tipTarget) : Qt.rect(0, 0, 0, 0)
        title: screen.controller.tipTitle
        text: screen.controller.tipText
        shadow: screen.controller.tipShadow
        onDismissed: screen.controller.tipDismissed()
    }

    component KeyColumn: Item {
        id: keyColumn
        // The two right-hand groups leave their top slot to GT or %, whichever heads them.
        property bool ownHead: true
        default property alias keys: stack.data
        width: screen.keyWidth
        height: stackView.height
        Column {
            id: stack
            y: keyColumn.ownHead ? 0 : screen.keyHeight + screen.gap
            spacing: screen.gap
        }
    }

    // A key of this screen: named for screen readers in words, and in the screen's Tab order.
    component CalcKey: AppKey {
        accessibleName: screen.spoken(title)
        Keys.onTabPressed: screen.moveKeyFocus(true)
        Keys.onBacktabPressed: screen.moveKeyFocus(false)
    }

    component DigitKey: CalcKey {
        required property int tag
        objectName: tag === 18 ? "btn00" : tag === 19 ? "btnPoint" : "btn" + tag
        title: tag === 18 ? "00" : tag === 19 ? "." : String(tag)
        width: screen.keyWidth
        height: screen.keyHeight
        onTapped: screen.controller.buttonPressed(tag)
    }

    component OperatorKey: CalcKey {
        required property int tag
        objectName: "btnArith" + (tag - 10)
        title: ["+", "−", "×", "÷"][tag - 10]
        kind: "operator"
        tint: screen.controller.themeColor
        width: screen.keyWidth
        height: screen.keyHeight
        fontSize: Style.keySize * 1.25
        onTapped: screen.controller.mainMathOperators(tag)
    }
}

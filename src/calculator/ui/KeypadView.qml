pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Base
import Velmora.Calculator

// The keypad: the header strip (menu, key map, game, tools), the GST keys, the memory keys and
// the main keys. Every key goes to the controller. The keypad owns the keys' Tab order and plays
// the press of a key typed on the keyboard; in the phone layout it slides down when dragged.
Rectangle {
    id: keypad
    objectName: "keyboardView"

    required property CalculatorVC controller
    // Beside the tape the keypad stays put: the whole height is the tape's already.
    required property bool wide
    // The tallest key the window leaves room for; the keys are otherwise as wide as the keypad
    // allows.
    required property real keyHeightLimit
    // What the slide is animated with; tests switch it off to read positions at once.
    property int layoutAnimation: 300

    // Tab went past the last key, or Shift+Tab before the first: the keyboard returns to typing.
    signal keyFocusLeft(bool forward)

    readonly property real margin: Style.margin
    readonly property real gap: Style.spacing
    readonly property real keyWidth: (width - 2 * margin - 4 * gap) / 5
    readonly property real keyHeight: Math.round(Math.min(keyWidth * 0.86, keyHeightLimit))
    readonly property real smallKeyHeight: Math.round(keyHeight * 0.62)
    readonly property real rateKeyHeight: Math.round(keyHeight * 0.72)

    // Words for the keys whose titles a screen reader would read badly.
    readonly property var spokenTitles: ({
        "AC": qsTr("all clear"), "C": qsTr("clear"), "±": qsTr("change sign"),
        "%": qsTr("percent"), "=": qsTr("equals"), "+": qsTr("plus"), "−": qsTr("minus"),
        "×": qsTr("times"), "÷": qsTr("divide"), ".": qsTr("point"), "00": qsTr("double zero"),
        "GT": qsTr("grand total"), "MU": qsTr("mark up"), "MR": qsTr("memory recall"),
        "M−": qsTr("memory minus"), "M+": qsTr("memory plus"), "+GST": qsTr("add GST"),
        "−GST": qsTr("remove GST")
    })
    // The keyboard's key for each keypad key (KeyboardMap), told to screen readers.
    readonly property var shortcuts: ({
        "btnEqual": "Enter", "btnClear": "Backspace", "btnAC": "Ctrl+Backspace",
        "btnSign": "Alt+Minus", "btnPercent": "%", "btnPoint": ".", "btnArith0": "+",
        "btnArith1": "-", "btnArith2": "*", "btnArith3": "/", "btnMPlus": "Ctrl+M",
        "btnMMinus": "Ctrl+Shift+M", "btnMR": "Ctrl+R", "btnGT": "Ctrl+G", "btnReverse": "Ctrl+Z",
        "btnMenu": "F10", "btnKeyMap": "F12", "GstBtn0": "F1", "GstBtn1": "F2", "GstBtn2": "F3",
        "GstBtn3": "F4", "GstBtn4": "F5", "GstBtn5": "F6", "GstBtn6": "F7", "GstBtn7": "F8"
    })
    function shortcutOf(outlet: string): string {
        const digit = /^btn([0-9])$/.exec(outlet)
        return digit ? digit[1] : (keypad.shortcuts[outlet] ?? "")
    }
    function spoken(title: string): string {
        const word = keypad.spokenTitles[title]
        if (word)
            return word
        // Rate keys: "+18%" is "plus 18 percent".
        const rate = /^([+−-])([0-9.]+)%$/.exec(title)
        if (rate)
            return (rate[1] === "+" ? qsTr("plus") : qsTr("minus")) + " " + rate[2] + " " + qsTr("percent")
        return title
    }

    anchors.bottomMargin: keypad.wide ? 0 : keypad.controller.keypadOffset
    height: keypadColumn.height + keypad.margin
    color: Style.panel
    radius: 24

    Behavior on anchors.bottomMargin {
        enabled: keypad.layoutAnimation > 0
        NumberAnimation { duration: keypad.layoutAnimation; easing.type: Easing.OutCubic }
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
        x: keypad.margin
        width: parent.width - 2 * keypad.margin
        spacing: keypad.gap

        // Header strip: menu, drag handle, game and tools. The whole strip drags the keypad.
        Item {
            id: topView
            objectName: "topView"
            width: parent.width
            height: keypad.controller.keyboardHeight

            DragHandler {
                target: null
                xAxis.enabled: false
                enabled: !keypad.wide
                onActiveChanged: keypad.controller.handlePan(active ? DragPhase.Began : DragPhase.Ended, translation.y)
                onTranslationChanged: if (active) keypad.controller.handlePan(DragPhase.Changed, translation.y)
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
                onTapped: keypad.controller.menuTapped()
                Icon { anchors.centerIn: parent; name: "ic_menu"; color: Style.accent }
            }

            Item {
                id: vwPick
                objectName: "vw_Pick"
                visible: !keypad.wide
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
                onTapped: keypad.controller.keyMapRequested()
            }

            Item {
                id: vwGame
                objectName: "vw_game"
                visible: keypad.controller.gameVisible
                width: 44
                height: 44
                anchors.right: btnTools.left
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Game")
                Loader {
                    anchors.fill: parent
                    active: keypad.controller.gameVisible
                    source: "GameEntry.qml"
                }
                TapHandler { onTapped: keypad.controller.gameTap() }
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
                onTapped: keypad.controller.toolsTapped()
                Icon { anchors.centerIn: parent; name: "ic_tools"; color: Style.text }
            }
        }

        // The GST keys: the entry key and the four rates of each sign, "+" above "−".
        Repeater {
            model: 2
            delegate: Row {
                id: rateRow
                required property int index
                spacing: keypad.gap
                readonly property bool adding: index === 0
                readonly property real rateWidth: (keypadColumn.width - 4 * keypad.gap) / 5
                // One size for the row's four rates: the largest at which the widest title fits
                // its key, so that "+3%" is not drawn larger than "+18%" beside it.
                readonly property real rateFontSize: {
                    let widest = 0
                    for (let i = 0; i < 4; ++i)
                        widest = Math.max(widest, rateMetrics.advanceWidth(rateRow.titleAt(i)))
                    const fitting = Math.floor(Style.keySize * (rateWidth - 8) / widest)
                    return widest > 0 ? Math.max(9, Math.min(Style.keySize, fitting)) : Style.keySize
                }
                function titleAt(i: int): string {
                    return String(keypad.controller.rateTitles[i + (adding ? 0 : 4)] ?? "").replace("-", "−")
                }
                FontMetrics {
                    id: rateMetrics
                    font.family: Style.numberFont
                    font.pixelSize: Style.keySize
                    font.weight: Font.Medium
                }

                CalcKey {
                    objectName: rateRow.adding ? "btnPosGST" : "btnNegGST"
                    title: rateRow.adding ? "+GST" : "−GST" // not translated: as the tape writes them
                    kind: "quiet"
                    width: rateRow.rateWidth
                    height: keypad.rateKeyHeight
                    textColor: Style.accentText
                    onTapped: rateRow.adding ? keypad.controller.posGstTapped()
                                             : keypad.controller.negGstTapped()
                }
                Repeater {
                    model: 4
                    delegate: CalcKey {
                        id: rateKey
                        required property int index
                        readonly property int slot: index + (rateRow.adding ? 0 : 4)
                        objectName: "GstBtn" + slot
                        title: rateRow.titleAt(rateKey.index)
                        kind: "rate"
                        fontSize: rateRow.rateFontSize
                        fill: Qt.tint(Style.raised, Qt.rgba(Style.theme.r, Style.theme.g, Style.theme.b, 0.10))
                        width: rateRow.rateWidth
                        height: keypad.rateKeyHeight
                        longPressEnabled: true
                        onTapped: keypad.controller.gstTapped(20 + slot)
                        onLongPressed: keypad.controller.gstpress()
                    }
                }
            }
        }

        // Memory keys and undo: smaller and quieter.
        Row {
            spacing: keypad.gap
            CalcKey {
                objectName: "btnMU"; title: "MU"; kind: "quiet"
                width: keypad.keyWidth; height: keypad.smallKeyHeight
                onTapped: keypad.controller.memoryTapped(30)
            }
            CalcKey {
                objectName: "btnMR"; title: "MR"; kind: "quiet"
                width: keypad.keyWidth; height: keypad.smallKeyHeight
                longPressEnabled: true
                onTapped: keypad.controller.memoryTapped(31)
                onLongPressed: keypad.controller.clearAllMemery()
            }
            CalcKey {
                objectName: "btnMMinus"; title: "M−"; kind: "quiet"
                width: keypad.keyWidth; height: keypad.smallKeyHeight
                onTapped: keypad.controller.memoryTapped(32)
            }
            CalcKey {
                objectName: "btnMPlus"; title: "M+"; kind: "quiet"
                width: keypad.keyWidth; height: keypad.smallKeyHeight
                onTapped: keypad.controller.memoryTapped(33)
            }
            CalcKey {
                id: btnReverse
                objectName: "btnReverse"; title: qsTr("Undo"); kind: "quiet"
                width: keypad.keyWidth; height: keypad.smallKeyHeight
                textColor: Style.accentText
                onTapped: keypad.controller.reversTapped()
            }
        }

        // The main keys: five columns. The arrangement decides where each column stands
        // and which of GT and % heads the two right-hand groups. The columns only mark where
        // their keys go: the keys stand directly in here, in the order they show, so that a
        // screen reader reads them row by row, as Tab moves.
        Item {
            id: stackView
            objectName: "stackView"
            width: parent.width
            height: 5 * keypad.keyHeight + 4 * keypad.gap

            function columnX(column) {
                const order = keypad.controller.columnOrder
                for (let slot = 0; slot < order.length; ++slot) {
                    if (order[slot] === column)
                        return slot * (keypad.keyWidth + keypad.gap)
                }
                return 0
            }
            function rowY(row: int): real {
                return row * (keypad.keyHeight + keypad.gap)
            }
            // The keys' order among their siblings is the reading order: top to bottom, left to
            // right, whatever the arrangement.
            function readingOrder() {
                const keys = []
                for (let i = 0; i < stackView.children.length; ++i) {
                    if (stackView.children[i].activeFocusOnTab)
                        keys.push(stackView.children[i])
                }
                keys.sort((a, b) => Math.abs(a.y - b.y) > 1 ? a.y - b.y : a.x - b.x)
                for (let k = 1; k < keys.length; ++k)
                    order.placeAfter(keys[k], keys[k - 1])
            }
            ReadingOrder {
                id: order
            }
            Component.onCompleted: readingOrder()
            // Once the keys have moved to their new places.
            Timer {
                id: reorder
                interval: 0
                onTriggered: stackView.readingOrder()
            }
            Connections {
                target: keypad.controller
                function onArrangementChanged() { reorder.restart() }
            }

            KeyColumn { id: keyColumn0; objectName: "keyColumn0"; x: stackView.columnX(0) }
            KeyColumn { id: keyColumn1; objectName: "keyColumn1"; x: stackView.columnX(1) }
            KeyColumn { id: keyColumn2; objectName: "keyColumn2"; x: stackView.columnX(2) }
            KeyColumn { id: gtStackView; objectName: "gtStackView"; x: stackView.columnX(3) }
            KeyColumn { id: perStackView; objectName: "perStackView"; x: stackView.columnX(4) }

            CalcKey {
                id: btnAC; objectName: "btnAC"; title: "AC"; kind: "tinted"
                tint: keypad.controller.themeColor; pressDuration: 100
                x: keyColumn0.x
                width: keypad.keyWidth; height: keypad.keyHeight
                onTapped: keypad.controller.allClear()
            }
            CalcKey {
                id: btnClear; objectName: "btnClear"; title: "C"; kind: "tinted"
                tint: keypad.controller.themeColor
                x: keyColumn1.x
                width: keypad.keyWidth; height: keypad.keyHeight
                longPressEnabled: true
                onTapped: keypad.controller.clearTapped()
                onLongPressed: keypad.controller.clearAll()
            }
            CalcKey {
                id: btnSign; objectName: "btnSign"; title: "±"; kind: "operator"
                tint: keypad.controller.themeColor
                x: keyColumn2.x
                width: keypad.keyWidth; height: keypad.keyHeight
                onTapped: keypad.controller.signBtn()
            }
            // The heads of the two groups trade places between the arrangements.
            CalcKey {
                id: btnGT; objectName: "btnGT"; title: "GT"; kind: "quiet"
                x: keypad.controller.leftArrangement ? perStackView.x : gtStackView.x
                width: keypad.keyWidth; height: keypad.keyHeight
                fill: Style.raised
                onTapped: keypad.controller.gtTapped()
            }
            CalcKey {
                id: btnPercent; objectName: "btnPercent"; title: "%"; kind: "operator"
                x: keypad.controller.leftArrangement ? gtStackView.x : perStackView.x
                tint: keypad.controller.themeColor
                width: keypad.keyWidth; height: keypad.keyHeight
                onTapped: keypad.controller.percentBtn()
            }

            DigitKey { tag: 7; column: keyColumn0; row: 1 }
            DigitKey { tag: 8; column: keyColumn1; row: 1 }
            DigitKey { tag: 9; column: keyColumn2; row: 1 }
            OperatorKey { tag: 13; row: 1 }
            CalcKey {
                id: btnEqual; objectName: "btnEqual"; title: "="; kind: "equals"
                fill: keypad.controller.themeColor; pressDuration: 100
                x: perStackView.x
                y: stackView.rowY(1)
                width: keypad.keyWidth
                height: 4 * keypad.keyHeight + 3 * keypad.gap
                fontSize: Style.keySize * 1.4
                onTapped: keypad.controller.calculateBtn()
            }
            DigitKey { tag: 4; column: keyColumn0; row: 2 }
            DigitKey { tag: 5; column: keyColumn1; row: 2 }
            DigitKey { tag: 6; column: keyColumn2; row: 2 }
            OperatorKey { tag: 12; row: 2 }
            DigitKey { tag: 1; column: keyColumn0; row: 3 }
            DigitKey { tag: 2; column: keyColumn1; row: 3 }
            DigitKey { tag: 3; column: keyColumn2; row: 3 }
            OperatorKey { tag: 11; row: 3 }
            DigitKey { tag: 0; column: keyColumn0; row: 4 }
            DigitKey { tag: 18; column: keyColumn1; row: 4 }
            DigitKey { tag: 19; column: keyColumn2; row: 4 }
            OperatorKey { tag: 10; row: 4 }
        }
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
                    keys.push({ "key": child, "at": child.mapToItem(keypad, 0, 0) })
                else
                    collect(child)
            }
        }
        collect(keypad)
        keys.sort((a, b) => Math.abs(a.at.y - b.at.y) > 1 ? a.at.y - b.at.y : a.at.x - b.at.x)
        return keys.map(k => k.key)
    }

    function moveKeyFocus(forward: bool) {
        const keys = keypad.keysInVisualOrder()
        const current = keys.indexOf(keypad.Window.activeFocusItem)
        const next = current < 0 ? (forward ? 0 : keys.length - 1) : current + (forward ? 1 : -1)
        if (next < 0 || next >= keys.length)
            keypad.keyFocusLeft(forward)
        else
            keys[next].forceActiveFocus()
    }

    // Keys found by keyNamed. A typed key looks its key up before its first frame is drawn, and
    // a walk through the keypad's items costs more than that frame.
    property var namedKeys: ({})

    // The key (or other named part) of the keypad with this outlet name, or null.
    function keyNamed(name: string): Item {
        const known = keypad.namedKeys[name]
        // A key a repeater made again is found again (the one kept is gone).
        if (known && known.objectName === name)
            return known
        const find = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name)
                    return child
                const found = find(child)
                if (found)
                    return found
            }
            return null
        }
        const found = find(keypad)
        if (found)
            keypad.namedKeys[name] = found
        return found
    }

    Connections {
        target: keypad.controller
        // A key typed on the keyboard already ran; its key on the keypad plays the press.
        function onKeyAnimationRequested(outlet: string) {
            const key = keypad.keyNamed(outlet) as AppKey
            if (key)
                key.animatePress()
        }
    }

    // Where a column of keys stands: the layout's stack views, by their outlet names.
    component KeyColumn: Item {
        width: keypad.keyWidth
        height: stackView.height
    }

    // A key of this keypad: named for screen readers in words, and in the keypad's Tab order.
    component CalcKey: AppKey {
        accessibleName: keypad.spoken(title)
        shortcut: keypad.shortcutOf(objectName)
        Keys.onTabPressed: keypad.moveKeyFocus(true)
        Keys.onBacktabPressed: keypad.moveKeyFocus(false)
    }

    component DigitKey: CalcKey {
        required property int tag
        required property Item column
        required property int row
        x: column.x
        y: stackView.rowY(row)
        objectName: tag === 18 ? "btn00" : tag === 19 ? "btnPoint" : "btn" + tag
        title: tag === 18 ? "00" : tag === 19 ? "." : String(tag)
        width: keypad.keyWidth
        height: keypad.keyHeight
        onTapped: keypad.controller.buttonPressed(tag)
    }

    component OperatorKey: CalcKey {
        required property int tag
        required property int row
        x: gtStackView.x
        y: stackView.rowY(row)
        objectName: "btnArith" + (tag - 10)
        title: ["+", "−", "×", "÷"][tag - 10]
        kind: "operator"
        tint: keypad.controller.themeColor
        width: keypad.keyWidth
        height: keypad.keyHeight
        fontSize: Style.keySize * 1.25
        onTapped: keypad.controller.mainMathOperators(tag)
    }
}

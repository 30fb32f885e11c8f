import QtQuick
import Qt.labs.lottieqt

// The game entry's animation, loaded only when the game is offered. The loader sizes this item
// to the key; the animation keeps the drawing's own size, scaled to the key: sized to the key
// directly, it paints only a fragment of the drawing.
Item {
    LottieAnimation {
        id: animation
        objectName: "gameAnimation"
        source: "qrc:/qt/qml/Velmora/Calculator/game.json"
        loops: LottieAnimation.Infinite
        autoPlay: true
        quality: LottieAnimation.MediumQuality
        width: 96
        height: 96
        scale: Math.min(parent.width / 96, parent.height / 96)
        anchors.centerIn: parent
        onStatusChanged: {
            if (status === LottieAnimation.Error)
                console.warn("Animation not found for name: game.json")
        }
    }
}

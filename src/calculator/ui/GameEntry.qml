import QtQuick
import Qt.labs.lottieqt

// The game entry's animation, loaded only when the game is offered.
LottieAnimation {
    id: animation
    objectName: "gameAnimation"
    source: "qrc:/qt/qml/Velmora/Calculator/game.json"
    loops: LottieAnimation.Infinite
    autoPlay: true
    quality: LottieAnimation.MediumQuality
    scale: Math.min(parent.width / 96, parent.height / 96)
    anchors.centerIn: parent
    onStatusChanged: {
        if (status === LottieAnimation.Error)
            console.warn("Animation not found for name: game.json")
    }
}

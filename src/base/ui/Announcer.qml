import QtQuick
import Velmora.Base

// Says a short text through a screen reader (a result, an error, a confirmation) without taking
// the keyboard from where the user types: an object of the notification role that shows itself
// with the text, which Orca speaks as it shows. It draws nothing.
Item {
    id: announcer

    property string text

    function announce(message: string) {
        if (message.length === 0)
            return
        const wasShowing = visible
        text = message
        // The first time, showing the item is what Qt reports; after that it is shown anew.
        visible = true
        if (wasShowing)
            reader.shown(announcer)
    }

    visible: false
    width: 1
    height: 1
    Accessible.role: Accessible.Notification
    Accessible.name: text

    ScreenReader {
        id: reader
    }
}

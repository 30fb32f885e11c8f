pragma Singleton
import QtQuick

// Every screen has a toast of its own; a toast that shows tells the others, which give way, so
// that a new toast replaces the one showing rather than drawing over it.
QtObject {
    signal shown(Item toast)
}

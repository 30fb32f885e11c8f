pragma Singleton
import QtQuick

// The application's line icons, by image name, as paths on a 24 x 24 grid.
QtObject {
    readonly property var paths: ({
        "ic_menu": "M4 6 L20 6 M4 12 L20 12 M4 18 L14 18",
        "ic_tools": "M14.5 5.5 A4 4 0 0 0 19 11 L19.5 10.5 L17 10 L16 7.5 L15.5 5 Z M16 10 L7 19 A1.8 1.8 0 0 1 4.5 16.5 L13.5 7.5",
        "ic_undo": "M9 7 L5 11 L9 15 M5 11 L14 11 A5 5 0 0 1 14 21 L11 21",
        "ic_game": "M7 9 L17 9 A4 4 0 0 1 17 17 L7 17 A4 4 0 0 1 7 9 Z M8 11 L8 15 M6 13 L10 13 M15.5 12 L15.6 12 M17.5 14 L17.6 14",
        "ic_grip": "M8 10 L16 10 M8 14 L16 14",
        "ic_share": "M12 3 L12 15 M8 7 L12 3 L16 7 M5 12 L5 20 L19 20 L19 12",
        // The rating stars: one outline, drawn empty in grey or filled in blue.
        "star_empty": "M12 2.5 L14.9 8.6 L21.5 9.3 L16.6 13.9 L17.9 20.5 L12 17.2 L6.1 20.5 L7.4 13.9 L2.5 9.3 L9.1 8.6 Z",
        "star_fill": "M12 2.5 L14.9 8.6 L21.5 9.3 L16.6 13.9 L17.9 20.5 L12 17.2 L6.1 20.5 L7.4 13.9 L2.5 9.3 L9.1 8.6 Z",
        "star_half": "M12 2.5 L9.1 8.6 L2.5 9.3 L7.4 13.9 L6.1 20.5 L12 17.2 Z"
    })

    function path(name) {
        return paths[name] !== undefined ? paths[name] : ""
    }
}

pragma Singleton
import QtQuick

// The side menu's line icons, named like the rows they stand on, as paths on a 24 x 24 grid.
QtObject {
    readonly property var paths: ({
        "GST Search": "M10.5 4 A6.5 6.5 0 1 0 10.5 17 A6.5 6.5 0 1 0 10.5 4 Z M15.5 15.5 L20.5 20.5",
        "GST Tools": "M14.5 5.5 A4 4 0 0 0 19 11 L19.5 10.5 L17 10 L16 7.5 L15.5 5 Z M16 10 L7 19 A1.8 1.8 0 0 1 4.5 16.5 L13.5 7.5",
        "Calculator Theme": "M12 3.5 C12 3.5 5.5 10.5 5.5 14.5 A6.5 6.5 0 0 0 18.5 14.5 C18.5 10.5 12 3.5 12 3.5 Z",
        "Change GST %": "M18 6 L6 18 M7.5 5 A2.5 2.5 0 1 0 7.5 10 A2.5 2.5 0 1 0 7.5 5 Z M16.5 14 A2.5 2.5 0 1 0 16.5 19 A2.5 2.5 0 1 0 16.5 14 Z",
        "Keypad Mode": "M4 4 L9 4 L9 9 L4 9 Z M15 4 L20 4 L20 9 L15 9 Z M4 15 L9 15 L9 20 L4 20 Z M15 15 L20 15 L20 20 L15 20 Z",
        "Dark Mode": "M20 14.5 A8 8 0 1 1 9.5 4 A6.5 6.5 0 0 0 20 14.5 Z",
        "Keypad sound": "M4 9.5 L8 9.5 L13 5 L13 19 L8 14.5 L4 14.5 Z M16.5 9 A4 4 0 0 1 16.5 15 M19 6.5 A7.5 7.5 0 0 1 19 17.5",
        "Language": "M12 3 A9 9 0 1 1 12 21 A9 9 0 1 1 12 3 Z M3 12 L21 12 M12 3 C8.5 6.5 8.5 17.5 12 21 M12 3 C15.5 6.5 15.5 17.5 12 21",
        "Inter-state (IGST)": "M3 12 L21 12 M17 8 L21 12 L17 16 M7 4 L7 20",
        "Decimals": "M5 17 L5.1 17 M9 7 A3 5 0 1 0 9 17 A3 5 0 1 0 9 7 Z M16 7 A3 5 0 1 0 16 17 A3 5 0 1 0 16 7 Z",
        "Rounding": "M4 18 L4 14 A8 8 0 0 1 18 9 M15 5 L18.5 9 L14 11",
        "Carry full precision": "M4 8 L20 8 M4 16 L20 16 M8 5 L8 19 M16 5 L16 19",
        "Keep tape": "M6 3 L18 3 L18 21 L15 19 L12 21 L9 19 L6 21 Z M9 8 L15 8 M9 12 L15 12",
        "Rate Us": "M12 3 L14.7 8.6 L20.8 9.3 L16.3 13.5 L17.5 19.6 L12 16.6 L6.5 19.6 L7.7 13.5 L3.2 9.3 L9.3 8.6 Z",
        "Share": "M12 3 L12 15 M8 7 L12 3 L16 7 M5 12 L5 20 L19 20 L19 12",
        "Help": "M4 6 L20 6 L20 18 L4 18 Z M4 6 L12 13 L20 6",
        "More Apps": "M4 4 L10 4 L10 10 L4 10 Z M14 4 L20 4 L20 10 L14 10 Z M4 14 L10 14 L10 20 L4 20 Z M14 14 L20 14 L20 20 L14 20 Z",
        "Privacy Policy": "M12 3 L19 6 L19 11.5 C19 15.5 16 19 12 21 C8 19 5 15.5 5 11.5 L5 6 Z M9 12 L11.2 14.2 L15.5 9.8",
        "Terms Of Use": "M6 3 L14 3 L18 7 L18 21 L6 21 Z M14 3 L14 7 L18 7 M9 12 L15 12 M9 16 L15 16",
        "chevron": "M9 6 L15 12 L9 18",
        "game": "M7 9 L17 9 A4 4 0 0 1 17 17 L7 17 A4 4 0 0 1 7 9 Z M8 11 L8 15 M6 13 L10 13 M15.5 12 L15.6 12 M17.5 14 L17.6 14"
    })

    function path(name: string): string {
        return paths[name] !== undefined ? paths[name] : ""
    }
}

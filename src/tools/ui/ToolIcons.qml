pragma Singleton
import QtQuick

// The tools' line icons, by image name ("ic_" and the tile's title; the more-apps entries by
// their names), as paths on a 24 x 24 grid in the style of the application's own set.
QtObject {
    readonly property var paths: ({
        "ic_my_gst_number": "M4 4 H10 V10 H4 Z M14 4 H20 V10 H14 Z M4 14 H10 V20 H4 Z M14 14 H16 M19 14 H20 V16 M14 18 V20 H16 M18.5 18.5 H20 V20",
        "ic_gst_search": "M10.5 4 A6.5 6.5 0 1 1 10.5 17 A6.5 6.5 0 1 1 10.5 4 Z M15.5 15.5 L20 20",
        "ic_track_application_status": "M9 3.5 H15 V6.5 H9 Z M7 5 H5 V21 H19 V5 H17 M8.5 13.5 L11 16 L15.5 11",
        "ic_gst_rates": "M6 18 L18 6 M8 5.5 A2.2 2.2 0 1 1 8 9.9 A2.2 2.2 0 1 1 8 5.5 M16 14.1 A2.2 2.2 0 1 1 16 18.5 A2.2 2.2 0 1 1 16 14.1",
        "ic_locate_gst_practitioner": "M12 21 C12 21 5 14.5 5 9.5 A7 7 0 0 1 19 9.5 C19 14.5 12 21 12 21 Z M12 7.5 A2 2 0 1 1 12 11.5 A2 2 0 1 1 12 7.5",
        "ic_create_challan": "M6 3 H14 L18 7 V21 H6 Z M14 3 V7 H18 M12 11 V17 M9 14 H15",
        "ic_new_registration": "M9 4 A3.5 3.5 0 1 1 9 11 A3.5 3.5 0 1 1 9 4 M3 20 C3 16 5.5 14 9 14 C12.5 14 15 16 15 20 M18.5 8 V14 M15.5 11 H21.5",
        "ic_track_payment_status": "M3 6 H21 V18 H3 Z M3 10 H21 M6 14.5 H10 M15 14.5 H18",
        "ic_search_composition_taxpayer": "M8 5 A3 3 0 1 1 8 11 A3 3 0 1 1 8 5 M2.5 20 C2.5 16 5 14 8 14 C11 14 13.5 16 13.5 20 M16 6 A2.5 2.5 0 1 1 16 11 M17 14 C20 14 21.5 16 21.5 19",
        "ic_holiday_list": "M4 6 H20 V20 H4 Z M4 10 H20 M8 3 V7 M16 3 V7 M8 14 H10 M14 14 H16 M8 17 H10",
        "ic_grievance_or_complaint": "M4 5 H20 V16 H10 L6 20 V16 H4 Z M12 8 V11.5 M12 13.8 V14",
        "ic_gst_awareness_campaign": "M4 10 V14 H7 L15 18 V6 L7 10 Z M7 14 L8.5 19 H10.5 L9.5 15 M18 9.5 C19.5 10.5 19.5 13.5 18 14.5",
        "ic_gst_support": "M4 15 V12 A8 8 0 0 1 20 12 V15 M4 14 H7 V19 H4 Z M20 14 H17 V19 H20 Z M20 19 C20 20.5 18 21 14 21",
        "ic_e-way_login": "M10 4 H19 V20 H10 M3.5 12 H14 M11 9 L14 12 L11 15",
        "ic_e-way_registration": "M13 3 H6 V21 H11 M13 3 L18 8 V11 M13 3 V8 H18 M9 12 H13 M9 16 H11 M13 21 L14 17.5 L19.5 12 L21.5 14 L16 19.5 Z",
        "ic_e-way_bill_print": "M7 9 V3 H17 V9 M7 17 H4 V9 H20 V17 H17 M7 14 H17 V21 H7 Z",
        "ic_taxpayer_search": "M9 4 A3.5 3.5 0 1 1 9 11 A3.5 3.5 0 1 1 9 4 M3 20 C3 16 5.5 14 9 14 C10 14 11 14.2 12 14.6 M17 13 A3 3 0 1 1 17 19 A3 3 0 1 1 17 13 M19.2 18.2 L21.5 20.5",
        "ic_transporters_search": "M2 6 H14 V16 H2 Z M14 9 H18 L21 12.5 V16 H14 M7.5 18 A1.8 1.8 0 1 1 3.9 18 A1.8 1.8 0 1 1 7.5 18 M19.5 18 A1.8 1.8 0 1 1 15.9 18 A1.8 1.8 0 1 1 19.5 18",
        "ic_product_search": "M12 3 L20 7.5 V16.5 L12 21 L4 16.5 V7.5 Z M4 7.5 L12 12 L20 7.5 M12 12 V21",
        "ic_laws": "M12 4 V20 M7 20 H17 M5 7 H19 M5 7 L2.5 13 H7.5 Z M19 7 L16.5 13 H21.5 Z",
        "ic_enrollment_for_transporters": "M3 5 H21 V19 H3 Z M8 8.5 A2 2 0 1 1 8 12.5 A2 2 0 1 1 8 8.5 M5 16.5 C5.5 14.5 10.5 14.5 11 16.5 M14 10 H18 M14 14 H18",
        "ic_user_manual": "M12 6 C10 4.5 6.5 4 3 4.5 V18.5 C6.5 18 10 18.5 12 20 C14 18.5 17.5 18 21 18.5 V4.5 C17.5 4 14 4.5 12 6 Z M12 6 V20",
        "ic_faqs": "M12 3 A9 9 0 1 1 12 21 A9 9 0 1 1 12 3 M9.5 9.5 A2.5 2.5 0 1 1 12.6 11.9 C12 12.3 12 13 12 14 M12 17 V17.2",
        "ic_invoice": "M6 3 H18 V21 L15.5 19.5 L13 21 L10.5 19.5 L8 21 L6 19.5 Z M9 8 H15 M9 12 H15 M9 16 H12",
        "ic_more_apps": "M4 4 H10 V10 H4 Z M14 4 H20 V10 H14 Z M4 14 H10 V20 H4 Z M14 14 H20 V20 H14 Z",
        "ic_rate": "M12 3 L14.8 8.8 L21 9.6 L16.5 14 L17.6 20.2 L12 17.2 L6.4 20.2 L7.5 14 L3 9.6 L9.2 8.8 Z",
        "Ledgerleaf": "M5 19 C5 10 10 5 19 5 C19 14 14 19 5 19 Z M5 19 L13 11",
        "Stockwise": "M3 12 H11 V20 H3 Z M13 12 H21 V20 H13 Z M8 4 H16 V12 H8 Z",
        "Rupee Diary": "M7 5 H17 M7 9 H17 M7 5 H10 A4 4 0 0 1 10 13 H7 L15 20",
        "EMI Planner": "M4 6 H20 V20 H4 Z M4 10 H20 M8 3 V7 M16 3 V7 M9 18 L15 12 M9.5 13 V13.2 M14.5 17 V17.2",
        "Unit Shift": "M4 8 H19 M15 4 L19 8 L15 12 M20 16 H5 M9 12 L5 16 L9 20",
        "Tip Split": "M11 4 A8 8 0 1 0 20 13 H11 Z M14 3 A7 7 0 0 1 21 10 H14 Z",
        "Scan Desk": "M4 8 V4 H8 M16 4 H20 V8 M20 16 V20 H16 M8 20 H4 V16 M4 12 H20",
        "Quick Quote": "M4 5 H20 V16 H10 L6 20 V16 H4 Z M8 9 H16 M8 12 H13",
        "Pay Slips": "M6 3 H18 V21 H6 Z M9 7 H15 M9 11 H15 M9 15 H12",
        "Shop Clock": "M12 3 A9 9 0 1 1 12 21 A9 9 0 1 1 12 3 M12 7 V12 L15.5 14",
        "Coin Counter": "M5 7 A7 2.5 0 1 0 19 7 A7 2.5 0 1 0 5 7 M5 7 V12 A7 2.5 0 0 0 19 12 V7 M5 12 V17 A7 2.5 0 0 0 19 17 V12"
    })

    function path(name: string): string {
        return paths[name] !== undefined ? paths[name] : ""
    }
}

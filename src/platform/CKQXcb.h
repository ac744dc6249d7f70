#pragma once
// The entry points of libxcb that the program calls under X11, resolved at run time from
// the library that the platform's xcb plugin has loaded (the program does not link it), and
// the shape extension's input region from libxcb-shape where that is there.
#include <QtGlobal>
#include <xcb/xcb.h>

struct TKQXcb
{
    decltype(&xcb_flush) flush = nullptr;
    decltype(&xcb_generate_id) generate_id = nullptr;
    decltype(&xcb_request_check) request_check = nullptr;
    decltype(&xcb_get_setup) get_setup = nullptr;
    decltype(&xcb_setup_roots_iterator) setup_roots_iterator = nullptr;
    decltype(&xcb_screen_next) screen_next = nullptr;
    decltype(&xcb_intern_atom) intern_atom = nullptr;
    decltype(&xcb_intern_atom_reply) intern_atom_reply = nullptr;
    decltype(&xcb_get_selection_owner) get_selection_owner = nullptr;
    decltype(&xcb_get_selection_owner_reply) get_selection_owner_reply = nullptr;
    decltype(&xcb_grab_key_checked) grab_key_checked = nullptr;
    decltype(&xcb_ungrab_key) ungrab_key = nullptr;
    decltype(&xcb_get_keyboard_mapping) get_keyboard_mapping = nullptr;
    decltype(&xcb_get_keyboard_mapping_reply) get_keyboard_mapping_reply = nullptr;
    decltype(&xcb_get_keyboard_mapping_keysyms) get_keyboard_mapping_keysyms = nullptr;
    decltype(&xcb_get_geometry) get_geometry = nullptr;
    decltype(&xcb_get_geometry_reply) get_geometry_reply = nullptr;
    decltype(&xcb_translate_coordinates) translate_coordinates = nullptr;
    decltype(&xcb_translate_coordinates_reply) translate_coordinates_reply = nullptr;
    decltype(&xcb_create_pixmap) create_pixmap = nullptr;
    decltype(&xcb_free_pixmap) free_pixmap = nullptr;
    decltype(&xcb_create_gc) create_gc = nullptr;
    decltype(&xcb_free_gc) free_gc = nullptr;
    decltype(&xcb_copy_area) copy_area = nullptr;
    decltype(&xcb_create_window) create_window = nullptr;
    decltype(&xcb_map_window) map_window = nullptr;
    decltype(&xcb_configure_window) configure_window = nullptr;
    decltype(&xcb_destroy_window) destroy_window = nullptr;
    decltype(&xcb_change_property) change_property = nullptr;
    // xcb_shape_rectangles (operation, kind, ordering, window, x, y, count, rectangles); null
    // without libxcb-shape
    using TShapeRectangles = xcb_void_cookie_t (*)(xcb_connection_t*, uint8_t, uint8_t, uint8_t, xcb_window_t, int16_t,
                                                   int16_t, uint32_t, const xcb_rectangle_t*);
    TShapeRectangles shape_rectangles = nullptr;
    // The shape extension's operation "set" and kind "input".
    static constexpr uint8_t kShapeSet = 0;
    static constexpr uint8_t kShapeInput = 2;
    // Whether every entry point of libxcb above was found.
    bool ok = false;
};

// The entry points, resolved on the first call.
const TKQXcb& KQXcb();
// The xcb platform's connection to the X server with the entry points found; null under
// another platform (or without libxcb).
xcb_connection_t* KQXcbConnection();
// Names owner as the window that window belongs to (WM_TRANSIENT_FOR), on the X server at
// once: the window manager keeps window above owner. Both are X windows of the program
// (QWidget::winId); nothing under another platform.
void KQXcbSetTransientFor(quint32 window, quint32 owner);

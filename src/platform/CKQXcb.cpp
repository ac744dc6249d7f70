/*
 * Loads libxcb at run time and shares its functions through one table. KQXcb fills the table on
 * the first call, and KQXcbConnection tests the platform and the table's ok flag before it gives
 * out a connection, so a caller that got one may use the functions ok covers. shape_rectangles is
 * not among them and needs a null test of its own.
 */
#include "platform/CKQXcb.h"

#include <QGuiApplication>
#include <QLibrary>
#include <type_traits>

const TKQXcb& KQXcb()
{
    // A local static is set up once, even when several threads call at the same time. A failed
    // load is kept as well and not tried again.
    static const TKQXcb api = [] {
        TKQXcb x;
        // never unloaded: the platform keeps the library to the end
        QLibrary lib;
        lib.setFileNameAndVersion(QStringLiteral("xcb"), 1);
        if (!lib.load())
            return x;
        auto get = [&lib](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib.resolve(name));
            return fn != nullptr;
        };
        // The chain stops at the first name that is not found: the pointers after it stay null and
        // ok stays false.
        x.ok = get(x.flush, "xcb_flush") && get(x.generate_id, "xcb_generate_id") &&
               get(x.request_check, "xcb_request_check") && get(x.get_setup, "xcb_get_setup") &&
               get(x.setup_roots_iterator, "xcb_setup_roots_iterator") && get(x.screen_next, "xcb_screen_next") &&
               get(x.intern_atom, "xcb_intern_atom") && get(x.intern_atom_reply, "xcb_intern_atom_reply") &&
               get(x.get_selection_owner, "xcb_get_selection_owner") &&
               get(x.get_selection_owner_reply, "xcb_get_selection_owner_reply") &&
               get(x.grab_key_checked, "xcb_grab_key_checked") && get(x.ungrab_key, "xcb_ungrab_key") &&
               get(x.get_keyboard_mapping, "xcb_get_keyboard_mapping") &&
               get(x.get_keyboard_mapping_reply, "xcb_get_keyboard_mapping_reply") &&
               get(x.get_keyboard_mapping_keysyms, "xcb_get_keyboard_mapping_keysyms") &&
               get(x.get_geometry, "xcb_get_geometry") && get(x.get_geometry_reply, "xcb_get_geometry_reply") &&
               get(x.translate_coordinates, "xcb_translate_coordinates") &&
               get(x.translate_coordinates_reply, "xcb_translate_coordinates_reply") &&
               get(x.create_pixmap, "xcb_create_pixmap") && get(x.free_pixmap, "xcb_free_pixmap") &&
               get(x.create_gc, "xcb_create_gc") && get(x.free_gc, "xcb_free_gc") &&
               get(x.copy_area, "xcb_copy_area") && get(x.create_window, "xcb_create_window") &&
               get(x.map_window, "xcb_map_window") && get(x.configure_window, "xcb_configure_window") &&
               get(x.destroy_window, "xcb_destroy_window") && get(x.change_property, "xcb_change_property");
        QLibrary shape;
        shape.setFileNameAndVersion(QStringLiteral("xcb-shape"), 0);
        if (shape.load())
            x.shape_rectangles = reinterpret_cast<TKQXcb::TShapeRectangles>(shape.resolve("xcb_shape_rectangles"));
        return x;
    }();
    return api;
}

xcb_connection_t* KQXcbConnection()
{
    // The table is asked for last, so libxcb is not loaded from here on another platform.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !KQXcb().ok)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

void KQXcbSetTransientFor(quint32 window, quint32 owner)
{
    xcb_connection_t* c = KQXcbConnection();
    if (!c || !window || !owner)
        return;
    const TKQXcb& x = KQXcb();
    const xcb_window_t id = owner;
    // 32 is the size of an item in bits and 1 the number of items: a single window id, which
    // replaces an earlier owner. Without the flush the request could wait in the output buffer.
    x.change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &id);
    x.flush(c);
}

/*
 * Lays a copy of a window's screen area over that window and keeps it on top while the native
 * window is replaced. layOver measures, copies and maps in one pass, then hands the finished X
 * window to a TKQWindowCurtain, whose constructor hooks it into the application's native events
 * and starts its time limit. From then on nativeEventFilter calls raise when the covered window is
 * mapped, reparented or exposed, and the destructor unhooks the filter and destroys the X window.
 */
#include "controls/CKQWindowCurtain.h"
#include "platform/CKQXcb.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

TKQWindowCurtain* TKQWindowCurtain::layOver(QWidget* top)
{
    xcb_connection_t* c = KQXcbConnection();
    const TKQXcb& x = KQXcb();
    // internalWinId only reads the id; winId would create a native window where there is none.
    if (!c || !top || !top->isWindow() || !top->isVisible() || top->isMinimized() || !top->windowHandle() ||
        !top->internalWinId())
        return nullptr;
    const auto window = xcb_window_t(top->internalWinId());
    xcb_get_geometry_reply_t* geometry = x.get_geometry_reply(c, x.get_geometry(c, window), nullptr);
    if (!geometry)
        return nullptr;
    const xcb_window_t root = geometry->root;
    free(geometry);
    // The geometry's own x and y count from the parent, which may be a window manager's frame, so
    // the corner is translated to the root.
    xcb_translate_coordinates_reply_t* at =
        x.translate_coordinates_reply(c, x.translate_coordinates(c, window, root, 0, 0), nullptr);
    if (!at)
        return nullptr;
    const QPoint origin(at->dst_x, at->dst_y);
    free(at);
    xcb_screen_t* screen = nullptr;
    for (auto it = x.setup_roots_iterator(x.get_setup(c)); it.rem; x.screen_next(&it))
        if (it.data->root == root)
            screen = it.data;
    if (!screen)
        return nullptr;
    // the frame too (in the native window's pixels), as far as it lies on the screen
    const qreal ratio = top->windowHandle()->devicePixelRatio();
    // Qt gives margins in device-independent pixels, the origin is in X pixels: at a ratio of 1.5
    // a left margin of 4 moves the left edge out by 6.
    const QMargins m = top->windowHandle()->frameMargins();
    const QRect native = QRect(origin - QPoint(qRound(m.left() * ratio), qRound(m.top() * ratio)),
                               QSize(qRound(top->windowHandle()->frameGeometry().width() * ratio),
                                     qRound(top->windowHandle()->frameGeometry().height() * ratio))) &
                         QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    // X refuses a pixmap without width or height.
    if (native.isEmpty())
        return nullptr;
    const auto w = uint16_t(native.width()), h = uint16_t(native.height());
    // The screen's picture of the area, copied on the server into the curtain's background:
    // the server paints it as the curtain maps, before anything of the program's turns.
    const xcb_pixmap_t picture = x.generate_id(c);
    x.create_pixmap(c, screen->root_depth, picture, root, w, h);
    const xcb_gcontext_t gc = x.generate_id(c);
    // Without this mode a copy from the root would leave out the windows lying on it.
    const uint32_t gcValues[] = {XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS};
    x.create_gc(c, gc, root, XCB_GC_SUBWINDOW_MODE, gcValues);
    x.copy_area(c, root, picture, gc, int16_t(native.x()), int16_t(native.y()), 0, 0, w, h);
    x.free_gc(c, gc);
    const xcb_window_t curtain = x.generate_id(c);
    // The values follow the order of their mask bits: the background, then override-redirect,
    // which keeps the window manager from framing or placing the curtain.
    const uint32_t values[] = {picture, 1};
    x.create_window(c, XCB_COPY_FROM_PARENT, curtain, root, int16_t(native.x()), int16_t(native.y()), w, h, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT,
                    values);
    x.free_pixmap(c, picture); // the window keeps its background
    // An empty list of rectangles makes the input region empty, so the mouse reaches the window
    // below.
    if (x.shape_rectangles)
        x.shape_rectangles(c, TKQXcb::kShapeSet, TKQXcb::kShapeInput, XCB_CLIP_ORDERING_UNSORTED, curtain, 0, 0, 0,
                           nullptr);
    x.map_window(c, curtain);
    x.flush(c);
    return new TKQWindowCurtain(top, curtain);
}

TKQWindowCurtain::TKQWindowCurtain(QWidget* top, quint32 window) : QObject(top), m_top(top), m_window(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
    // With this as its context the timer is dropped if the curtain is deleted earlier.
    QTimer::singleShot(kMaxUpMs, this, &QObject::deleteLater);
}

TKQWindowCurtain::~TKQWindowCurtain()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (xcb_connection_t* c = KQXcbConnection()) {
        KQXcb().destroy_window(c, m_window);
        KQXcb().flush(c);
    }
}

void TKQWindowCurtain::raise()
{
    if (xcb_connection_t* c = KQXcbConnection()) {
        const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
        KQXcb().configure_window(c, m_window, XCB_CONFIG_WINDOW_STACK_MODE, above);
        KQXcb().flush(c);
    }
}

bool TKQWindowCurtain::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    // The window made anew maps over the curtain, and so does a frame its window manager
    // puts it in: the curtain goes back over them before they show.
    if (type != "xcb_generic_event_t" || !m_top)
        return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t window = XCB_NONE;
    // The top bit only marks events sent by another client: 0x93 becomes 0x13, a map notify like
    // any other.
    switch (e->response_type & 0x7f) {
    case XCB_MAP_NOTIFY:
        window = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window;
        break;
    case XCB_REPARENT_NOTIFY:
        window = reinterpret_cast<const xcb_reparent_notify_event_t*>(e)->window;
        break;
    case XCB_EXPOSE:
        window = reinterpret_cast<const xcb_expose_event_t*>(e)->window;
        break;
    default:
        return false;
    }
    // The id is read afresh for each event, since it changes when the native window is made anew.
    if (window != XCB_NONE && window == xcb_window_t(m_top->internalWinId()))
        raise();
    return false;
}

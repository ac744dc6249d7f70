// The windows a program has on the screen, read from the X server: its viewable
// top-level windows (found by the process id they carry) with their size and title, and
// whether one has been painted (its picture on the server holds more than one colour).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace KQBench {

struct TWindow
{
    quint32 id = 0;
    int width = 0, height = 0;
    QString title;
};

class TX11
{
public:
    explicit TX11(const QByteArray& display) : m_display(display) { connect(); }
    ~TX11()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    TX11(const TX11&) = delete;
    TX11& operator=(const TX11&) = delete;
    bool ok() const { return m_c && !xcb_connection_has_error(m_c); }

    // The viewable windows of pid right under the root (the top-level windows, with no
    // window manager) or one level below (a frame of one).
    QList<TWindow> windowsOf(int pid)
    {
        QList<TWindow> out;
        if (!ok())
            connect(); // a busy server may refuse a connection for a moment
        if (!ok())
            return out;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        const xcb_atom_t nameAtom = atom("_NET_WM_NAME");
        for (xcb_window_t w : children(root)) {
            if (!viewable(w))
                continue;
            for (xcb_window_t c : QList<xcb_window_t>{w} + children(w)) {
                if (cardinal(c, pidAtom) != pid)
                    continue;
                TWindow win;
                win.id = c;
                if (auto* g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, c), nullptr)) {
                    win.width = g->width;
                    win.height = g->height;
                    std::free(g);
                }
                win.title = text(c, nameAtom);
                out << win;
                break;
            }
        }
        return out;
    }

    // Whether the window's picture on the server holds more than one colour: a window
    // mapped and not painted yet shows one (its background), a painted login window many.
    bool painted(const TWindow& w)
    {
        if (!ok() || w.width <= 0 || w.height <= 0)
            return false;
        // a band across the middle, a fifth of the height, is enough to see text and pictures
        const int bandH = std::max(1, w.height / 5);
        auto* r =
            xcb_get_image_reply(m_c,
                                xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w.id, 0, int16_t((w.height - bandH) / 2),
                                              uint16_t(w.width), uint16_t(bandH), ~0u),
                                nullptr);
        if (!r)
            return false;
        const int len = xcb_get_image_data_length(r);
        const uint8_t* data = xcb_get_image_data(r);
        bool many = false;
        if (r->depth >= 24 && len >= 8) {
            const auto* px = reinterpret_cast<const uint32_t*>(data);
            const uint32_t first = px[0] & 0xFFFFFF;
            for (int i = 1; i < len / 4 && !many; ++i)
                many = (px[i] & 0xFFFFFF) != first;
        }
        std::free(r);
        return many;
    }

private:
    void connect()
    {
        if (m_c)
            xcb_disconnect(m_c);
        m_c = xcb_connect(m_display.constData(), nullptr);
    }
    xcb_atom_t atom(const char* name)
    {
        auto* r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    QList<xcb_window_t> children(xcb_window_t w)
    {
        QList<xcb_window_t> out;
        if (auto* r = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, w), nullptr)) {
            const xcb_window_t* kids = xcb_query_tree_children(r);
            for (int i = 0; i < xcb_query_tree_children_length(r); ++i)
                out << kids[i];
            std::free(r);
        }
        return out;
    }
    bool viewable(xcb_window_t w)
    {
        auto* r = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr);
        const bool v = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        return v;
    }
    long cardinal(xcb_window_t w, xcb_atom_t a)
    {
        auto* r = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, a, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        long v = -1;
        if (r && xcb_get_property_value_length(r) >= 4)
            v = long(*static_cast<const uint32_t*>(xcb_get_property_value(r)));
        std::free(r);
        return v;
    }
    QString text(xcb_window_t w, xcb_atom_t a)
    {
        auto* r =
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        QString s;
        if (r)
            s = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r)),
                                  xcb_get_property_value_length(r));
        std::free(r);
        return s;
    }

    QByteArray m_display;
    xcb_connection_t* m_c = nullptr;
};

} // namespace KQBench

// The windows a program has on the screen, read from the X server: its viewable
// top-level windows (found by the process id they carry) with their size and title, and
// whether one has been painted (its picture on the server holds more than one colour).
// TWindowWatch follows them as the server reports them (windows mapped and unmapped on
// the root, drawing into them through the DAMAGE extension), so that watching asks the
// server for a picture only after the program drew, never loading it while it works.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>
#include <functional>
#include <poll.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace KQBench {

struct TWindow
{
    quint32 id = 0;
    int width = 0, height = 0;
    QString title;
    int pid = 0; // the process it names as its own
};

// A part of a window, in its own pixels; an empty one stands for the band across the
// middle, a fifth of the height (enough to see text and pictures).
struct TArea
{
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

class TX11
{
    friend class TWindowWatch;

public:
    explicit TX11(const QByteArray& display) : m_display(display)
    {
        // a server the set display names may be resetting after its last client
        for (int i = 0; i < 50 && !(connect(), ok()); ++i)
            usleep(20000);
    }
    ~TX11()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    TX11(const TX11&) = delete;
    TX11& operator=(const TX11&) = delete;
    bool ok() const { return m_c && !xcb_connection_has_error(m_c); }

    // The window of a process ours takes that w is (a top-level) or holds one level below
    // (a frame of one).
    std::optional<TWindow> windowOf(xcb_window_t w, const std::function<bool(int)>& ours)
    {
        if (!ok())
            connect(); // a busy server may refuse a connection for a moment
        if (!ok())
            return std::nullopt;
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        for (xcb_window_t c : QList<xcb_window_t>{w} + children(w)) {
            const long pid = cardinal(c, pidAtom);
            if (pid <= 0 || !ours(int(pid)))
                continue;
            TWindow win;
            win.id = c;
            win.pid = int(pid);
            if (auto* g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, c), nullptr)) {
                win.width = g->width;
                win.height = g->height;
                std::free(g);
            }
            win.title = text(c, atom("_NET_WM_NAME"));
            return win;
        }
        return std::nullopt;
    }

    // Whether the window's picture on the server holds more than one colour in area: a
    // window mapped and not painted yet shows one (its background), a painted login
    // window many; an empty pane one.
    bool painted(const TWindow& w, TArea area = {})
    {
        if (!ok() || w.width <= 0 || w.height <= 0)
            return false;
        if (area.empty())
            area = {0, (w.height - std::max(1, w.height / 5)) / 2, w.width, std::max(1, w.height / 5)};
        area.width = std::min(area.width, w.width - area.x);
        area.height = std::min(area.height, w.height - area.y);
        if (area.empty())
            return false;
        auto* r = xcb_get_image_reply(m_c,
                                      xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w.id, int16_t(area.x),
                                                    int16_t(area.y), uint16_t(area.width), uint16_t(area.height), ~0u),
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
    xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root; }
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

// The windows of one program (or of the processes of one start) as the server reports
// them, from before its start: which of them the program mapped and when, when each was
// first painted and when its content was (its picture holding more than one colour across
// its middle, and in its content's area; looked at after each drawing the server
// reports), and which went away again. Counts only the windows `counted` takes (a splash
// is not a main window).
class TWindowWatch
{
public:
    struct TSeen
    {
        TWindow window;
        double mappedMs = -1;
        double firstPaintMs = -1; // the first drawing seen (more than one colour across its middle)
        double paintedMs = -1;    // its content drawn (more than one colour in its content's area)
        double goneMs = -1;
        bool gone = false; // unmapped or destroyed since
        xcb_damage_damage_t damage = 0;
    };

    // Watches the root of display from now on; ok() is false without the server or its
    // DAMAGE extension.
    TWindowWatch(TX11& x, std::function<bool(const TWindow&)> counted) : m_x(x), m_counted(std::move(counted))
    {
        if (!m_x.ok())
            return;
        xcb_connection_t* c = m_x.m_c;
        auto* v = xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr);
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
        m_damageOk = v && ext && ext->present;
        std::free(v);
        if (!m_damageOk)
            return;
        m_damageEvent = ext->first_event + XCB_DAMAGE_NOTIFY;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, m_x.root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    ~TWindowWatch()
    {
        if (!ok())
            return;
        for (const TSeen& s : m_seen)
            if (s.damage && !s.gone)
                xcb_damage_destroy(m_x.m_c, s.damage);
        const uint32_t none = 0;
        xcb_change_window_attributes(m_x.m_c, m_x.root(), XCB_CW_EVENT_MASK, &none);
        xcb_flush(m_x.m_c);
    }
    TWindowWatch(const TWindowWatch&) = delete;
    TWindowWatch& operator=(const TWindowWatch&) = delete;

    bool ok() const { return m_x.ok() && m_damageOk; }
    // The windows of this process only, or of the processes ours takes.
    void setPid(int pid)
    {
        setOwners([pid](int p) { return p == pid; });
    }
    void setOwners(std::function<bool(int)> ours) { m_ours = std::move(ours); }
    // Where a window's content is drawn (default: the band across its middle).
    void setContent(std::function<TArea(const TWindow&)> content) { m_content = std::move(content); }

    // Takes what the server reported until waitMs have passed with nothing more; nowMs
    // gives the time of each report.
    void take(int waitMs, const std::function<double()>& nowMs)
    {
        if (!ok())
            return;
        xcb_connection_t* c = m_x.m_c;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        if (!xcb_poll_for_queued_event(c) && ::poll(&fd, 1, waitMs) <= 0)
            return;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            handle(e, nowMs());
            std::free(e);
        }
    }

    // The windows counted, in the order they were mapped.
    const std::vector<TSeen>& seen() const { return m_seen; }
    // The window the program settled on: the first counted window still on the screen
    // (a window replaced by another is gone; one shown beside it, as a message, comes later).
    const TSeen* settled() const
    {
        for (const TSeen& s : m_seen)
            if (!s.gone)
                return &s;
        return nullptr;
    }
    // When a counted window was last mapped or went away (-1: none yet).
    double lastChangeMs() const { return m_lastChangeMs; }
    // How many counted windows went away again (a window made anew counts one).
    int gone() const
    {
        return int(std::count_if(m_seen.begin(), m_seen.end(), [](const TSeen& s) { return s.gone; }));
    }

private:
    TSeen* find(xcb_window_t w, bool alsoGone = false)
    {
        for (TSeen& s : m_seen)
            if (s.window.id == w && (alsoGone || !s.gone))
                return &s;
        return nullptr;
    }
    void lookAt(TSeen& s, double now)
    {
        if (s.firstPaintMs < 0 && m_x.painted(s.window))
            s.firstPaintMs = now;
        if (s.paintedMs < 0 && s.firstPaintMs >= 0 && m_x.painted(s.window, m_content ? m_content(s.window) : TArea{}))
            s.paintedMs = now;
    }
    void handle(xcb_generic_event_t* e, double now)
    {
        xcb_connection_t* c = m_x.m_c;
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && m_ours) {
            const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
            const std::optional<TWindow> w = m_x.windowOf(m->window, m_ours);
            if (!w || !m_counted(*w) || find(w->id))
                return;
            TSeen s;
            s.window = *w;
            s.mappedMs = now;
            s.damage = xcb_generate_id(c);
            xcb_damage_create(c, s.damage, w->id, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            m_seen.push_back(s);
            m_lastChangeMs = now;
            lookAt(m_seen.back(), now); // drawn before the damage was there
        } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
            const xcb_window_t w = type == XCB_UNMAP_NOTIFY ? reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window
                                                            : reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window;
            for (TSeen& s : m_seen)
                if (!s.gone && s.window.id == w) {
                    s.gone = true;
                    s.goneMs = now;
                    m_lastChangeMs = now;
                    if (type == XCB_UNMAP_NOTIFY)
                        xcb_damage_destroy(c, s.damage);
                }
        } else if (type == m_damageEvent) {
            const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            if (TSeen* s = find(d->drawable)) {
                xcb_damage_subtract(c, d->damage, XCB_NONE, XCB_NONE); // report the next drawing too
                lookAt(*s, now);
            }
        }
        xcb_flush(c);
    }

    TX11& m_x;
    std::function<bool(const TWindow&)> m_counted;
    bool m_damageOk = false;
    uint8_t m_damageEvent = 0;
    std::function<bool(int)> m_ours;
    std::function<TArea(const TWindow&)> m_content;
    double m_lastChangeMs = -1;
    std::vector<TSeen> m_seen;
};

} // namespace KQBench

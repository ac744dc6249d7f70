/*
 * Turns hot-key registrations into X11 key grabs on the root window, and grabbed presses back into
 * activated signals. registerHotKey maps the virtual key to a keysym, the keysym to a key code,
 * and grabs that code; nativeEventFilter then looks each press up in m_grabs and m_registered.
 * m_grabs has to mirror the grabs held at the server, so ungrab removes the entry and releases the
 * key together. Without a usable xcb connection the base layer is handed out instead.
 */
#include "platform/CKQX11HotKeys.h"
#include "platform/CKQXcb.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>

namespace {

// Lock and NumLock must not stop a hot key: each key is grabbed with all four.
constexpr quint16 kIgnoredMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

quint16 x11Modifiers(quint32 mods)
{
    quint16 m = 0;
    if (mods & KQ_HKMOD_ALT)
        m |= XCB_MOD_MASK_1;
    if (mods & KQ_HKMOD_CTRL)
        m |= XCB_MOD_MASK_CONTROL;
    if (mods & KQ_HKMOD_SHIFT)
        m |= XCB_MOD_MASK_SHIFT;
    return m;
}

class TKQX11HotKeys : public TKQGlobalHotKeys, public QAbstractNativeEventFilter
{
public:
    explicit TKQX11HotKeys(xcb_connection_t* c) : m_conn(c), m_api(KQXcb())
    {
        // data points at the first screen of the setup, so the grabs cover that screen's root
        // window.
        m_root = m_api.setup_roots_iterator(m_api.get_setup(c)).data->root;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TKQX11HotKeys() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
        // keys() returns a separate list, so ungrab may take entries out of m_grabs during the
        // loop.
        for (int id : m_grabs.keys())
            ungrab(id);
        m_api.flush(m_conn);
    }

    bool registerHotKey(int id, quint32 modifiers, quint32 vkey) override
    {
        // Dropping the old grab first lets an id move to another key; when the new key is refused,
        // the id is left with none.
        unregisterHotKey(id);
        const xcb_keycode_t code = keycodeOf(KQKeySymOfVirtualKey(vkey));
        if (!code)
            return false;
        const quint16 mods = x11Modifiers(modifiers);
        bool refused = false;
        for (quint16 extra : kIgnoredMasks) {
            // request_check waits for the server's answer, so a refusal is known before the method
            // returns. The loop runs on after one, and the ungrab below then releases the
            // combinations that did succeed.
            const xcb_void_cookie_t ck = m_api.grab_key_checked(m_conn, 1, m_root, quint16(mods | extra), code,
                                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t* err = m_api.request_check(m_conn, ck)) {
                refused = true; // taken by another program
                std::free(err);
            }
        }
        m_grabs.insert(id, {code, mods});
        if (refused) {
            ungrab(id);
            m_api.flush(m_conn);
            return false;
        }
        m_registered.insert(id, {modifiers, vkey});
        m_api.flush(m_conn);
        return true;
    }

    void unregisterHotKey(int id) override
    {
        if (m_grabs.contains(id)) {
            ungrab(id);
            m_api.flush(m_conn);
        }
        TKQGlobalHotKeys::unregisterHotKey(id);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        // The top bit marks an event sent by a client, so it is masked off before the type is
        // compared.
        if ((ev->response_type & 0x7f) != XCB_KEY_PRESS)
            return false;
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(ev);
        // Drops the Lock and NumLock bits that the extra grabs let through: Ctrl with NumLock on
        // arrives as 0x14 and is compared as 0x04.
        const quint16 state = key->state & quint16(XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
        for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
            if (it->first == key->detail && it->second == state && m_registered.contains(it.key())) {
                Q_EMIT activated(it.key());
                return true;
            }
        }
        return false;
    }

private:
    void ungrab(int id)
    {
        const auto g = m_grabs.take(id);
        for (quint16 extra : kIgnoredMasks)
            m_api.ungrab_key(m_conn, g.first, m_root, quint16(g.second | extra));
    }

    xcb_keycode_t keycodeOf(quint32 keysym)
    {
        if (!keysym)
            return 0;
        const xcb_setup_t* setup = m_api.get_setup(m_conn);
        const quint8 first = setup->min_keycode;
        // Key codes 8 to 255 give a count of 248, which still fits the byte.
        const quint8 count = quint8(setup->max_keycode - setup->min_keycode + 1);
        xcb_get_keyboard_mapping_reply_t* reply =
            m_api.get_keyboard_mapping_reply(m_conn, m_api.get_keyboard_mapping(m_conn, first, count), nullptr);
        if (!reply)
            return 0;
        const xcb_keysym_t* syms = m_api.get_keyboard_mapping_keysyms(reply);
        const int per = reply->keysyms_per_keycode;
        xcb_keycode_t found = 0;
        // Each key code has per symbols in a row: with per 7, those of code first + 2 start at
        // index 14. The lowest code that has the keysym in any column is taken.
        for (int k = 0; k < count && !found; ++k)
            for (int j = 0; j < per; ++j)
                if (syms[k * per + j] == keysym) {
                    found = xcb_keycode_t(first + k);
                    break;
                }
        std::free(reply);
        return found;
    }

    xcb_connection_t* m_conn;
    xcb_window_t m_root = 0;
    const TKQXcb& m_api;
    QHash<int, QPair<xcb_keycode_t, quint16>> m_grabs; // id -> key code and modifiers
};

} // namespace

quint32 KQKeySymOfVirtualKey(quint32 vk)
{
    // Letters map to the small letter's keysym: 0x41 becomes 0x61.
    if (vk >= 'A' && vk <= 'Z')
        return vk + ('a' - 'A');
    if (vk >= '0' && vk <= '9')
        return vk;
    // 0x70 gives 0xffbe and the last one, 0x87, gives 0xffd5.
    if (vk >= 0x70 && vk <= 0x87)
        return 0xffbe + (vk - 0x70); // F1 ...
    switch (vk) {
    case 8:
        return 0xff08; // BackSpace
    case 9:
        return 0xff09; // Tab
    case 13:
        return 0xff0d; // Return
    case 19:
        return 0xff13; // Pause
    case 27:
        return 0xff1b; // Escape
    case 32:
        return 0x20; // space
    case 33:
        return 0xff55; // Prior
    case 34:
        return 0xff56; // Next
    case 35:
        return 0xff57; // End
    case 36:
        return 0xff50; // Home
    case 37:
        return 0xff51; // Left
    case 38:
        return 0xff52; // Up
    case 39:
        return 0xff53; // Right
    case 40:
        return 0xff54; // Down
    case 45:
        return 0xff63; // Insert
    case 46:
        return 0xffff; // Delete
    default:
        return 0;
    }
}

std::unique_ptr<TKQGlobalHotKeys> KQCreateGlobalHotKeys()
{
    if (xcb_connection_t* c = KQXcbConnection())
        return std::make_unique<TKQX11HotKeys>(c);
    return std::make_unique<TKQGlobalHotKeys>();
}

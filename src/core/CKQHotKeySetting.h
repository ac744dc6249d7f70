#pragma once
// The client's one system-wide hot key: created at start from the user's settings,
// changed from a key press in the local-settings dialog, registered with the
// platform's hot-key layer under the id of the atom "FVEP158KEOGQTX923177BISZH".
// Keys are Windows virtual-key codes (18: no key chosen); hky_setass holds the
// modifier flags Ctrl 2, Alt 1, Shift 4.

#include <QString>
#include <Qt>
#include <memory>

class TKQHotKeySetting
{
public:
    qint32 FHotKeyId = 0;   // hot-key id: the atom minus 0xC000
    qint32 gbatom_hkey = 0; // the atom of the name
    bool hkyis_ctrl = false;
    bool hkyis_alt = false;
    bool hkyis_shift = false;
    bool hky_issetted = false; // a hot key is set
    quint32 hky_setass = 0;    // modifier flags
    quint32 hky_setchr = 18;   // virtual-key code; 18 no key
    QString hkey_showstr;      // as shown to the user

    static constexpr quint32 kNoKey = 18;
    static constexpr quint32 kKeyDelete = 46;
    static constexpr quint32 kKeyBackspace = 8;

    // No modifiers, not set, CAP_HKNULL; adds the atom and takes the id from it.
    TKQHotKeySetting();

    // Rebuilds hkey_showstr and hky_setass ("Ctrl + ", "Alt + ", "Shift + ", key).
    void set_ShowStr();
    // Registers the key when set; a refusal shows CAP_HOTKEYRGSNO and leaves it not set.
    void do_RgsHotkey();
    // Unregisters, marks not set and rebuilds the texts.
    void do_UnRgsHotKey();
    // Unregisters and deletes the atom (when the main window goes).
    void do_DelHtkeyAtom();
    // Applies the stored setting: without dosethtkey only the set flag is cleared.
    void ini_HtKeyObj(bool dosethtkey, bool isctrl, quint32 htkey, bool issft, bool isalt);
    // Takes the setting of hkobj, registers it and stores it in the settings; without
    // hkobj only the current key is dropped.
    void set_HtKeyObj(const TKQHotKeySetting* hkobj);
    // The setting of a key press in the hot-key edit (Delete or Backspace alone clears).
    static std::unique_ptr<TKQHotKeySetting> get_HtKeyObj_ByEditDown(quint32 Key, Qt::KeyboardModifiers Shift);
};

#pragma once
// System-wide hot keys. Keys are Windows virtual-key codes and modifiers are the
// Windows hot-key flags (Alt 1, Ctrl 2, Shift 4), the form the settings store.
// Registrations are by id; a layer that cannot grab keys on this desktop refuses
// every registration. Ids come from named atoms (0xC000 and above) as on Windows.

#include <QHash>
#include <QObject>
#include <QString>

constexpr quint32 KQ_HKMOD_ALT = 1;
constexpr quint32 KQ_HKMOD_CTRL = 2;
constexpr quint32 KQ_HKMOD_SHIFT = 4;

class TKQGlobalHotKeys : public QObject
{
    Q_OBJECT
public:
    // Adds (or finds) the atom of name: 0xC000 and above.
    virtual quint32 addAtom(const QString& name);
    virtual void deleteAtom(quint32 atom);
    // Registers the key under id; false when refused (the key is taken or this
    // desktop has no global keys). An id registered before is replaced.
    virtual bool registerHotKey(int id, quint32 modifiers, quint32 vkey);
    virtual void unregisterHotKey(int id);
    virtual bool isRegistered(int id) const { return m_registered.contains(id); }

Q_SIGNALS:
    // The key of id was pressed.
    void activated(int id);

protected:
    QHash<int, QPair<quint32, quint32>> m_registered;

private:
    QHash<QString, quint32> m_atoms;
    quint32 m_nextAtom = 0xC000;
};

// The program's hot-key layer (not owned; a refusing one unless another is set).
TKQGlobalHotKeys& KQGlobalHotKeys();
void KQSetGlobalHotKeys(TKQGlobalHotKeys* keys);

// The Windows virtual-key code of a Qt key (letters, digits, F1-F24, editing and
// cursor keys); 0 for a key without one.
quint32 KQVirtualKeyFromQtKey(int qtKey);

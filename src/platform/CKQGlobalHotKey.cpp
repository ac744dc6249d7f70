/*
 * Numbers hot key names and gives callers one replaceable object for registering keys.
 * KQGlobalHotKeys returns the object last set, or a built-in one while none is set. The pointer is
 * not owned here, so whoever sets an object must keep it alive until it is replaced or reset with
 * null. The key translation at the end uses none of this state.
 */
#include "platform/CKQGlobalHotKey.h"

#include <Qt>

namespace {
TKQGlobalHotKeys* g_keys = nullptr;
}

quint32 TKQGlobalHotKeys::addAtom(const QString& name)
{
    auto it = m_atoms.constFind(name);
    if (it != m_atoms.constEnd())
        return *it;
    // The counter only moves forward here, so a name added again after deleteAtom gets a new
    // number, not its old one.
    const quint32 atom = m_nextAtom++;
    m_atoms.insert(name, atom);
    return atom;
}

void TKQGlobalHotKeys::deleteAtom(quint32 atom)
{
    for (auto it = m_atoms.begin(); it != m_atoms.end(); ++it) {
        if (*it == atom) {
            m_atoms.erase(it);
            // The loop must end here, as the erase invalidates the iterator.
            return;
        }
    }
}

bool TKQGlobalHotKeys::registerHotKey(int id, quint32, quint32)
{
    // No global keys on this desktop.
    m_registered.remove(id);
    return false;
}

void TKQGlobalHotKeys::unregisterHotKey(int id)
{
    m_registered.remove(id);
}

TKQGlobalHotKeys& KQGlobalHotKeys()
{
    static TKQGlobalHotKeys refusing;
    return g_keys ? *g_keys : refusing;
}

void KQSetGlobalHotKeys(TKQGlobalHotKeys* keys)
{
    g_keys = keys;
}

quint32 KQVirtualKeyFromQtKey(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return quint32(k); // 'A'..'Z' share the codes
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return quint32(k);
    // The function keys are consecutive on both sides, so the offset carries over: F5 gives 0x70 +
    // 4 = 0x74.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return quint32(0x70 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        // Zero means the key has no translation.
        return 0;
    }
}

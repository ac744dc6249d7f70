/*
 * Keeps modeless dialogs by number, replacing, hiding, showing and freeing them. Entries are
 * guarded pointers that turn null when a dialog is deleted elsewhere, so loops test each one
 * before use.
 */
#include "shell/window/CKQDlgRegistries.h"

namespace {
void freeLater(QWidget* dlg)
{
    if (!dlg)
        return;
    dlg->hide();
    // Deletion waits for the event loop, so a dialog may remove itself from one of its own
    // handlers.
    dlg->deleteLater();
}
} // namespace

int TKQDlgRegistry::add_Dlg(qint32 id, QWidget* dlg, bool isreplace)
{
    if (!dlg)
        return 0;
    const auto it = m_dlgs.find(id);
    // An entry whose dialog is already gone counts as free, even without isreplace.
    if (it != m_dlgs.end() && it.value()) {
        if (it.value() == dlg)
            return 1;
        if (!isreplace)
            return 0;
        freeLater(it.value());
    }
    m_dlgs.insert(id, dlg);
    return 1;
}

qint32 TKQDlgRegistry::add_Dlg(QWidget* dlg)
{
    const qint32 id = m_nextId++;
    add_Dlg(id, dlg, true);
    return id;
}

QWidget* TKQDlgRegistry::get_Dlg(qint32 id) const
{
    return m_dlgs.value(id);
}

void TKQDlgRegistry::del_Dlg(qint32 id)
{
    freeLater(m_dlgs.take(id));
}

void TKQDlgRegistry::del_AllDlg()
{
    // The loop runs over a copy, with the registry already empty.
    const auto dlgs = m_dlgs;
    m_dlgs.clear();
    m_hidden.clear();
    for (const auto& d : dlgs)
        freeLater(d);
}

void TKQDlgRegistry::set_SmDlgsOnTop(bool isontop)
{
    for (const auto& d : std::as_const(m_dlgs)) {
        if (!d)
            continue;
        // Changing a window flag hides the window in Qt, so visibility is read first.
        const bool shown = d->isVisible();
        d->setWindowFlag(Qt::WindowStaysOnTopHint, isontop);
        if (shown)
            d->show();
    }
}

void TKQDlgRegistry::to_HideAllDlg()
{
    m_hidden.clear();
    for (const auto& d : std::as_const(m_dlgs))
        if (d && d->isVisible()) {
            m_hidden.append(d);
            d->hide();
        }
}

void TKQDlgRegistry::to_ShowAllDlg()
{
    for (const auto& d : std::as_const(m_hidden))
        if (d)
            d->show();
    m_hidden.clear();
}

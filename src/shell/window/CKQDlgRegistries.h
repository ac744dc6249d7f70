#pragma once
// The main window's registries of modeless dialogs. Each owns its dialogs: removing
// an entry frees the dialog (later, never inside one of its handlers), destroying the
// registry frees them all.
#include <QMap>
#include <QPointer>
#include <QWidget>

// One dialog per key (a dialog type id, or a numbering of message dialogs).
class TKQDlgRegistry
{
public:
    TKQDlgRegistry() = default;
    TKQDlgRegistry(const TKQDlgRegistry&) = delete;
    TKQDlgRegistry& operator=(const TKQDlgRegistry&) = delete;
    ~TKQDlgRegistry() { del_AllDlg(); }

    // Registers dlg under id: 1 when registered, 0 when dlg is missing or another
    // dialog holds the id and replacing was not asked for (a replaced one is freed).
    int add_Dlg(qint32 id, QWidget* dlg, bool isreplace);
    // Registers dlg under the next number and answers it (message dialogs).
    qint32 add_Dlg(QWidget* dlg);
    QWidget* get_Dlg(qint32 id) const;
    void del_Dlg(qint32 id);
    void del_AllDlg();
    void set_SmDlgsOnTop(bool isontop);
    // Hides the visible dialogs and shows exactly those again.
    void to_HideAllDlg();
    void to_ShowAllDlg();
    int count() const { return int(m_dlgs.size()); }

private:
    QMap<qint32, QPointer<QWidget>> m_dlgs;
    QList<QPointer<QWidget>> m_hidden;
    qint32 m_nextId = 0;
};

using TKQDlgListMng = TKQDlgRegistry; // message dialogs, numbered as they open
using TZRMDlgMnger = TKQDlgRegistry;  // one dialog per dialog type id

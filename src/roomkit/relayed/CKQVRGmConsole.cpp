/*
 * Holds the dialogs and timer steps that act on a console's state, which the caller passes in by
 * reference. The autoGo flag links the timer functions: pausing clears it, going on sets it, and a
 * step sent in between restarts the timer only if it is set.
 */
#include "roomkit/relayed/CKQVRGmConsole.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/relayed/CKQDlgEditGmTime.h"

#include <QTimer>

namespace KQVRGmConsole {

bool answered(TKQRoomHost& host, bool ok)
{
    const TKQGOLangDic& l = host.LANG_DIC();
    host.Show_KQFMsgDlg(ok ? l.MSG_VRGMINFOUPOK : l.MSG_VRGMINFOUPFAIL);
    return ok;
}

// A running game with an unsaved record takes two confirmations; a no to the first skips the
// second.
bool mayDissolve(TKQRoomHost& host, int mode, bool saved)
{
    const TKQGOLangDic& l = host.LANG_DIC();
    if (mode == 2 && host.Show_KQFMsgDlg_UsSure(l.MSG_GMNOTOVERSRUDELRM, 0) != 1)
        return false;
    return saved || host.Show_KQFMsgDlg_UsSure(l.MSG_VRGM_NOTSVQP, 0) == 1;
}

void editClocks(TKQRoomHost& host, QWidget* parent, int kind, TKQVRGmClock& fst, TKQVRGmClock& snd,
                const std::function<int(TDlgEditGmTime&)>& exec)
{
    TDlgEditGmTime dlg(&host, parent);
    dlg.ini_TmShowInfo(kind, fst.tm, fst.sct, snd.tm, snd.sct);
    if (exec(dlg) != 1)
        return;
    // The period seconds (sec) are not edited and keep their value.
    fst.tm = dlg.Fst_Time;
    fst.sct = dlg.Fst_SecCt;
    snd.tm = dlg.Sct_Time;
    snd.sct = dlg.Sct_SecCt;
}

void pauseClock(QTimer& timer, bool& autoGo)
{
    timer.stop();
    autoGo = false;
}

void continueClock(QTimer& timer, bool& autoGo)
{
    autoGo = true;
    timer.start();
}

// autoGo is a copy, so a change made to the flag inside step does not affect the restart.
void withClockStopped(QTimer& timer, bool autoGo, const std::function<void()>& step)
{
    timer.stop();
    step();
    if (autoGo)
        timer.start();
}

} // namespace KQVRGmConsole

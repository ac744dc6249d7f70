/*
 * Keeps a window over the first screen during a game, switches it to an ordinary window and back,
 * and runs the boxes shown on its behalf. m_fullScreen steers this: both switches set it before
 * showing the window again, and showEvent covers the screen only while it is set. The boxes go
 * through run, which lends them to the window, and each caller takes its box back afterwards. The
 * registry maps room numbers to guarded pointers, so a window destroyed elsewhere reads as null.
 */
#include "roomkit/contest/CKQCtGmFullScr.h"

#include "controls/CDialogSysInfoQuery.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/contest/CKQZRCntGuessFst.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <exception>

TDlgCtGmFullScrInterface::TDlgCtGmFullScrInterface() : TSPanelSkinForm(nullptr, Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("DlgCtGmFullScr"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    set_S_WinIconCloseEnable(false);
    setFont(KQCtrlHost().SFT_BIG());
    set_S_SkinBakImg(KQCtrlHost().mainSkin());
    set_S_SBkImgDwStyle(KQCtrlHost().mainSkinStyle());
    setModal(false);
    cover_FirstScreen();
}

TDlgCtGmFullScrInterface::~TDlgCtGmFullScrInterface() = default;

QRect TDlgCtGmFullScrInterface::firstScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A fixed 1024 by 768 is used when there is no screen, so callers need no test for an empty
    // list.
    return screens.isEmpty() ? QRect(0, 0, 1024, 768) : screens.first()->geometry();
}

void TDlgCtGmFullScrInterface::cover_FirstScreen()
{
    setGeometry(firstScreen());
}

void TDlgCtGmFullScrInterface::showEvent(QShowEvent* e)
{
    TSPanelSkinForm::showEvent(e);
    // The geometry is read anew on each show, so a resolution changed while the window was hidden
    // is picked up.
    if (m_fullScreen) {
        cover_FirstScreen();
        raise();
    }
}

void TDlgCtGmFullScrInterface::reStore_DlgNorm()
{
    // Read before the flag changes, because setWindowFlag hides a visible window and isVisible
    // would then return false.
    const bool wasShown = isVisible();
    m_fullScreen = false;
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    set_S_WinIconCloseEnable(true);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect work = screens.isEmpty() ? firstScreen() : screens.first()->availableGeometry();
    // Full screen width, but the height of the work area: a 1920 by 1080 screen with a 40 pixel
    // taskbar gives 1920 by 1040, placed at the screen's top left corner.
    setGeometry(QRect(firstScreen().topLeft(), QSize(firstScreen().width(), work.height())));
    if (wasShown)
        show();
    update();
}

void TDlgCtGmFullScrInterface::reStore_DlgFullScreen()
{
    // All three must hold, so a full-screen window whose geometry no longer matches the screen is
    // covered again.
    if (m_fullScreen && !S_WinIconCloseEnable() && geometry() == firstScreen())
        return;
    const bool wasShown = isVisible();
    m_fullScreen = true;
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    set_S_WinIconCloseEnable(false);
    cover_FirstScreen();
    if (wasShown) {
        show();
        raise();
    }
}

int TDlgCtGmFullScrInterface::run(QDialog& box)
{
    // Owned by this window and on top of it: a box of a stay-on-top window is never
    // hidden behind it, whatever the window manager does with the hint.
    box.setParent(this, box.windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::WindowModal);
    TSPanelSkinForm::set_DlgInScreenCenter(&box);
    if (runBox)
        return runBox(box);
    return box.exec();
}

int TDlgCtGmFullScrInterface::showModelDlg_InCenter(const QString& title, const QString& text, const QString& cancelCap,
                                                    const QString& okCap)
{
    TDialogSysInfoQuery2 box;
    box.set_S_Title(title);
    box.set_ShowInfo(text);
    if (!cancelCap.isEmpty())
        box.set_CancelBtnCaption(cancelCap);
    if (!okCap.isEmpty())
        box.set_OkBtnCaption(okCap);
    const int r = run(box);
    // The box is a local object, so the ownership that run gave to this window is taken back
    // before it goes out of scope.
    box.setParent(nullptr);
    return r;
}

int TDlgCtGmFullScrInterface::showModelDlg_InCenter(const QString& title, const QString& text, bool& checked,
                                                    int seconds, const QString& checkText)
{
    TDialogSysInfoQuery3 box;
    box.set_S_Title(title);
    box.set_ShowInfo(text);
    box.set_OnlyShowQuitBtn(true);
    box.set_ShowTime(seconds);
    box.set_NotNtChkStr(checkText);
    box.ChkBox_NotRmd->setChecked(checked);
    const int r = run(box);
    // Read back whatever the result was, so the caller learns the state of the check box also when
    // the box closed by itself.
    checked = box.ChkBox_NotRmd->isChecked();
    box.setParent(nullptr);
    return r;
}

int TDlgCtGmFullScrInterface::show_GuessFstDlg(int chessType, bool flag)
{
    TDlgZRCntGuessFst box(KQLang(), KQCtrlHost().RES_MIX());
    box.set_GusSelSkin(chessType, flag);
    run(box);
    box.setParent(nullptr);
    // The result code of run is not used. Anything but 1 counts as the first option, also a -1 or
    // 2 left behind when runBox replaces the dialog.
    return box.guess_idx == 1 ? 1 : 0;
}

void TDlgCtGmFullScrInterface::Show_KQFMsgDlg(const QString& text)
{
    TDialogSysInfoQuery2 box;
    box.set_S_Title(KQLang().APP_TITLE);
    box.set_ShowInfo(text);
    box.set_OnlyShowQuitBtn(true);
    box.set_ShowTime(MessageSeconds);
    run(box);
    box.setParent(nullptr);
}

void TDlgCtGmFullScrInterface::closeEvent(QCloseEvent* e)
{
    // Refused first: the room may free this window while it decides.
    e->ignore();
    to_CloseRoom();
}

int TKQGmFullScrDlgMng::add_Dlg(TDlgCtGmFullScrInterface* dlg)
{
    // An entry whose window is gone reads as null here, so its room number can be registered
    // again. The window's number must be set beforehand, since it becomes the key.
    if (!dlg || get_OneDlg(dlg->get_RoomNum()))
        return -1;
    Dlg_ListMap.insert(dlg->get_RoomNum(), dlg);
    return 0;
}

TDlgCtGmFullScrInterface* TKQGmFullScrDlgMng::get_OneDlg(qint32 rmid) const
{
    return Dlg_ListMap.value(rmid).data();
}

TDlgCtGmFullScrInterface* TKQGmFullScrDlgMng::get_OneDlg_WithGmID(const QString& gmid) const
{
    for (const auto& d : Dlg_ListMap)
        if (d && d->get_RoomCtGmId() == gmid)
            return d.data();
    return nullptr;
}

int TKQGmFullScrDlgMng::get_DlgCount() const
{
    // Only living windows count, so the result can be smaller than the list from rooms(), which
    // still holds the numbers of destroyed ones.
    int n = 0;
    for (const auto& d : Dlg_ListMap)
        n += d ? 1 : 0;
    return n;
}

void TKQGmFullScrDlgMng::del_Dlg(qint32 rmid)
{
    // take removes the entry first, so the room can get a new window at once while the old one
    // waits for the event loop to delete it.
    if (QPointer<TDlgCtGmFullScrInterface> d = Dlg_ListMap.take(rmid)) {
        d->hide();
        d->deleteLater();
    }
}

void TKQGmFullScrDlgMng::del_AllDlg()
{
    // The keys are copied because del_Dlg removes entries from the map during the loop.
    const QList<qint32> rooms = Dlg_ListMap.keys();
    for (qint32 r : rooms)
        del_Dlg(r);
}

void TKQGmFullScrDlgMng::upd_AllDlgTitle(const QString& prefix)
{
    for (const auto& d : Dlg_ListMap) {
        if (!d)
            continue;
        try {
            d->upd_AllDlgTitle(prefix);
        } catch (const std::exception& e) {
            qWarning("full-screen window of room %d: no title (%s)", d->get_RoomNum(), e.what());
        }
    }
}

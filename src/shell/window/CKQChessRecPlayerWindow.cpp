/*
 * Passes the requests of the chess recordings' link on to the main form, its lesson links, its
 * dispatcher and Qt's file dialogs. It keeps no state beyond the form reference, so each answer
 * reflects the form at the moment of the call. Resources and links are fetched anew and tested for
 * null, which lets these methods be called while the form has none. File and password prompts run
 * modally and return after the user has closed them.
 */
#include "shell/window/CKQChessRecPlayerWindow.h"
#include "controls/CKQPlainText.h"

#include "core/CKQCoreServices.h"
#include "lobby/CDialogIptPwdToRm.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "resources/CKQGoResourceMIX.h"
#include "shell/links/CKQChessLessonLink.h"
#include "shell/links/CKQLessonLink.h"
#include "shell/window/CKQZRMForm.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

const TKQGOLangDic& TKQChessRecPlayerWindow::winLang() const
{
    return m_form.LANG_DIC();
}

TKQGoResourceMIX* TKQChessRecPlayerWindow::winResources() const
{
    return m_form.RES_MIX();
}

TKQIlbcDecoder TKQChessRecPlayerWindow::winDecoder() const
{
    // Without resources the caller gets a null decoder and has to cope with that.
    return m_form.RES_MIX() ? m_form.RES_MIX()->ilbc_decoder : nullptr;
}

IKQWaveDevices* TKQChessRecPlayerWindow::winDevices() const
{
    return m_form.LessonLink() ? m_form.LessonLink()->waveDevices() : nullptr;
}

const TKQGoUserInfo* TKQChessRecPlayerWindow::winOwnUser() const
{
    return m_form.USER_INFO();
}

bool TKQChessRecPlayerWindow::winCanOpenRoom()
{
    return m_form.can_OpenNewRoom();
}

bool TKQChessRecPlayerWindow::winHasVoiceRoom() const
{
    // A missing lesson link counts as having no voice room.
    return m_form.LessonLink() && m_form.LessonLink()->Is_HaveVoiceRm();
}

TKQGoFrameInterface* TKQChessRecPlayerWindow::winRoom(qint32 rmid, int* idx) const
{
    return m_form.get_RoomFrame(rmid, idx);
}

void TKQChessRecPlayerWindow::winAddRoomTab(TKQGoFrameInterface* room, const QString& caption,
                                            std::unique_ptr<IKQRoomDelivery> delivery)
{
    // delivery is moved on to the form and is empty in this method afterwards.
    m_form.add_RoomTab(room, caption, std::move(delivery));
    // The new tab is taken to be the last one, so this relies on add_RoomTab appending: with four
    // tabs after the call, index 3 is activated.
    winActivateTab(m_form.PageControl_Main()->count() - 1);
}

void TKQChessRecPlayerWindow::winActivateTab(int idx)
{
    QTabWidget* pages = m_form.PageControl_Main();
    // The page changes before the caption is refreshed, so that update_FormCaption finds the new
    // current tab.
    pages->setCurrentIndex(idx);
    m_form.update_FormCaption();
    pages->tabBar()->update();
}

void TKQChessRecPlayerWindow::winCloseRoom(qint32 rmid)
{
    m_form.post_CloseRoom(rmid, false);
}

void TKQChessRecPlayerWindow::winSend(KQTrs trs, const QStringList& texts)
{
    m_form.dispatcher().do_SendTrs(trs, texts);
}

void TKQChessRecPlayerWindow::winTell(const QString& text)
{
    m_form.Show_KQFMsgDlg(text);
}

void TKQChessRecPlayerWindow::winTellFor(const QString& text, qint32 seconds)
{
    m_form.Show_KQFMsgDlg(text, seconds);
}

bool TKQChessRecPlayerWindow::winAsk(const QString& text, qint32 seconds)
{
    // Just the result 1 counts as consent; other results of the dialog are a no.
    return m_form.Show_KQFMsgDlg_UsSure(text, seconds) == 1;
}

QString TKQChessRecPlayerWindow::winSaveFileName(const QString& filter, const QString& ext, const QString& dir)
{
    // The dialog is built by hand because the default suffix has to be set on it: with ext "sgd",
    // a typed name "game" comes back as "game.sgd".
    QFileDialog dlg(&m_form, QString(), dir, filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(ext);
    // Cancelling gives an empty string, so callers must test for that before writing a file.
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first() : QString();
}

QString TKQChessRecPlayerWindow::winOpenFileName(const QString& filter, const QString& dir)
{
    // Qt returns a null string on cancel, which isEmpty() also catches.
    return QFileDialog::getOpenFileName(&m_form, QString(), dir, filter);
}

QString TKQChessRecPlayerWindow::winProgramDir() const
{
    return KQCoreSvc().programDir();
}

std::optional<QString> TKQChessRecPlayerWindow::winPassword(QWidget* over, const QString& caption)
{
    TDialogIptPwdToRm dlg(over);
    KQSetPlainTitle(&dlg, caption);
    // A cancelled dialog gives nullopt, while an empty password that was confirmed gives an empty
    // string; callers can tell the two apart.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.Edit_Pwd->text();
}

void TKQChessRecPlayerWindow::winShowCentred(QDialog* dlg)
{
    m_form.showDlg_InCenter(dlg);
}

void TKQChessRecPlayerWindow::winStudyDialog(qint32 chesstype, qint32 rmid, const QString& record)
{
    // With no chess lesson link the request is dropped without a message. The chat permission is
    // read from the session at the time of the call.
    if (TKQChessLessonLink* lessons = m_form.ChessLessonLink())
        lessons->sclStudyDialog(chesstype, rmid, record, m_form.session().IS_CanChatAll);
}

void TKQChessRecPlayerWindow::winFullScreen()
{
    m_form.opt_FullScreen();
}

void TKQChessRecPlayerWindow::winVolumePopup(QWidget* at, TACMWaveOut* device)
{
    m_form.doSDlg_SdVolCtrl(at, device, false);
}

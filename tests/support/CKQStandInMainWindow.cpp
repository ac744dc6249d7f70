/*
 * Installs itself as the room host and turns the calls rooms make into entries in public lists,
 * which a test then inspects. Posted closes, stones and marks are recorded but not carried out, so
 * the test has to act on them itself.
 */
#include "support/CKQStandInMainWindow.h"

#include "platform/CKQIniFile.h"

#include <QApplication>
#include <QWidget>

TKQStandInMainWindow::TKQStandInMainWindow(const QString& langIni)
    : m_lang(std::make_unique<TKQGOLangDic>(TKQIniFile::fromText(langIni)))
    , m_previous(KQRoomHost())
{
    KQSetRoomHost(this);
}

TKQStandInMainWindow::~TKQStandInMainWindow()
{
    if (KQRoomHost() == this)
        KQSetRoomHost(m_previous);
}

void TKQStandInMainWindow::dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 bstime, qint32 secct)
{
    // Heartbeats share the list with the box texts, for example "heartbeat 7 30 2".
    messages.append(QStringLiteral("heartbeat %1 %2 %3").arg(rmid).arg(bstime).arg(secct));
}

QFont TKQStandInMainWindow::SFT_BIG() const
{
    return QApplication::font();
}

void TKQStandInMainWindow::Show_KQFMsgDlg(const QString& showstr, qint32)
{
    if (!showstr.isEmpty())
        messages.append(showstr);
}

qint32 TKQStandInMainWindow::Show_KQFMsgDlg_UsSure(const QString& showstr, qint32)
{
    messages.append(showstr);
    // Runs before the answer is read, so the callback can still change questionAnswer.
    if (whileAsking)
        whileAsking();
    return questionAnswer;
}

void TKQStandInMainWindow::showDlg_InCenter(QWidget* dlg)
{
    if (!dlg)
        return;
    shown.append(dlg);
    dlg->show();
}

void TKQStandInMainWindow::post_CloseRoom(qint32 rmid, bool tellServer)
{
    posted.append({Posted::CloseRoom, rmid, tellServer, 0, 0, 0});
}

void TKQStandInMainWindow::post_GoStone(qint32 rmid, qint32 x, qint32 y, qint32 col)
{
    posted.append({Posted::Stone, rmid, false, x, y, col});
}

void TKQStandInMainWindow::post_GoMark(qint32 rmid, qint32 x, qint32 y, qint32 mark)
{
    posted.append({Posted::Mark, rmid, false, x, y, mark});
}

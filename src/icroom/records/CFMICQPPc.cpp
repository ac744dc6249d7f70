#include "icroom/records/CFMICQPPc.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QPushButton>

namespace {
TKQChessReviewRoom::Game game(const TKQGOLangDic& L)
{
    TKQChessReviewRoom::Game g;
    g.chessType = TKQGoFrameInterface::ChessInternational;
    g.roomId = TFMICQPPc::RoomNumber;
    g.fileFilter = QStringLiteral("*.icf");
    g.secondSide = L.CAP_WHITE;
    g.studyAfterFile = true;
    return g;
}
} // namespace

TFMICQPPc::TFMICQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
    : TKQChessReviewRoom(host, game(host->LANG_DIC()), parent)
{
    Mng_QPPC = std::make_unique<TKQICQPStudyMng>(boardPanel(), host->RES_MIX());
    Mng_QPPC->Room_ID = RoomNumber;
    Mng_QPPC->toShow_QPStdStpNote = [this](const QString& n) { toShow_QPStdStpNote(n); };
    dlg_qplist = new TDlgIChsSvQPList(host, requests);
    ini_Room(dlg_qplist);
    // The save button, usable from the start: without a record it says so.
    Btn_RMenu->setText(host->LANG_DIC().CAP_SGFSAVE);
    Btn_RMenu->setEnabled(true);
}

TFMICQPPc::~TFMICQPPc() = default;

void TFMICQPPc::rec_ZRGmQPListInfo(const QString& usid, const QList<KQIChsQPList_Info>& sgflist)
{
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->add_SgfListInfo(usid, sgflist);
    show_ListDialog();
}

void TFMICQPPc::rec_BocQPListInfo(const QList<KQICVRGmQPList_Info>& sgflist)
{
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->add_BocQPListInfo(sgflist);
    show_ListDialog();
}

void TFMICQPPc::rec_VRGmQPListInfo(const QList<KQICVRGmQPList_Info>& sgflist)
{
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->add_VRGmQPListInfo(sgflist);
    show_ListDialog();
}

bool TFMICQPPc::board_LoadFile(const QString& path)
{
    return Mng_QPPC->Load_QPFile(path, true);
}

bool TFMICQPPc::board_LoadText(const QString& text)
{
    return Mng_QPPC->Load_QPString(text, true);
}

QString TFMICQPPc::board_Text() const
{
    return Mng_QPPC->Mng_Mode == TKQICQPStudyMng::ModeNone ? QString() : Mng_QPPC->Manul_Chs.get_SaveQiPuString();
}

void TFMICQPPc::after_LoadAttempt(bool ok, bool)
{
    is_BeLoadQP = ok;
    Btn_RStudy->setEnabled(ok);
    Btn_RMenu->setEnabled(ok);
}

void TFMICQPPc::do_Menu()
{
    if (!is_BeLoadQP) {
        host()->Show_KQFMsgDlg(host()->LANG_DIC().ERR_NOSGFINFOTOSAVE, 20);
        return;
    }
    if (saveRecord)
        saveRecord(Mng_QPPC->Manul_Chs);
    else
        Mng_QPPC->Manul_Chs.saveToFile_AllFmt();
}

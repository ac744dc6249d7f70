#include "ccroom/records/CFMCCQPPc.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {
TKQChessReviewRoom::Game game(const TKQGOLangDic& L)
{
    TKQChessReviewRoom::Game g;
    g.chessType = TKQGoFrameInterface::ChessChinese;
    g.roomId = TFMCCQPPc::RoomNumber;
    g.fileFilter = QStringLiteral("*.ccf");
    g.secondSide = L.CAP_RED;
    g.studyAfterFile = false;
    return g;
}
} // namespace

TFMCCQPPc::TFMCCQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
    : TKQChessReviewRoom(host, game(host->LANG_DIC()), parent)
{
    Mng_QPPC = std::make_unique<TKQCCQPStudyMng>(boardPanel(), host->RES_MIX());
    Mng_QPPC->Room_ID = RoomNumber;
    Mng_QPPC->toShow_QPStdStpNote = [this](const QString& n) { toShow_QPStdStpNote(n); };
    dlg_qplist = new TDlgCChsSvQPList(host, requests);
    ini_Room(dlg_qplist);
}

TFMCCQPPc::~TFMCCQPPc() = default;

void TFMCCQPPc::rec_ZRGmQPListInfo(const QString& usid, const QList<KQCChsQPList_Info>& sgflist)
{
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->add_SgfListInfo(usid, sgflist);
    show_ListDialog();
}

void TFMCCQPPc::rec_BocQPListInfo(const QList<KQCCVRGmQPList_Info>& sgflist)
{
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->add_BocQPListInfo(sgflist);
    show_ListDialog();
}

void TFMCCQPPc::rec_VRGmQPListInfo(const QList<KQCCVRGmQPList_Info>& sgflist)
{
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->add_VRGmQPListInfo(sgflist);
    show_ListDialog();
}

bool TFMCCQPPc::board_LoadFile(const QString& path)
{
    return Mng_QPPC->Load_QPFile(path);
}

bool TFMCCQPPc::board_LoadText(const QString& text)
{
    return Mng_QPPC->Load_QPString(text, true);
}

QString TFMCCQPPc::board_Text() const
{
    return Mng_QPPC->Mng_Mode == TKQCCQPStudyMng::ModeNone ? QString() : Mng_QPPC->Manul_Chs.get_SaveQiPuString();
}

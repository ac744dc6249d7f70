#include "ccroom/broadcast/CKQCCBocRooms.h"

#include "beans/CKQCChsTrsBean.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/boards/CKQChessBoardTools.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using RP = KQChessRecordPane::Nav;

namespace {
constexpr int kNoteLength = 300;
} // namespace

// ---- what both rooms share ----------------------------------------------------------------

TKQCCBocRoomBase::TKQCCBocRoomBase(qint32 rmid, KQChessRoomUsers::Kind kind, IKQChessBocHost& host, QWidget* parent)
    : TKQChessBocRoom(rmid, ChessChinese, kind, host, parent)
{
    Mng_Small = std::make_unique<TKQCCSmallBDMng>(Panel_VRRmBase, host.bocResources());
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { show_LiveGameStudy(); });
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] { save_LiveRecord(); });
}

TKQCCBocRoomBase::~TKQCCBocRoomBase() = default;

void TKQCCBocRoomBase::reset_GoImg()
{
    Mng_Small->to_ResizeBdSize();
}

QString TKQCCBocRoomBase::firstCaption() const
{
    return lang().GAME_RED;
}

QString TKQCCBocRoomBase::secondCaption() const
{
    return lang().GAME_BLACK;
}

QString TKQCCBocRoomBase::levelText(const TKQGoUserInfo& u) const
{
    return TKQGoUserInfo::getUserCCHSLevelString(u.us_cchs_level);
}

QString TKQCCBocRoomBase::roomCaption() const
{
    return lang().ROOM_CCBDRM;
}

std::unique_ptr<TKQCCQiPu> TKQCCBocRoomBase::liveRecord() const
{
    auto rec = Mng_Small->get_NowStdyDlgQPString();
    if (!rec)
        return nullptr;
    rec->game_red = Boc_GmInfo.firstNick;
    rec->game_redlevel = Boc_GmInfo.firstLevel;
    rec->game_black = Boc_GmInfo.secondNick;
    rec->game_blacklevel = Boc_GmInfo.secondLevel;
    rec->game_result = Boc_GmInfo.result;
    rec->game_alltime = QString::number(Boc_GmInfo.limitTime / 60);
    return rec;
}

void TKQCCBocRoomBase::show_LiveGameStudy()
{
    if (auto rec = liveRecord())
        m_host.bocStudyRecord(ChessChinese, rec->get_SaveQiPuString(), get_RoomNum(), studyJumpTo(),
                              m_column->canDiagram());
}

void TKQCCBocRoomBase::save_LiveRecord()
{
    auto rec = liveRecord();
    if (!rec) {
        m_host.bocMessage(lang().ERR_NOSGFINFOTOSAVE);
        return;
    }
    m_host.bocSaveRecord(ChessChinese, rec->get_SaveQiPuString());
}

void TKQCCBocRoomBase::ntRc_GmStart()
{
    gm_now_mode = KQBocGame::Playing;
    Mng_Small->game_Start();
    board_Start();
    chg_ShowStepIdx(0, false);
    set_OpeCtrlByMode();
}

void TKQCCBocRoomBase::ntRc_GmGoSt(qint32 scx, qint32 scy, qint32 dsx, qint32 dsy)
{
    Mng_Small->rec_GoStone(QPoint(scx, scy), QPoint(dsx, dsy));
    board_Move(scx, scy, dsx, dsy);
    if (commentary().Boc_Mode == KQBocMode::Live)
        chg_ShowStepIdx(commentary().Index_QPStep, false);
}

void TKQCCBocRoomBase::ntRc_GmRegretOne()
{
    Mng_Small->goBack_OneStepBase();
    const int before = commentary().Boc_Mode;
    board_Regret();
    // Following: the pane turns back with the tip; browsing on to the end: the pane
    // already shows that index; browsing or studying: only the tip.
    if (before == KQBocMode::Live)
        chg_ShowStepIdx(commentary().Index_QPStep, true);
    else if (commentary().Boc_Mode == KQBocMode::Live)
        chg_ShowStepIdx(commentary().Index_QPStep, false);
    else if (before != KQBocMode::None)
        add_DgmPaneTip(lang().BOC_VYIPTERROR);
}

void TKQCCBocRoomBase::ntRc_GmOver(const QString& ovinfo, const QString& otherinfo)
{
    gm_now_mode = KQBocGame::Over;
    TKQChessBocGameInfo g = Boc_GmInfo;
    g.result = ovinfo;
    set_GameInfoShow(g);
    Mng_Small->game_Over();
    add_DgmPaneTip(ovinfo + QStringLiteral(". ") + otherinfo);
    set_OpeCtrlByMode();
    m_host.bocUpdateCaption();
}

// ---- the commentator's room ---------------------------------------------------------------

TFmCCVRBocRm::TFmCCVRBocRm(qint32 rmid, IKQChessBocHost& host, QWidget* parent)
    : TKQCCBocRoomBase(rmid, KQChessRoomUsers::Kind::Commentator, host, parent)
{
    const TKQGOLangDic& L = lang();
    Mng_VRBoc = std::make_unique<TKQCCVRGmBocMng>(Panel_BDBase, host.bocResources());
    Mng_VRBoc->set_RoomID(rmid);
    Mng_VRBoc->onMessage = [this](const QString& key) {
        m_host.bocMessage(key == QLatin1String("MSG_CHSKILLKING") ? lang().MSG_CHSKILLKING : lang().MSG_CHSKINGBEDD);
    };
    if (TKQCChsTrsBean* bean = KQCChsTrsBean()) {
        m_beanSend = std::make_unique<TKQCCBocBeanSend>(*bean);
        Mng_VRBoc->Trs_Send = m_beanSend.get();
    }
    m_tools->onRelayout = [this] { Mng_VRBoc->to_ResizeBdSize(); };
    m_tools->onCoord = [this] { Mng_VRBoc->to_PaintBoardCod(); };
    m_nav->onStep = [this](RP n) { step(n); };
    m_nav->onStudy = [this] { to_Study(true); };
    m_nav->onRestore = [this] { to_Study(false); };

    // The study tools under the navigation bar.
    auto* row = new QWidget(Panel_LeftBotmToolsBase);
    row->setObjectName(QStringLiteral("Panel_OpeTools"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(18, 0, 6, 4);
    ChkBox_Add = new QCheckBox(L.BOC_ADDCHART, row);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    Btn_ClearMark = makeButton(row, "Btn_ClearMark", L.CAP_CLEARMARK);
    Btn_UpChange = makeButton(row, "Btn_UpChange", L.BOC_UPBOCSTDY);
    h->addWidget(ChkBox_Add);
    h->addWidget(Btn_ClearMark);
    h->addWidget(Btn_UpChange);
    h->addStretch(1);
    auto* note = new QWidget(Panel_LeftBotmToolsBase);
    auto* v = new QVBoxLayout(note);
    v->setContentsMargins(18, 0, 6, 4);
    Label_VryDgmNoteCap = new QLabel(L.BOC_VRYDGMNTCAP, note);
    Label_VryDgmNoteCap->setObjectName(QStringLiteral("Label_VryDgmNoteCap"));
    Label_VryDgmNoteCap->setStyleSheet(QStringLiteral("color: maroon"));
    Memo_GmVaryText = new QPlainTextEdit(note);
    Memo_GmVaryText->setObjectName(QStringLiteral("Memo_GmVaryText"));
    Memo_GmVaryText->setFixedHeight(48);
    connect(Memo_GmVaryText, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_GmVaryText->toPlainText();
        if (t.size() > kNoteLength)
            Memo_GmVaryText->setPlainText(t.left(kNoteLength));
    });
    v->addWidget(Label_VryDgmNoteCap);
    v->addWidget(Memo_GmVaryText);
    auto* tools = qobject_cast<QVBoxLayout*>(Panel_LeftBotmToolsBase->layout());
    tools->addWidget(row);
    tools->addWidget(note);

    connect(ChkBox_Add, &QCheckBox::toggled, this, [this](bool on) { Mng_VRBoc->set_MoadToAdd(on); });
    connect(Btn_ClearMark, &QPushButton::clicked, this, [this] { Mng_VRBoc->rmw_clrAllMark(); });
    connect(Btn_UpChange, &QPushButton::clicked, this, [this] { to_uploadGMStudy(); });

    PMU_ExtRm = new QMenu(this);
    PMU_ExtRm->setObjectName(QStringLiteral("PMU_ExtRm"));
    Mnu_ExtMtnRm = PMU_ExtRm->addAction(L.BOC_EXTMTRM);
    Mnu_ExtMtnRm->setObjectName(QStringLiteral("Mnu_ExtMtnRm"));
    Mnu_ExtDelRm = PMU_ExtRm->addAction(L.BOC_EXTDSRM);
    Mnu_ExtDelRm->setObjectName(QStringLiteral("Mnu_ExtDelRm"));
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { exit_Room(); });
    connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] { exit_RoomEnd(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] {
        Mnu_ExtMtnRm->setVisible(gm_now_mode != KQBocGame::Over);
        Mnu_ExtDelRm->setVisible(gm_now_mode == KQBocGame::Over);
        PMU_ExtRm->popup(Btn_RExtRoom->mapToGlobal(QPoint(0, -50)));
    });
    Mng_VRBoc->to_ResizeBdSize();
    set_OpeCtrlByMode();
}

TFmCCVRBocRm::~TFmCCVRBocRm() = default;

void TFmCCVRBocRm::reset_GoImg()
{
    TKQCCBocRoomBase::reset_GoImg();
    Mng_VRBoc->to_ResizeBdSize();
}

void TFmCCVRBocRm::ini_FstSetInfo(qint32 rlrmid, const TKQChessBocGameInfo& gminfo, qint32 gmode,
                                  const TKQCCMovPsList& stlist, const QList<TKQZerinSmcDgm>& vylist)
{
    Relat_RMId = rlrmid;
    gm_now_mode = gmode;
    set_GameInfoShow(gminfo);
    Mng_Small->set_MngIniInfo(gmode, stlist);
    Mng_VRBoc->set_MngIniInfo(gmode, stlist);
    ini_Diagrams(vylist);
    Now_StIdx = -1;
    chg_ShowStepIdx(qMax(0, Mng_VRBoc->Index_QPStep), false);
    set_OpeCtrlByMode();
    m_host.bocUpdateCaption();
}

void TFmCCVRBocRm::step(RP n)
{
    int r = -1;
    switch (n) {
    case KQChessRecordPane::GoStart:
        r = Mng_VRBoc->doqp_goStart();
        break;
    case KQChessRecordPane::GoPres5:
        r = Mng_VRBoc->doqp_goPres5();
        break;
    case KQChessRecordPane::GoPres:
        r = Mng_VRBoc->doqp_goPres();
        break;
    case KQChessRecordPane::GoNext:
        r = Mng_VRBoc->doqp_goNext(true);
        break;
    case KQChessRecordPane::GoNext5:
        r = Mng_VRBoc->doqp_goNext5();
        break;
    case KQChessRecordPane::GoEnd:
        r = Mng_VRBoc->doqp_goEnd();
        break;
    default:
        break;
    }
    if (r >= 0)
        chg_ShowStepIdx(r, false);
}

void TFmCCVRBocRm::to_Study(bool on)
{
    if (!Mng_VRBoc->set_ToStudy(on))
        return;
    set_OpeCtrlByMode();
    if (!on)
        chg_ShowStepIdx(Mng_VRBoc->Index_QPStep, false);
}

void TFmCCVRBocRm::to_uploadGMStudy()
{
    // Nothing to publish while no game drives the board.
    if (!KQBocRules::publishes(Mng_VRBoc->Boc_Mode))
        return;
    const TKQZerinSmcDgm dgm = Mng_VRBoc->get_NowScmDgm(m_host.columnOwnUser().user_id);
    if (TKQCChsTrsBean* bean = KQCChsTrsBean())
        bean->dts_CCAppBOCMngScmDgm(get_RoomNum(), dgm.sdgm_stdidx, dgm.sdgm_usid, dgm.sdgm_qpinfo, QString(),
                                    Memo_GmVaryText->toPlainText());
}

void TFmCCVRBocRm::set_OpeCtrlByMode()
{
    const KQBocRules::CommentatorCtrls c = KQBocRules::commentatorCtrls(Mng_VRBoc->Boc_Mode);
    for (RP n : {KQChessRecordPane::GoStart, KQChessRecordPane::GoPres5, KQChessRecordPane::GoPres})
        m_nav->navButton(n)->setEnabled(c.back);
    for (RP n : {KQChessRecordPane::GoNext, KQChessRecordPane::GoNext5, KQChessRecordPane::GoEnd})
        m_nav->navButton(n)->setEnabled(c.forward);
    m_nav->Btn_Study->setEnabled(c.study);
    m_nav->Btn_Restore->setEnabled(c.studyTools);
    Btn_ClearMark->setEnabled(c.studyTools);
    Btn_UpChange->setEnabled(c.studyTools);
    ChkBox_Add->setChecked(false);
    ChkBox_Add->setEnabled(c.markBox);
    Btn_RStudy->setEnabled(c.liveStudy);
    Memo_GmVaryText->setReadOnly(!c.noteEditable);
}

void TFmCCVRBocRm::leave(bool isend)
{
    if (TKQCChsTrsBean* bean = KQCChsTrsBean()) {
        if (isend)
            bean->dts_CCAppBOCMngDelExtRm(Relat_RMId, get_RoomNum());
        else
            bean->dts_CCAppBOCMngMtExtRm(Relat_RMId, get_RoomNum());
    }
    m_host.bocCloseRoom(get_RoomNum());
}

void TFmCCVRBocRm::exit_Room()
{
    leave(false);
}

void TFmCCVRBocRm::exit_RoomEnd()
{
    if (gm_now_mode == KQBocGame::Over)
        leave(true);
}

// ---- the audience room --------------------------------------------------------------------

TFmCCVRBocLKOnRm::TFmCCVRBocLKOnRm(qint32 rmid, IKQChessBocHost& host, QWidget* parent)
    : TKQCCBocRoomBase(rmid, KQChessRoomUsers::Kind::Audience, host, parent)
{
    const TKQGOLangDic& L = lang();
    Mng_VRBoc = std::make_unique<TKQCCVRGmBocLkOnMng>(Panel_BDBase, host.bocResources());
    Mng_VRBoc->Room_ID = rmid;
    m_tools->onRelayout = [this] { Mng_VRBoc->to_ResizeBdSize(); };
    m_tools->onCoord = [this] { Mng_VRBoc->to_PaintBoardCod(); };
    m_nav->onStep = [this](RP n) { cli_Step(n); };

    auto* row = new QWidget(Panel_LeftBotmToolsBase);
    row->setObjectName(QStringLiteral("Panel_OpeTools"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(18, 0, 6, 4);
    Btn_RefreshWithRmOwner = makeButton(row, "Btn_RefreshWithRmOwner", L.BOC_LKONCAP);
    Label_BocMngUserInfo = new QLabel(row);
    Label_BocMngUserInfo->setObjectName(QStringLiteral("Label_BocMngUserInfo"));
    Label_BocMngUserInfo->setTextFormat(Qt::PlainText);
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("color: maroon"));
    h->addWidget(Btn_RefreshWithRmOwner);
    h->addWidget(Label_BocMngUserInfo, 1);
    qobject_cast<QVBoxLayout*>(Panel_LeftBotmToolsBase->layout())->addWidget(row);

    PMnu_BocStatus = new QMenu(this);
    PMnu_BocStatus->setObjectName(QStringLiteral("PMnu_BocStatus"));
    Mnu_SynVRGm = PMnu_BocStatus->addAction(L.BOC_SYNBOCSTDY);
    Mnu_SynVRGm->setObjectName(QStringLiteral("Mnu_SynVRGm"));
    Mnu_QPStudy = PMnu_BocStatus->addAction(L.BOC_LKONBOCHIS);
    Mnu_QPStudy->setObjectName(QStringLiteral("Mnu_QPStudy"));
    for (QAction* a : {Mnu_SynVRGm, Mnu_QPStudy})
        a->setCheckable(true);
    Mnu_SynVRGm->setChecked(true);
    connect(Mnu_SynVRGm, &QAction::triggered, this, [this] { to_FollowBoc(); });
    connect(Mnu_QPStudy, &QAction::triggered, this, [this] { to_SelfBrowse(); });
    connect(Btn_RefreshWithRmOwner, &QPushButton::clicked, this,
            [this] { PMnu_BocStatus->popup(Btn_RefreshWithRmOwner->mapToGlobal(QPoint(0, -68))); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    Mng_VRBoc->to_ResizeBdSize();
    set_RmOwnerUser(nullptr);
    set_OpeCtrlByMode();
}

TFmCCVRBocLKOnRm::~TFmCCVRBocLKOnRm() = default;

void TFmCCVRBocLKOnRm::reset_GoImg()
{
    TKQCCBocRoomBase::reset_GoImg();
    Mng_VRBoc->to_ResizeBdSize();
}

void TFmCCVRBocLKOnRm::ini_FstSetInfo(qint32 rlrmid, const TKQChessBocGameInfo& gminfo, qint32 gmode,
                                      const TKQCCMovPsList& stlist, const QList<TKQZerinSmcDgm>& vylist,
                                      const QStringList& uslist, const QString& bcmngusid, qint32 bcmngmode,
                                      qint32 bcmngstdidx, const TKQCCMovPsList& bcmngstlist,
                                      const TKQCCMarkList& bcmngmklist)
{
    Relat_RMId = rlrmid;
    set_GameInfoShow(gminfo);
    gm_now_mode = gmode;
    ini_Diagrams(vylist);
    Mng_Small->set_MngIniInfo(gmode, stlist);
    const bool rep = repeats();
    const int mode = KQBocRules::audienceEntryMode(bcmngmode, rep);
    Mng_VRBoc->set_MngIniInfo(gmode != KQBocGame::NotStarted, mode, bcmngstdidx, stlist,
                              rep ? bcmngstlist : TKQCCMovPsList{},
                              rep ? kqCCBocMarks(bcmngmklist) : QList<KQBocMark>{});
    Usid_RmOwner = bcmngusid;
    set_RmOwnerUser(m_host.columnHallUser(bcmngusid));
    add_userList(uslist);
    if (const TKQGoUserInfo* u = m_host.columnHallUser(bcmngusid))
        add_user(*u, true);
    Now_StIdx = -1;
    chg_ShowStepIdx(qMax(0, Mng_VRBoc->Index_QPStep), false);
    set_OpeCtrlByMode();
    m_host.bocUpdateCaption();
}

void TFmCCVRBocLKOnRm::ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx)
{
    if (!repeats())
        return;
    Mng_VRBoc->rmw_change_mode(chgmode, stdidx);
    if (Mng_VRBoc->Boc_Mode != KQBocMode::SelfBrowse && Mng_VRBoc->Boc_Mode != KQBocMode::Study)
        chg_ShowStepIdx(Mng_VRBoc->Index_QPStep, false);
}

void TFmCCVRBocLKOnRm::ntRc_BC_GoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    if (repeats())
        Mng_VRBoc->rmw_sty_AddStone(kqCCMove(srcx, srcy, dstx, dsty));
}

void TFmCCVRBocLKOnRm::ntRc_BC_AddMark(qint32 px, qint32 py, const QString& mark)
{
    // An empty mark passes nothing.
    const auto letter = KQBocRules::markLetter(mark);
    if (repeats() && letter)
        Mng_VRBoc->rmw_sty_AddMark(QPoint(px, py), QString(*letter));
}

void TFmCCVRBocLKOnRm::ntRc_BC_ClrMark()
{
    if (repeats())
        Mng_VRBoc->rmw_sty_ClearMark();
}

void TFmCCVRBocLKOnRm::ntRc_BC_Step(RP n, qint32 mngstidx)
{
    if (!repeats())
        return;
    int r = -1;
    switch (n) {
    case KQChessRecordPane::GoStart:
        r = Mng_VRBoc->rmw_go_Start();
        break;
    case KQChessRecordPane::GoPres5:
        r = Mng_VRBoc->rmw_go_Pres5(mngstidx);
        break;
    case KQChessRecordPane::GoPres:
        r = Mng_VRBoc->rmw_go_Pres(mngstidx);
        break;
    case KQChessRecordPane::GoNext:
        r = Mng_VRBoc->rmw_go_Next(mngstidx);
        break;
    case KQChessRecordPane::GoNext5:
        r = Mng_VRBoc->rmw_go_Next5(mngstidx);
        break;
    case KQChessRecordPane::GoEnd:
        r = Mng_VRBoc->rmw_go_End(mngstidx);
        break;
    default:
        break;
    }
    if (r >= 0)
        chg_ShowStepIdx(r, false);
}

void TFmCCVRBocLKOnRm::ntRc_BC_extRmBocPause()
{
    Mng_VRBoc->RMW_MODE = KQBocMode::Live;
    del_user(Usid_RmOwner);
}

void TFmCCVRBocLKOnRm::ntRc_BC_extRmBocOver()
{
    Mng_VRBoc->RMW_MODE = KQBocMode::Over;
    del_user(Usid_RmOwner);
}

void TFmCCVRBocLKOnRm::ntRc_BC_UsCminCtnMng(const QString& usid)
{
    if (const TKQGoUserInfo* u = m_host.columnHallUser(usid))
        add_user(*u, true);
}

void TFmCCVRBocLKOnRm::add_user(const TKQGoUserInfo& user, bool isowner)
{
    TKQCCBocRoomBase::add_user(user, isowner);
    if (isowner)
        set_RmOwnerUser(&user);
}

void TFmCCVRBocLKOnRm::del_user(const QString& usid)
{
    TKQCCBocRoomBase::del_user(usid);
    if (!usid.isEmpty() && usid == Usid_RmOwner)
        set_RmOwnerUser(nullptr);
}

void TFmCCVRBocLKOnRm::set_RmOwnerUser(const TKQGoUserInfo* user)
{
    const TKQGOLangDic& L = lang();
    if (user) {
        Usid_RmOwner = user->user_id;
        m_column->set_Owner(user->user_id);
        Label_BocMngUserInfo->setText(L.BOC_MNGUSCAP + QStringLiteral(" :  ") + user->user_nickname +
                                      QStringLiteral(" ( ") + levelText(*user) + QStringLiteral(" )"));
        return;
    }
    Usid_RmOwner.clear();
    Label_BocMngUserInfo->setText(Mng_VRBoc->RMW_MODE == KQBocMode::Over ? L.BOC_MODEOVER : L.BOC_MODEPAUSE);
}

QString TFmCCVRBocLKOnRm::commentatorLine() const
{
    return Label_BocMngUserInfo->text();
}

void TFmCCVRBocLKOnRm::exit_Room()
{
    if (TKQCChsTrsBean* bean = KQCChsTrsBean())
        bean->dts_CCBocNmUserAppExtRm(Relat_RMId, get_RoomNum());
    m_host.bocCloseRoom(get_RoomNum());
}

void TFmCCVRBocLKOnRm::to_FollowBoc()
{
    if (Mng_VRBoc->to_RefreshWithTeacher()) {
        Now_StIdx = -1;
        chg_ShowStepIdx(Mng_VRBoc->Index_QPStep, false);
    }
    set_OpeCtrlByMode();
}

void TFmCCVRBocLKOnRm::to_SelfBrowse()
{
    if (Mng_VRBoc->to_LkOnGmQPMode())
        chg_ShowStepIdx(Mng_VRBoc->Index_QPStep, false);
    set_OpeCtrlByMode();
}

void TFmCCVRBocLKOnRm::cli_Step(RP n)
{
    int r = -1;
    switch (n) {
    case KQChessRecordPane::GoStart:
        r = Mng_VRBoc->cli_go_Start();
        break;
    case KQChessRecordPane::GoPres5:
        r = Mng_VRBoc->cli_go_Pres5();
        break;
    case KQChessRecordPane::GoPres:
        r = Mng_VRBoc->cli_go_Pres();
        break;
    case KQChessRecordPane::GoNext:
        r = Mng_VRBoc->cli_go_Next();
        break;
    case KQChessRecordPane::GoNext5:
        r = Mng_VRBoc->cli_go_Next5();
        break;
    case KQChessRecordPane::GoEnd:
        r = Mng_VRBoc->cli_go_End();
        break;
    default:
        break;
    }
    if (r >= 0)
        chg_ShowStepIdx(r, false);
}

int TFmCCVRBocLKOnRm::studyJumpTo() const
{
    return Mng_VRBoc->Boc_Mode == KQBocMode::SelfBrowse ? Mng_VRBoc->Index_QPStep : -1;
}

void TFmCCVRBocLKOnRm::set_OpeCtrlByMode()
{
    const bool self = Mng_VRBoc->Boc_Mode == KQBocMode::SelfBrowse;
    const KQBocRules::AudienceCtrls c = KQBocRules::audienceCtrls(Mng_VRBoc->Boc_Mode);
    for (int n = 0; n < KQChessRecordPane::NavCount; ++n)
        m_nav->navButton(RP(n))->setEnabled(c.nav);
    Btn_RefreshWithRmOwner->setEnabled(c.follow);
    Btn_RStudy->setEnabled(c.liveStudy);
    Mnu_SynVRGm->setChecked(!self);
    Mnu_QPStudy->setChecked(self);
}

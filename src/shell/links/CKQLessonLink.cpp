/*
 * Serves the lesson rooms and the recorded-lesson player out of the main window: it opens their
 * tabs, relays their voice and passes their requests on to the session, the hall and the other
 * links. Rooms are not stored here but looked up through the host on each use, so a closed tab
 * leaves nothing stale behind. One rule runs through the opening paths: a room that is already
 * open is brought to the front first, and only then is the check for another voice room made. Host
 * services that can be absent are mostly tested before use, and the request is then dropped or
 * answered with a default.
 */
#include "shell/links/CKQLessonLink.h"
#include "shell/links/CKQLessonUserMenu.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQTextSafety.h"
#include "goroom/lesson/CKQFrameRecordLookOn.h"
#include "goroom/records/CDialogServItemList.h"
#include "goroom/lesson/CKQFrameSchoolRoom.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "lobby/CKQChatTexts.h"
#include "lobby/CKQWebMsgUtil.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQWordShield.h"
#include "shell/links/CKQGuarded.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGoResourceMIX.h"
#include "session/CKQSession.h"
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQGoRecordFolder.h"
#include "shell/links/CKQGoRoomLink.h"
#include "shell/links/CKQServListLink.h"
#include "shell/links/CKQUserListRoute.h"
#include "shell/links/CKQVoiceRelay.h"

#include <QFileDialog>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

namespace {
// Room numbers of the recorded-lesson players of the three games.
constexpr qint32 kPlayerRooms[] = {KQRoomRecordPlayer, -200, -300};

// The frame as a lesson room of the teacher or a pupil, or none.
TKQLessonRoomBase* asLesson(TKQGoFrameInterface* f)
{
    // The room kind is tested before the cast, so a frame of another kind is turned down whatever
    // class it has. A null frame gives null, which lets callers pass on a lookup result unchecked.
    if (!f)
        return nullptr;
    const KQRoomKind type = f->get_RoomType();
    if (type != KQRoomKind::TeacherLesson && type != KQRoomKind::PupilLesson)
        return nullptr;
    return dynamic_cast<TKQLessonRoomBase*>(f);
}
} // namespace

TKQLessonLink::TKQLessonLink(TKQSession& session, IKQLessonLinkHost& host)
    : m_session(session)
    , m_host(host)
    , m_router(*this, *this, host)
{
    // m_context is the receiver of this connection, so the lambda, which holds this, is
    // disconnected when the link is destroyed. It is the last member declared and therefore the
    // first destroyed, while the others still exist.
    if (QMenu* lessons = m_host.lessonsMenu())
        QObject::connect(lessons, &QMenu::triggered, &m_context, [this](QAction* a) {
            if (a->objectName() == QLatin1String("Menu_VID_GO"))
                KQGuarded("recorded-lesson player", [this] { dotrs_CrtRecoreViewRoom(); });
        });
    // A closed server list gives its room's button back.
    if (TKQServListLink* lists = m_host.servLists())
        lists->onListClosed = [this](qint32 which) {
            // Any list other than Collections is treated as the lessons list and goes to the
            // player in room KQRoomRecordPlayer. The casts give null when that room has been
            // closed in the meantime, and then nothing is done.
            if (which == TKQServListLink::Collections) {
                if (auto* teacher = dynamic_cast<TFrameSchoolRoom*>(lessonRoom()))
                    teacher->toFree_UnListDlg();
            } else if (auto* player = dynamic_cast<TFrameRecordLookOn*>(find_Room(KQRoomRecordPlayer))) {
                player->toFree_VdListDlg();
            }
        };
}

TKQLessonLink::~TKQLessonLink() = default;

// ---------------------------------------------------------------- tabs

void TKQLessonLink::activate_Tab(int idx)
{
    QTabWidget* pages = m_host.pages();
    pages->setCurrentIndex(idx);
    m_host.updateCaption();
    pages->tabBar()->update();
}

// The new room is activated as the last page, so addRoomTab has to append: with three pages open,
// the count becomes 4 and index 3 is selected. The caption is the number followed by the two
// texts, so room 12 starts with "12".
template <class Room>
Room* TKQLessonLink::open_Lesson(qint32 rmid)
{
    const TKQGOLangDic& l = m_host.lang();
    auto* room = new Room(rmid, *this, m_host.resources());
    m_host.addRoomTab(room, QString::number(rmid) + l.USPOS_ROOMHD + l.USPOS_RMCLASS, KQRoomDelivery(*room));
    activate_Tab(m_host.pages()->count() - 1);
    return room;
}

TFrameSchoolRoom* TKQLessonLink::open_SchoolRoom(qint32 rmid)
{
    return open_Lesson<TFrameSchoolRoom>(rmid);
}

TFrameStudyLookOn* TKQLessonLink::open_StudyLookOnRoom(qint32 rmid)
{
    TFrameStudyLookOn* room = open_Lesson<TFrameStudyLookOn>(rmid);
    // The room's message of the hall's room record goes into the teacher pane.
    const TKQGoRoomInfo* info = m_host.hall() ? m_host.hall()->get_RoomInfo_InAll(rmid) : nullptr;
    if (room && info)
        room->add_RoomMsg(info->room_msg);
    return room;
}

TKQGoFrameInterface* TKQLessonLink::find_Room(qint32 rmid) const
{
    return m_host.roomFrame(rmid);
}

TKQLessonRoomBase* TKQLessonLink::lessonRoom() const
{
    // The first match in the host's order is returned. Callers rely on at most one lesson room
    // being open, which the checks in hall_Allows and dotrs_CrtRecoreViewRoom are there to keep.
    for (TKQGoFrameInterface* f : m_host.allRoomFrames())
        if (TKQLessonRoomBase* room = asLesson(f))
            return room;
    return nullptr;
}

bool TKQLessonLink::hall_Allows(KQTrs trs, const QStringList& params)
{
    // Only the player in room KQRoomRecordPlayer blocks creating a lesson here; the players in
    // rooms -200 and -300 and an open lesson room are not looked at on this path.
    if (trs == KQTrs::TKQGONTAct_SCLCRTRoom && m_host.roomFrame(KQRoomRecordPlayer)) {
        m_host.showMessage(m_host.lang().MSG_VOICERM);
        return false;
    }
    if (trs != KQTrs::TKQGONTAct_RMEnterRM)
        return true;
    // An empty list or a text that is no number leaves ok false, so info stays null and the
    // request goes out unhindered. The same happens for a room the hall does not know or one that
    // is not a lesson.
    bool ok = false;
    const qint32 rmid = params.value(0).toInt(&ok);
    TFrameHall* hall = m_host.hall();
    const TKQGoRoomInfo* info = ok && hall ? hall->get_RoomInfo_InAll(rmid) : nullptr;
    if (!info || info->room_type != TKQGoRoomInfo::Type::Lesson)
        return true;
    // This must come before the voice check: the open lesson room counts as a voice room itself,
    // so in the other order going back to it would show the refusal instead of its tab. False is
    // returned here too, since no request needs to go out.
    int idx = -1;
    if (m_host.roomTab(rmid, &idx)) {
        activate_Tab(idx);
        return false;
    }
    if (refused_ForVoiceRm())
        return false;
    to_SendUdpMsg();
    return true;
}

bool TKQLessonLink::Is_HaveVoiceRm() const
{
    if (lessonRoom())
        return true;
    // The players are found by their fixed room numbers, as asLesson does not accept their room
    // kind unless it is a teacher or pupil lesson.
    for (qint32 rmid : kPlayerRooms)
        if (m_host.roomFrame(rmid))
            return true;
    return false;
}

bool TKQLessonLink::refused_ForVoiceRm()
{
    if (!Is_HaveVoiceRm())
        return false;
    m_host.showMessage(m_host.lang().MSG_VOICERM);
    return true;
}

TFrameRecordLookOn* TKQLessonLink::dotrs_CrtRecoreViewRoom()
{
    int idx = -1;
    // As in hall_Allows, the open player is looked for first, because its own room number is among
    // kPlayerRooms and would otherwise cause a refusal.
    if (TKQGoFrameInterface* open = m_host.roomTab(KQRoomRecordPlayer, &idx)) {
        activate_Tab(idx);
        return dynamic_cast<TFrameRecordLookOn*>(open);
    }
    if (refused_ForVoiceRm())
        return nullptr;
    auto* player = new TFrameRecordLookOn(*this, m_host.resources());
    m_host.addRoomTab(player, m_host.lang().USPOS_RMVDLK, KQRoomDelivery(*player));
    activate_Tab(m_host.pages()->count() - 1);
    return player;
}

// ---------------------------------------------------------------- voice

void TKQShellLessonRouter::doNt_Rec_SoundData(qint32 rmid, const QByteArray& sddata)
{
    if (TKQVoiceRelay* relay = m_window.voiceRelay())
        relay->doNt_Rec_SoundData(rmid, sddata);
}

void TKQLessonLink::play_UdpVoice(const QByteArray& data)
{
    // A datagram names no room: only one voice room is open at a time.
    TKQLessonRoomBase* room = lessonRoom();
    // The datagram is dropped when no lesson room is open or there is no relay; otherwise the open
    // room's number is filled in for it.
    if (TKQVoiceRelay* relay = m_host.voiceRelay(); room && relay)
        relay->doNt_Rec_SoundData(room->get_RoomNum(), data);
}

void TKQLessonLink::doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& frames)
{
    if (TKQVoiceRelay* relay = m_host.voiceRelay())
        relay->doNt_Snd_SclRmSdSound(rmid, frames);
}

void TKQLessonLink::to_SendUdpMsg()
{
    // The datagram holds nothing but the own user id in UTF-8.
    m_host.sendToUdpServer(m_session.ownUserId().toUtf8());
}

TKQSoundRule TKQLessonLink::soundRule() const
{
    const TKQZRContestDftRuleObj* rules = m_host.contestRules();
    return rules ? TKQSoundRule::fromRules(*rules) : TKQSoundRule{};
}

TKQIlbcEncoder TKQLessonLink::ilbcEncoder() const
{
    return m_host.resources() ? m_host.resources()->ilbc_encoder : nullptr;
}

TKQIlbcDecoder TKQLessonLink::ilbcDecoder() const
{
    return m_host.resources() ? m_host.resources()->ilbc_decoder : nullptr;
}

// ---------------------------------------------------------------- services

void TKQLessonLink::do_SendTrs(KQTrs trs, const QStringList& texts)
{
    m_session.sendPort()->do_SendTrs(trs, texts);
}

const TKQGoUserInfo* TKQLessonLink::user_Find(const QString& usid) const
{
    // The session's record is preferred to the hall's for the own id, and it is found even while
    // there is no hall.
    if (const TKQGoUserInfo* self = m_session.ownUser(); self && self->user_id == usid)
        return self;
    TFrameHall* hall = m_host.hall();
    return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
}

const TKQGoUserInfo& TKQLessonLink::USER_INFO() const
{
    // A reference has to be returned, so m_noUser stands in as a member rather than a local, which
    // would be gone on return.
    const TKQGoUserInfo* self = m_session.ownUser();
    return self ? *self : m_noUser;
}

QString TKQLessonLink::ask_SaveFileName(const QString& filter, const QString& defext, const QString& dir)
{
    QFileDialog dlg(m_host.dialogParent(), QString(), dir, filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(defext);
    // An empty string means the user cancelled. The default suffix is added by the dialog only to
    // a name typed without one.
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first() : QString();
}

QString TKQLessonLink::ask_OpenFileName(const QString& filter, const QString& dir)
{
    // Records open from the Go record folder unless the room names another.
    return QFileDialog::getOpenFileName(m_host.dialogParent(), QString(),
                                        dir.isEmpty() ? m_host.recordFolderHost().goRecordsFolder() : dir, filter);
}

bool TKQLessonLink::Is_InWordShield(const QString& text) const
{
    const TKQWordShield* shield = m_host.wordShield();
    return shield && shield->Is_InWordShield(text);
}

QString TKQLessonLink::get_PreChatText(qint32 msgid) const
{
    return TKQChatTexts::preMsg_TrsCmdToStr(msgid);
}

QString TKQLessonLink::chat_Line(const QString& userid, const QString& msg) const
{
    return m_host.goRooms()->get_ShowChatMsg_New(userid, msg);
}

QString TKQLessonLink::owner_Line(const QString& msg) const
{
    return TKQChatTexts::get_ShowChatMsg(msg);
}

QString TKQLessonLink::notice_Line(const QString& text) const
{
    // The text is escaped before it is wrapped in markup, so a "<" in a notice shows as a
    // character instead of starting a tag.
    return TKQWebMsgUtil::get_RmNtWebMsg(KQHtmlEscape(text));
}

void TKQLessonLink::doSDlg_SdVolCtrl(qint32 kind, QWidget* at, TACMWaveOut* device)
{
    // Kind 1 selects the microphone and every other value the device; soundVolume uses the same
    // mapping, so the two must change together.
    m_host.showVolume(at, device, kind == 1);
}

qint32 TKQLessonLink::soundVolume(qint32 kind) const
{
    return m_host.soundVolume(kind == 1);
}

void TKQLessonLink::toShowStudyDlg_Go(qint32 rmid, const TKQGoSGFInfo& rec, bool candgm, bool todgmrm)
{
    TKQLocalRoomLink* local = m_host.localRooms();
    if (!local)
        return;
    local->toShowStudyDlg_Go(rec, rmid, -1, candgm);
    // The dialog is fetched only after the call above, which may have just made it. Both settings
    // are applied on each opening, so those left by an earlier room do not carry over.
    if (TDialogGameLookOn* study = local->studyDialog()) {
        study->Is_CanDgmToRm = todgmrm;
        study->set_CanSaveSGF(false);
    }
}

void TKQLessonLink::set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool candgm)
{
    m_host.studyDialogCanDiagram(rmid, candgm);
}

void TKQLessonLink::show_ServerRecords(qint32 rmid)
{
    TDialogServSGF* dlg = m_host.goRooms()->recordsDialog();
    // The room number is set even when the dialog is already visible, so it follows the room that
    // asked last.
    dlg->set_RoomID(rmid);
    show_List(dlg);
}

void TKQLessonLink::show_ServerCollections()
{
    if (TKQServListLink* lists = m_host.servLists())
        show_List(lists->dlg_unlist());
}

void TKQLessonLink::show_ServerLessons()
{
    if (TKQServListLink* lists = m_host.servLists())
        show_List(lists->dlg_vdlist());
}

void TKQLessonLink::show_List(QWidget* dlg)
{
    if (!dlg)
        return;
    // A visible dialog is restored and raised but not centred again, so it stays where the user
    // moved it. A minimized window also counts as visible, hence showNormal.
    if (dlg->isVisible()) {
        dlg->showNormal();
        dlg->raise();
        return;
    }
    m_host.showInCenter(dlg);
}

void TKQLessonLink::popup_SclUserMenu(qint32 rmid, const QString& usid, bool givemic, const QPoint& at)
{
    // The target is set before the menu is prepared, and it stays set after the restore because
    // the window's items act on it when clicked. The microphone callback keeps the room number
    // rather than a pointer: if the room closes while the menu is up, the lookup gives null and
    // nothing is sent.
    m_host.setUserMenuTarget(rmid, usid);
    // The window's items do the acting; the lesson rules decide what is enabled, so the
    // window's own preparation is undone at once.
    QMenu* users = m_host.preparedUserMenu();
    m_host.restoreUserMenu();
    QMenu* menu = KQMakeSclUserMenu(m_host.dialogParent(), users, m_host.hall(), usid, givemic, [this, rmid, usid] {
        if (auto* room = dynamic_cast<TFrameSchoolRoom*>(m_host.roomFrame(rmid)))
            room->dNet_SclRc_OwnDoSelMicPw(usid);
    });
    menu->popup(at);
}

void TKQLessonLink::dotrs_USCallNTMNG(qint32 rmid, qint32 reason)
{
    if (TKQUserListRoute* lists = m_host.userListRoute())
        lists->dotrs_USCallNTMNG(rmid, reason);
}

bool TKQLessonLink::IS_CanChatAll() const
{
    return m_session.IS_CanChatAll;
}

bool TKQLessonLink::is_InForbitChatRm(qint32 rmid) const
{
    return m_session.FbdRm_ChatList.contains(rmid);
}

void TKQLessonLink::update_FormCaption()
{
    m_host.updateCaption();
}

void TKQLessonLink::opt_FullScreen()
{
    m_host.fullScreen();
}

bool TKQLessonLink::pick_ChatFace(QWidget* at, QString& facecode)
{
    return m_host.pickChatFace(at, facecode);
}

void TKQLessonLink::popup_PreChatMsg(qint32 rmid, const QPoint& at)
{
    if (TKQBocRoomLink* boc = m_host.bocRooms())
        boc->popup_PreChatMenu(rmid, at);
}

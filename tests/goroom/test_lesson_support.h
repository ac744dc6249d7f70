// What the lesson room tests share: a stand-in of the main window's lesson services
// (requests, voice, UDP announcements and file dialogs recorded; the hall's users; a
// stand-in audio layer and the codec), the core services over the stand-in main
// window's texts, and the relay that carries the teacher's lesson requests to a
// pupil's room as the server and the main window do.
#pragma once

#include "core/CKQCoreServices.h"
#include "core/CKQTextSafety.h"
#include "go/CKQGoSGFInfo.h"
#include "goroom/lesson/CKQFrameStudyLookOn.h"
#include "goroom/lesson/CKQLessonRoomKit.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"
#include "test_voice_support.h"

#include <deque>
#include <map>

namespace kqlesson {

// Language text in the sections and KEY=value lines that the dictionary reads. Adjacent literals
// join into one string, so each entry needs its own \n, or the next key would run into its value.
// Some captions share a value: CAP_STARTREC, CAP_SGFINFO and CAP_QPUNINFO all give Record, so a
// test can't tell these apart by text alone.
inline const char* kLessonLang =
    "[CAPTION]\nCAP_STARTREC=Record\nCAP_STOPREC=Stop\nCAP_PAUSEREC=Pause\nCAP_CLEARMARK=Clear marks\n"
    "CAP_STUDYPAUSE=Study\nCAP_STUDYRESTORE=Restore\nCAP_LOADSGFFILE=Load\nCAP_CLEARBOARD=Clear\n"
    "CAP_RESIZEBOARD=Size\nCAP_STDOPE_BKFIRST=Black\nCAP_STDOPE_WTFIRST=White\nCAP_SCLINFO=Lesson\n"
    "CAP_SGFINFO=Record\nCAP_SHOWNUM=Numbers\nCAP_ORBITJUDGE=Estimate\nCAP_EXITROOM=Leave\n"
    "CAP_RMINFOHINT=Lesson\nCAP_QPUNINFO=Record\nCAP_SCLUSER=Teacher\nCAP_LOADLOCALVID=Open lesson file\n"
    "CAP_BLACK=Black\nCAP_WHITE=White\nCAP_SGFTYPE=Type\nCAP_SGFCOUNT=Moves\nCAP_SGFRESULT=Result\n"
    "CAP_SYSTIPSHEAD=Tip\nCAP_STUDYGO=Study\nCAP_MENU=Menu\nCAP_SGFSAVE=Save record\n"
    "[USER]\nUSER_ROOMUSER=Users\nUSER_LEVEL=Level\nUSER_WINCT=W\nUSER_FAILCT=L\n"
    "[SCM]\nSCM_PHAND=Raise hand\nSCM_MIC=Microphone\nSCM_PUNT4=Diagrams forbidden\nSCM_PUNT5=Diagrams "
    "allowed\nSCM_PUNT6=Hands forbidden\n"
    "SCM_PUNT7=Hands allowed\nSCM_PUNT9=You have the microphone\nSCM_PUNT10=The teacher has the microphone\n"
    "SCM_PUNT11=%1% lost the connection\nSCM_PUNT1=%1% has the microphone\n"
    "[MSG]\nMSG_USRMOWNEREXIT=The teacher has left\nMSG_CTVCD_NT1=Shorter than %1% minutes: discard?\n"
    "MSG_CTVCD_NT2=Recording. Leave?\nMSG_CTVCD_NT3=Leave?\nMSG_PERMITMSG_SHOW=Chat allowed\n"
    "MSG_FORBIDMSG_SHOW=Chat forbidden\n"
    "[ERR]\nERR_VDDATA=Bad lesson file\n";

// Sets just the fields below; the others keep the defaults of TKQGoUserInfo. The level is fixed at
// 10, so a test that needs another level changes it on the returned copy.
inline TKQGoUserInfo user(const QString& id, const QString& nick, qint32 wins = 0, qint32 org = 0)
{
    TKQGoUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    u.user_wins = wins;
    u.user_orgid = org;
    u.user_level = 10;
    return u;
}

// Answers the room from plain members that a test sets beforehand, and records its calls in
// members that the test reads afterwards. No call opens a dialog, so a test never waits for input.
class LessonHost : public IKQLessonHost
{
public:
    struct Trs
    {
        qint32 id;
        QStringList texts;
        // Compares id and texts, the order of the texts included, so a test can compare a whole
        // recorded request at once.
        bool operator==(const Trs&) const = default;
    };
    // The nickname equals the id. The own user is not put into the hall, so user_Find gives null
    // for ownid until a test adds an entry.
    explicit LessonHost(const QString& ownid) : own(user(ownid, ownid)) {}

    void do_SendTrs(KQTrs trs, const QStringList& texts) override
    {
        // Recorded before the callback runs: onSend already finds this request as the last entry,
        // and requests it triggers in turn are listed after it.
        sent.append({qint32(trs), texts});
        if (onSend)
            onSend(qint32(trs), texts);
    }
    void doNt_Snd_SclRmSdSound(qint32, const QByteArray& frames) override { voice.append(frames); }
    void to_SendUdpMsg() override { ++udp; }
    const TKQGoUserInfo* user_Find(const QString& usid) const override
    {
        auto it = hall.find(usid);
        // The pointer leads into the map itself. Adding other users leaves it valid, but erasing
        // this user makes it dangle.
        return it == hall.end() ? nullptr : &it->second;
    }
    const TKQGoUserInfo& USER_INFO() const override { return own; }
    // The interface asks for a mutable device layer from a const method, hence the cast; the
    // member itself is not const.
    IKQWaveDevices* waveDevices() const override { return const_cast<StandInDevices*>(&devices); }
    TKQIlbcEncoder ilbcEncoder() const override { return Codec::get().enc; }
    TKQIlbcDecoder ilbcDecoder() const override { return Codec::get().dec; }
    QString ask_SaveFileName(const QString&, const QString&, const QString&) override
    {
        // Counts every ask, answered or not. With one queued answer and two asks, the first gets
        // the answer, the second an empty name, and saveAsks ends at 2.
        ++saveAsks;
        if (saveAnswers.empty())
            return {};
        QString a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }
    // Unlike the save answers, this one is not used up: each ask gets the same name until the test
    // changes it.
    QString ask_OpenFileName(const QString&, const QString&) override { return openAnswer; }
    // This switch and the list of forbidden rooms are answered separately; combining them is left
    // to the caller.
    bool IS_CanChatAll() const override { return canChatAll; }
    bool is_InForbitChatRm(qint32 rmid) const override { return forbiddenRooms.contains(rmid); }
    // The empty check is needed because every QString contains the empty string, so without it an
    // unset filter would catch all texts.
    bool Is_InWordShield(const QString& text) const override { return !shielded.isEmpty() && text.contains(shielded); }
    void popup_SclUserMenu(qint32 rmid, const QString& usid, bool givemic, const QPoint&) override
    {
        asked << QStringLiteral("menu %1 %2 %3").arg(rmid).arg(usid).arg(givemic);
    }
    void toShowStudyDlg_Go(qint32 rmid, const TKQGoSGFInfo& rec, bool candgm, bool todgmrm) override
    {
        // For room 7 with diagrams allowed, 12 entries in stone_id and todgmrm false, this records
        // "study 7 1 12 noroom"; with todgmrm true the last word is absent.
        asked << QStringLiteral("study %1 %2 %3").arg(rmid).arg(candgm).arg(rec.stone_id.size()) +
                     (todgmrm ? QString() : QStringLiteral(" noroom"));
    }
    void set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool candgm) override
    {
        asked << QStringLiteral("study diagrams %1 %2").arg(rmid).arg(candgm);
    }
    TKQSoundRule soundRule() const override { return {}; }
    QString get_PreChatText(qint32) const override { return {}; }
    QString chat_Line(const QString& userid, const QString& msg) const override
    {
        const auto u = hall.find(userid);
        // Someone who is not in the hall is shown by id instead of nickname.
        const QString nick = u != hall.end() ? u->second.user_nickname : userid;
        return QStringLiteral("<b>") + KQHtmlEscape(nick) + QStringLiteral("</b>: ") + KQHtmlEscape(msg);
    }
    QString owner_Line(const QString& msg) const override { return KQHtmlEscape(msg); }
    QString notice_Line(const QString& text) const override { return KQHtmlEscape(text); }
    void doSDlg_SdVolCtrl(qint32 kind, QWidget*, TACMWaveOut* device) override
    {
        asked << QStringLiteral("volume %1 %2").arg(kind).arg(device ? "device" : "none");
    }
    // Kind 1 is the microphone; any other kind gets waveVolume.
    qint32 soundVolume(qint32 kind) const override { return kind == 1 ? micVolume : waveVolume; }
    qint32 micVolume = 100, waveVolume = 100;
    void show_ServerRecords(qint32 rmid) override { asked << QStringLiteral("server records %1").arg(rmid); }
    void show_ServerCollections() override { asked << QStringLiteral("server collections"); }
    void show_ServerLessons() override { asked << QStringLiteral("server lessons"); }
    void update_FormCaption() override { ++captions; }
    void opt_FullScreen() override { ++fullScreens; }
    bool pick_ChatFace(QWidget*, QString& facecode) override
    {
        // Written even when no face is picked: facecode is then emptied and the result is false.
        facecode = pickedFace;
        return !pickedFace.isEmpty();
    }
    void popup_PreChatMsg(qint32 rmid, const QPoint&) override { asked << QStringLiteral("phrases %1").arg(rmid); }
    QString pickedFace;
    int captions = 0;
    int fullScreens = 0;
    void dotrs_USCallNTMNG(qint32, qint32) override {}

    QList<qint32> ids() const
    {
        QList<qint32> r;
        for (const Trs& t : sent)
            r << t.id;
        return r;
    }

    TKQGoUserInfo own;
    std::map<QString, TKQGoUserInfo> hall;
    StandInDevices devices;
    QList<Trs> sent;
    // Empty by default, so requests are only recorded. A test can set it to pass them on to
    // relayToPupil.
    std::function<void(qint32, const QStringList&)> onSend;
    QList<QByteArray> voice;
    int udp = 0;
    std::deque<QString> saveAnswers;
    int saveAsks = 0;
    QString openAnswer;
    QString shielded;             // the word filter catches texts holding it
    QStringList asked;            // user menus and study dialogs asked for
    bool canChatAll = true;       // the main window lets the user chat
    QList<qint32> forbiddenRooms; // rooms of the main window where the user may not chat
};

// Texts and messages of the stand-in main window as the core services.
struct StandInServices : TKQCoreDefaults
{
    TKQStandInMainWindow& main;
    // Registers itself globally, and the destructor sets the registration to null rather than
    // restoring an earlier one, so keep one alive at a time. Only a reference to the main window
    // is held, which must therefore outlive this object.
    explicit StandInServices(TKQStandInMainWindow& m) : main(m) { KQSetCoreServices(this); }
    ~StandInServices() override { KQSetCoreServices(nullptr); }
    const TKQGOLangDic& LANG_DIC() const override { return main.LANG_DIC(); }
    // Kept as text in the main window, where a test can check it, instead of opening a message
    // box.
    void Show_KQFMsgDlg(const QString& showstr) override { main.messages << showstr; }
};

// A lesson request of the teacher, as the pupil's room receives it after the server
// relayed it and the main window routed it.
inline void relayToPupil(TFrameStudyLookOn& pupil, qint32 id, const QStringList& t)
{
    // A missing or non-numeric text gives 0, since value() returns an empty string past the end of
    // the list. Text 0 is not read in any case below.
    auto n = [&](int i) { return t.value(i).toInt(); };
    switch (id) {
    case 1502:
        // The colour-like first value comes last in the call: texts {"7", "1", "3", "4"} become
        // net_AddStone(3, 4, 1).
        pupil.net_AddStone(n(2), n(3), n(1));
        break;
    case 1503:
        // Only the first character of text 1 is the mark.
        pupil.net_AddMark(n(2), n(3), t.value(1).at(0));
        break;
    case 1504:
        pupil.net_ClrMarks();
        break;
    case 1505:
        pupil.net_GoPres();
        break;
    case 1506:
        pupil.net_GoPres5();
        break;
    case 1507:
        pupil.net_GoStart();
        break;
    case 1508:
        pupil.net_GoNext();
        break;
    case 1509:
        pupil.net_GoNext5();
        break;
    case 1510:
        pupil.net_GoJump(n(1));
        break;
    case 1511:
        pupil.net_ResetBDSize(n(1));
        break;
    case 1512:
        // Takes its number from text 1, whereas the steps above carry no number of their own.
        pupil.net_LoadSGFString(t.value(3));
        break;
    case 1513:
        pupil.net_SetStudyPlay();
        break;
    case 1514:
        pupil.net_SetStudyOnly();
        break;
    case 1515:
        pupil.net_ClrSGF();
        break;
    default:
        // Other ids are dropped without a failure, so a test can pass every recorded request
        // through here unfiltered.
        break;
    }
}

// A picture of a widget when pictures are asked for.
inline void shot(QWidget* w, const QString& name)
{
    // A failed expectation marks the test as failed but lets it run on, so the checks after a
    // picture are still made.
    EXPECT_TRUE(kqShotIfAsked(*w, name));
}

} // namespace kqlesson

/*
 * Keeps the microphone, hand and permission state of one lesson room and turns events into calls
 * on IKQSclVoiceOut. Local actions such as give_Mic and toggle_Hand change the state and send a
 * transaction, while who_Mic and the rc_ methods apply what arrives and send none. A pupil's room
 * runs enter_Pupil first, since enter_Owner and set_IsSound read the working flag it sets. When a
 * holder other than the teacher leaves, user_Left passes the microphone to the teacher through
 * who_Mic, the same path as a change named by the server.
 */
#include "roomkit/lesson/CKQChessLessonVoice.h"

#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/lesson/CKQLessonVoice.h"

// Hands stay barred in a pupil's room until enter_Pupil brings the real permission. lang and out
// are kept as references, so both must outlive this object.
TKQChessLessonVoice::TKQChessLessonVoice(bool isteacher, qint32 rmid, const TKQGOLangDic& lang, IKQSclVoiceOut& out,
                                         qint32 chesstype)
    : teacher(isteacher)
    , pmHnd(isteacher)
    , ownerLabel(lang.MSG_USRMOWNEREXIT)
    , m_rmid(rmid)
    , m_chess(chesstype)
    , m_lang(lang)
    , m_out(out)
{}

QString TKQChessLessonVoice::nickOf(const QString& usid) const
{
    const TKQGoUserInfo* u = m_out.voiceUser(usid);
    return u ? u->user_nickname : QString();
}

void TKQChessLessonVoice::clear_Hands()
{
    hands.clear();
    m_out.voiceRows();
}

void TKQChessLessonVoice::label_Owner(const TKQGoUserInfo* user)
{
    // Without a user only the label changes; ownerNick keeps its last value.
    if (!user) {
        ownerLabel = m_lang.MSG_USRMOWNEREXIT;
        return;
    }
    ownerNick = user->user_nickname;
    const QString level = m_chess == 2 ? TKQGoUserInfo::getUserICHSLevelString(user->us_ichs_level)
                                       : TKQGoUserInfo::getUserCCHSLevelString(user->us_cchs_level);
    ownerLabel = m_lang.CAP_SCLUSER + QStringLiteral(" :  ") + user->user_nickname + QStringLiteral(" ( ") + level +
                 QStringLiteral(" )");
}

void TKQChessLessonVoice::clear_Wait()
{
    waitLeft = 0;
    waitShown = false;
    waitRunning = false;
}

// ---- entry --------------------------------------------------------------------------------

void TKQChessLessonVoice::enter_Teacher(const QString& ownid, bool candgm, bool canhnd, const QStringList& handlist)
{
    self = ownid;
    owner = ownid;
    mic = ownid;
    working = true;
    pmDgm = candgm;
    pmHnd = canhnd;
    hands = QSet<QString>(handlist.begin(), handlist.end());
    m_out.voicePlayback(false);
    m_out.voiceRows();
}

void TKQChessLessonVoice::enter_Pupil(const QString& ownid, const QString& ownerid, const QString& micid, bool candgm,
                                      bool canhnd, const QStringList& handlist)
{
    self = ownid;
    pmDgm = candgm;
    pmHnd = canhnd;
    hands = QSet<QString>(handlist.begin(), handlist.end());
    // An empty holder means no lesson: nobody owns the room meanwhile.
    working = !micid.isEmpty() && !ownerid.isEmpty();
    owner = working ? ownerid : QString();
    mic = working ? micid : QString();
    // Without a lesson the permissions passed in are overridden: hands are barred and pmDgm
    // becomes true, which also puts up a notice.
    if (!working) {
        pmHnd = false;
        rc_PermitDgm(true);
    }
    m_out.voiceRows();
}

void TKQChessLessonVoice::enter_Owner(const QString& nick, qint32 wait)
{
    if (teacher)
        return;
    // Stored before the branches because owner_Lost puts this nickname into its text, and an owner
    // the hall does not know has no user record to take it from.
    ownerNick = nick;
    if (!working) {
        label_Owner(nullptr);
        return;
    }
    if (const TKQGoUserInfo* u = m_out.voiceUser(owner))
        label_Owner(u);
    else
        owner_Lost(wait);
}

void TKQChessLessonVoice::set_IsSound(bool on)
{
    if (teacher) {
        sound = on;
        // The capture stays open whoever holds the microphone: a running recording keeps it.
        m_out.voiceCapture(on);
        return;
    }
    // A pupil's capture closes whether sound goes on or off; who_Mic opens it once the own user
    // becomes the holder. Playback needs a lesson, so a call before enter_Pupil leaves sound
    // false.
    m_out.voiceCapture(false);
    sound = on && working;
    m_out.voicePlayback(sound);
    if (sound)
        m_out.voiceHello();
}

void TKQChessLessonVoice::set_Others(bool more)
{
    others = more;
}

// ---- the teacher --------------------------------------------------------------------------

void TKQChessLessonVoice::give_Mic(const QString& usid)
{
    if (!teacher || usid.isEmpty())
        return;
    // The state changes at once, without waiting for who_Mic. Giving the microphone to its present
    // holder skips only the row update; the transaction and the hello still go out.
    const QString old = mic;
    mic = usid;
    if (old != usid)
        m_out.voiceRows();
    m_out.voiceSend(KQTrs::TSAct_SCL_MicUserSel, {room(), usid});
    m_out.voiceHello();
}

void TKQChessLessonVoice::permit_Dgm(bool allowed)
{
    if (!teacher || allowed == pmDgm)
        return;
    pmDgm = allowed;
    m_out.voiceSend(KQTrs::TSAct_SCL_OnOffDgm, {room(), flag(allowed)});
}

void TKQChessLessonVoice::permit_Hnd(bool allowed)
{
    if (!teacher || allowed == pmHnd)
        return;
    pmHnd = allowed;
    // Hands are dropped on a change in either direction, so none raised under the earlier
    // permission remains.
    clear_Hands();
    m_out.voiceSend(KQTrs::TSAct_SCL_OnOffHnd, {room(), flag(allowed)});
}

bool TKQChessLessonVoice::gives_Mic(const QString& usid, bool fromList) const
{
    // The lookup at the end is a null test: a raised hand whose user is unknown gives false.
    return teacher && fromList && sound && usid != self && hands.contains(usid) && m_out.voiceUser(usid);
}

// ---- a pupil ------------------------------------------------------------------------------

void TKQChessLessonVoice::toggle_Hand()
{
    if (teacher)
        return;
    if (!pmHnd || !working)
        return;
    // This is the new state, not the present one: with the own hand down it is true, the id is
    // inserted and "1" is sent; the next call removes the id and sends "0".
    const bool want = !hands.contains(self);
    if (want)
        hands.insert(self);
    else
        hands.remove(self);
    m_out.voiceRows();
    m_out.voiceSend(KQTrs::TSAct_SCL_UsDoHnd, {room(), flag(want)});
}

void TKQChessLessonVoice::give_Back()
{
    // The empty test matters before entry, when self and mic are both empty and would compare
    // equal.
    if (teacher || mic != self || self.isEmpty())
        return;
    mic = owner;
    m_out.voiceRows();
    m_out.voiceSend(KQTrs::TSAct_SCL_UsRtnMic, {room()});
    m_out.voiceCapture(false);
}

void TKQChessLessonVoice::leave(bool capturing)
{
    // A pupil who holds the microphone but is not capturing leaves without a return message; both
    // streams are closed in either case.
    if (!teacher && !self.isEmpty() && mic == self && capturing) {
        m_out.voiceSend(KQTrs::TSAct_SCL_UsRtnMic, {room()});
        mic = owner;
    }
    m_out.voiceCapture(false);
    m_out.voicePlayback(false);
}

// ---- both ---------------------------------------------------------------------------------

void TKQChessLessonVoice::who_Mic(const QString& usid, qint32 opmark)
{
    if (teacher) {
        // Asked before mic is overwritten, because it concerns the outgoing holder. After give_Mic
        // to a pupil, mic already names that pupil, so this hello is skipped; give_Mic has sent
        // its own.
        if (mic == self)
            m_out.voiceHello();
        mic = usid;
        if (usid != self) {
            m_out.voicePlayback(true);
            if (m_out.voiceUser(usid)) {
                // Getting the microphone lowers the hand, so gives_Mic is false for this pupil
                // until the hand is raised again.
                hands.remove(usid);
                m_out.voiceNotice(KQLessonVoice::micNotice(m_lang, opmark, nickOf(usid)));
            }
        } else {
            m_out.voiceNotice(m_lang.SCM_PUNT10);
            m_out.voicePlayback(false);
        }
        m_out.voiceRows();
        return;
    }
    // Capture closes first and reopens below only when the own user is the new holder, so a pupil
    // who has lost the microphone stops capturing.
    m_out.voiceCapture(false);
    if (!mic.isEmpty() && mic == self)
        m_out.voiceHello();
    mic = usid;
    if (usid == self) {
        hands.remove(self);
        m_out.voiceNotice(m_lang.SCM_PUNT9);
        m_out.voiceCapture(true);
        m_out.voiceRows();
        return;
    }
    // An unknown id is still stored as the holder; only the hand removal and the notice are left
    // out.
    if (!m_out.voiceUser(usid)) {
        m_out.voiceRows();
        return;
    }
    if (usid != owner) {
        hands.remove(usid);
        m_out.voiceNotice(KQLessonVoice::micNotice(m_lang, opmark, nickOf(usid)));
    } else {
        m_out.voiceNotice(KQLessonVoice::micNotice(m_lang, opmark, QString()));
    }
    m_out.voiceRows();
}

void TKQChessLessonVoice::rc_PermitDgm(bool allowed)
{
    pmDgm = allowed;
    m_out.voiceNotice(allowed ? m_lang.SCM_PUNT5 : m_lang.SCM_PUNT4);
}

void TKQChessLessonVoice::rc_PermitHnd(bool allowed)
{
    pmHnd = allowed;
    clear_Hands();
    m_out.voiceNotice(allowed ? m_lang.SCM_PUNT7 : m_lang.SCM_PUNT6);
}

void TKQChessLessonVoice::rc_Hand(const QString& usid, bool raised)
{
    if (!m_out.voiceUser(usid))
        return;
    if (raised)
        hands.insert(usid);
    else
        hands.remove(usid);
    m_out.voiceRows();
}

void TKQChessLessonVoice::choose_Channel(bool byudp, bool playing)
{
    // With playback closed the choice is dropped, not remembered: udp stays as it was.
    if (!playing || byudp == udp)
        return;
    m_out.voiceSend(KQTrs::TSAct_ChgSdTp, {room(), flag(byudp)});
    udp = byudp;
    if (teacher)
        return;
    if (byudp)
        m_out.voiceHello();
    m_out.voicePlayback(true);
}

void TKQChessLessonVoice::owner_Lost(qint32 seconds)
{
    if (teacher)
        return;
    // The text is copied because replace edits in place and the dictionary is const. ownerNick
    // must be filled by now, through enter_Owner or label_Owner.
    ownerLabel = QString(m_lang.SCM_PUNT11).replace(QStringLiteral("%1%"), ownerNick);
    m_out.voiceNotice(ownerLabel);
    m_out.voiceCapture(false);
    // He speaks again when he returns; meanwhile nobody may raise a hand.
    mic = owner;
    // A negative wait counts as 0. waitShown outlasts waitRunning: it stays set when the count
    // ends, and hand_Enabled stays false until clear_Wait.
    waitLeft = qMax(0, seconds);
    waitShown = true;
    waitRunning = true;
    working = true;
    m_out.voiceRows();
}

bool TKQChessLessonVoice::tick_Wait()
{
    if (!waitRunning)
        return false;
    // The tick that reaches 0 still returns true, and the one after it stops the wait: from 2 the
    // calls leave 1 (true), 0 (true), 0 (false).
    if (waitLeft <= 0)
        waitRunning = false;
    else
        --waitLeft;
    return waitRunning;
}

void TKQChessLessonVoice::user_Entered(const QString& usid)
{
    // The teacher back in a lesson under way: he speaks again.
    if (teacher || usid == self || usid.isEmpty() || usid != owner || !(working || waitShown || waitRunning))
        return;
    m_out.voiceHello();
    clear_Wait();
    mic = owner;
    label_Owner(m_out.voiceUser(usid));
    m_out.voiceRows();
}

void TKQChessLessonVoice::user_Left(const QString& usid)
{
    if (usid.isEmpty() || usid == self)
        return;
    hands.remove(usid);
    if (teacher) {
        // The teacher takes over locally: who_Mic makes him the holder, shows the notice and
        // closes playback, and no transaction is sent.
        if (usid == mic)
            who_Mic(self, 4);
        return;
    }
    if (usid == owner) {
        // The teacher left: the room keeps no owner, no voice and no hands.
        set_IsSound(false);
        owner.clear();
        label_Owner(nullptr);
        m_out.voiceNotice(m_lang.MSG_USRMOWNEREXIT);
        m_out.voiceCapture(false);
        mic.clear();
        clear_Wait();
        working = false;
        // The permissions end as enter_Pupil leaves them without a lesson: hands barred, pmDgm
        // true.
        pmHnd = false;
        clear_Hands();
        rc_PermitDgm(true);
        return;
    }
    // The owner's own departure has returned above, so owner still names the teacher who takes
    // over here.
    if (usid == mic)
        who_Mic(owner, 4);
}

bool TKQChessLessonVoice::sends_Voice() const
{
    if (self.isEmpty() || mic != self)
        return false;
    // A teacher alone in the room holds the microphone but sends nothing until set_Others reports
    // more users; a pupil who holds it sends regardless.
    return teacher ? others : true;
}

bool TKQChessLessonVoice::takeBack_Enabled() const
{
    return teacher && mic != self && sound;
}

bool TKQChessLessonVoice::hand_Enabled() const
{
    return !teacher && working && pmHnd && mic != self && !waitShown;
}

bool TKQChessLessonVoice::hand_Down() const
{
    return hands.contains(self);
}

bool TKQChessLessonVoice::giveBack_Enabled() const
{
    return !teacher && !self.isEmpty() && mic == self;
}

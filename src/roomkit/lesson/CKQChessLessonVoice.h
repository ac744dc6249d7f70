#pragma once
// The voice side of the chess lesson rooms of both games, without a window: who holds
// the microphone, the raised hands, the pupils' permissions, the receive channel, the
// teacher's presence in a pupil's room, and what each event sends, opens, closes and
// tells. The room applies it through IKQSclVoiceOut and sets its buttons from the
// state's questions.
#include "protocol/CKQTrsIds.h"

#include <QSet>
#include <QString>
#include <QStringList>

class TKQGOLangDic;
class TKQGoUserInfo;

// What the rules do to the room and the server.
class IKQSclVoiceOut
{
public:
    virtual ~IKQSclVoiceOut() = default;
    virtual void voiceSend(KQTrs trs, const QStringList& values) = 0;
    // The own user id to the server's UDP end point.
    virtual void voiceHello() = 0;
    virtual void voicePlayback(bool open) = 0;
    virtual void voiceCapture(bool open) = 0;
    // A room notice (plain text, escaped by the room).
    virtual void voiceNotice(const QString& text) = 0;
    // The user of the hall (or the own user), none when unknown.
    virtual const TKQGoUserInfo* voiceUser(const QString& usid) const = 0;
    // The holder, the owner or the hands changed: the list's icons and order follow.
    virtual void voiceRows() = 0;
};

class TKQChessLessonVoice
{
public:
    // chesstype picks the level text of the teacher label (1 Chinese chess, 2 international).
    TKQChessLessonVoice(bool teacher, qint32 rmid, const TKQGOLangDic& lang, IKQSclVoiceOut& out, qint32 chesstype = 1);

    // ---- entry ----
    // The teacher enters his room: he holds the microphone.
    void enter_Teacher(const QString& self, bool candgm, bool canhnd, const QStringList& hands);
    // A pupil enters: the teacher (none: no lesson), the holder, the permissions.
    void enter_Pupil(const QString& self, const QString& owner, const QString& mic, bool candgm, bool canhnd,
                     const QStringList& hands);
    // A pupil's entry, after enter_Pupil: the teacher's nickname and how long the server
    // waits for him. A lesson whose teacher the hall does not know has lost its teacher.
    void enter_Owner(const QString& nick, qint32 wait);
    // The room's voice on or off.
    void set_IsSound(bool on);
    // The teacher's room holds more users than the teacher.
    void set_Others(bool others);

    // ---- the teacher ----
    // The microphone to usid (the own id takes it back).
    void give_Mic(const QString& usid);
    void permit_Dgm(bool allowed);
    void permit_Hnd(bool allowed);
    // Whether the lesson user menu may give the microphone to usid: a pupil with a raised
    // hand in a room with voice, from the user list only.
    bool gives_Mic(const QString& usid, bool fromList) const;

    // ---- a pupil ----
    // The hand button: raises or lowers the own hand.
    void toggle_Hand();
    // The give-back button.
    void give_Back();
    // Leaving: the microphone goes back when the own user holds it and speaks.
    void leave(bool capturing);

    // ---- both ----
    // The server names the holder, with its operation mark.
    void who_Mic(const QString& usid, qint32 opmark);
    void rc_PermitDgm(bool allowed);
    void rc_PermitHnd(bool allowed);
    void rc_Hand(const QString& usid, bool raised);
    // The receive channel chosen (true UDP); playing: the playback is open.
    void choose_Channel(bool udp, bool playing);
    // A pupil's room: the teacher's connection dropped; the server waits that many
    // seconds for him to return.
    void owner_Lost(qint32 seconds);
    // One second of that wait passed; false once it shows 0 (it then stays shown).
    bool tick_Wait();
    // A user entered (a pupil's room: the teacher's return) or left the room.
    void user_Entered(const QString& usid);
    void user_Left(const QString& usid);

    // Whether a coded capture buffer goes to the server now.
    bool sends_Voice() const;

    // ---- the buttons ----
    bool takeBack_Enabled() const; // the teacher's SBtn_SdSet_RcPw
    bool hand_Enabled() const;     // the pupil's SBtn_SdSet_PHand
    bool hand_Down() const;        // it shows the own hand raised
    bool giveBack_Enabled() const; // the pupil's SBtn_SdSet_Renp

    const bool teacher;
    QString self;
    QString owner; // the teacher; empty in a pupil's room while no lesson is on
    QString mic;   // the holder
    bool sound = false;
    bool working = false; // a pupil's room: the lesson is on
    bool others = false;
    bool pmDgm = true;
    bool pmHnd = true;
    bool udp = true;
    QSet<QString> hands;
    // A pupil's room: the teacher label, and the wait for a teacher whose connection dropped.
    QString ownerNick;
    QString ownerLabel;
    qint32 waitLeft = 0;
    bool waitShown = false;
    bool waitRunning = false;

private:
    QString room() const { return QString::number(m_rmid); }
    static QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
    QString nickOf(const QString& usid) const;
    void clear_Hands();
    void label_Owner(const TKQGoUserInfo* user);
    void clear_Wait();

    const qint32 m_rmid;
    const qint32 m_chess;
    const TKQGOLangDic& m_lang;
    IKQSclVoiceOut& m_out;
};

#pragma once
// The server's notices about the whole session and the platform managers' requests,
// apart from the window: a call for a manager, the chat ban on the whole platform,
// the removal from the platform and a manager's judgement of a game.
#include "protocol/CKQSendPort.h"

#include <QString>
#include <QStringList>
#include <functional>

class TKQGOLangDic;
class TKQGoUserInfo;

// What the notices need of the main window; the requests go through the send port's
// transaction half.
class IKQServNoticeHost : public TKQTrsSendPort
{
public:
    virtual const TKQGOLangDic& lang() const = 0;
    // The own user (none before login); the hall's record of a user (none when unknown).
    virtual const TKQGoUserInfo* ownUser() const = 0;
    virtual const TKQGoUserInfo* hallUser(const QString& usid) const = 0;
    // A message box.
    virtual void showMessage(const QString& text) = 0;
    // The manager's question: text and an OK button reading okCaption, closing by
    // itself after seconds; done(true) when OK was pressed. It must not block.
    virtual void askManager(const QString& text, const QString& okCaption, int seconds,
                            std::function<void(bool)> done) = 0;
    // Asks to enter a room the way the hall does.
    virtual void enterRoom(qint32 rmid) = 0;
    // The chat ban's countdown: seconds left, started.
    virtual void startChatBanCountdown(qint32 seconds) = 0;
    // Chat allowed or not on the whole platform, with the ban's message when shown.
    virtual void setChatAll(bool canchat, bool shownotice) = 0;
    // Leaves every room, logs out without asking and ends the program.
    virtual void logOutAndQuit() = 0;
};

class TKQServNotices
{
public:
    // Reasons of a manager call.
    static constexpr qint32 CallRogueGame = 1;
    static constexpr qint32 CallImpolite = 2;
    // Seconds the manager's question stays open.
    static constexpr int CallQuestionSeconds = 15;

    explicit TKQServNotices(IKQServNoticeHost& host) : m_host(host) {}

    // Operation 2009: a user in room rmid calls for a manager; shown to managers only.
    void dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 reason);
    // Operation 2005: chat forbidden (or allowed again) on the whole platform.
    void dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope);
    // Operation 2003: the user is put off the platform for pmttm seconds.
    void dts_RecIsTickOffPtFm(qint32 pmttm, bool istick);
    // A manager's judgement of the game in rmid (1 black won, 2 black lost, 3 draw);
    // not sent for a user who is not a manager.
    void dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 result);

    // The text of a manager call; hallUser may be none.
    static QString managerCallText(const TKQGOLangDic& lang, qint32 rmid, const QString& usid,
                                   const TKQGoUserInfo* hallUser, qint32 reason);

private:
    bool ownIsManager() const;

    IKQServNoticeHost& m_host;
};

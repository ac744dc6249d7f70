#pragma once
// The main window as the chess rooms' user column sees it: its texts, the own user and
// the hall's users, the word filter, chat sending under the window's bans, the face
// picker, the prepared phrases, the user menu and room links. A diagram link goes to
// the room that holds the column (the room keeps its diagrams).
#include "core/CKQGoUserInfo.h"
#include "roomkit/common/CKQChessRoomColumn.h"

#include <functional>

class IKQWindowRoomsHost;
class TKQSession;

class TKQChessColumnLink : public IKQChessColumnHost
{
public:
    TKQChessColumnLink(TKQSession& session, IKQWindowRoomsHost& host) : m_session(session), m_host(host) {}

    // The room's opening of a posted diagram (rmid, diagram id).
    std::function<void(qint32, const QString&)> onDiagram;

    const TKQGOLangDic& columnLang() const override;
    const TKQGoUserInfo& columnOwnUser() const override;
    const TKQGoUserInfo* columnHallUser(const QString& usid) const override;
    bool columnIsBanned(const QString& text) const override;
    QString columnCivilityTip() const override;
    void do_SendTrs(KQTrs trs, const QStringList& texts) override;
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override;
    bool pick_ChatFace(QWidget* at, QString& facecode) override;
    void columnPrePhrases(qint32 rmid, const QPoint& at) override;
    void columnUserMenu(qint32 rmid, const QString& usid, const QPoint& at) override;
    void columnEnterRoom(qint32 rmid) override;
    void columnShowDiagram(qint32 rmid, const QString& dgmid) override;
    bool columnCanChatAll() const override;
    QStringList columnRoomTips() const override;

private:
    TKQSession& m_session;
    IKQWindowRoomsHost& m_host;
    TKQGoUserInfo m_noUser;
};

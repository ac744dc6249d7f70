#pragma once
// The main window's side of the broadcast rooms of both chess games: the broadcast
// messages of the Chinese-chess and the chess beans (the rooms' openings, the live game,
// the commentator's relayed steps, his leaving and return, diagrams), each handed to the
// open room of its game and number (the live game to the commentator's room when it is
// open here, else to the audience room; a message for a room that is not open is
// dropped), and what the rooms ask of the main window, passed on to its host.
#include "roomkit/host/CKQRoomDelivery.h"

#include <memory>
#include "ccroom/broadcast/CKQCCBocRooms.h"
#include "goroom/broadcast/CKQGoBocRoomHost.h"
#include "icroom/broadcast/CKQICBocRooms.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "roomkit/broadcast/CKQChessBocRoom.h"

// What the link needs of the main window: what the rooms need of it, the open rooms by
// number and the rooms' tabs.
class IKQChessBocLinkHost : public IKQChessBocHost
{
public:
    virtual ~IKQChessBocLinkHost() = default;
    virtual TKQGoFrameInterface* bocRoomFrame(qint32 rmid) const = 0;
    // A new room's tab, with the caption of its game.
    virtual void bocAddRoomTab(TKQGoFrameInterface* room, const QString& caption,
                               std::unique_ptr<IKQRoomDelivery> delivery) = 0;
    // The hall's friends and blocked users, and the main window's user popup with the
    // items a broadcast room enables.
    virtual bool bocIsFriend(const QString& usid) const = 0;
    virtual bool bocIsBlocked(const QString& usid) const = 0;
    virtual void bocUserMenu(const TKQBocUserMenu& menu, const QPoint& at) = 0;
};

class TKQChessBocLink : public IKQChessBocHost, public TKQCChsBroadcastReceiver, public TKQIChsBroadcastReceiver
{
public:
    explicit TKQChessBocLink(IKQChessBocLinkHost& host) : m_host(host) {}

    // The open rooms of rmid, or none.
    TFmCCVRBocRm* ccCommentatorRoom(qint32 rmid) const;
    TFmCCVRBocLKOnRm* ccAudienceRoom(qint32 rmid) const;
    TFmICVRBocRm* icCommentatorRoom(qint32 rmid) const;
    TFmICVRBocLKOnRm* icAudienceRoom(qint32 rmid) const;
    // A live move and a commentator's variation move (the moves families of the beans; a
    // chess move with its promotion code).
    void ccLiveMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void ccStudyMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void icLiveMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 code);
    void icStudyMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 code);

    // ---- IKQChessColumnHost: the window's, a diagram link to the broadcast room ----
    const TKQGOLangDic& columnLang() const override { return m_host.columnLang(); }
    const TKQGoUserInfo& columnOwnUser() const override { return m_host.columnOwnUser(); }
    const TKQGoUserInfo* columnHallUser(const QString& usid) const override { return m_host.columnHallUser(usid); }
    bool columnIsBanned(const QString& text) const override { return m_host.columnIsBanned(text); }
    QString columnCivilityTip() const override { return m_host.columnCivilityTip(); }
    void do_SendTrs(KQTrs trs, const QStringList& texts) override { m_host.do_SendTrs(trs, texts); }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override { m_host.dotrs_SendChatTxtMsg(rmid, text); }
    bool pick_ChatFace(QWidget* at, QString& facecode) override { return m_host.pick_ChatFace(at, facecode); }
    void columnPrePhrases(qint32 rmid, const QPoint& at) override { m_host.columnPrePhrases(rmid, at); }
    // In a broadcast room the broadcast's items (TKQBocUserMenu::forUser).
    void columnUserMenu(qint32 rmid, const QString& usid, const QPoint& at) override;
    void columnEnterRoom(qint32 rmid) override { m_host.columnEnterRoom(rmid); }
    void columnShowDiagram(qint32 rmid, const QString& dgmid) override;
    bool columnCanChatAll() const override { return m_host.columnCanChatAll(); }
    QStringList columnRoomTips() const override { return {}; }

    // ---- IKQChessBocHost: the window's ----
    TKQGoResourceMIX* bocResources() const override { return m_host.bocResources(); }
    bool bocRepeatsCommentator() const override { return m_host.bocRepeatsCommentator(); }
    void bocMessage(const QString& text) override { m_host.bocMessage(text); }
    void bocCloseRoom(qint32 rmid) override { m_host.bocCloseRoom(rmid); }
    void bocUpdateCaption() override { m_host.bocUpdateCaption(); }
    void bocStudyRecord(qint32 chesstype, const QString& record, qint32 rmid, int jumpto, bool cansend) override
    {
        m_host.bocStudyRecord(chesstype, record, rmid, jumpto, cansend);
    }
    void bocStudyDiagram(const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend) override
    {
        m_host.bocStudyDiagram(dgm, rmid, cansend);
    }
    void bocCallManager(qint32 rmid, qint32 reason) override { m_host.bocCallManager(rmid, reason); }
    void bocFullScreen() override { m_host.bocFullScreen(); }
    void bocToBet(qint32 rmid, qint32 chesstype, qint32 whatmy, const QString& fstname, const QString& sctname) override
    {
        m_host.bocToBet(rmid, chesstype, whatmy, fstname, sctname);
    }
    void bocBetInfo(qint32 rmid, qint32 chesstype, qint32 whatmy, const QString& fstname, const QString& sctname,
                    const QString& allbet, const QString& fstbet, const QString& selffst,
                    const QString& selfsct) override
    {
        m_host.bocBetInfo(rmid, chesstype, whatmy, fstname, sctname, allbet, fstbet, selffst, selfsct);
    }
    void bocAskBetInfo(qint32 rmid) override { m_host.bocAskBetInfo(rmid); }
    void bocRevoke(qint32 vrrmid, qint32 rmid) override { m_host.bocRevoke(vrrmid, rmid); }
    void bocSaveRecord(qint32 chesstype, const QString& record, const QString& pgn) override
    {
        m_host.bocSaveRecord(chesstype, record, pgn);
    }

    // ---- the beans' broadcast families ----
#define KQ_CHS_OVERRIDE(name, params, args) void name params override;
    KQ_CCHS_BROADCAST_LIST(KQ_CHS_OVERRIDE)
    KQ_ICHS_BROADCAST_LIST(KQ_CHS_OVERRIDE)
#undef KQ_CHS_OVERRIDE

private:
    TKQChessBocRoom* anyRoom(qint32 rmid) const;
    template <class Room>
    Room* find(qint32 rmid) const;
    template <class Room, class Init>
    void openRoom(qint32 rmid, Init init);

    IKQChessBocLinkHost& m_host;
};

#pragma once
// The main window's side of the Chinese-chess broadcast rooms: the broadcast messages of
// the Chinese-chess bean (the rooms' openings, the live game, the commentator's relayed
// steps, his leaving and return, diagrams), each handed to the open room of its number
// (the live game to the commentator's room when it is open here, else to the audience
// room; a message for a room that is not open is dropped), and what the rooms ask of the
// main window.
#include "protocol/CKQChsTrsReceivers.h"
#include "roomkit/broadcast/CKQChessBocRoom.h"
#include "shell/links/CKQChessColumnLink.h"

class TFmCCVRBocRm;
class TFmCCVRBocLKOnRm;
class TZRMForm;

class TKQChessBocLink : public TKQChessColumnLink, public IKQChessBocHost, public TKQCChsBroadcastReceiver
{
public:
    explicit TKQChessBocLink(TZRMForm& form);

    // The open Chinese-chess rooms of rmid, or none.
    TFmCCVRBocRm* ccCommentatorRoom(qint32 rmid) const;
    TFmCCVRBocLKOnRm* ccAudienceRoom(qint32 rmid) const;
    // A user came into a room or left it; a live move and a commentator's variation move
    // (the moves family of the bean).
    void user_Entered(qint32 rmid, const QString& usid);
    void user_Left(qint32 rmid, const QString& usid);
    void ccLiveMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void ccStudyMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    // A diagram posted in a room's chat: false when no broadcast room of that number is open.
    bool userDiagram(qint32 rmid, const TKQZerinSmcDgm& dgm);

    // ---- IKQChessColumnHost (one set with the column link's) ----
    const TKQGOLangDic& columnLang() const override { return TKQChessColumnLink::columnLang(); }
    const TKQGoUserInfo& columnOwnUser() const override { return TKQChessColumnLink::columnOwnUser(); }
    const TKQGoUserInfo* columnHallUser(const QString& usid) const override
    {
        return TKQChessColumnLink::columnHallUser(usid);
    }
    bool columnIsBanned(const QString& text) const override { return TKQChessColumnLink::columnIsBanned(text); }
    QString columnCivilityTip() const override { return TKQChessColumnLink::columnCivilityTip(); }
    void do_SendTrs(KQTrs trs, const QStringList& texts) override { TKQChessColumnLink::do_SendTrs(trs, texts); }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override
    {
        TKQChessColumnLink::dotrs_SendChatTxtMsg(rmid, text);
    }
    bool pick_ChatFace(QWidget* at, QString& facecode) override
    {
        return TKQChessColumnLink::pick_ChatFace(at, facecode);
    }
    void columnPrePhrases(qint32 rmid, const QPoint& at) override { TKQChessColumnLink::columnPrePhrases(rmid, at); }
    void columnUserMenu(qint32 rmid, const QString& usid, const QPoint& at) override
    {
        TKQChessColumnLink::columnUserMenu(rmid, usid, at);
    }
    void columnEnterRoom(qint32 rmid) override { TKQChessColumnLink::columnEnterRoom(rmid); }
    void columnShowDiagram(qint32 rmid, const QString& dgmid) override;
    bool columnCanChatAll() const override { return TKQChessColumnLink::columnCanChatAll(); }
    QStringList columnRoomTips() const override { return {}; }

    // ---- IKQChessBocHost ----
    TKQGoResourceMIX* bocResources() const override;
    bool bocRepeatsCommentator() const override;
    void bocMessage(const QString& text) override;
    void bocCloseRoom(qint32 rmid) override;
    void bocUpdateCaption() override;
    void bocStudyRecord(qint32 chesstype, const QString& record, qint32 rmid, int jumpto, bool cansend) override;
    void bocStudyDiagram(const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend) override;
    void bocSaveRecord(qint32 chesstype, const QString& record) override;

    // ---- TKQCChsBroadcastReceiver ----
#define KQ_CHS_OVERRIDE(name, params, args) void name params override;
    KQ_CCHS_BROADCAST_LIST(KQ_CHS_OVERRIDE)
#undef KQ_CHS_OVERRIDE

private:
    TKQChessBocRoom* ccRoom(qint32 rmid) const;
    void addTab(TKQChessBocRoom* room);
    template <class Room, class Find, class Init>
    void openRoom(qint32 rmid, Find find, Init init);

    TZRMForm& m_form;
};

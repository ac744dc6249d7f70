#pragma once
// The Go bean's broadcast receivers: the server opens a commentator's or an audience
// room (one tab each; a room that already has its tab is brought to the front), and
// the live game, the commentator's diagrams and actions and his presence reach the
// room of that number. The live game and the diagrams go to the commentator's room
// when it exists, else to the audience room; the commentator's actions and presence
// only to the audience room. A message for a room that is not open is dropped.
#include "protocol/CKQTrsReceivers.h"

class IKQGoBocRoomHost;
class TFrameBocLkOnRoom;
class TFrameBocRoom;
class TKQGoBocRoomBase;
class TKQGoFrameInterface;
class TKQRoomHost;

// The main window's room tabs as the broadcast rooms need them.
class IKQGoBocRoomTabs
{
public:
    virtual ~IKQGoBocRoomTabs() = default;
    // Puts a new room on a new tab of the main page control with that caption and makes
    // it the active tab; the main window owns the room from then on.
    virtual void add_RoomTab(TKQGoFrameInterface* frame, const QString& caption) = 0;
    // Makes the room's tab the active one.
    virtual void activate_RoomTab(TKQGoFrameInterface* frame) = 0;
};

class TKQGoBocTrsBean : public TKQGoBroadcastReceiver
{
public:
    TKQGoBocTrsBean(TKQRoomHost* host, IKQGoBocRoomHost* boc, IKQGoBocRoomTabs* tabs)
        : m_host(host)
        , m_boc(boc)
        , m_tabs(tabs)
    {}

    TFrameBocRoom* get_GoVRBocRm(qint32 rmid) const;
    TFrameBocLkOnRoom* get_GoVRBocLkOnRm(qint32 rmid) const;

    void dts_GOCrtVRBocRoom(const TKQGoBocRoom& st) override;
    void dts_GORspBocMngCnBoc(const TKQGoBocManagerRoom& st) override;
    void dts_GOCrtVRBocLkOnRoom(const TKQGoBocAudienceRoom& st) override;
    void dts_GORspBOCGmInfoChange(const TKQGoBocGameInfo& st) override;
    void dts_GORspBOCGmStart(qint32 rmid) override;
    void dts_GORspBOCGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 bklftm, qint32 bksct,
                            qint32 wtlftm, qint32 wtsct) override;
    void dts_GORspBOCRegtOne(qint32 rmid) override;
    void dts_GORspBOCPassOne(qint32 rmid) override;
    void dts_GORspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo) override;
    void dts_GORspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx) override;
    void dts_GORspBOCMngGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) override;
    void dts_GORspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, QChar admk) override;
    void dts_GORspBOCMngClrMark(qint32 rmid) override;
    void dts_GORspBOCMngBkOne(qint32 rmid, qint32 stidx) override;
    void dts_GORspBOCMngBk5(qint32 rmid, qint32 stidx) override;
    void dts_GORspBOCMngBkSt(qint32 rmid) override;
    void dts_GORspBOCMngGNOne(qint32 rmid, qint32 stidx) override;
    void dts_GORspBOCMngGN5(qint32 rmid, qint32 stidx) override;
    void dts_GORspBOCMngGNLst(qint32 rmid, qint32 stidx) override;
    void dts_GORspBOCMngJump(qint32 rmid, qint32 stidx) override;
    void dts_GORspBOCMngScmDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo) override;
    void dts_GORspBOCMngMtExtRm(qint32 rmid) override;
    void dts_GORspBOCMngDelExtRm(qint32 rmid) override;
    void dts_GORspBOCMngCnBocLkOn(qint32 rmid, const QString& usid) override;

private:
    // The commentator's room of that number, else the audience room, else none.
    TKQGoBocRoomBase* liveRoom(qint32 rmid) const;
    TFrameBocRoom* commentatorTab(qint32 rmid);
    void activate(TKQGoFrameInterface* frame) const;
    QString caption(qint32 rmid) const;

    TKQRoomHost* m_host;
    IKQGoBocRoomHost* m_boc;
    IKQGoBocRoomTabs* m_tabs;
};

#pragma once
// The main window's part of the relayed-game consoles of both chess games: the receiver
// of the chess beans' virtual-game families. A creation answer opens a new console on a
// tab of its own, an operator's return opens it with the state the server keeps, and the
// server's answers go to the console of that number, room type 7 and the game's chess
// type (an answer for a console that is not open is dropped).
#include "roomkit/host/CKQRoomDelivery.h"

#include <memory>
#include "protocol/CKQChsTrsReceivers.h"

class TFrameCCHSVRGMRm;
class TFrameICHSVRGMRm;
class TKQCChsTrsBean;
class TKQGoFrameInterface;
class TKQGOLangDic;
class TKQIChsTrsBean;
class TKQRoomHost;

// What the link needs of the main window.
class IKQChessRelayLinkHost
{
public:
    virtual ~IKQChessRelayLinkHost() = default;
    // The rooms' host (dictionaries, messages, closing a room).
    virtual TKQRoomHost* roomHost() = 0;
    virtual const TKQGOLangDic& lang() const = 0;
    // The frame of room rmid on a room tab, or none.
    virtual TKQGoFrameInterface* roomFrame(qint32 rmid) const = 0;
    // A new room tab with the frame, made the active page.
    virtual void openRoomTab(TKQGoFrameInterface* frame, const QString& caption,
                             std::unique_ptr<IKQRoomDelivery> delivery) = 0;
    // The window's title follows the frame's when its tab is the active one.
    virtual void roomTitleChanged(TKQGoFrameInterface* frame) = 0;
    // The window out of full-screen mode when it is in it (a console leaving).
    virtual void leaveFullScreen() = 0;
    virtual TKQCChsTrsBean* cchsBean() const = 0;
    virtual TKQIChsTrsBean* ichsBean() const = 0;
};

class TKQChessRelayLink : public TKQCChsVirtualGameReceiver, public TKQIChsVirtualGameReceiver
{
public:
    explicit TKQChessRelayLink(IKQChessRelayLinkHost& host) : m_host(host) {}

    // The open console of room rmid, or none.
    TFrameCCHSVRGMRm* ccRoom(qint32 rmid) const;
    TFrameICHSVRGMRm* icRoom(qint32 rmid) const;

    // ---- the Chinese-chess bean's virtual-game family ----
    void dts_CCRspCrtVRGmRm(qint32 rmid) override;
    void dts_CCRspVRGmCmAgn(const TKQCChsVirtualGameState& st) override;
    void dts_CCRspUPVRGmInfo(qint32 rmid, bool isok) override;
    void dts_CCRspVRGmStart(qint32 rmid, bool isok) override;
    void dts_CCRspVRGmOver(qint32 rmid, bool isok) override;
    void dts_CCRspVRGmSvQP(qint32 rmid, bool isok) override;
    void dts_CCRspVRGmAuzhBocUsid(qint32 rmid, const QString& usid) override;

    // ---- the chess bean's virtual-game family ----
    void dts_ICRspCrtVRGmRm(qint32 rmid) override;
    void dts_ICRspVRGmCmAgn(const TKQIChsVirtualGameState& st) override;
    void dts_ICRspUPVRGmInfo(qint32 rmid, bool isok) override;
    void dts_ICRspVRGmStart(qint32 rmid, bool isok) override;
    void dts_ICRspVRGmOver(qint32 rmid, bool isok) override;
    void dts_ICRspVRGmSvQP(qint32 rmid, bool isok) override;
    void dts_ICRspVRGmAuzhBocUsid(qint32 rmid, const QString& usid) override;

private:
    TFrameCCHSVRGMRm* openCC(qint32 rmid);
    TFrameICHSVRGMRm* openIC(qint32 rmid);
    template <class Room>
    Room* open(Room* room, const QString& caption);

    IKQChessRelayLinkHost& m_host;
};

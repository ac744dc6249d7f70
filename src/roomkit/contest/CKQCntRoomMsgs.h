#pragma once
#include <QString>
#include <QStringList>

// The server's messages every game's contest room takes alike; the bean of a game that
// routes by interface (Go's) reaches them through it.
class IKQCntRoomMsgs
{
public:
    virtual ~IKQCntRoomMsgs() = default;
    virtual bool is_SelfPlayGming() const = 0;
    // The room before its game: the players, the user list, the contest line, and the
    // ready countdown when dwsdct seconds are left.
    virtual void dts_RecIniGmNotRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                   const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                                   const QString& us2nick, qint32 us2lev, qint32 us2score, qint32 dwsdct, bool iaaddgm,
                                   bool isneedag, const QStringList& uslist) = 0;
};

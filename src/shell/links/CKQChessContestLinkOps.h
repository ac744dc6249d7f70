#pragma once
// The contest room messages both chess games' contest links take alike: the two games'
// receivers differ only in the game's letters pasted into their names (G: CC Chinese
// chess, IC chess), and each message goes to the shared course of TKQCntGmRoomLink. A
// game's link declares them with KQ_CHESS_CONTEST_LINK_RECEIVERS(G); the moves, the room
// state, the record and the study window stay each link's own.
#define KQ_CHESS_CONTEST_LINK_RECEIVERS(G)                                                                             \
    void dts_##G##ZRGm_RecStdOff(qint32 rmid, const QString& usid) override                                            \
    {                                                                                                                  \
        rec_StdOff(rmid, usid);                                                                                        \
    }                                                                                                                  \
    void dts_##G##ZRGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree) override                           \
    {                                                                                                                  \
        rec_RspStdOff(rmid, usid, isagree);                                                                            \
    }                                                                                                                  \
    void dts_##G##ZRGm_RecGameOver(qint32 rmid, qint32 winner, const QString& winscr) override                         \
    {                                                                                                                  \
        rec_GameOver(rmid, winner, winscr);                                                                            \
    }                                                                                                                  \
    void dts_##G##ZRGm_RecGmUsComBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet,              \
                                      qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 actvus)   \
        override                                                                                                       \
    {                                                                                                                  \
        rec_ComeBack(rmid, usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);                  \
    }

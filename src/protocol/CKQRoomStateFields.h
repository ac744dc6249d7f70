#pragma once
// The fields the room states of every game share, X(type, name) as in
// protocol/CKQTrsRecord.h: of a contest game's room the room and players, then each
// side's colour, connection and clock, and after the game's own counts the progress of
// the game and its time settings; of a broadcast room's audience the commentator.

// A contest game's room and players.
#define KQ_ZRGM_PLAYERS_FIELDS(X)                                                                                      \
    X(qint32, rmid)                                                                                                    \
    X(QString, cntid)                                                                                                  \
    X(QString, gmid)                                                                                                   \
    X(QString, us1id)                                                                                                  \
    X(QString, us1nick)                                                                                                \
    X(qint32, us1lev)                                                                                                  \
    X(qint32, us1score)                                                                                                \
    X(QString, us2id)                                                                                                  \
    X(QString, us2nick)                                                                                                \
    X(qint32, us2lev)                                                                                                  \
    X(qint32, us2score)

// Who plays first, the two connections and the two main times left.
#define KQ_ZRGM_SIDES_FIELDS(X)                                                                                        \
    X(bool, us1isfst)                                                                                                  \
    X(bool, us1isdsnet)                                                                                                \
    X(bool, us2isdsnet)                                                                                                \
    X(qint32, us1lftm)                                                                                                 \
    X(qint32, us2lftm)

// The disconnection and take-back counts, the side to move, the game's state, winner
// and score, an added game, and the time settings.
#define KQ_ZRGM_PROGRESS_FIELDS(X)                                                                                     \
    X(qint32, us1dsct)                                                                                                 \
    X(qint32, us2dsct)                                                                                                 \
    X(qint32, us1apstct)                                                                                               \
    X(qint32, us2apstct)                                                                                               \
    X(qint32, actvus)                                                                                                  \
    X(qint32, gmstus)                                                                                                  \
    X(qint32, gmwiner)                                                                                                 \
    X(QString, winscr)                                                                                                 \
    X(bool, isaddgm)                                                                                                   \
    X(qint32, stmall)                                                                                                  \
    X(qint32, stmstp)                                                                                                  \
    X(qint32, stmsnd)                                                                                                  \
    X(qint32, stmcut)

// A broadcast audience room: the game's result and state, the commentator (id, nick,
// level) and his board's mode and step.
#define KQ_BOC_AUDIENCE_FIELDS(X)                                                                                      \
    X(QString, gmrstinfo)                                                                                              \
    X(qint32, gmnowstatus)                                                                                             \
    X(QString, bcmngid)                                                                                                \
    X(QString, bcmngnick)                                                                                              \
    X(qint32, bcmnglevel)                                                                                              \
    X(qint32, bcmngmod)                                                                                                \
    X(qint32, bcmngstidx)

/*
 * Turns a snapshot of a room into two answers: which controls to set, and what a click on the
 * board means. buttons() picks one builder by room, and each builder fills a fresh set in which a
 * later put overrides an earlier one. Most builders therefore switch a block of controls off first
 * and then switch some back on, so an early return leaves the rest off. playerButtons() is a
 * narrower update for contest players, and click() reads the same fields without using the button
 * sets. The methods change nothing in the state, so the caller must fill the fields before asking.
 */
#include "roomkit/play/CKQPlayState.h"

using C = KQPlayControl;

TKQPlayState TKQPlayState::board(Room room, qint32 mode, bool player, bool myTurn, bool disconnect)
{
    // Only five fields are filled. Counters, review flags and contest keep their defaults, which
    // is enough for most clicks, but a Go study click is ignored until isSpeaker is set, and
    // buttons() would see a passLimit of 0.
    TKQPlayState s;
    s.room = room;
    s.mode = mode;
    s.player = player;
    s.myTurn = myTurn;
    s.disconnect = disconnect;
    return s;
}

TKQPlayState TKQPlayState::contestGame(Room room, qint32 status, bool player, bool disconnect, qint32 mode, bool myTurn)
{
    // The argument order differs from board(): here disconnect comes before mode. Integers and
    // bools convert silently, so a swapped pair would still compile.
    TKQPlayState s = board(room, mode, player, myTurn, disconnect);
    s.contest = status;
    return s;
}

TKQPlayState TKQPlayState::chessBoard(qint32 mode, bool myTurn, bool disconnect, bool speaker, bool marking)
{
    TKQPlayState s = board(Room::ChessPlay, mode, true, myTurn, disconnect);
    s.isSpeaker = speaker;
    s.marking = marking;
    return s;
}

TKQPlayButtons TKQPlayState::buttons() const
{
    switch (room) {
    case Room::GoPlay:
        return goPlay();
    case Room::GoContest:
        return goContest();
    case Room::GoRelayed:
        return relayed();
    case Room::ChessPlay:
        return chessPlay();
    case Room::ChessContest:
        return chessContest();
    }
    // An empty result touches no control, so applying it leaves the widgets as they were.
    return {};
}

// The Go play room's game controls, after the room switched them all off and set the
// review's: a watcher's room shows the numbers and the orbit, a player's the requests of
// the turn.
TKQPlayButtons TKQPlayState::goPlay() const
{
    TKQPlayButtons b;
    // Study is touched only when it is allowed. During a game it keeps the off state the room gave
    // it beforehand, so that earlier step must not be dropped.
    if (!inGame)
        b.put(C::Study, true);
    if (!player) {
        b.put(C::ShowNum, true);
        b.put(C::Orbit, orbitJudge);
        return b;
    }
    if (mode == GoPlaying) {
        b.put(C::ToLoss, true);
        if (myTurn) {
            b.put(C::Regret, regCount > 0 && canRegret);
            // The limit is the number of passes allowed: with passLimit 2, counts 0 and 1 leave
            // Pass on and 2 turns it off. A limit of 0 allows none.
            b.put(C::Pass, passCount < passLimit);
            b.put(C::AppCalc, true);
            // Offers 0, 1 and 2 leave the control on; once three are made it goes off.
            b.put(C::StandOff, stdOffCount < MaxDrawOffers);
        }
        b.put(C::ShowNum, true);
        b.put(C::Orbit, orbitJudge);
    } else if (mode == GoCounting) {
        b.put({C::SureDead, C::CancelDead}, true);
    }
    return b;
}

TKQPlayButtons TKQPlayState::goContest() const
{
    TKQPlayButtons b;
    b.put(C::ExitRoom, true);
    b.put(C::Chat, true);
    // Everything that depends on the game starts off, because the returns below rely on it.
    b.put({C::Pass, C::AppCalc, C::SureDead, C::CancelDead, C::ToLoss, C::Orbit, C::Study, C::ShowNum, C::NavBack,
           C::NavForward, C::Coords},
          false);
    if (contest == ContestNotBegun)
        return b;
    b.put({C::ShowNum, C::Coords}, true);
    // Once the game is over, a player gets the same free navigation as a watcher; while it runs,
    // only a watcher does.
    if (contest == ContestOver || (contest == ContestPlaying && !player)) {
        b.put({C::Orbit, C::Study, C::NavBack, C::NavForward}, true);
        return b;
    }
    if (contest != ContestPlaying)
        return b;
    // Set before the disconnection check, so the orbit display stays usable during the countdown
    // while the game requests stay off.
    b.put(C::Orbit, orbitJudge);
    if (disconnect)
        return b;
    b.put(C::ToLoss, true);
    if (mode == GoPlaying && myTurn) {
        b.put(C::Pass, passCount < passLimit);
        b.put(C::AppCalc, true);
    } else if (mode == GoCounting) {
        b.put({C::SureDead, C::CancelDead}, true);
    }
    return b;
}

TKQPlayButtons TKQPlayState::chessContest() const
{
    TKQPlayButtons b;
    b.put(C::ExitRoom, true);
    b.put(C::Chat, true);
    b.put({C::ToLoss, C::StandOff, C::NavBack, C::NavForward, C::Study, C::TrsBoard, C::Coords}, false);
    if (contest == ContestNotBegun)
        return b;
    b.put({C::TrsBoard, C::Coords}, true);
    if (contest == ContestOver || (contest == ContestPlaying && !player)) {
        b.put({C::NavBack, C::NavForward, C::Study}, true);
        return b;
    }
    if (player && contest == ContestPlaying && !disconnect) {
        b.put(C::ToLoss, true);
        b.put(C::StandOff, mode == ChessPlaying && myTurn);
    }
    return b;
}

TKQPlayButtons TKQPlayState::playerButtons() const
{
    TKQPlayButtons b;
    if (!player || contest != ContestPlaying)
        return b;
    if (room == Room::ChessContest) {
        // ToLoss is left untouched here, unlike StandOff, so it keeps whatever state the last full
        // refresh gave it.
        if (disconnect || mode != ChessPlaying) {
            b.put(C::StandOff, false);
            return b;
        }
        b.put(C::ToLoss, true);
        b.put(C::StandOff, myTurn && stdOffCount < MaxDrawOffers);
        return b;
    }
    b.put({C::Pass, C::AppCalc, C::SureDead, C::CancelDead}, false);
    if (disconnect)
        return b;
    if (mode == GoPlaying && myTurn) {
        b.put({C::Pass, C::AppCalc}, true);
    } else if (mode == GoCounting) {
        b.put({C::SureDead, C::CancelDead}, true);
    } else if (mode == GoCountDone) {
        // After finishing the own marking a player can only withdraw it; SureDead stays off from
        // the block above.
        b.put(C::CancelDead, true);
    }
    return b;
}

// The chess play room: the game's requests, and after the game the review, whose tools
// only the holder of the board uses (every tool in the record, the marks in a study line).
TKQPlayButtons TKQPlayState::chessPlay() const
{
    TKQPlayButtons b;
    b.put({C::Regret, C::StandOff, C::ToLoss, C::BgDiscuss, C::Study, C::RecPower, C::DiscussOver, C::AddMark,
           C::Restore, C::ClearMark, C::NavBack, C::NavForward, C::ReviewStudy},
          false);
    if (isOwner) {
        b.reviewShown = true;
        b.put(C::BgDiscuss, canDiscuss && mode != ChessPlaying);
    }
    // A running review returns before the game's requests are reached, so Regret, StandOff and
    // ToLoss stay off whatever the mode.
    if (discussing) {
        b.put(C::Study, true);
        if (isOwner) {
            b.put({C::RecPower, C::DiscussOver}, true);
        }
        // A study line can only be stepped back: NavForward is not switched on here, while the
        // record below gets both directions.
        if (isSpeaker && mode == ChessStudy) {
            b.put({C::AddMark, C::Restore, C::ClearMark, C::NavBack}, true);
        } else if (isSpeaker && mode == ChessReview) {
            b.untickMarks = true;
            b.put({C::ReviewStudy, C::NavBack, C::NavForward}, true);
        }
        return b;
    }
    b.put(C::Study, canOpenStudy);
    if (player && mode == ChessPlaying) {
        b.put(C::ToLoss, true);
        if (myTurn) {
            b.put(C::Regret, regCount > 0 && canRegret);
            b.put(C::StandOff, stdOffCount < MaxDrawOffers);
        }
    }
    return b;
}

// The relayed room's operator: nothing but leaving before the game information is
// accepted; then starting, running the game, and after it the record's upload.
TKQPlayButtons TKQPlayState::relayed() const
{
    TKQPlayButtons b;
    b.put({C::Start, C::UpdateInfo, C::GameOver, C::ClockMenu, C::Regret, C::Pass, C::Upload, C::ShowNum, C::Study,
           C::Authorise, C::Result},
          false);
    // Decided before the infoSent check, so leaving works early. Prepared (1) allows both exits,
    // running (2) only ExitKeep, over (3) only ExitDelete.
    b.put(C::ExitKeep, mode == RelayedPrepared || mode == RelayedRunning);
    b.put(C::ExitDelete, mode == RelayedPrepared || mode == RelayedOver);
    if (!infoSent)
        return b;
    if (mode == RelayedOver) {
        b.put({C::ShowNum, C::Study}, true);
        b.put(C::Confirm, false);
        b.put(C::Upload, !recordSaved);
        return b;
    }
    b.put(C::Authorise, true);
    if (mode == RelayedPrepared)
        b.put(C::Start, true);
    if (mode == RelayedRunning) {
        b.put({C::UpdateInfo, C::GameOver, C::Result, C::ClockMenu, C::Regret, C::ShowNum, C::Study, C::Pass}, true);
        b.put(C::Confirm, false);
    }
    return b;
}

KQPointClick TKQPlayState::click(KQClickButton button) const
{
    const bool right = button == KQClickButton::Right;
    switch (room) {
    case Room::GoPlay:
        // Tested before the mode, so a watcher's right click gives the hint even while counting,
        // where a player's marks a group alive.
        if (!player && right)
            return KQPointClick::CoordHint;
        // Comes before the disconnection check, so the review holder can go on working while the
        // countdown runs.
        if (mode == GoStudy)
            return isSpeaker ? KQPointClick::ReviewTool : KQPointClick::Ignore;
        if (disconnect)
            return KQPointClick::Ignore;
        if (mode == GoCounting)
            return right                           ? KQPointClick::MarkAlive
                   : button == KQClickButton::Left ? KQPointClick::MarkDead
                                                   : KQPointClick::Ignore;
        if (right)
            return KQPointClick::CoordHint;
        return mode == GoPlaying && myTurn && player ? KQPointClick::Move : KQPointClick::Ignore;
    case Room::GoContest:
        // A right click still gives the hint during a disconnection here, whereas a player in the
        // play room gets nothing.
        if (right)
            return mode == GoCounting && !disconnect && player ? KQPointClick::MarkAlive : KQPointClick::CoordHint;
        if (disconnect || !player)
            return KQPointClick::Ignore;
        if (mode == GoCounting)
            return button == KQClickButton::Left ? KQPointClick::MarkDead : KQPointClick::Ignore;
        return mode == GoPlaying && myTurn ? KQPointClick::Move : KQPointClick::Ignore;
    case Room::GoRelayed:
        if (right)
            return KQPointClick::CoordHint;
        // Turn and player are not consulted, so one person can enter the moves of both sides.
        return mode == GoNoGame ? KQPointClick::Ignore : KQPointClick::Move;
    case Room::ChessPlay:
        if (mode == ChessStudy) {
            if (!isSpeaker)
                return KQPointClick::Ignore;
            // The button is not looked at in this room, so a right click moves or marks just as a
            // left one does.
            return marking ? KQPointClick::Mark : KQPointClick::Move;
        }
        if (mode != ChessPlaying || !myTurn || disconnect)
            return KQPointClick::Ignore;
        return KQPointClick::Move;
    case Room::ChessContest:
        return KQPointClick::Ignore;
    }
    return KQPointClick::Ignore;
}

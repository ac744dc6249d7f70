#pragma once
// The Chinese-chess play room (type 2 for a player, 3 for a watcher) on the chess play
// rooms' shared flow (TKQChessPlayRoomOf over TKQChessPlayRoom). Its own are the form,
// the players' faces, the moves and the rule verdicts, the board's tool strip and the
// record of a game cut off; its rules live in CKQCCPlayRules.
#include "ccroom/play/CKQCCGMPlayMng.h"
#include "ccroom/play/CKQCCPlayRules.h"
#include "roomkit/play/CKQChessPlayRoomOf.h"

class TDlgCChsQPStudy;

// What the shared game flow needs of Chinese chess (red moves first).
using KQCCPlayRoomTraits = KQChessPlayRoomTraitsOf<TKQCCGMPlayMng, KQCCPlayRules, TDlgCChsQPStudy>;

class TFrameCCHSPlayRoom : public TKQChessPlayRoomOf<KQCCPlayRoomTraits>
{
    Q_OBJECT
public:
    TFrameCCHSPlayRoom(QWidget* parent, qint32 rmid);

    // ---- the game ----
    void doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 rst);
    void doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lefttime);
    // The rule prompt of the board's last move (after the opponent's move), from the
    // sixth move on: a notice box while the setting asks for one, else a chat line.
    void show_RulePrompt();

private:
    void fill_Row(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u) override;
};

extern template class TKQChessPlayRoomOf<KQCCPlayRoomTraits>;

#pragma once
// The chess play room (type 2 for a player, 3 for a watcher) on the chess play rooms'
// shared flow (TKQChessPlayRoomOf over TKQChessPlayRoom). Its own are the form, the
// moves with their promotions, the draw rules' notes and verdicts and the review's
// jumps; its rules live in CKQICPlayRules.
#include "icroom/play/CKQICGMPlayMng.h"
#include "icroom/play/CKQICPlayRules.h"
#include "roomkit/play/CKQChessPlayRoomOf.h"

class TDlgIChsQPStudy;

// What the shared game flow needs of chess (white moves first).
using KQICPlayRoomTraits = KQChessPlayRoomTraitsOf<TKQICGMPlayMng, KQICPlayRules, TDlgIChsQPStudy>;

class TFrameICHSPlayRoom : public TKQChessPlayRoomOf<KQICPlayRoomTraits>
{
    Q_OBJECT
public:
    TFrameICHSPlayRoom(QWidget* parent, qint32 rmid);

    // ---- the game ----
    void doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg, qint32 rst);
    void doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lefttime, qint32 pwchg);
    // The draw rules' note of the board's last move (after the opponent's move): a notice
    // box while the setting asks for one, else a rule-notice line in the chat.
    void show_RulePrompt();

    // ---- review ----
    // A received navigation: the board goes to the index the speaker sent, so that a
    // lost step does not leave the boards apart.
    void fp_NavTo(Nav nav, qint32 stdx);

    // ---- what tests and the main window read ----
    // The local player's side by user id: 1 white, 2 black, -1 a watcher.
    qint32 is_SelfIsFirst() const;
    QString whiteId() const { return gm_usid_fst; }
    QString blackId() const { return gm_usid_bk; }
    void add_GameInfoLine(const QString& text) { add_GameInfo(text); }

private:
    void fill_Row(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u) override;
};

extern template class TKQChessPlayRoomOf<KQICPlayRoomTraits>;

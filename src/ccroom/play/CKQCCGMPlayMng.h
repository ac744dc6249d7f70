#pragma once
// The board manager of the Chinese-chess play room: the user's colour and turn, a
// pause, the opponent's disconnection, the game record, and after the game the shared
// review in which one player at a time holds the board (steps through the record,
// plays a study line, puts letter marks), the other following through the server.
//
// Modes (Mng_Mode): -1 no game yet, 0 waiting, 1 negotiating, 2 playing, 3 paused, 4 game over,
// 5 review, 6 review study. The room drives the modes and sends the game's moves; the
// manager turns clicks into selections, moves and marks and hands the user's own moves
// back to the room (onSelfMove); review study moves and marks go out through sendTrs.
#include "cchess/CKQCCQiPu.h"
#include "protocol/CKQTrsIds.h"
#include "roomkit/play/CKQChessPlayModes.h"
#include "roomkit/boards/CKQCCShowManager.h"

#include <QStringList>
#include <functional>

class TKQCCGMPlayMng : public TKQCCShowManagerInterface, public KQChessPlayModes
{
public:
    TKQCCGMPlayMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // Game.
    void game_Start(qint32 stcol);
    void ini_QPAllInfo(const TKQCChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc, const QString& gmrdnk,
                       const QString& gmrdlv, const QString& gmbknk, const QString& gmbklv, const QString& gmovrst,
                       const TKQCCMovPsList* strec);
    void ini_QPAllInfoByCtnGm(const TKQCChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc,
                              const QString& gmrdnk, const QString& gmrdlv, const QString& gmbknk,
                              const QString& gmbklv, const QString& gmovrst, const TKQCCMovPsList* strec, qint32 sfcol);
    qint32 rec_GoStone(const QPoint& srcpt, const QPoint& dstpt);
    bool goBack_OneStep() { return goBack_OneStepBase(); }
    void game_Over();
    void set_GmPause();
    void set_GmContinue();
    bool self_IsRed() const { return self_color == KQCC_COL_RED; }
    void to_TrsBoard();
    void to_ResizeBdSize();

    // Review.
    void fupan_Begin();
    void fupan_Mid_Single(qint32 stdx);
    void fupan_Mid_Study(qint32 stdx, const TKQCCMovPsList& strec, const TKQCCMarkList& mkrec);
    void fupan_End() { Mng_Mode = ModeWait; }
    bool do_BeginStudy();
    bool do_EndStudy();
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goJump(qint32 stdx);
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    void dofp_recGoStone(const QPoint& srcpt, const QPoint& dstpt);
    void AddMark_ToBoard(qint32 x, qint32 y);
    void AddMark_ToBoard(qint32 x, qint32 y, const QString& adchr);
    void clear_AddMark();
    void dofp_setAddCharMode(bool isadd);

    // The mouse on the marks layer, in its coordinates.
    void ShowCtrl_MouseDown(Qt::MouseButton button, int x, int y);
    void ShowCtrl_MouseMove(int x, int y);
    // A click on a board point (board coordinates), as ShowCtrl_MouseDown does with
    // the left button once the point is known.
    void click_BoardPoint(const QPoint& b);

    // Calls out: the user's legal move in a game (room, source, result, destination);
    // and the review's transactions (20056, 20057) with their texts.
    std::function<void(qint32 roomid, const QPoint& srcpt, qint32 rst, const QPoint& dstpt)> onSelfMove;
    std::function<void(KQTrs trs, const QStringList& texts)> sendTrs;

    qint32 temp_mod = 0;
    qint32 self_color = KQCC_COL_RED;
    TKQCChsGameRuleInfo GM_RuleInfo;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    TKQCCQiPu Manul_Chs;
    bool Is_ChgDiscuss = false;
    qint32 Index_QPStep = 0;
    qint32 Index_StdStep = 0;
    TKQCCMarkList Add_Marks;
    qint32 add_mode = AddNone;

private:
    void user_Move(QPoint s, QPoint b);
    void review_Reset();
    qint32 record_Count() const { return qint32(Manul_Chs.stone_id.size()); }
    // One record move at Index_QPStep played logically; Index_QPStep grows even when the
    // model refuses it.
    void logic_NextRecordMove();
};

#pragma once
// The teacher's board of a lesson room. The teacher operates it; every operation that
// changes what the pupils see is sent as a lesson transaction, and the pupils' boards
// (TKQGoStudyRMLookOnMng) replay it with the same rules, so both boards share one
// implementation of the board operations. Each stone and mark placed by a click is also
// posted to the main window (2025, 2026) so that the room can record it.
//
// Results: 1 done, 0 nothing to do, -1 failed. ntsd: the transaction is sent.
#include "goroom/lesson/CKQGoStudyRMLookOnMng.h"

class TKQGoStudyRMMng : public TKQGoStudyRMLookOnMng
{
public:
    static constexpr quint32 MSG_ROOMMARK = WM_USER + 1002;

    TKQGoStudyRMMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad);

    int go_Next(bool ntsd);
    int go_Next5();
    int go_Pres(bool ntsd);
    int go_Pres5();
    int go_Start(bool ntsd);
    int go_End();
    int go_ToNum(int num);
    int clear_Marks(bool ntsd);
    void clear_RMBoard(bool ntsd);
    void set_MarkMode(int mkmd);
    int set_ToStudyPlay();
    int set_ToStudyOnly();
    int load_SGFFile(const QString& filname);
    int load_SGFObject(const TKQGoSGFInfo& sgfobj);
    // A state received from the server, after the room cleared the board and set its
    // size; nothing is sent.
    void ini_AllMng(int nowsts, const QString& sgfstring, const QList<Stone_Mark>& stdymklist,
                    const QList<Stone_Mark>& mkrecd, const QList<TKQGoStone>& stdystlist,
                    const QList<TKQGoStone>& strecd, int sdindex);

    // A click's stone and mark (also used by tests in place of the mouse).
    void add_Stone(int x, int y, bool keepturn, int col);
    void add_CNMark(int x, int y, bool isdigit);
    // The mouse on the coordinate layer, in its pixels.
    void ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ShowCtrl_MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

    int Mark_Mode = MarkTurn;
    QChar Char_Add;
    QList<TKQGoStone> SingleStoneList;

private:
    void send(KQTrs trs, const QStringList& texts);
    void send(KQTrs trs) { send(trs, {QString::number(Room_ID)}); }
    int sent_Load(const QString& sgftext);
    void begin_StudyQuiet();
    bool clickable() const { return inStudy() || Now_Mod == ModeFree; }
};

#pragma once
// The pairing-table editors of custom contests, opened modally from the organiser's
// console. One base window shows the seat model (contest/CKQZRCsmSeatTable.h) of the
// contest's type: per group a list of registrants not yet placed, ">>" and "<<", and
// the table being built; OK does what the model says (send the table, keep the
// dialog open with a message, or close). The four editors only choose their type,
// size and arrangement of groups.
#include "contest/CKQZRCsmSeatTable.h"
#include "controls/CKQDlgRpSkinIntface.h"

#include <functional>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;

class TDlgCsmVtbMng : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    // The pairing request: contest id, operation mark, one column per table column.
    using TSend = std::function<void(const QString& cntid, qint32 mark, const QList<TDbListStrPkg>& columns)>;

    void to_PaintInnerBkImg(bool) override {}

    // Fills the editor; a missing record leaves only Cancel. rule: the service's
    // contest rules (group relays), none for the built-in ones.
    void ini_RgsUsListInfo(const TKQZRContestInfo* base, const TKQZRCsmCntClrInfo* rec,
                           const TKQZRContestDftRuleObj* rule = nullptr);
    // Group two-side contests: the console lets the organiser only look.
    void setSkin_OnlyView();
    const TKQZRCsmSeatTable& table() const { return m_table; }

    // Group relays: what the console sends after OK.
    QString csmct_seqid;
    QList<TDbListStrPkg> newvtb;

    // One group's controls (names end in the group's letter).
    struct TPane
    {
        QWidget* box = nullptr;
        QLabel* caption = nullptr;
        QTreeWidget* pool = nullptr;   // LstVw_OriSet_X
        QTreeWidget* played = nullptr; // LstVw_NewSetBed_X (group relays)
        QTreeWidget* rows = nullptr;   // LstVw_NewSet_X
        QLabel* seatLabel[2] = {nullptr, nullptr};
        QToolButton* right[2] = {nullptr, nullptr}; // ">>" (multi-round: per seat)
        QToolButton* left[2] = {nullptr, nullptr};  // "<<"
    };
    QList<TPane> panes;
    QList<QLabel*> Lbl_SetNote;
    QLabel* Lbl_OrdRmd_Note = nullptr;
    QPushButton *Btn_Help = nullptr, *Btn_DataOut = nullptr, *Btn_Ok = nullptr, *Btn_Cancel = nullptr;
    QMenu* PMnu_DtOut = nullptr;

    // The last message shown (tests read it; a hidden dialog shows none).
    const QString& lastMessage() const { return m_lastMessage; }

protected:
    // type: 12 to 15; columns: panes side by side before the next line of panes.
    TDlgCsmVtbMng(qint32 type, const TKQGOLangDic& lang, TSend send, int columns, QSize client, QWidget* parent);

private:
    void buildPane(int g, QWidget* parent);
    bool twoSeatType() const;
    // The lists again from the model (after a move or on opening).
    void rebuild();
    // Markers and buttons from the model (after a selection).
    void updateMarks();
    void onPoolSelected(int g);
    void onRowSelected(int g);
    void doPlace(int g, int seat);
    void doTakeBack(int g, int seat, bool dblClick);
    void doSnd_CstmVtb();
    void doDataOut(bool sheet);
    void tell(const QString& text);

    qint32 m_type;
    const TKQGOLangDic& m_lang;
    TSend m_send;
    TKQZRCsmSeatTable m_table;
    QString m_lastMessage;
    bool m_rebuilding = false;
};

// Personal two-side contests (type 12): groups A and B, rows of a red and a blue seat.
class TDlgCsmVtbMngPdb : public TDlgCsmVtbMng
{
    Q_OBJECT
public:
    TDlgCsmVtbMngPdb(const TKQGOLangDic& lang, TSend send, QWidget* parent = nullptr);
};

// Group two-side contests (type 13): the boards of sides A and B.
class TDlgCsmVtbMngGdb : public TDlgCsmVtbMng
{
    Q_OBJECT
public:
    TDlgCsmVtbMngGdb(const TKQGOLangDic& lang, TSend send, QWidget* parent = nullptr);
};

// Group relays (type 14): the playing order of two to four teams; sends nothing.
class TDlgCsmVtbMngGpg : public TDlgCsmVtbMng
{
    Q_OBJECT
public:
    explicit TDlgCsmVtbMngGpg(const TKQGOLangDic& lang, QWidget* parent = nullptr);
};

// Multi-round contests (type 15): one pool, the games of a round.
class TDlgCsmVtbMngPrt : public TDlgCsmVtbMng
{
    Q_OBJECT
public:
    TDlgCsmVtbMngPrt(const TKQGOLangDic& lang, TSend send, QWidget* parent = nullptr);
};

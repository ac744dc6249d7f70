#pragma once
// The organiser's move of registrants between the two sides of a two-side custom
// contest: choose the source side, move chosen registrants into the list of those to
// move, and send; or let the window even out the sides. Modal: one request
// (TKQZRCsmSideRules decides what goes), then it closes with 1, else with 2.
#include "contest/CKQZRCsmSideRules.h"
#include "controls/CKQDlgRpSkinIntface.h"

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TKQGOLangDic;

// Moves the selected row of from to the end of to (a row without a registrant is only
// dropped): the pressed button goes off, confirm is on while moveList has rows. Shared
// by the registrant arrangements of the two-side and the group relay contests.
void KQMoveRegistrantRow(QTreeWidget* from, QTreeWidget* to, QToolButton* button, QWidget* confirm,
                         const QTreeWidget* moveList);
// The arrows between the registrants (from) and the list of those to move: each is on
// while its list has a selected row, and it or a double click on the row moves the row
// (a double click through doubleClick). The moves go through KQMoveRegistrantRow.
void KQConnectRegistrantMoves(QObject* context, QTreeWidget* from, QTreeWidget* moveList, QToolButton* out,
                              QToolButton* in, QWidget* confirm, Qt::ConnectionType doubleClick);
// The ids of the rows of the move list.
QStringList KQRegistrantIds(const QTreeWidget* moveList);

class TDlgCmRgsUsOpeDb : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    using TSend = std::function<void(const QString& cntid, qint32 from, qint32 to, const QStringList& usids)>;
    TDlgCmRgsUsOpeDb(const TKQGOLangDic& lang, TSend send, QWidget* parent = nullptr);

    // The record stays the caller's while the dialog lives; none closes it with 2.
    void ini_AllData(const TKQZRCsmCntClrInfo* rec);
    void to_PaintInnerBkImg(bool) override {}

    QComboBox* Cbx_RgsMng_RmUsLst = nullptr;
    QTreeWidget *LstVw_RgsMng_OriUsLst = nullptr, *LstVw_RgsMng_RmvUsLst = nullptr, *LstVw_RgsMng_RmvOri = nullptr;
    QToolButton *SBtn_RgsMng_TnRgt = nullptr, *SBtn_RgsMng_TnLft = nullptr;
    QLabel *Lbl_MvCap = nullptr, *Lbl_DstName = nullptr, *Lbl_SumNt_A = nullptr, *Lbl_SumNt_B = nullptr;
    QPushButton *SBtn_Move = nullptr, *SBtn_Close = nullptr, *SBtn_SysMove = nullptr;

private:
    void do_CbxSelOneSetUs();
    void doSnd_DoMoveUs();
    void doSnd_SysMoveUs();
    // Shows the move's message, sends it, and closes as the move says.
    void finish(const TKQZRCsmSideRules::TMove& m);

    const TKQGOLangDic& m_lang;
    TSend m_send;
    const TKQZRCsmCntClrInfo* csmct_obj = nullptr;
    QString cnt_id;
    QList<const TKQZRCsmCntUserInfo*> us1lst, us2lst;
};

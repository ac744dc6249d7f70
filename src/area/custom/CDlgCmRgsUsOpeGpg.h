#pragma once
// The organiser's move of registrants from one team of a group relay to another while
// registration is stopped: choose the origin and the destination team, move chosen
// registrants into the list of those to move, and send. Modal: one request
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

class TDlgCmRgsUsOpeGpg : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    using TSend = std::function<void(const QString& cntid, qint32 from, qint32 to, const QStringList& usids)>;
    TDlgCmRgsUsOpeGpg(const TKQGOLangDic& lang, TSend send, QWidget* parent = nullptr);

    // The record stays the caller's while the dialog lives; none closes it with 2.
    void ini_AllData(const TKQZRCsmCntClrInfo* rec);
    void to_PaintInnerBkImg(bool) override {}

    // The teams chosen, 1 to 4 (0 before a record).
    qint32 origin() const;
    qint32 destination() const;
    const QString& lastMessage() const { return m_lastMessage; }

    QComboBox *Cbx_RgsMng_RmUsLst = nullptr, *Cbx_RgsMng_Dst = nullptr;
    QTreeWidget *LstVw_RgsMng_OriUsLst = nullptr, *LstVw_RgsMng_RmvUsLst = nullptr, *LstVw_RgsMng_RmvOri = nullptr;
    QToolButton *SBtn_RgsMng_TnRgt = nullptr, *SBtn_RgsMng_TnLft = nullptr;
    QLabel *Lbl_MvCap = nullptr, *Lbl_SumNt_A = nullptr, *Lbl_SumNt_B = nullptr;
    QPushButton *SBtn_Move = nullptr, *SBtn_Close = nullptr;

private:
    // The origin team chosen: its registrants, the destinations, an empty move list.
    void applyOrigin();
    // The destination chosen: its members; earlier moves go back.
    void applyDestination();
    void fill(QTreeWidget* l, qint32 team);
    void doSnd_DoMoveUs();

    const TKQGOLangDic& m_lang;
    TSend m_send;
    const TKQZRCsmCntClrInfo* csmct_obj = nullptr;
    QString cnt_id;
    QList<const TKQZRCsmCntUserInfo*> uslst[4];
    QString m_lastMessage;
};

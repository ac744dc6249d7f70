#pragma once
// The contest managers' change of the registration limit of a running group two-side
// contest: each side limited to one user group by its id, optionally with the contest
// taken into the service's subsidy statistics. Modal: it checks the ids
// (TKQZRCsmLmtRules), sends one request through its host and closes.
#include "contest/CKQZRCsmLmtRules.h"
#include "controls/CKQDlgRpSkinIntface.h"

#include <QList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKQGOLangDic;

class TDlgCsmCtMngUpdRgsLmt : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    struct THost
    {
        std::function<QString(qint32 grpid)> groupName; // empty when unknown
        std::function<void(const QString& cntid, qint32 opemark, const QList<qint32>& gpids)> send;
    };
    TDlgCsmCtMngUpdRgsLmt(const TKQGOLangDic& lang, THost host, QWidget* parent = nullptr);

    // A contest whose sides are limited to these groups.
    void ini_Data(qint32 orivdst, const QString& cntid, const QString& cntname, const QString& setname1,
                  const QString& setname2, const QString& gpname1, const QString& gpname2, qint32 gpid1, qint32 gpid2);
    // A contest without group limits.
    void ini_Data(qint32 orivdst, const QString& cntid, const QString& cntname, const QString& setname1,
                  const QString& setname2);
    void to_PaintInnerBkImg(bool) override {}

    // The typed ids checked; the names of the groups found go into their fields.
    TKQZRCsmLmtRules::TIds is_GpidOk();
    void SBtn_ChkClick();
    void SBtn_OkClick();

    QLabel *Label1 = nullptr, *SWLbl_Nt = nullptr;
    QLineEdit *LbEdt_SetNm1 = nullptr, *LbEdt_SetNm2 = nullptr;
    QLineEdit *LbEdt_GpNm1 = nullptr, *LbEdt_GpNm2 = nullptr;
    QLineEdit *LbEdt_GpID1 = nullptr, *LbEdt_GpID2 = nullptr;
    QRadioButton *RBtn_OnlyRgs = nullptr, *RBtn_UpdRgVd = nullptr;
    QLabel *Lbl_OnlyRgs = nullptr, *Lbl_UpdRgVd = nullptr;
    QPushButton *SBtn_Chk = nullptr, *SBtn_Ok = nullptr;

    qint32 origpid1 = -1, origpid2 = -1, ori_vdst = -1;
    QString cnt_id;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTitleAndSides(qint32 orivdst, const QString& cntid, const QString& cntname, const QString& setname1,
                          const QString& setname2);

    const TKQGOLangDic& m_lang;
    THost m_host;
};

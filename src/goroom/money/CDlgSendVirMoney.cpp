#include "goroom/money/CDlgSendVirMoney.h"

#include "controls/CKQControlsHost.h"
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQWrdLabel.h"
#include "controls/CSShapeLabel.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/money/CKQBetRules.h"
#include "roomkit/money/CKQMoneyDlgHost.h"
#include "resources/CKQGOLangDic.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

TDlgSendVirMoney::TDlgSendVirMoney(IKQMoneyDlgHost* host) : TKQMoneyForm(host, 3, QSize(400, 256))
{
    const TKQGOLangDic& lang = host->LANG_DIC();
    const QColor yellow(Qt::yellow);
    setWindowTitle(lang.MNY_TRSMNYCAP);
    Lbl_RecUsCap = makeLabel("Lbl_RecUsCap", lang.MNY_SDRCUSCAP, yellow, false, QRect(20, 22, 120, 26));
    Shp_RecUsInfo = makeShape("Shp_RecUsInfo", QRect(146, 20, 234, 30));
    CBox_TrsWtMny = new QComboBox(this);
    CBox_TrsWtMny->setObjectName(QStringLiteral("CBox_TrsWtMny"));
    CBox_TrsWtMny->setGeometry(20, 62, 120, 30);
    CBox_TrsWtMny->addItems({lang.MNY_SDSIV, lang.MNY_SDCOP});
    CBox_TrsWtMny->setCurrentIndex(0);
    Lbl_SelfOwner = makeLabel("Lbl_SelfOwner", lang.MNY_SELFOWN, yellow, true, QRect(146, 64, 110, 26));
    Shp_SelfOwner = makeShape("Shp_SelfOwner", QRect(260, 62, 120, 30));
    Lbl_TrsCnt = makeLabel("Lbl_TrsCnt", lang.MNY_SDCOUNT, yellow, false, QRect(20, 104, 120, 26));
    Edit_BtCnt = makeAmountEdit("Edit_BtCnt", QRect(146, 102, 234, 30));
    Label_SDNote = new TKQWrdLabel(this);
    Label_SDNote->setObjectName(QStringLiteral("Label_SDNote"));
    Label_SDNote->move(14, 142);
    QFont nf = KQCtrlHost().SFT_BIG();
    nf.setBold(true);
    Label_SDNote->set_Font(nf);
    Label_SDNote->set_FontColor(QColor(0xFE, 0xFA, 0x83));
    Label_SDNote->set_S_MaxLineWidth(372);
    Label_SDNote->set_S_BKTimageCtrl(Img_AllBg);
    Label_SDNote->set_Caption(lang.MNY_SDCOPNOTE);
    Label_SDNote_2 = makeLabel("Label_SDNote_2", QString(), yellow, false, QRect(20, 188, 360, 10));
    SBtn_OK = makeButton("SBtn_OK", lang.CAP_OK, QRect(50, 204, 130, 36));
    SBtn_Cnc = makeButton("SBtn_Cnc", lang.CAP_CANCEL, QRect(220, 204, 130, 36));
    connect(CBox_TrsWtMny, &QComboBox::currentIndexChanged, this, &TDlgSendVirMoney::ini_SelMnyTp);
    connect(SBtn_OK, &TKQImgGdiBitBtn::OnClick, this, &TDlgSendVirMoney::SBtn_OKClick);
    connect(SBtn_Cnc, &TKQImgGdiBitBtn::OnClick, this, &QWidget::close);
}

void TDlgSendVirMoney::ini_ShowInfo(const QString& usid)
{
    sdusid = usid;
    const QString nick = m_host->hall_Nickname(usid);
    Shp_RecUsInfo->set_Caption(QLatin1Char(' ') + (nick.isEmpty() ? usid : nick) + QLatin1Char(' '));
    const QSignalBlocker quiet(CBox_TrsWtMny);
    CBox_TrsWtMny->setCurrentIndex(0);
    ini_SelMnyTp(0);
    Edit_BtCnt->clear();
}

void TDlgSendVirMoney::ini_SelMnyTp(int selidx)
{
    const TKQGoUserInfo* user = m_host->USER_INFO();
    const int kind = selidx == 0 ? TKQBetRules::Silver : TKQBetRules::Copper;
    Shp_SelfOwner->set_Caption(money(user ? TKQBetRules::balanceOf(*user, kind) : 0));
}

void TDlgSendVirMoney::showEvent(QShowEvent* e)
{
    TKQMoneyForm::showEvent(e);
    const QSignalBlocker quiet(CBox_TrsWtMny);
    CBox_TrsWtMny->setCurrentIndex(1);
    ini_SelMnyTp(1);
}

void TDlgSendVirMoney::SBtn_OKClick()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    const TKQGoUserInfo* user = m_host->USER_INFO();
    const bool manager = user && (user->ustype_IsNormMng() || user->ustype_IsZRCntMng());
    using R = TKQBetRules::Refusal;
    const TKQBetRules::Verdict v = TKQBetRules::checkTransfer(manager, Shp_RecUsInfo->Caption().trimmed(),
                                                              Edit_BtCnt->text(), CBox_TrsWtMny->currentIndex(),
                                                              user ? user->omny_silv : 0, user ? user->omny_copp : 0);
    switch (v.refusal) {
    case R::None:
        m_host->dts_ZRMny_AppSendMny(user ? user->user_id : QString(), sdusid, true, v.amount, v.kind);
        close();
        return;
    case R::Manager:
        m_host->Show_KQFMsgDlg(lang.MNY_ERRMNGOPEPMT);
        close();
        return;
    case R::NotNumber:
        m_host->Show_KQFMsgDlg(lang.MNY_MNYINPUTERROR);
        return;
    case R::SilverHalf:
        m_host->Show_KQFMsgDlg(lang.MNY_MNYSVNOTEGH);
        return;
    case R::CopperHalf:
        m_host->Show_KQFMsgDlg(lang.MNY_MNYCPNOTEGH);
        return;
    case R::SendUnit:
        m_host->Show_KQFMsgDlg(lang.MNY_MNYSENDCPMSTUT);
        return;
    default:
        m_host->Show_KQFMsgDlg(lang.MNY_SENDREQERR);
        return;
    }
}

/*
 * Lets the user choose a side and an amount and sends the bet through the host. ini_BetInfo must
 * run before the window is used: it stores the room, game and money kind that SBtn_OKClick later
 * needs, and fills the side box. The box index is the side, 0 for the first and 1 for the second,
 * and also picks the icon. TKQBetRules::checkBet judges the amount; a refusal other than the
 * manager's leaves the window open for another try.
 */
#include "roomkit/money/CDlgToBet.h"

#include "controls/CKQControlsHost.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CSShapeLabel.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/money/CKQBetRules.h"
#include "roomkit/money/CKQMoneyDlgHost.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Returns a pointer into the shared resources, not a copy, and null when there are none. Every
// type but 1 and 2 gets the Go icons.
const QList<QImage>* iconsOf(int chesstype)
{
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    if (!res)
        return nullptr;
    return chesstype == 1 ? &res->StoneIconList_CC : chesstype == 2 ? &res->StoneIconList_IC : &res->StoneIconList_GO;
}

} // namespace

TDlgToBet::TDlgToBet(IKQMoneyDlgHost* host, QWidget* parent) : TKQMoneyForm(host, 0, QSize(380, 236), parent)
{
    const TKQGOLangDic& lang = host->LANG_DIC();
    const QColor yellow(Qt::yellow);
    Lbl_SelfOwner = makeLabel("Lbl_SelfOwner", lang.BET_SELFOWNER, yellow, false, QRect(20, 22, 120, 26));
    Shp_SelfOwner = makeShape("Shp_SelfOwner", QRect(146, 20, 214, 30));
    Lbl_BtCnt = makeLabel("Lbl_BtCnt", lang.BET_BETCNT, yellow, false, QRect(20, 62, 120, 26));
    Edit_BtCnt = makeAmountEdit("Edit_BtCnt", QRect(146, 60, 214, 30));
    // A zero left as it is does not pass checkBet, which wants at least 1.
    Edit_BtCnt->setText(QStringLiteral("0"));
    CBox_BetWho = new QComboBox(this);
    CBox_BetWho->setObjectName(QStringLiteral("CBox_BetWho"));
    CBox_BetWho->setGeometry(146, 100, 174, 30);
    Img_BetWho = new QLabel(this);
    Img_BetWho->setObjectName(QStringLiteral("Img_BetWho"));
    Img_BetWho->move(330, 100);
    Lbl_BetNote = makeLabel("Lbl_BetNote", lang.BET_NOTE, QColor(253, 203, 124), true, QRect(20, 138, 340, 40));
    Lbl_BetNote->setWordWrap(true);
    SBtn_OK = makeButton("SBtn_OK", lang.CAP_OK, QRect(40, 186, 130, 36));
    SBtn_Cnc = makeButton("SBtn_Cnc", lang.CAP_CANCEL, QRect(210, 186, 130, 36));
    connect(CBox_BetWho, &QComboBox::currentIndexChanged, this, [this] { CBox_BetWhoChange(); });
    connect(SBtn_OK, &TKQImgGdiBitBtn::OnClick, this, &TDlgToBet::SBtn_OKClick);
    connect(SBtn_Cnc, &TKQImgGdiBitBtn::OnClick, this, &QWidget::close);
}

void TDlgToBet::ini_BetInfo(int rmnum, int chesstype, int wtmny, const QString& fstnick, const QString& sctnick)
{
    dlg_rmnum = rmnum;
    dlg_chesstype = chesstype;
    dlg_btwtmny = wtmny;
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    QString cap = lang.BET_GODLGCAP, fst = lang.BET_BETBK, sct = lang.BET_BETWT;
    if (chesstype == 1) {
        cap = lang.BET_CCDLGCAP;
        fst = lang.BET_BETRD;
        sct = lang.BET_BETBK;
    } else if (chesstype == 2) {
        cap = lang.BET_ICDLGCAP;
        fst = lang.BET_BETWT;
        sct = lang.BET_BETBK;
    }
    setWindowTitle(cap.replace(QStringLiteral("%1%"), QString::number(rmnum)));
    const TKQGoUserInfo* user = m_host->USER_INFO();
    Shp_SelfOwner->set_Caption(money(user ? TKQBetRules::balanceOf(*user, wtmny) : 0));
    {
        // clear and addItem can move the current index and would then call CBox_BetWhoChange
        // halfway; the box is silent in this block and the icon is set once after it.
        const QSignalBlocker quiet(CBox_BetWho);
        CBox_BetWho->clear();
        CBox_BetWho->addItem(fst.replace(QStringLiteral("%1%"), fstnick));
        CBox_BetWho->addItem(sct.replace(QStringLiteral("%1%"), sctnick));
        const TKQBetRules::Side side = TKQBetRules::sideFor(user ? user->user_nickname : QString(), fstnick, sctnick);
        CBox_BetWho->setCurrentIndex(side.index);
        // Written on every fill, because the lock of an earlier room must not stay for a watcher
        // of the next.
        CBox_BetWho->setEnabled(!side.locked);
    }
    CBox_BetWhoChange();
}

void TDlgToBet::CBox_BetWhoChange()
{
    const QList<QImage>* icons = iconsOf(dlg_chesstype);
    const int i = CBox_BetWho->currentIndex();
    to_assimg(icons && i >= 0 && i < icons->size() ? &icons->at(i) : nullptr);
}

void TDlgToBet::to_assimg(const QImage* img)
{
    // Without an icon the label keeps the picture it had.
    if (!img)
        return;
    Img_BetWho->setPixmap(QPixmap::fromImage(*img));
    Img_BetWho->resize(img->size());
    // Only the vertical place follows the icon's size; x stays where the constructor put it.
    Img_BetWho->move(Img_BetWho->x(), TKQBetRules::iconTop(CBox_BetWho->y(), CBox_BetWho->height(), img->height()));
}

void TDlgToBet::SBtn_OKClick()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    const TKQGoUserInfo* user = m_host->USER_INFO();
    const bool manager = user && (user->ustype_IsNormMng() || user->ustype_IsZRCntMng());
    // The balance is read again at the click, as it can have changed since the caption was filled.
    const qint64 balance = user ? TKQBetRules::balanceOf(*user, dlg_btwtmny) : 0;
    using R = TKQBetRules::Refusal;
    const TKQBetRules::Verdict v = TKQBetRules::checkBet(manager, Edit_BtCnt->text(), dlg_btwtmny, balance);
    switch (v.refusal) {
    case R::Manager:
        m_host->Show_KQFMsgDlg(lang.BET_MNGBETERR);
        close();
        return;
    case R::NotNumber:
        m_host->Show_KQFMsgDlg(lang.MNY_MNYINPUTERROR);
        return;
    case R::BetRange:
        m_host->Show_KQFMsgDlg(lang.BET_IPTREQERR);
        return;
    case R::BetUnit:
        m_host->Show_KQFMsgDlg(lang.BET_IPTERRBYUNT);
        return;
    // Only None comes here: checkBet returns none of the transfer refusals.
    default:
        break;
    }
    // Box index 0 or 1 becomes side 1 or 2 for the sender.
    m_host->dts_ZRMny_AppRmidToBet(dlg_rmnum, CBox_BetWho->currentIndex() + 1, v.amount, dlg_btwtmny);
    close();
}

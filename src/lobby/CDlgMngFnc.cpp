/*
 * Builds the managers' three-page window, turns its fields into requests and shows the answers.
 * The static rules check the input and return either a request or an error text, which the window
 * then sends through m_send or shows in a message. For the two user pages, sendUser disables the
 * page's button and dRec_OpRst enables it again when an answer arrives. The notice page has no
 * such answer path, so a timer brings its button back.
 */
#include "lobby/CDlgMngFnc.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "lobby/CKQLobbyWidgets.h"
#include "protocol/CKQGONETUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

// ---- rules ------------------------------------------------------------------------------

qint32 TKQMngFncRules::durationSeconds(const QString& number, int unit)
{
    bool ok = false;
    const qint64 n = number.trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    // A unit other than 1 or 2 counts as minutes. The number 2 gives 120, 7200 or 172800 seconds
    // for units 0, 1 and 2.
    const qint64 scale = unit == 2 ? 86400 : unit == 1 ? 3600 : 60;
    const qint64 lo = std::numeric_limits<qint32>::min(), hi = std::numeric_limits<qint32>::max();
    // The product is formed in 64 bits and then limited to the qint32 range. For example, 30000
    // days make 2592000000 seconds, which is cut to 2147483647 instead of wrapping to a negative
    // value.
    return qint32(qBound(lo, n * scale, hi));
}

TKQMngFncRules::Request TKQMngFncRules::userOp(bool tickoff, const QString& usid, qint32 seconds, bool apply,
                                               const TKQGOLangDic& lang)
{
    Request r;
    const QString id = usid.trimmed();
    if (id.isEmpty()) {
        r.error = lang.MSG_OP_USIDEMPTY;
        return r;
    }
    // Only forbidding or putting off needs a positive duration. The page's initial 0 is therefore
    // refused for these, but accepted for allowing or letting back.
    if (apply && seconds <= 0) {
        r.error = lang.MSG_OP_OPTMEMPTY;
        return r;
    }
    r.valid = true;
    r.trs = tickoff ? KQTrs::TKQGONTAct_NTMNGTKUSPTFM : KQTrs::TKQGONTAct_NTMNGFBTMSGUSPTFM;
    // The order is id, seconds, flag. The id " 1001 " with 7200 seconds and apply set goes out as
    // "1001", "7200" and the text for true; with apply unset the seconds become "0" whatever was
    // passed.
    r.params = {id, QString::number(apply ? seconds : 0), TKQGONETUtils::crt_SERBooleanStrPmt(apply)};
    return r;
}

TKQMngFncRules::Request TKQMngFncRules::notice(bool hallonly, bool roomnamed, const QString& rmtext,
                                               const QString& text, const TKQGOLangDic& lang)
{
    Request r;
    // Without a named room the number stays 0 and rmtext is not looked at; the second parameter
    // tells the two cases apart.
    qint32 rmid = 0;
    if (roomnamed) {
        bool ok = false;
        rmid = rmtext.trimmed().toInt(&ok);
        // An empty text fails here too, as does a number above 2147483647, which the field's digit
        // validator lets through.
        if (!ok) {
            r.error = lang.MNGS_RMIDNED;
            return r;
        }
    }
    // Trimming serves only this test; the notice goes out with its own leading and trailing
    // blanks.
    if (text.trimmed().isEmpty()) {
        r.error = lang.MNGS_CNTEMPT;
        return r;
    }
    // The memo separates lines with a single line feed, while the request carries carriage return
    // and line feed. Empty lines survive the split and join.
    const QStringList lines = text.split(QLatin1Char('\n'));
    r.valid = true;
    r.trs = KQTrs::TSAct_MngSysMsg;
    r.params = {TKQGONETUtils::crt_SERBooleanStrPmt(hallonly), TKQGONETUtils::crt_SERBooleanStrPmt(roomnamed),
                QString::number(rmid), lines.join(QStringLiteral("\r\n"))};
    return r;
}

QString TKQMngFncRules::answerText(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm,
                                   const TKQGOLangDic& lang, int& page)
{
    // Codes 1 and 2 belong to the chat page, 3 and 4 to the put-off page. Page 0 tells dRec_OpRst
    // to ignore the answer.
    page = opemk == 1 || opemk == 2 ? 2 : opemk == 3 || opemk == 4 ? 3 : 0;
    if (page == 0)
        return QString();
    if (rstmk == 1)
        return QString(lang.MSG_RST_USNOIST).replace(QStringLiteral("%1%"), usid);
    // Result 1 has its own text with the user id. Other values except 0 share one general text,
    // whose placeholder is removed because nothing is filled in.
    if (rstmk != 0)
        return QString(lang.USGP_ERR_OPENORESULT).remove(QStringLiteral("%1%"));
    const QString texts[4] = {lang.MSG_RST_FBTMSGOK, lang.MSG_RST_FBTMSGDL, lang.MSG_RST_TICKOFOK,
                              lang.MSG_RST_TICKOFDL};
    // The index is within 0 to 3 because other codes have already returned with page 0. Code 3,
    // for example, takes MSG_RST_TICKOFOK.
    return QString(texts[opemk - 1])
        .replace(QStringLiteral("%1%"), usnick)
        .replace(QStringLiteral("%2%"), usid)
        .replace(QStringLiteral("%3%"), TKQGoUtils::get_TimeShowStr(optm));
}

// ---- the window -------------------------------------------------------------------------

namespace {
QLabel* boldLabel(const QString& text, const char* colour, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(QString::fromLatin1(colour)));
    return l;
}
} // namespace

// The window has no parent, so its creator must see to its deletion.
TDlgMngFnc::TDlgMngFnc(TSend send, TNickOf nickOf)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_send(std::move(send))
    , m_nickOf(std::move(nickOf))
{
    const TKQGOLangDic& l = KQLang();
    setObjectName(QStringLiteral("TDlgMngFnc"));
    setWindowTitle(l.MNGS_MNGFNCCAP);
    // This window does not count when Qt decides whether closing the last window ends the
    // application.
    setAttribute(Qt::WA_QuitOnClose, false);
    PageControl = new QTabWidget(this);
    // The tab order is fixed by other methods: iniUser opens tab k + 1 and dRec_OpRst opens tab
    // page - 1. A tab inserted before these pages would break both.
    PageControl->addTab(buildNoticePage(), l.MNGS_SYSMGS);
    PageControl->addTab(buildUserPage(0), l.MNGS_FBTMSG_CAP);
    PageControl->addTab(buildUserPage(1), l.MNGS_TIKOFF_CAP);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->addWidget(PageControl);
    resize(420, 300);
}

QWidget* TDlgMngFnc::buildNoticePage()
{
    const TKQGOLangDic& l = KQLang();
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TbSht_1"));
    ChkBx_CmRm = new QCheckBox(l.MNGS_MSGCMRM, page);
    ChkBx_CmRm->setObjectName(QStringLiteral("ChkBx_CmRm"));
    ChkBx_CmRm->setChecked(true);
    LbEdt_RmNum = new QLineEdit(page);
    LbEdt_RmNum->setObjectName(QStringLiteral("LbEdt_RmNum"));
    LbEdt_RmNum->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), page));
    LbEdt_RmNum->setPlaceholderText(l.MNGS_MSGRMID);
    // No first call is needed, since the box starts checked and the field starts enabled.
    connect(ChkBx_CmRm, &QCheckBox::toggled, LbEdt_RmNum, &QWidget::setEnabled);
    RBtn_1 = new QRadioButton(l.MNGS_MSGALL, page);
    RBtn_1->setObjectName(QStringLiteral("RBtn_1"));
    RBtn_2 = new QRadioButton(l.MNGS_MSGOHALL, page);
    RBtn_2->setObjectName(QStringLiteral("RBtn_2"));
    RBtn_1->setChecked(true);
    Memo_MsgCnt = new QPlainTextEdit(page);
    Memo_MsgCnt->setObjectName(QStringLiteral("Memo_MsgCnt"));
    KQLimitPlainText(Memo_MsgCnt, 100);
    Btn_1 = new QPushButton(l.MNGS_MSGSND, page);
    Btn_1->setObjectName(QStringLiteral("Btn_1"));
    connect(Btn_1, &QPushButton::clicked, this, &TDlgMngFnc::toSnd_SysNtMsg);
    Tm_1 = new QTimer(this);
    // Each press of the send button starts one pause of 2 seconds, after which the button is
    // enabled again.
    Tm_1->setSingleShot(true);
    Tm_1->setInterval(2000);
    connect(Tm_1, &QTimer::timeout, Btn_1, [this] { Btn_1->setEnabled(true); });
    auto* room = new QHBoxLayout;
    room->addWidget(ChkBx_CmRm);
    room->addWidget(LbEdt_RmNum, 1);
    auto* to = new QHBoxLayout;
    to->addWidget(RBtn_1);
    to->addWidget(RBtn_2);
    to->addStretch();
    auto* box = new QVBoxLayout(page);
    box->addLayout(room);
    box->addLayout(to);
    box->addWidget(boldLabel(l.MNGS_MSGCNT, "maroon", page));
    box->addWidget(Memo_MsgCnt, 1);
    box->addLayout(KQButtonRow({Btn_1}));
    return page;
}

QWidget* TDlgMngFnc::buildUserPage(int k)
{
    const TKQGOLangDic& l = KQLang();
    const QString suffix = k == 0 ? QStringLiteral("_FMsg") : QStringLiteral("_Tick");
    // The reference is to an element of the window's own array, so the lambda below that keeps it
    // can still use it after this method returns.
    TUserPage& p = Page[k];
    auto* page = new QWidget(this);
    page->setObjectName(k == 0 ? QStringLiteral("TbSht_2") : QStringLiteral("TbSht_3"));
    const auto edit = [&](const char* name) {
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(name) + suffix);
        return e;
    };
    p.LbEdt_UsID = edit("LbEdt_UsID");
    p.LbEdt_UsNick = edit("LbEdt_UsNick");
    p.LbEdt_UsNick->setReadOnly(true);
    p.LbEdt_OpTm = edit("LbEdt_OpTm");
    p.LbEdt_OpTm->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), page));
    p.LbEdt_OpTm->setText(QStringLiteral("0"));
    p.CBx_Tm = new QComboBox(page);
    p.CBx_Tm->setObjectName(QStringLiteral("CBx_Tm") + suffix);
    // The position of each entry is the unit number given to durationSeconds: 0 minutes, 1 hours,
    // 2 days. Reordering the entries would change the durations sent.
    p.CBx_Tm->addItems({QString(l.GAME_TMMINCAP).remove(QStringLiteral("%1%")),
                        QString(l.GAME_TMHORCAP).remove(QStringLiteral("%1%")),
                        QStringLiteral("  ") + QString(l.MNGS_OPETIME_DAY).remove(QStringLiteral("%1%"))});
    p.CBx_Tm->setCurrentIndex(0);
    p.RBtn_OK = new QRadioButton(page);
    p.RBtn_OK->setObjectName(QStringLiteral("RBtn") + suffix + QStringLiteral("_OK"));
    p.RBtn_NO = new QRadioButton(page);
    p.RBtn_NO->setObjectName(QStringLiteral("RBtn") + suffix + QStringLiteral("_NO"));
    p.RBtn_OK->setChecked(true);
    // allowing (letting back) takes no duration
    connect(p.RBtn_OK, &QRadioButton::toggled, this, [&p](bool on) {
        p.LbEdt_OpTm->setEnabled(on);
        p.CBx_Tm->setEnabled(on);
        // Going back to the first choice enables the fields but does not restore the old number,
        // so a duration has to be typed again.
        if (!on)
            p.LbEdt_OpTm->setText(QStringLiteral("0"));
    });
    p.Btn_Ok = new QPushButton(l.CAP_OK, page);
    p.Btn_Ok->setObjectName(QStringLiteral("Btn") + suffix + QStringLiteral("_Ok"));
    connect(p.Btn_Ok, &QPushButton::clicked, this, [this, k] { sendUser(k); });
    p.Lbl_Rst = boldLabel(QString(), "maroon", page);
    p.Lbl_Rst->setObjectName(QStringLiteral("Lbl") + suffix + QStringLiteral("_Rst"));
    p.Lbl_Rst->setWordWrap(true);
    p.Lbl_Rst->setTextFormat(Qt::PlainText); // names in answers are the server's
    auto* time = new QHBoxLayout;
    time->addWidget(p.LbEdt_OpTm, 1);
    time->addWidget(p.CBx_Tm);
    auto* form = new QFormLayout;
    form->addRow(l.CAP_USERID, p.LbEdt_UsID);
    form->addRow(l.CAP_USNICK, p.LbEdt_UsNick);
    form->addRow(l.MNGS_OPETIME_CAP, time);
    // The radio button has no text of its own; a label beside it carries the coloured text. Both
    // buttons have the page as parent, which keeps them exclusive although they sit in different
    // rows.
    const auto choice = [&](QRadioButton* b, const QString& text, const char* colour) {
        auto* row = new QHBoxLayout;
        row->addWidget(b);
        auto* lbl = boldLabel(text, colour, page);
        row->addWidget(lbl);
        row->addStretch();
        return row;
    };
    auto* box = new QVBoxLayout(page);
    box->addLayout(form);
    box->addLayout(choice(p.RBtn_OK, k == 0 ? l.MENU_FBTMSGALL : l.MENU_TICKOFFPTFM, "red"));
    box->addLayout(choice(p.RBtn_NO, k == 0 ? l.MNGS_FBTMSG_DEL : l.MNGS_TIKOFF_DEL, "green"));
    box->addWidget(p.Lbl_Rst);
    box->addStretch();
    box->addLayout(KQButtonRow({p.Btn_Ok}));
    return page;
}

void TDlgMngFnc::resetForShow()
{
    // The duration, unit, choice and button states are left alone, so a page still waiting for an
    // answer keeps its button disabled.
    PageControl->setCurrentIndex(0);
    for (TUserPage& p : Page) {
        p.LbEdt_UsID->clear();
        p.LbEdt_UsNick->clear();
        p.Lbl_Rst->clear();
    }
}

void TDlgMngFnc::iniUser(int k, const QString& usid)
{
    TUserPage& p = Page[k];
    PageControl->setCurrentIndex(k + 1);
    p.LbEdt_UsID->setText(usid);
    p.LbEdt_UsNick->setText(m_nickOf ? m_nickOf(usid) : QString());
    // If the other choice was active, this also enables the duration fields through the toggled
    // handler.
    p.RBtn_OK->setChecked(true);
}

void TDlgMngFnc::ini_FbtMsg(const QString& usid)
{
    iniUser(0, usid);
}

void TDlgMngFnc::ini_TickOff(const QString& usid)
{
    iniUser(1, usid);
}

void TDlgMngFnc::sendUser(int k)
{
    TUserPage& p = Page[k];
    // k is 1 for putting off and 0 for the chat page. If m_send returns false, the button stays
    // enabled and the user can try again.
    const auto r = TKQMngFncRules::userOp(
        k == 1, p.LbEdt_UsID->text(), TKQMngFncRules::durationSeconds(p.LbEdt_OpTm->text(), p.CBx_Tm->currentIndex()),
        p.RBtn_OK->isChecked(), KQLang());
    if (!r.valid) {
        KQCoreSvc().Show_KQFMsgDlg(r.error);
        return;
    }
    // until the answer comes
    if (m_send(r.trs, r.params))
        p.Btn_Ok->setEnabled(false);
}

void TDlgMngFnc::dSnd_FbtMsg()
{
    sendUser(0);
}

void TDlgMngFnc::dSnd_TickOff()
{
    sendUser(1);
}

void TDlgMngFnc::toSnd_SysNtMsg()
{
    const auto r = TKQMngFncRules::notice(RBtn_2->isChecked(), ChkBx_CmRm->isChecked(), LbEdt_RmNum->text(),
                                          Memo_MsgCnt->toPlainText(), KQLang());
    if (!r.valid) {
        KQCoreSvc().Show_KQFMsgDlg(r.error);
        return;
    }
    m_send(r.trs, r.params);
    // The pause does not depend on what m_send returns, and the memo keeps its text.
    Btn_1->setEnabled(false);
    Tm_1->start();
}

void TDlgMngFnc::dRec_OpRst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm)
{
    int page = 0;
    const QString text = TKQMngFncRules::answerText(rstmk, opemk, usid, usnick, optm, KQLang(), page);
    if (page == 0)
        return;
    // Page 3, for example, is Page[1] and tab 2. The tab comes to the front even if the manager
    // has moved to another page.
    TUserPage& p = Page[page - 2];
    PageControl->setCurrentIndex(page - 1);
    p.Lbl_Rst->setText(text);
    // Failed operations enable the button as well, so a corrected request can follow.
    p.Btn_Ok->setEnabled(true);
}

#include "lobby/CDialogRecShortMsg.h"

#include "core/CKQTextLimits.h"

#include "lobby/CKQLobbyWidgets.h"

#include "controls/CKQGoUtilsWidgets.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQWordShield.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDialogRecShortMsg::TDialogRecShortMsg(IKQHallHost& host, const TFrameHall* hall, const TKQWordShield* shield,
                                       QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_host(host)
    , m_hall(hall)
    , m_shield(shield)
{
    setObjectName(QStringLiteral("DialogRecShortMsg"));
    const TKQGOLangDic& l = KQLang();
    setWindowTitle(l.CAP_SHORTMSG);
    setStyleSheet(QStringLiteral("QDialog#DialogRecShortMsg { background: #fbf7f0; }"
                                 "QLabel#Lbl_SdMsg, QLabel#Lbl_AddPs { color: maroon; }"
                                 "QLabel#Lbl_AddPs { font-weight: bold; }"));
    Edit_SdID = new QLineEdit(this);
    Edit_SdNick = new QLineEdit(this);
    Memo_RecMsg = new QPlainTextEdit(this);
    for (QWidget* w : {static_cast<QWidget*>(Edit_SdID), static_cast<QWidget*>(Edit_SdNick)})
        static_cast<QLineEdit*>(w)->setReadOnly(true);
    Memo_RecMsg->setReadOnly(true);
    Memo_SdMsg = new QPlainTextEdit(this);
    KQLimitPlainText(Memo_SdMsg, 100);
    auto* sdLabel = new QLabel(l.CAP_SHORTMSGREDO + QStringLiteral(" : "), this);
    sdLabel->setObjectName(QStringLiteral("Lbl_SdMsg"));
    ChkBx_AddPs = new QCheckBox(this);
    Lbl_AddPs = new QLabel(this);
    Lbl_AddPs->setObjectName(QStringLiteral("Lbl_AddPs"));
    Lbl_AddPs->setTextFormat(Qt::PlainText);
    Btn_OK = new QPushButton(l.CAP_SHORTMSGREDO, this);
    Btn_Cancel = new QPushButton(l.CAP_CLOSE, this);
    connect(Btn_OK, &QPushButton::clicked, this, [this] {
        if (sendReply())
            accept();
    });
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(l.CAP_SHORTMSGRECHINT + QStringLiteral(": "), this), 0, 0);
    grid->addWidget(Edit_SdID, 0, 1);
    grid->addWidget(new QLabel(l.CAP_USNICK + QStringLiteral(": "), this), 1, 0);
    grid->addWidget(Edit_SdNick, 1, 1);
    auto* ps = new QHBoxLayout;
    ps->addWidget(ChkBx_AddPs);
    ps->addWidget(Lbl_AddPs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(grid);
    box->addWidget(Memo_RecMsg, 2);
    box->addWidget(sdLabel);
    box->addWidget(Memo_SdMsg, 1);
    box->addLayout(ps);
    box->addLayout(buttons);
    resize(380, 360);
}

void TDialogRecShortMsg::set_UsInfo(const QString& usid, const QString& usnick, bool canrep, const QString& usmsg)
{
    sdus_id = usid;
    Edit_SdID->setText(usid);
    const QString nick = KQCutText(usnick, KQNameShownMax);
    Edit_SdNick->setText(nick);
    Lbl_AddPs->setText(QString(KQLang().CAP_SET_ADUSTOPS).replace(QStringLiteral("%1%"), nick));
    Memo_RecMsg->setPlainText(KQShownText(usmsg, KQShortMessageMax));
    Btn_OK->setEnabled(canrep);
}

bool TDialogRecShortMsg::sendReply()
{
    const TKQGOLangDic& l = KQLang();
    bool hasText = false;
    const QString text = TKQGoUtilsWidgets::get_MemoLinesString(Memo_SdMsg, hasText);
    if (!hasText) {
        KQCoreSvc().Show_KQFMsgDlg(l.MSG_REPMSGISEMP);
        return false;
    }
    if (m_shield && m_shield->Is_InWordShield(text)) {
        KQCoreSvc().Show_KQFMsgDlg(l.CAP_SYSWORDCIVILITYPLS);
        return false;
    }
    if (m_host.hallChatForbidden()) {
        KQCoreSvc().Show_KQFMsgDlg(
            QString(l.MSG_FBTMSG_SHOW)
                .replace(QStringLiteral("%1%"), TKQGoUtils::get_TimeShowStr(m_host.hallChatBanSeconds())));
        return false;
    }
    m_host.hallSendTrs(KQTrs::TKQGONTAct_SDSHORTMSG, {sdus_id, text});
    return true;
}

void TDialogRecShortMsg::set_UsToPs()
{
    if (!ChkBx_AddPs->isChecked())
        return;
    const QString usid = Edit_SdID->text();
    if (m_hall && m_hall->get_UserInfo_InFD(usid))
        m_host.hallSendTrs(KQTrs::TKQGONTAct_USERDELFD, {usid});
    m_host.hallSendTrs(KQTrs::TKQGONTAct_USERADDPS, {usid});
}

void TDialogRecShortMsg::done(int r)
{
    if (!m_closed) {
        m_closed = true;
        set_UsToPs();
    }
    QDialog::done(r);
}

void TDialogRecShortMsg::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ControlModifier)) {
        if (Btn_OK->isEnabled() && sendReply())
            accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

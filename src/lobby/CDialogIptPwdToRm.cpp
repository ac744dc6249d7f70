#include "lobby/CDialogIptPwdToRm.h"

#include "core/CKQCoreServices.h"
#include "lobby/CKQLobbyWidgets.h"
#include "lobby/CKQGameRequestRules.h"
#include "resources/CKQGOLangDic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDialogIptPwdToRm::TDialogIptPwdToRm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("DialogIptPwdToRm"));
    setStyleSheet(QStringLiteral("QDialog#DialogIptPwdToRm { background: #fbf7f0; }"));
    const TKQGOLangDic& l = KQLang();
    setWindowTitle(l.MSG_PWDRMIPT);
    Edit_Pwd = new QLineEdit(this);
    Edit_Pwd->setEchoMode(QLineEdit::Password);
    Btn_Ok = new QPushButton(l.CAP_OK, this);
    Btn_Ok->setDefault(true);
    Btn_Cancel = new QPushButton(l.CAP_CANCEL, this);
    connect(Btn_Ok, &QPushButton::clicked, this, &TDialogIptPwdToRm::to_InputOk);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(l.CAP_PWD + QStringLiteral(" : "), this));
    row->addWidget(Edit_Pwd, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(row);
    box->addLayout(KQButtonRow({Btn_Ok, Btn_Cancel}));
    resize(300, 100);
}

void TDialogIptPwdToRm::to_InputOk()
{
    if (!KQGameRequest::roomPasswordAccepted(Edit_Pwd->text())) {
        KQCoreSvc().Show_KQFMsgDlg(KQLang().ERR_PWDINPUTERROR);
        return;
    }
    accept();
}

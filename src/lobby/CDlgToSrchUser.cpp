/*
 * Asks for a name or id and hands it to the search callback given to the constructor. The choice
 * between nickname and id appears only when contestMng is true. When the callback returns true the
 * search button is disabled, and typing in the field enables it again.
 */
#include "lobby/CDlgToSrchUser.h"

#include "controls/CKQControlsHost.h"
#include "core/CKQCoreServices.h"
#include "lobby/CKQLobbyWidgets.h"
#include "resources/CKQGOLangDic.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDlgToSrchUser::TDlgToSrchUser(TSearch search, bool contestMng, QWidget* parent)
    : TSPanelSkinForm(parent)
    , m_search(std::move(search))
{
    const TKQGOLangDic& l = KQLang();
    setObjectName(QStringLiteral("TDlgToSrchUser"));
    // The dialog deletes itself when closed, so it must be created with new and a plain pointer to
    // it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(l.CAP_SEARCHBYNAME);
    resize(403, 236 + kTitleHeight);
    QWidget* c = Panel_SPF_ContBase;
    auto* note = new QLabel(l.CAP_SUSRNOTE, c);
    note->setObjectName(QStringLiteral("Lbl_Note"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    Edit_SData = new QLineEdit(c);
    Edit_SData->setObjectName(QStringLiteral("Edit_SData"));
    Edit_SData->setFont(KQCtrlHost().SFT_BIG());
    RdBtn_UsNick = new QRadioButton(l.CAP_SUSRBYNICK, c);
    RdBtn_UsNick->setObjectName(QStringLiteral("RdBtn_UsNick"));
    RdBtn_UsId = new QRadioButton(l.CAP_SUSRBYID, c);
    RdBtn_UsId->setObjectName(QStringLiteral("RdBtn_UsId"));
    // This choice also stands when both buttons are hidden, so the search is then by nickname.
    RdBtn_UsNick->setChecked(true);
    // everybody else searches by nickname
    RdBtn_UsNick->setVisible(contestMng);
    RdBtn_UsId->setVisible(contestMng);
    Btn_ToSrCh = new QPushButton(l.CAP_SEARCHBYNAME_BTN, c);
    Btn_ToSrCh->setObjectName(QStringLiteral("Btn_ToSrCh"));
    Btn_ToSrCh->setDefault(true);
    Btn_Close = new QPushButton(l.CAP_CLOSE, c);
    Btn_Close->setObjectName(QStringLiteral("Btn_Close"));
    connect(Btn_ToSrCh, &QPushButton::clicked, this, &TDlgToSrchUser::Btn_ToSrChClick);
    connect(Edit_SData, &QLineEdit::returnPressed, this, &TDlgToSrchUser::Btn_ToSrChClick);
    connect(Btn_Close, &QPushButton::clicked, this, &QWidget::close);
    // a search waits for its answer; another text may be searched for
    connect(Edit_SData, &QLineEdit::textEdited, Btn_ToSrCh, [this] { Btn_ToSrCh->setEnabled(true); });
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(RdBtn_UsNick);
    kinds->addWidget(RdBtn_UsId);
    kinds->addStretch();
    auto* box = new QVBoxLayout(c);
    box->setContentsMargins(18, 14, 18, 14);
    box->setSpacing(10);
    box->addWidget(note);
    box->addWidget(Edit_SData);
    box->addLayout(kinds);
    box->addStretch();
    box->addLayout(KQButtonRow({Btn_ToSrCh, Btn_Close}));
}

void TDlgToSrchUser::Btn_ToSrChClick()
{
    // Outer blanks are dropped: "  abc " is searched as "abc", and blanks alone count as empty.
    const QString text = Edit_SData->text().trimmed();
    if (text.isEmpty()) {
        KQCoreSvc().Show_KQFMsgDlg(KQLang().CAP_SUSRNOTE);
        return;
    }
    // isVisibleTo asks whether the button would show along with this dialog, so the test gives the
    // same answer while the dialog itself is hidden. A hidden id button means a nickname search.
    const bool byid = RdBtn_UsId->isVisibleTo(this) && RdBtn_UsId->isChecked();
    // With no callback set, or one that returns false, the button stays enabled for another try.
    if (m_search && m_search(text, byid))
        Btn_ToSrCh->setEnabled(false);
}

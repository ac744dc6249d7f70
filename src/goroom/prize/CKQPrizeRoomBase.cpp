/*
 * Builds what the prize rooms have in common: an empty main panel on the left and a side column,
 * 250 pixels wide, with the user list, the chat pane, the input line and the buttons. The prize
 * host takes chat texts, menus and the face picker; the room host closes the room and knows which
 * room is in front. The hidden third column of the user list holds the user id, and adding,
 * removing and the context menu go by it. The welcome tips wait for the first showing.
 */
#include "goroom/prize/CKQPrizeRoomBase.h"
#include "core/CKQTextLimits.h"

#include "controls/CDialogFaceImgs.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

TKQPrizeRoomBase::TKQPrizeRoomBase(qint32 roomid, TKQRoomHost* host, IKQPrizeRoomHost* prize, TKQGnrlTrsBean* bean,
                                   QWidget* parent)
    : TKQGoFrameInterface(roomid, parent)
    , m_host(host)
    , m_prize(prize)
    , m_bean(bean)
{
    // The captions are read from the host right here, so the host must exist with its language
    // texts before a room is built.
    const TKQGOLangDic& l = host->LANG_DIC();
    Panel_Main = new QWidget;
    Panel_Main->setObjectName(QStringLiteral("Panel_Main"));
    Panel_Main->setAttribute(Qt::WA_StyledBackground);

    LstVw_User = new QTreeWidget;
    LstVw_User->setObjectName(QStringLiteral("LstVw_User"));
    LstVw_User->setRootIsDecorated(false);
    LstVw_User->setColumnCount(3);
    LstVw_User->setHeaderLabels({QString(), l.USER_ROOMUSER + QStringLiteral("(0)"), QString()});
    LstVw_User->setColumnWidth(0, 21);
    LstVw_User->setColumnHidden(2, true);
    LstVw_User->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point is in viewport coordinates, hence the mapping through the viewport. A click below
    // the last row finds no item and opens no menu.
    connect(LstVw_User, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (QTreeWidgetItem* it = LstVw_User->itemAt(p))
            m_prize->show_UserMenu(get_RoomNum(), it->text(2), LstVw_User->viewport()->mapToGlobal(p));
    });

    WB_Chat = new TKQWebPane;
    WB_Chat->setObjectName(QStringLiteral("WB_Chat"));
    SWebBws_Chat = new TKQWebBSUtil(this, WB_Chat);
    // The hook gets no position with the user id, so the menu opens at the mouse cursor.
    SWebBws_Chat->add_UserHook(
        [this](const QString& usid) { m_prize->show_UserMenu(get_RoomNum(), usid, QCursor::pos()); });
    SWebBws_Chat->add_CmimHookToHost();
    Edt_Chat = new QLineEdit;
    Edt_Chat->setObjectName(QStringLiteral("Edt_Chat"));
    connect(Edt_Chat, &QLineEdit::returnPressed, this, &TKQPrizeRoomBase::send_ChatText);
    Btn_Face = new QPushButton(QStringLiteral("\u263A"));
    Btn_Face->setObjectName(QStringLiteral("Btn_Face"));
    Btn_Face->setFixedWidth(30);
    connect(Btn_Face, &QPushButton::clicked, this, &TKQPrizeRoomBase::do_PickFace);
    Btn_PreChat = new QPushButton(l.PRECHAT_TITLE);
    Btn_PreChat->setObjectName(QStringLiteral("Btn_PreChat"));
    connect(Btn_PreChat, &QPushButton::clicked, this,
            [this] { m_prize->open_PreChatMenu(get_RoomNum(), Btn_PreChat); });
    Btn_Menu = new QPushButton(l.CAP_MENU);
    Btn_Menu->setObjectName(QStringLiteral("Btn_Menu"));
    Btn_Exit = new QPushButton(l.CAP_EXITROOM);
    Btn_Exit->setObjectName(QStringLiteral("Btn_Exit"));
    connect(Btn_Exit, &QPushButton::clicked, this, &TKQPrizeRoomBase::exit_Room);

    auto* side = new QWidget;
    side->setFixedWidth(250);
    auto* sv = new QVBoxLayout(side);
    sv->setContentsMargins(4, 4, 4, 4);
    sv->addWidget(LstVw_User, 2);
    sv->addWidget(WB_Chat, 3);
    auto* input = new QHBoxLayout;
    input->addWidget(Edt_Chat, 1);
    input->addWidget(Btn_Face);
    input->addWidget(Btn_PreChat);
    sv->addLayout(input);
    auto* btns = new QHBoxLayout;
    btns->addWidget(Btn_Menu);
    btns->addStretch();
    btns->addWidget(Btn_Exit);
    sv->addLayout(btns);
    // Most widgets above are made without a parent; the layouts of side and of the room adopt
    // them, so Qt deletes them together with the room.
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(Panel_Main, 1);
    top->addWidget(side);
}

const TKQGoUserInfo* TKQPrizeRoomBase::ownUser() const
{
    return m_prize->USER_INFO();
}

bool TKQPrizeRoomBase::isActiveRoom() const
{
    return m_host->get_NowPageRmNum() == get_RoomNum();
}

void TKQPrizeRoomBase::add_ChatMsg(const QString& webmsg)
{
    SWebBws_Chat->add_WebShowMsg(webmsg);
}

void TKQPrizeRoomBase::reset_WebFont()
{
    SWebBws_Chat->reset_WebFont();
}

QString TKQPrizeRoomBase::chatHtml() const
{
    return SWebBws_Chat->shownHtml();
}

QString TKQPrizeRoomBase::chatText() const
{
    return SWebBws_Chat->shownText();
}

QString TKQPrizeRoomBase::sysTip(const QString& text) const
{
    return TKQGoUtils::get_HtmlSystemTipsString(m_host->LANG_DIC().CAP_SYSTIPSHEAD, text);
}

void TKQPrizeRoomBase::add_user(const TKQGoUserInfo& user)
{
    // A second add of the same id ends here and leaves the existing row as it is, nickname
    // included.
    for (int i = 0; i < LstVw_User->topLevelItemCount(); ++i)
        if (LstVw_User->topLevelItem(i)->text(2) == user.user_id)
            return;
    // The nickname is shortened for display, while the id stays whole because del_user compares
    // it.
    auto* it = new QTreeWidgetItem({QString(), KQShownText(user.user_nickname, KQNameShownMax), user.user_id});
    const TKQGoUserInfo* own = ownUser();
    if (own && own->user_id == user.user_id)
        LstVw_User->insertTopLevelItem(0, it);
    else
        LstVw_User->addTopLevelItem(it);
    // The count in the caption comes from the rows, so this must follow the insertion.
    LstVw_User->headerItem()->setText(1, m_host->LANG_DIC().USER_ROOMUSER + QStringLiteral("(%1)").arg(userCount()));
}

void TKQPrizeRoomBase::del_user(const QString& usid)
{
    for (int i = 0; i < LstVw_User->topLevelItemCount(); ++i)
        if (LstVw_User->topLevelItem(i)->text(2) == usid) {
            // Taking the item hands its ownership to this code, so it has to be deleted here. One
            // match is enough, since add_user keeps ids unique.
            delete LstVw_User->takeTopLevelItem(i);
            break;
        }
    LstVw_User->headerItem()->setText(1, m_host->LANG_DIC().USER_ROOMUSER + QStringLiteral("(%1)").arg(userCount()));
}

int TKQPrizeRoomBase::userCount() const
{
    return LstVw_User->topLevelItemCount();
}

void TKQPrizeRoomBase::add_Users(const QStringList& usids)
{
    // The own user is added even if the hall does not list him. If his id is also in usids,
    // add_user ignores the repeat.
    if (const TKQGoUserInfo* own = ownUser())
        add_user(*own);
    for (const QString& id : usids)
        if (const TKQGoUserInfo* u = m_prize->hallUser(id))
            add_user(*u);
}

void TKQPrizeRoomBase::exit_Room()
{
    m_host->post_CloseRoom(get_RoomNum(), true);
}

void TKQPrizeRoomBase::send_ChatText()
{
    const QString text = Edt_Chat->text();
    if (text.isEmpty())
        return;
    // The field is emptied before the word check, so a refused text is gone from it too; the check
    // and the sending use the copy.
    Edt_Chat->clear();
    if (m_prize->Is_InWordShield(text)) {
        add_ChatMsg(m_prize->get_SysTipsWordCivility());
        return;
    }
    m_prize->dotrs_SendChatTxtMsg(get_RoomNum(), text);
}

void TKQPrizeRoomBase::do_PickFace()
{
    m_prize->pickInto(Btn_Face, Edt_Chat);
}

void TKQPrizeRoomBase::showEvent(QShowEvent* e)
{
    TKQGoFrameInterface::showEvent(e);
    // Later showings, such as a return to the room, end here. The tips cannot be fetched in the
    // constructor, because the pure virtual welcomeTips has no derived implementation at that
    // point.
    if (!fst_show)
        return;
    fst_show = false;
    for (const QString& tip : welcomeTips())
        add_ChatMsg(sysTip(tip));
}

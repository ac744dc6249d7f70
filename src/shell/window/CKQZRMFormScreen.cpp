// The main window's full-screen mode and the look and closing of its room tabs.
#include "shell/window/CKQZRMForm.h"

#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "shell/window/CKQRoomTabs.h"

#include <QTabBar>
#include <QTabWidget>

void TZRMForm::ini_RoomTabs()
{
    m_pages->setTabsClosable(true);
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->tabBar()->setTabButton(i, QTabBar::RightSide, nullptr);
    connect(m_pages, &QTabWidget::tabCloseRequested, this, &TZRMForm::to_CloseRoomTabByUser);
}

void TZRMForm::set_RoomTabLook(int index, const TKQGoFrameInterface* frame)
{
    const int img = frame ? KQRoomTabImageIndex(frame->get_RoomType(), frame->get_ChessType()) : -1;
    const bool have = RES_MIX_ && img >= 0 && img < RES_MIX_->SMenuIconList.size();
    m_pages->setTabIcon(index, have ? QIcon(QPixmap::fromImage(RES_MIX_->SMenuIconList[img])) : QIcon());
    if (QWidget* close = m_pages->tabBar()->tabButton(index, QTabBar::RightSide)) {
        close->setObjectName(QStringLiteral("Btn_CloseRoomTab"));
        close->setToolTip(LANG_DIC().CAP_EXITROOM);
    }
}

void TZRMForm::opt_FullScreen()
{
    Is_FullScreen = !Is_FullScreen;
    if (Is_FullScreen) {
        // (no event processing here: the room whose button asked is still in its handler;
        // a later resize lays the window out for the mode again)
        if (!is_Maximized())
            to_maxWindow();
        apply_FullScreenLayout();
    } else {
        Panel_SPF_TitlBase->show();
        to_ReAlign();
    }
    m_pages->update();
}

void TZRMForm::apply_FullScreenLayout()
{
    Panel_SPF_TitlBase->hide();
    const int tools = Panel_RightTools && Panel_RightTools->isVisibleTo(this) ? Panel_RightTools->width() : 0;
    const int tabs = m_pages->tabBar()->isVisibleTo(this) ? m_pages->tabBar()->height() : 0;
    Panel_SPF_ContBase->setGeometry(0, 0, width() + tools, height() + tabs + 4);
}

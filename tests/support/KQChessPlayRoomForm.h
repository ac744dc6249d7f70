#pragma once
// What both chess play rooms' forms do alike (roomkit/play/CKQChessPlayRoomForm.cpp),
// checked the same way in each game's tests on a shown room whose game started: the
// board's corner buttons at the board panel's right edge with full screen, the tool strip
// put away and back, the flip, the players' faces (the first mover's named firstFace) and
// their sides' pieces as pictures, the chat input's face and phrase buttons with the
// double click that sends, chat forbidden and allowed again, and the chat pane's menu.
// Host records "full screen" and "phrases <room>" in asked, the chat it sends in
// chatSent, and picks faceToPick.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

template <class Room, class Host>
void kqCheckChessPlayRoomForm(Room& room, Host& host, const char* firstFace, const std::function<bool()>& firstDown)
{
    QWidget* board = room.Panel_LeftTopBase;
    const int w = board->width(), h = board->height();
    const struct
    {
        QPushButton* button;
        QPoint at;
    } corner[] = {{room.Btn_FullScreenP, {w - 20, 3}},
                  {room.Btn_ShowTools, {w - 20, h - 20}},
                  {room.Btn_ShowCodP, {w - 20, h - 46}},
                  {room.Btn_TrsBoard, {w - 20, h - 72}}};
    for (const auto& c : corner) {
        EXPECT_EQ(c.button->parentWidget(), board) << c.button->objectName().toStdString();
        EXPECT_EQ(c.button->pos(), c.at) << c.button->objectName().toStdString();
    }
    host.asked.clear();
    room.Btn_FullScreenP->click();
    EXPECT_EQ(host.asked, QStringList{"full screen"});
    EXPECT_TRUE(room.Panel_LeftBtomTools->isVisible());
    room.Btn_ShowTools->click();
    EXPECT_FALSE(room.Panel_LeftBtomTools->isVisible());
    room.Btn_ShowTools->click();
    EXPECT_TRUE(room.Panel_LeftBtomTools->isVisible());
    const bool down = firstDown();
    room.Btn_TrsBoard->click();
    EXPECT_NE(firstDown(), down);
    room.Btn_TrsBoard->click();

    EXPECT_EQ(room.Image_FstFace->objectName(), QLatin1String(firstFace));
    for (QLabel* l : {room.Image_FstFace, room.Image_BKFace, room.ImgStone_F, room.ImgStone_S})
        EXPECT_FALSE(l->pixmap().isNull()) << l->objectName().toStdString();

    room.Edit_Chat->setText(QStringLiteral("hi"));
    host.faceToPick = QStringLiteral("12");
    room.Btn_ChatImgs->click();
    EXPECT_EQ(room.Edit_Chat->text(), QStringLiteral("hi///12"));
    host.asked.clear();
    room.Btn_PreChatMsg->click();
    EXPECT_EQ(host.asked, QStringList{QStringLiteral("phrases %1").arg(room.get_RoomNum())});
    host.chatSent.clear();
    QTest::mouseDClick(room.Edit_Chat, Qt::LeftButton);
    EXPECT_EQ(host.chatSent, QStringList{QStringLiteral("%1 hi///12").arg(room.get_RoomNum())});
    EXPECT_TRUE(room.Edit_Chat->text().isEmpty());
    room.set_CanChat(false);
    EXPECT_FALSE(room.Btn_ChatImgs->isEnabled() || room.Btn_PreChatMsg->isEnabled() || room.Edit_Chat->isEnabled());
    room.set_CanChat(true);
    EXPECT_TRUE(room.Btn_ChatImgs->isEnabled() && room.Btn_PreChatMsg->isEnabled() && room.Edit_Chat->isEnabled());

    QMenu* menu = room.template findChild<QMenu*>(QStringLiteral("PopMenu_WBOpe"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu, room.PopMenu_WBOpe);
    QStringList items;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->objectName();
    EXPECT_EQ(items.size(), 4) << items.join(' ').toStdString(); // larger, smaller, as set, emptied
}

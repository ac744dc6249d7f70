// The Chinese-chess lesson rooms beside a stand-in main window that relays the teacher's
// operations to a pupil's room: the buttons by mode, the pupil's board after each
// button, the server record list through the host, leaving, and pictures of both rooms.
#include "ccroom/CKQFrameCCHSSclRooms.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/CKQChessBoardTools.h"
#include "roomkit/CKQChessRoomColumn.h"
#include "support/CKQStandInMainWindow.h"
#include "test_ccboard_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Host : IKQChessColumnHost, IKQChessLessonHost
{
    TKQStandInMainWindow main{langText()};
    TKQGoUserInfo own;
    std::map<QString, TKQGoUserInfo> hall;
    QStringList sent, asked, calls;
    TKQChessLessonRoom* pupil = nullptr;
    bool answer = true;
    QString file;

    Host()
    {
        main.resources = ccShowRes();
        own.user_id = QStringLiteral("teacher");
        own.user_nickname = QStringLiteral("Teacher");
        for (const char* id : {"ann", "bob"}) {
            TKQGoUserInfo u;
            u.user_id = id;
            u.user_nickname = QString(id).toUpper();
            hall.emplace(id, u);
        }
    }
    // The column.
    const TKQGOLangDic& columnLang() const override { return main.LANG_DIC(); }
    const TKQGoUserInfo& columnOwnUser() const override { return own; }
    const TKQGoUserInfo* columnHallUser(const QString& usid) const override
    {
        auto it = hall.find(usid);
        return it == hall.end() ? nullptr : &it->second;
    }
    bool columnIsBanned(const QString&) const override { return false; }
    QString columnCivilityTip() const override { return {}; }
    void do_SendTrs(KQTrs, const QStringList&) override {}
    void dotrs_SendChatTxtMsg(qint32, const QString&) override {}
    bool pick_ChatFace(QWidget*, QString&) override { return false; }
    void columnPrePhrases(qint32, const QPoint&) override {}
    void columnUserMenu(qint32, const QString&, const QPoint&) override {}
    void columnEnterRoom(qint32) override {}
    void columnShowDiagram(qint32, const QString&) override {}
    bool columnCanChatAll() const override { return true; }
    QStringList columnRoomTips() const override { return {}; }
    // The lesson rooms.
    const TKQGOLangDic& sclLang() const override { return main.LANG_DIC(); }
    IKQChessColumnHost& sclColumnHost() override { return *this; }
    void sclSendOp(qint32 chess, KQScl::Op op, qint32 rmid, const QStringList& v) override
    {
        sent << QString("%1 %2 %3").arg(chess).arg(KQScl::opName(op)).arg(rmid) +
                    (v.isEmpty() ? QString() : " " + v.join(' '));
        if (pupil)
            pupil->NtRec_Op(op, v);
    }
    QString sclOpenRecordFile(qint32) override { return file; }
    void sclServerRecords(qint32 chess, qint32 rmid) override
    {
        calls << QString("records %1 %2").arg(chess).arg(rmid);
    }
    void sclStudyDialog(qint32, qint32 rmid, const QString&, bool candgm) override
    {
        calls << QString("study %1 %2").arg(rmid).arg(candgm);
    }
    void sclSaveRecord(qint32, const QString&) override { calls << "save"; }
    bool sclAsk(const QString& text, qint32 seconds) override
    {
        asked << text + QString(" %1").arg(seconds);
        return answer;
    }
    void sclLeave(qint32 rmid) override { calls << QString("leave %1").arg(rmid); }
    void sclCaption() override {}
};

template <class W>
W* child(QWidget* w, const char* name)
{
    W* c = w->findChild<W*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

void shot(QWidget& w, const QString& name)
{
    const QByteArray dir = qgetenv("KQ_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    w.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

struct Rooms
{
    Host host;
    TFrameCCHSSCLRm teacher{21, host, ccShowRes()};
    TFrameCCHSSclLkOnRm pupil{21, host, ccShowRes()};
    Rooms()
    {
        host.pupil = &pupil;
        teacher.board().set_IsPlaySound(false);
        pupil.board().set_IsPlaySound(false);
        for (QWidget* w : {static_cast<QWidget*>(&teacher), static_cast<QWidget*>(&pupil)}) {
            w->resize(1000, 700);
            w->show();
        }
        teacher.ini_AllRmInfo(host.own, true, false, -1, {}, -1, {"ann", "bob"}, {"bob"}, {}, {}, {}, {}, {});
        TKQGoUserInfo ann = host.hall["ann"];
        pupil.NtRec_IniRmInfo(ann, "teacher", "teacher", true, false, -1, {}, -1, {"teacher", "bob"}, {"bob"}, {}, {},
                              {}, {}, {});
    }
    void same(const char* what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(pupil.board().Mng_Mode, teacher.board().Mng_Mode);
        EXPECT_EQ(pupil.board().board_Pieces(), teacher.board().board_Pieces());
        EXPECT_EQ(pupil.board().Add_Marks, teacher.board().Add_Marks);
    }
};

} // namespace

TEST(CCSclRooms, ButtonsDriveBothBoards)
{
    Rooms r;
    auto* add = child<QCheckBox>(&r.teacher, "ChkBox_Add");
    auto* study = child<QPushButton>(&r.teacher, "Btn_Study");
    auto* newBoard = child<QPushButton>(&r.teacher, "Btn_NewBoard");
    ASSERT_TRUE(add && study && newBoard);
    // Empty board: set-up and new board, no study.
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(study->isEnabled());
    EXPECT_FALSE(child<QWidget>(&r.pupil, "Panel_LeftBotmBase")->isVisible());

    newBoard->click();
    EXPECT_EQ(r.host.sent, QStringList({"1 NBPYMD 21"}));
    EXPECT_FALSE(add->isEnabled());
    EXPECT_TRUE(study->isEnabled());
    r.teacher.board().click_BoardPoint(QPoint(1, 7));
    r.teacher.board().click_BoardPoint(QPoint(4, 7));
    r.same("after a move");
    study->click();
    EXPECT_EQ(r.teacher.board().Mng_Mode, KQScl::SCLMD_NBDSTUDY);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&r.teacher, "Btn_AddCht")->isEnabled());
    add->click();
    EXPECT_TRUE(child<QPushButton>(&r.teacher, "Btn_AddCht")->isEnabled());
    child<QPushButton>(&r.teacher, "Btn_AddCht")->click();
    r.teacher.board().click_BoardPoint(QPoint(4, 4));
    r.same("a study mark");
    shot(r.teacher, "cc_lesson_teacher");
    shot(r.pupil, "cc_lesson_pupil");
    child<QPushButton>(&r.teacher, "Btn_Restore")->click();
    r.same("study ended");
    child<QPushButton>(&r.teacher, "Btn_ClearSGF")->click();
    r.same("cleared");
    EXPECT_EQ(r.teacher.board().Mng_Mode, KQScl::SCLMD_NONE);

    // Set-up through the check box and the piece menus.
    add->click();
    EXPECT_EQ(r.teacher.board().Mng_Mode, KQScl::SCLMD_CBDADD);
    auto* red = r.teacher.findChild<QMenu*>("PPMenu_AddRdSt");
    ASSERT_NE(red, nullptr);
    red->findChild<QAction*>("MN_Rd_King")->trigger();
    r.teacher.board().click_BoardPoint(QPoint(4, 9));
    r.same("a red king");
    // Leaving set-up mode without the black king: the box stays ticked.
    add->click();
    EXPECT_TRUE(add->isChecked());
    EXPECT_EQ(r.teacher.board().Mng_Mode, KQScl::SCLMD_CBDADD);
}

TEST(CCSclRooms, RecordsMenusAndLeaving)
{
    Rooms r;
    r.teacher.findChild<QAction*>("Mnu_ServerSGF")->trigger();
    EXPECT_EQ(r.host.calls, QStringList({"records 1 21"}));
    // The record chosen there arrives and is not sent again; the board goes to its end.
    TKQCCQiPu qp(nullptr);
    qp.game_red = "Red <b>one</b>";
    const TKQCCMovPsList moves = {{QPoint(1, 7), QPoint(4, 7)}, {QPoint(1, 0), QPoint(2, 2)}};
    qp.set_StepList(&moves);
    r.host.sent.clear();
    r.teacher.NtRc_SvSingQP(qp.get_SaveQiPuString());
    EXPECT_EQ(r.host.sent, QStringList({"1 GOEND 21 2"}));
    EXPECT_EQ(r.teacher.board().Mng_Mode, KQScl::SCLMD_QPPLAY);
    EXPECT_TRUE(child<QPlainTextEdit>(&r.teacher, "Memo_QPInfo")->toPlainText().contains("Red <b>one</b>"));
    r.host.calls.clear();
    child<QPushButton>(&r.teacher, "Btn_RStudy")->click();
    EXPECT_EQ(r.host.calls, QStringList({"study 21 1"}));
    // Leaving asks with 20 seconds; No stays.
    r.host.answer = false;
    EXPECT_FALSE(r.teacher.exit_Room_Qry());
    r.host.answer = true;
    r.host.calls.clear();
    child<QPushButton>(&r.teacher, "Btn_RExtRoom")->click();
    EXPECT_EQ(r.host.calls, QStringList({"leave 21"}));
    EXPECT_EQ(r.host.asked.size(), 2);
}

TEST(CCSclRooms, TheTeacherLeavingEmptiesTheOwner)
{
    Rooms r;
    EXPECT_EQ(r.pupil.UsId_Owner, "teacher");
    r.pupil.set_RmOwnerUser(QString());
    EXPECT_TRUE(r.pupil.UsId_Owner.isEmpty());
    EXPECT_NE(r.pupil.column()->rowIcon("teacher"), KQChessRoomUsers::IconOwner);
}

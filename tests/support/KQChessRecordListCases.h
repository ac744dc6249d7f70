#pragma once
// The cases both chess games' user record lists and record rows pass alike (the room
// kit's roomkit/records/CKQChessRecordLists.h), as a typed suite each game's record-list
// tests instantiate over its game G: Rows, UserDlg, Stored, rec(id, first, black, result)
// (a stored game whose first side's nickname ends in NickMark), FirstWins,
// BlackWins and Draw (result texts), outcomeCases() (usid, result, outcome), FirstSide (the
// first side's caption), IdPrefix (of the records' ids), UserListName and UserShot (the
// picture's name), everyField() and everyRelayedField() (a stored and a relayed entry with
// each field set by name to its own value).
#include "resources/CKQGOLangDic.h"
#include "roomkit/records/CKQChessRecordLists.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQServerRecordRequests.h"
#include "support/KQShot.h"
#include "support/KQWait.h"

#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <vector>

// A stored game's outcome for a user.
struct KQRecordOutcomeCase
{
    const char* usid;
    const char* result;
    int outcome;
};

// What a user's record list asks, as lines.
struct KQUserRecordRequestsStandIn : IKQChessUserRecordRequests
{
    QStringList asked;
    void dts_AppUserQPList(const QString& usid, const QString&, qint32 pgidx) override
    {
        asked << QStringLiteral("list %1 %2").arg(usid).arg(pgidx);
    }
    void dts_AppUserQPInfo(const QString& qpid) override { asked << QStringLiteral("info ") + qpid; }
};

template <class G>
class KQChessRecordListCase : public ::testing::Test
{
protected:
    using Stored = typename G::Stored;

    // count games of ann (first) against bob that the first side won, ids from `from`.
    static QList<Stored> page(int from, int count)
    {
        QList<Stored> out;
        for (int i = from; i < from + count; ++i)
            out << G::rec(id(i), "ann", "bob", G::FirstWins);
        return out;
    }
    // The id of the game's i-th record ("CC3").
    static QString id(int i) { return QLatin1String(G::IdPrefix) + QString::number(i); }
    void first(const QString& usid, const QString& nick)
    {
        dlg.set_UserID(usid);
        dlg.set_UserNick(nick);
        dlg.start_Paging();
    }
    QStringList ids() const
    {
        QStringList out;
        for (int i = 0; i < dlg.listView()->topLevelItemCount(); ++i)
            out << dlg.listView()->topLevelItem(i)->text(1);
        return out;
    }

    TKQStandInMainWindow main{kqProgramLangText()};
    KQUserRecordRequestsStandIn req;
    typename G::UserDlg dlg{&main, &req};
};
TYPED_TEST_SUITE_P(KQChessRecordListCase);

// A row's outcome for each side and result, its colour and its texts.
TYPED_TEST_P(KQChessRecordListCase, OutcomeOfEachResultForEachSide)
{
    using R = typename TypeParam::Rows;
    for (const KQRecordOutcomeCase& c : TypeParam::outcomeCases())
        EXPECT_EQ(R::outcome(c.usid, TypeParam::rec("1", "ann", "bob", c.result)), c.outcome)
            << c.usid << " " << c.result;
    EXPECT_EQ(KQUserRecordRows::colour(1), 0x000080);
    EXPECT_EQ(KQUserRecordRows::colour(3), 0xff0000);
    EXPECT_EQ(KQUserRecordRows::colour(2), -1);
    const auto r = TypeParam::rec(this->id(7), "ann", "bob", TypeParam::FirstWins);
    EXPECT_EQ(R::id(r), this->id(7));
    const QStringList t = R::texts(r);
    ASSERT_EQ(t.size(), 8);
    EXPECT_EQ(t[0], this->id(7));
    EXPECT_EQ(t[1], "2026-12-27 10:00:00");
    EXPECT_EQ(t[2], QStringLiteral("ann") + TypeParam::NickMark);
    EXPECT_EQ(t[4], "bob");
}

// Each field of a stored and of a relayed entry reaches its own place in the rows.
TYPED_TEST_P(KQChessRecordListCase, EachFieldReachesItsPlace)
{
    using R = typename TypeParam::Rows;
    const KQChessStoredGame g = R::stored(TypeParam::everyField());
    EXPECT_EQ((QStringList{g.id, g.date, g.firstNick, g.blackId, g.blackNick, g.result}),
              (QStringList{"id", "date", "first", "blackId", "black", "result"}));
    EXPECT_EQ(g.firstLevel, 11);
    EXPECT_EQ(g.blackLevel, 12);
    EXPECT_EQ(g.gameType, 2);
    EXPECT_EQ(R::relayedTexts(TypeParam::everyRelayedField()),
              (QStringList{"id", "date", "game", "first", "firstLevel", "black", "blackLevel", "result"}));
}

// The user list's name and columns (the first side before black); a page shows the first
// side's nickname and the listed user's win in colour; a double click asks for the record
// and the list waits for it.
TYPED_TEST_P(KQChessRecordListCase, APageShowsTheFirstSideAndADoubleClickAsksForTheRecord)
{
    auto& dlg = this->dlg;
    const TKQGOLangDic& L = this->main.LANG_DIC();
    EXPECT_EQ(dlg.objectName(), QLatin1String(TypeParam::UserListName));
    EXPECT_EQ(dlg.listView()->headerItem()->text(3), L.*TypeParam::FirstSide);
    EXPECT_EQ(dlg.listView()->headerItem()->text(5), L.GAME_BLACK);
    this->first("bob", "Bob");
    dlg.add_SgfListInToLv({TypeParam::rec(this->id(1), "ann", "bob", TypeParam::BlackWins),
                           TypeParam::rec(this->id(2), "ann", "bob", TypeParam::FirstWins)});
    ASSERT_EQ(dlg.listView()->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.listView()->topLevelItem(0)->text(3), QStringLiteral("ann") + TypeParam::NickMark);
    EXPECT_TRUE(dlg.paging().enough());
    // bob's win is coloured, his loss is not.
    EXPECT_NE(dlg.listView()->topLevelItem(0)->foreground(1).color(),
              dlg.listView()->topLevelItem(1)->foreground(1).color());
    emit dlg.listView()->itemDoubleClicked(dlg.listView()->topLevelItem(1), 1);
    EXPECT_EQ(this->req.asked, QStringList{"info " + this->id(2)});
    EXPECT_FALSE(dlg.listView()->isEnabled()) << "the list waits for the record";
}

TYPED_TEST_P(KQChessRecordListCase, FirstPageOfAnotherUserReplacesTheRows)
{
    auto& dlg = this->dlg;
    this->first("bob", "Bob");
    dlg.add_SgfListInToLv(this->page(0, 28));
    dlg.show();
    EXPECT_EQ(dlg.listView()->topLevelItemCount(), 28);
    EXPECT_TRUE(dlg.windowTitle().endsWith(" : Bob"));
    // Scrolling to the end asks for page 1 of the same user, once.
    dlg.listView()->verticalScrollBar()->setValue(dlg.listView()->verticalScrollBar()->maximum());
    dlg.dotrs_ReqMoreSGF();
    EXPECT_EQ(this->req.asked, QStringList{"list bob 1"});
    dlg.add_SgfListInToLv(this->page(28, 28) + this->page(0, 1));
    EXPECT_EQ(dlg.listView()->topLevelItemCount(), 56) << "a listed record is not added again";
    // Another user's first page while the list is shown.
    this->first("ann", QString());
    EXPECT_TRUE(dlg.windowTitle().endsWith(" : Bob")) << "an empty nickname keeps the caption";
    dlg.add_SgfListInToLv({TypeParam::rec("X1", "ann", "bob", TypeParam::FirstWins)});
    EXPECT_EQ(this->ids(), QStringList{"X1"});
    EXPECT_TRUE(dlg.paging().enough());
    // ann played first and won: maroon.
    EXPECT_EQ(dlg.listView()->topLevelItem(0)->foreground(1).color(), QColor(128, 0, 0));
    EXPECT_EQ(dlg.listView()->topLevelItem(0)->text(3), QStringLiteral("ann") + TypeParam::NickMark)
        << "names stay text";
}

TYPED_TEST_P(KQChessRecordListCase, AnEmptyPageEndsPaging)
{
    auto& dlg = this->dlg;
    this->first("bob", "Bob");
    dlg.add_SgfListInToLv(this->page(0, 28));
    dlg.dotrs_ReqMoreSGF();
    dlg.add_SgfListInToLv({});
    EXPECT_EQ(dlg.listView()->topLevelItemCount(), 28);
    this->req.asked.clear();
    dlg.dotrs_ReqMoreSGF();
    EXPECT_TRUE(this->req.asked.isEmpty());
}

TYPED_TEST_P(KQChessRecordListCase, AnswersThatNeverComeGiveTheListBack)
{
    auto& dlg = this->dlg;
    dlg.set_RequestTimeout(20);
    this->first("bob", "Bob");
    dlg.add_SgfListInToLv(this->page(0, 28));
    dlg.show();
    dlg.openRow(dlg.listView()->topLevelItem(3));
    EXPECT_EQ(this->req.asked.last(), "info " + this->id(3));
    EXPECT_FALSE(dlg.listView()->isEnabled());
    dlg.openRow(dlg.listView()->topLevelItem(4));
    EXPECT_EQ(this->req.asked.size(), 1) << "no second record while one is fetched";
    KQ_WAIT_TRUE(dlg.listView()->isEnabled(), 2000);
    EXPECT_EQ(this->main.messages.size(), 1);
    dlg.dotrs_ReqMoreSGF();
    EXPECT_TRUE(dlg.paging().inRequest());
    KQ_WAIT_TRUE(!dlg.paging().inRequest(), 2000);
    EXPECT_EQ(this->main.messages.size(), 2);
    EXPECT_TRUE(dlg.paging().wantsMore());
}

TYPED_TEST_P(KQChessRecordListCase, Renders)
{
    auto& dlg = this->dlg;
    this->first("ann", "Ann");
    dlg.add_SgfListInToLv({TypeParam::rec(this->id(1), "ann", "bob", TypeParam::FirstWins),
                           TypeParam::rec(this->id(2), "bob", "ann", TypeParam::FirstWins),
                           TypeParam::rec(this->id(3), "ann", "bob", TypeParam::Draw)});
    dlg.show();
    EXPECT_TRUE(kqShotIfAsked(dlg, QString::fromLatin1(TypeParam::UserShot)));
}

REGISTER_TYPED_TEST_SUITE_P(KQChessRecordListCase, OutcomeOfEachResultForEachSide, EachFieldReachesItsPlace,
                            APageShowsTheFirstSideAndADoubleClickAsksForTheRecord,
                            FirstPageOfAnotherUserReplacesTheRows, AnEmptyPageEndsPaging,
                            AnswersThatNeverComeGiveTheListBack, Renders);

// A whole client in a process of its own, driven line by line for the end-to-end
// tests: it logs in to the local server with the account it is given, reports on its
// standard output what a person would see (the hall, message boxes, the invitation and
// request dialogs, the room tabs, the game state of the active room) and takes commands
// on its standard input (ask a user to play, answer a dialog, play on the active board).
//
//   kq_e2e_client <game port> <udp port> <account>
//
// It runs off the screen; with KQ_E2E_PLATFORM=xcb its window is on the X server of DISPLAY.
//
// Reports: "hall", "box <text>", "invitation <text>", "request first|answer <page>",
// "guess", "tabs <count> <caption of the active tab>", "state ...", "contest ...",
// "records <files, separated by |>", "knows <user id> yes|no", "mailbutton on|off", "bye";
// "noroom <command>" when a command for a room (or a board) finds none on the active tab,
// "nouser <user id>" when a request to play names a user the hall does not list.
// Commands: "apply <user id>", "invitation accept|refuse", "request agree|change|cancel",
// "request lines <n>" (the friendly page with n lines), "request main <minutes>" (its main
// time), "request regret" (take-backs allowed there), "guess first|second",
// "knows <user id>" (whether the hall lists him),
// "stone <x> <y>", "pass", "resign", "goregret" (ask to take back), "godraw" (offer a draw),
// "count" (ask for counting), "counted" (own dead marks
// done), "answers yes|no [ms]" (to every question from then on, each after ms with a question
// box shown modal meanwhile; yes at once at the start), "enter
// <room>", "review begin|next|end" (the room owner's review of the finished game),
// "records" (the record files the rooms saved), "state" (with clocks= black's and white's
// main time, period seconds and periods, as 600/30/3), "discont end" (the countdown for
// an absent player of the active play room runs out at once; the state lines show its
// seconds as discont=, -1 when none runs, and the play room's challenger as rival=, - when
// it has none),
// "shot <png> [invitation|request|guess|mail|league]", "page <n>" (the main window's tab n,
// 0 the hall, to the front), "quit". Stones, passes, resignation, review and
// state go to the play room or the contest room on the active tab.
// Chinese chess: "ccapply <user id>", "consult agree|change|cancel|regret" (the rule dialog; regret allows take-backs;
// reported as "consult first|answer"), "move <x1> <y1> <x2> <y2>" (two clicks on the
// board, board coordinates), "ccresign", "ccregret" (take back), "ccdraw" (offer a draw),
// "ccchat <text>" (typed and sent with a double click), "ccdiagram <note>" (the study
// window posts its study into the room), "ccchattext" (the room's chat
// pane as text, "ccchattext ..."), "ccbuttons" (the take-back, draw and resignation buttons
// enabled or not and the game information's lines, "ccbuttons regret=.. draw=.. resign=..
// info=line|line"), "ccstudy" (the study window on the room's game, reported as "ccstudy shown=... step=..."), "ccreview begin|prev|end", "ccstate" (reported as
// "ccstate room=... type=... playing=... colour=... mode=... moves=... turn=... (clocks= the
// main time left of the first and the second side)
// result=... watchers=..."), "ccrecords" (the saved .ccf files, "ccrecords a|b"),
// "ccuserrecords <user id>" (that user's records on the server, "ccuserrecords rows=..."),
// "ccuserrecord <row>" (the row opened, "ccuserrecord moves=...").
// "goqp list relayed|broadcast all|name|id [text]" and "goqp open relayed|broadcast <row>":
// the Go record review room's server lists of relayed games and broadcasts (goReviewList).
// "icuserrecords <user id>" and "icuserrecord <row>" as their Chinese-chess twins (the row
// double-clicked, "icuserrecord moves=... step=...").
// Chess: "icapply <user id>", "consult ..." as above, "icmove x1 y1 x2 y2 [q|r|n|b]"
// (board coordinates: file 0..7, rank row 0..7 from the eighth rank; the piece a pawn
// becomes), "icresign", "icregret", "icdraw", "icreview begin|prev|next|end", "icstudy"
// (the study window on the room's game, reported as "icstudy shown=... step=... moves=..."),
// "icstate" (as ccstate, the moves with their promotion code) and "icrecords" (the
// saved records).
// The chess lesson recordings: "scl rec start", "scl rec ticks <n>" (the recording's
// clock runs on n ticks of 100 ms at once), "scl rec save <file>" (stops; the file is
// taken in place of the save dialog), "scl rec keepas <file>" (the file taken in place of
// every save dialog from then on) and "scl rec state" ("scl rec on=... ticks=... start=..."); "vid open
// cc|ic" (the game's recorded-lesson player), "vid list" (its server list, first page),
// "vid play <id>" (that recording chosen in the list), "vid seek <percent>" and "vid state"
// ("vid room=... rows=... ids=a,b playing=... msgs=... now=... all=... mode=... board=...
// sound=<bytes> text=...").
// A chess contest room: "iccnt move x1 y1 x2 y2 [q|r|n|b]", "iccnt resign|draw|leave|study|
// state|shot <file>" as the Chinese-chess "cccnt" ones; "iccnt drawn" (whether the board
// shows what a repaint of its position shows, and the last move's squares: "iccnt drawn
// busy=... same=... last=x1y1x2y2").
// In a broadcast room on the active tab:
// "boc allow" (the service lets audiences follow the commentator's board, which its
// rules file does not), "boc click <control>" (a button or check box by its name), "boc put <x> <y>" (a click on
// the commentary board), "boc alone", "boc follow", "boc leave", "boc finish" (leave
// ending the broadcast) and "boc state", which reports "boc type=... board=...".
// A Chinese-chess broadcast room: "ccboc click <control>", "ccboc put <x> <y>" (a board
// point of the commentary board), "ccboc alone", "ccboc follow", "ccboc leave", "ccboc
// finish" and "ccboc state", which reports "ccboc type=... board=..."; "icboc ..." the same
// in a chess broadcast room (a promoting move on the board as "x1y1x2y2=code").
// A chess relayed-game console on the active tab: "vrgm move x1 y1 x2 y2" (board points of
// its board, either game), "vrgm click <control>", "vrgm leave" (leaving, the room kept)
// and "vrgm state", which reports "vrgm chess=... room=... mode=... moves=... turn=first|black
// board=...".
#include "ccroom/broadcast/CKQCCBocRooms.h"
#include "controls/CKQWebGl.h"
#include "support/KQBuildPacks.h"
#include "controls/CKQWebPane.h"
#include "ccroom/relayed/CKQCCVRGmMng.h"
#include "ccroom/relayed/CKQFrameCCHSVRGMRm.h"
#include "icroom/broadcast/CKQICBocRooms.h"
#include "icroom/relayed/CKQFrameICHSVRGMRm.h"
#include "icroom/relayed/CKQICVRGmMng.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/contest/CFmCCZRCntGmRm.h"
#include "roomkit/contest/CKQCtGmFullScr.h"
#include "ccroom/records/CDlgCChsUsQPList.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "icroom/contest/CFmICZRCntGmRm.h"
#include "icroom/records/CKQICQPStudyMng.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "goroom/contest/CFmGOZRCntGmRm.h"
#include "goroom/broadcast/CKQGoBocBoardMng.h"
#include "goroom/broadcast/CKQGoBocRooms.h"
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "goroom/records/CFMGOQPPc.h"
#include "goroom/records/CKQGoLookOnStudyMng.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "go/CKQGoSGFInfo.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "goroom/play/CKQGoPlayRoomParts.h"
#include "roomkit/contest/CKQZRCntGuessFst.h"
#include "beans/CKQGnrlContestBean.h"
#include "beans/CKQGnrlTrsBean.h"
#include "community/CDlgZRGrpSetting2.h"
#include "community/CDlgZRGrpMny.h"
#include "community/CDlgZRUsGrpInfoOpe2.h"
#include "community/CDlgZRUserMail.h"
#include "community/CFrameUsGrp.h"
#include "controls/CDialogSysInfoQuery.h"
#include "area/CFmZRArea.h"
#include "area/custom/CDlgCsmCntManage.h"
#include "area/custom/CDlgCsmCtCrt.h"
#include "area/custom/CDlgCsmCtIfTwoSide.h"
#include "shell/links/CKQCsmCrtLink.h"
#include "shell/links/CKQCsmInfoLink.h"
#include "shell/dialogs/CDlgSmallDlgs.h"
#include "shell/links/CKQCsmLink.h"
#include "area/CKQZRAreaLayout.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQWrdLabel.h"
#include "lobby/CDialogGameRequest.h"
#include "lobby/CDialogInvate.h"
#include "lobby/CDlgChsGmConsult.h"
#include "lobby/CDlgCrtNewRm.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQGameRequestRules.h"
#include "resources/CKQGoServerListDic.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/links/CKQCChsRecordLink.h"
#include "shell/links/CKQIChsRecordLink.h"
#include "shell/links/CKQGoGameFlow.h"
#include "shell/links/CKQGroupLink.h"
#include "shell/window/CKQZRMForm.h"
#include "area/CDlgZRCntMng.h"
#include "area/CDlgZRCntOpe.h"

#include <QAbstractButton>
#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/lesson/CKQFrameCCHSSclRooms.h"
#include "icroom/lesson/CKQFrameICHSSclRooms.h"
#include "shell/links/CKQChessLessonLink.h"
#include "shell/links/CKQLessonLink.h"
#include "shell/links/CKQChessRecPlayerLink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStackedWidget>
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <optional>
#include <QTest>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <memory>
#include <cstdio>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// What the client answers to every question box.
bool g_answerYes = true;
// How long a question stays open before its answer, in milliseconds: a question box is
// shown modal meanwhile, as for a person reading it ("answers yes|no <ms>").
int g_answerDelay = 0;

bool answerNow(const QString& text)
{
    if (g_answerDelay > 0) {
        // A question box of its own, shown modal until the answer.
        TDialogSysInfoQuery box(nullptr);
        box.set_ShowInfo(text);
        box.set_ShowTime(-1);
        QTimer::singleShot(g_answerDelay, &box, [&box] { box.done(g_answerYes ? 1 : 2); });
        box.exec();
    }
    return g_answerYes;
}

void say(const QString& line)
{
    QString one = line;
    one.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fputs(one.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A command for a room (or a board, a window) that is not there: said, so that a test
// that sent it too early reads why nothing came of it.
void sayNoRoom(const QStringList& w)
{
    say(QStringLiteral("noroom ") + w.join(QLatin1Char(' ')));
}

// Runs then once test holds, looking every 50 ms for at most 10 s.
void whenTrue(std::function<bool()> test, std::function<void()> then)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, test, then, tries] {
        const bool done = test();
        if (done || ++*tries > 200) {
            timer->stop();
            timer->deleteLater();
        }
        if (done)
            then();
    });
    timer->start(50);
}

// Audio devices in memory: the capture is fed by the commands, the playback keeps nothing.
class TMemoryAudio : public IKQWaveDevices
{
public:
    struct In : IKQWaveInDevice
    {};
    struct Out : IKQWaveOutDevice
    {
        void write(QByteArrayView) override {}
        void suspend() override {}
        void resume() override {}
        void setVolume(double) override {}
        void setRate(double) override {}
    };
    std::unique_ptr<IKQWaveInDevice> openIn(const TKQWaveFormat&, PcmSink) override { return std::make_unique<In>(); }
    std::unique_ptr<IKQWaveOutDevice> openOut(const TKQWaveFormat&) override { return std::make_unique<Out>(); }
};

template <class D>
D* visibleDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<D*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

class Driver : public QObject
{
public:
    Driver(TZRMForm& form) : m_form(form)
    {
        m_watch.setInterval(40);
        connect(&m_watch, &QTimer::timeout, this, [this] { look(); });
        m_watch.start();
        // Without blocking: a dialog's own loop may see the notifier again for input
        // that was read already.
        ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
        m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_input, &QSocketNotifier::activated, this, [this] { readInput(); });
    }

private:
    // Enters the room as a user does, once the hall lists it (the room's news may still be
    // on its way); tries every 100 ms.
    void enterWhenListed(qint32 room, int tries)
    {
        if (!m_form.hall())
            return;
        if (m_form.hall()->get_RoomInfo_InAll(room) || tries <= 0) {
            m_form.hall()->enterRoom(room);
            return;
        }
        QTimer::singleShot(100, this, [this, room, tries] { enterWhenListed(room, tries - 1); });
    }

    void look()
    {
        // in the hall once it is open for use: the login data is complete and its web
        // pages have started
        if (!m_inHall && m_form.hall() && !m_form.is_AtLoginPanel() && m_form.PageControl_Main()->isEnabled() &&
            !TKQWebPane::pagesHeld()) {
            m_inHall = true;
            say(QStringLiteral("hall"));
        }
        auto* inv = visibleDialog<TDialogInvate>();
        if (inv && inv != m_lastInvitation) {
            m_lastInvitation = inv;
            say(QStringLiteral("invitation ") + inv->Label_Userinfo->text());
        }
        auto* req = visibleDialog<TDialogGameRequest>();
        if (req && req != m_lastRequest) {
            m_lastRequest = req;
            say(QStringLiteral("request %1 %2")
                    .arg(req->Is_FirstShow ? QStringLiteral("first") : QStringLiteral("answer"))
                    .arg(req->Tabs->currentIndex() + 1));
        }
        auto* consult = visibleDialog<TDlgChsGmConsult>();
        if (consult && consult != m_lastConsult) {
            m_lastConsult = consult;
            say(QStringLiteral("consult ") +
                (consult->Is_FirstShow ? QStringLiteral("first") : QStringLiteral("answer")));
        }
        auto* mail = visibleDialog<TDlgZRUserMail>();
        if (mail && mail != m_lastMail) {
            m_lastMail = mail;
            say(QStringLiteral("mailbox"));
        }
        // A full-screen contest window's question boxes are reported and answered at once.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* full = qobject_cast<TDlgCtGmFullScrInterface*>(w); full && !full->runBox)
                full->runBox = [](QDialog& box) {
                    if (auto* q = qobject_cast<TDialogSysInfoQuery*>(&box)) {
                        say(QStringLiteral("box ") + q->Label_Info->Caption().mid(4));
                        return g_answerYes ? 1 : 2;
                    }
                    return box.exec();
                };
        auto* note = visibleDialog<TDlgMsgNtInput>();
        if (note && note != m_lastNote) {
            m_lastNote = note;
            say(QStringLiteral("note"));
        }
        auto* guess = visibleDialog<TDlgZRCntGuessFst>();
        if (guess && guess != m_lastGuess) {
            m_lastGuess = guess;
            say(QStringLiteral("guess"));
        }
        QTabWidget* pages = m_form.PageControl_Main();
        const QString tabs =
            QStringLiteral("tabs %1 %2").arg(pages->count()).arg(pages->tabText(pages->currentIndex()));
        if (tabs != m_lastTabs) {
            m_lastTabs = tabs;
            say(tabs);
        }
    }

    void readInput()
    {
        char buf[512];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (n <= 0) {
            m_input->setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        m_pending += QByteArray(buf, int(n));
        qsizetype nl;
        while ((nl = m_pending.indexOf('\n')) >= 0) {
            const QStringList words = QString::fromUtf8(m_pending.left(nl)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            m_pending.remove(0, nl + 1);
            if (!words.isEmpty())
                command(words);
        }
    }

    TDlgZRUserMail* mailBox() const { return visibleDialog<TDlgZRUserMail>(); }

    // The mail box: "mail open" (the main window's mail button, clicked when it is on) and
    // "mail button" both report "mailbutton on|off"; "mail write <nick>
    // <title> <content...>", "mail read" (the newest mail of the inbox), "mail delete"
    // (the mail on the reading page) and "mail state", which reports "mail page=...
    // inbox=<count> first=<title of the newest> reading=<title>|<content>".
    void mailCommand(const QStringList& w)
    {
        const QString& what = w[1];
        if (what == QLatin1String("open") || what == QLatin1String("button")) {
            // The button is on once the first lists have come; "open" clicks it then.
            auto* b = m_form.findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_10"));
            const bool on = b && b->isEnabled();
            if (on && what == QLatin1String("open"))
                b->click();
            say(QStringLiteral("mailbutton ") + (on ? QStringLiteral("on") : QStringLiteral("off")));
            return;
        }
        TDlgZRUserMail* d = mailBox();
        if (!d)
            return;
        if (what == QLatin1String("write") && w.size() > 4) {
            d->tsbtn_list[0]->click();
            d->Edt_Sd_Us->setText(w[2]);
            d->Edt_Sd_Title->setText(w[3]);
            d->RhEdt_WrtMail->setPlainText(w.mid(4).join(QLatin1Char(' ')));
            d->SBtn_Sd_Send->click();
        } else if (what == QLatin1String("read") && d->LstVw[0]->topLevelItemCount() > 0) {
            d->tsbtn_list[1]->click();
            d->LstVw[0]->setCurrentItem(d->LstVw[0]->topLevelItem(0));
            d->openSelected(d->LstVw[0]);
        } else if (what == QLatin1String("delete")) {
            d->SBtn_Mct_Del->click();
        } else if (what == QLatin1String("state")) {
            QTreeWidget* inbox = d->LstVw[0];
            say(QStringLiteral("mail page=%1 inbox=%2 first=%3 reading=%4|%5")
                    .arg(d->currentPage())
                    .arg(inbox->topLevelItemCount())
                    .arg(inbox->topLevelItemCount() ? inbox->topLevelItem(0)->text(2) : QStringLiteral("-"))
                    .arg(d->Edt_Mct_Title->text(), d->RhEdt_Mct->toPlainText()));
        }
    }

    // Picks the row of user or branch id in a list of the settings window and clicks
    // the buttons in turn.
    static void pickAndClick(QTreeWidget* list, int column, const QString& id, std::initializer_list<QToolButton*> bs)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(column) == id)
                list->setCurrentItem(list->topLevelItem(i));
        for (QToolButton* b : bs)
            b->click();
    }

    // The group: "group chat <text...>" (the hall's group chat input), "group move <user
    // id> <branch>" (a manager's move of a member), "group settings" (the panel's
    // settings entry), "group appoint|remove <user id>", "group branch <name>|unbranch
    // <id>", "group rename <id> <name>", "group join|manager <branch> <user id>" and
    // "group mail <title> <text...>" (pages of the settings window), "group leave" (the panel's
    // leaving entry; the question is answered as "answers" says) and "group state", which reports "group
    // caption=<caption> tree=<branch>:<members>;... deputies=<ids> settings=<0|1> chat=<lines>".
    void groupCommand(const QStringList& w)
    {
        TFrameHall* hall = m_form.hall();
        TKQGroupLink* g = m_form.GroupLink();
        if (!hall || !g)
            return;
        const QString& what = w[1];
        if (what == QLatin1String("chat") && w.size() > 2) {
            hall->Edit_Chat_Grp->setText(w.mid(2).join(QLatin1Char(' ')));
            QTest::keyClick(hall->Edit_Chat_Grp, Qt::Key_Return);
        } else if (what == QLatin1String("move") && w.size() > 3) {
            const KQUsGrp_GUser* u = g->model().getUserRcd(w[2]);
            if (u && KQGnrlTrsBean())
                KQGnrlTrsBean()->dSnd_GnGrp_MvUserToBranch(u->guser_gunit, w[3].toInt(), {w[2]});
        } else if (what == QLatin1String("settings") || what == QLatin1String("leave")) {
            if (TFrameUsGrp* panel = g->sgrp_getMainShowCtrl())
                (what == QLatin1String("leave") ? panel->GpMenu_Ext : panel->GpMenu_Set)->trigger();
        } else if (TDlgZRGrpSetting2* d = g->settingDlg(); d && w.size() > 2 && what == QLatin1String("appoint")) {
            d->tsbtn_list[0]->click();
            pickAndClick(d->LstVw_DM_AllUs, 2, w[2], {d->SBtn_DpMng_TrsRight, d->SBtn_DpMng_Add});
        } else if (d && w.size() > 2 && what == QLatin1String("remove")) {
            d->tsbtn_list[1]->click();
            pickAndClick(d->LstVw_US_AllUs, 2, w[2], {d->SBtn_UsSet_TrsRight, d->SBtn_TickOffUser});
        } else if (d && w.size() > 2 && what == QLatin1String("branch")) {
            d->tsbtn_list[2]->click();
            d->Edit_BAD_Name->setText(w.mid(2).join(QLatin1Char(' ')));
            d->SBtn_Bch_Add->click();
        } else if (d && w.size() > 3 && what == QLatin1String("rename")) {
            d->tsbtn_list[5]->click();
            d->CBox_BHNM_Sel->setCurrentIndex(d->CBox_BHNM_Sel->findData(w[2].toInt()));
            d->Edit_BHNM_NewM->setText(w.mid(3).join(QLatin1Char(' ')));
            d->SBtn_BhRenM_Set->click();
        } else if (d && w.size() > 3 && what == QLatin1String("join")) {
            d->tsbtn_list[3]->click();
            d->CBox_BHUS_Sel->setCurrentIndex(d->CBox_BHUS_Sel->findData(w[2].toInt()));
            pickAndClick(d->LstVw_BHUS_All, 2, w[3], {d->SBtn_BHUS_TrsRight, d->SBtn_BhUser_Add});
        } else if (d && w.size() > 3 && what == QLatin1String("manager")) {
            d->tsbtn_list[4]->click();
            d->CBox_BMG_Sel->setCurrentIndex(d->CBox_BMG_Sel->findData(w[2].toInt()));
            pickAndClick(d->LstVw_BMG_NUsList, 2, w[3], {d->SBtn_BMG_TrsBtm, d->SBtn_BhAdmin_Set});
        } else if (d && w.size() > 3 && what == QLatin1String("mail")) {
            d->tsbtn_list[6]->click();
            d->Edt_Sd_Title->setText(w[2]);
            d->RhEdt_MsgGpSd->setPlainText(w.mid(3).join(QLatin1Char(' ')));
            d->SBtn_MsgGpSd->click();
        } else if (d && w.size() > 2 && what == QLatin1String("unbranch")) {
            d->tsbtn_list[2]->click();
            pickAndClick(d->LstVw_BAD_All, 0, w[2], {d->SBtn_Bch_Del});
        } else if (what == QLatin1String("state")) {
            QStringList tree;
            for (qint32 b : g->model().treeBranches())
                tree << QStringLiteral("%1:%2").arg(b).arg(g->model().treeMembers(b).join(QLatin1Char(',')));
            TFrameUsGrp* panel = g->sgrp_getMainShowCtrl();
            QString chat = hall->groupChatHtml();
            chat.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            QStringList deputies;
            for (const KQUsGrp_GUser* u : g->model().get_GroupAllUser(true))
                if (u->usType_IsDpMng() && !u->usType_IsCrt())
                    deputies << u->guser_id;
            deputies.sort();
            TDlgZRGrpSetting2* sd = g->settingDlg();
            say(QStringLiteral("group caption=%1 tree=%2 lines=%3 deputies=%4 settings=%5 chat=%6")
                    .arg(panel ? panel->Label_GpShowCap->text() : QStringLiteral("-"), tree.join(QLatin1Char(';')))
                    .arg(panel ? panel->shownLines().size() : -1)
                    .arg(deputies.join(QLatin1Char(',')))
                    .arg(sd && sd->isVisible() ? 1 : 0)
                    .arg(chat));
            if (const KQUsGrp_GUnit* b = g->model().getUnitRcd(1))
                say(QStringLiteral("branch1 name=%1 manager=%2").arg(b->gunit_name, b->gunit_mngusid));
            if (sd)
                say(QStringLiteral("groupmail note=%1").arg(sd->Lbl_MsgGpSd_Nt->text()));
        }
    }

    // The group information window: "grpinfo open" (the main window's group button),
    // "grpinfo search <name...>", "grpinfo apply <note...>" (page 3, to the group found),
    // "grpinfo agree|reject <user id>" (page 1) and "grpinfo state", which reports
    // "grpinfo shown=<0|1> type=<n> apps=<ids> note=<search note>".
    void grpinfoCommand(const QStringList& w)
    {
        TKQGroupLink* g = m_form.GroupLink();
        if (!g)
            return;
        const QString& what = w[1];
        TDlgZRUsGrpInfoOpe2* d = g->infoDlg();
        if (what == QLatin1String("open")) {
            if (auto* b = m_form.findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_6")))
                b->click();
        } else if (d && what == QLatin1String("search") && w.size() > 2) {
            d->SBtn_Top[2]->click();
            d->Edit_GrpIdOrName->setText(w.mid(2).join(QLatin1Char(' ')));
            d->Btn_SchGpInfo->click();
        } else if (d && what == QLatin1String("apply") && w.size() > 2) {
            d->Memo_AppJnItd->setPlainText(w.mid(2).join(QLatin1Char(' ')));
            d->Btn_ToAppJn->click();
        } else if (d && (what == QLatin1String("agree") || what == QLatin1String("reject")) && w.size() > 2) {
            d->SBtn_Top[0]->click();
            for (int i = 0; i < d->LstVw_BeAppList->topLevelItemCount(); ++i)
                if (d->LstVw_BeAppList->topLevelItem(i)->data(0, Qt::UserRole).toString() == w[2])
                    d->LstVw_BeAppList->setCurrentItem(d->LstVw_BeAppList->topLevelItem(i));
            (what == QLatin1String("agree") ? d->Btn_AgreeVtOrApp : d->Btn_RjctVtOrApp)->click();
        } else if (what == QLatin1String("state")) {
            QStringList apps;
            for (int i = 0; d && i < d->LstVw_BeAppList->topLevelItemCount(); ++i)
                apps << d->LstVw_BeAppList->topLevelItem(i)->data(0, Qt::UserRole).toString();
            say(QStringLiteral("grpinfo shown=%1 type=%2 apps=%3 note=%4")
                    .arg(d && d->isVisible() ? 1 : 0)
                    .arg(d ? d->opeType() : -1)
                    .arg(apps.join(QLatin1Char(',')), d ? d->SLbl_AppSrNote->text() : QString()));
        }
    }

    // The group money window: "grpmoney open" (the group panel's menu entry),
    // "grpmoney donate <amount> <note...>", "grpmoney give <amount> <user id...>" (to
    // members) and "grpmoney state", which reports "grpmoney fund=<fund> own=<copper>
    // received=<rows> given=<rows> note=<distribution note> log=<donation log>".
    void grpmoneyCommand(const QStringList& w)
    {
        TKQGroupLink* g = m_form.GroupLink();
        if (!g)
            return;
        const QString& what = w[1];
        TDlgZRGrpMny* d = g->moneyDlg();
        if (what == QLatin1String("open")) {
            if (TFrameUsGrp* panel = g->sgrp_getMainShowCtrl())
                panel->GpMenu_Mny->trigger();
        } else if (d && what == QLatin1String("donate") && w.size() > 2) {
            d->tsbtn_list[TKQGrpMnyRules::Donate]->click();
            d->LbEdt_SdGpCount->setText(w[2]);
            d->LbEdt_SdGrpNote->setText(w.mid(3).join(QLatin1Char(' ')));
            d->SBtn_SdMnyToGrp->click();
        } else if (d && what == QLatin1String("give") && w.size() > 3) {
            d->tsbtn_list[TKQGrpMnyRules::ToMembers]->click();
            for (const QString& id : w.mid(3))
                for (int i = 0; i < d->LstVw_GpUsLst->topLevelItemCount(); ++i)
                    if (d->LstVw_GpUsLst->topLevelItem(i)->data(0, Qt::UserRole).toString() == id) {
                        d->LstVw_GpUsLst->setCurrentItem(d->LstVw_GpUsLst->topLevelItem(i));
                        d->SBtn_DsMny_TrsRight->click();
                        break;
                    }
            d->Edit_DspMnyCt->setText(w[2]);
            d->SBtn_DspMny->click();
        } else if (what == QLatin1String("state")) {
            say(QStringLiteral("grpmoney fund=%1 own=%2 received=%3 given=%4 note=%5 log=%6")
                    .arg(d ? d->LbEdt_GpNowOwn->text() : QStringLiteral("-"),
                         d ? d->LbEdt_SelfNowOwn->text() : QStringLiteral("-"))
                    .arg(d ? d->His[0].list->topLevelItemCount() : -1)
                    .arg(d ? d->His[4].list->topLevelItemCount() : -1)
                    .arg(d ? d->Label_DspMnyOpeNote->text() : QString(),
                         d ? d->Memo_SdMnyRcd->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString()));
        }
    }

    TFmGOZRCntGmRm* contestRoom() const { return dynamic_cast<TFmGOZRCntGmRm*>(m_form.get_NowOpenRoomFrame()); }

    static void click(TKQGoShowManager& mng, int x, int y)
    {
        TKQGoShowLayerCtrl* board = mng.Ctrl_Show.get();
        const int p = board->presize();
        const int cell = std::max(1, (board->layerWidth() - 2 * p) / mng.Go_Road);
        QTest::mouseClick(board->view(), Qt::LeftButton, {}, QPoint(p + x * cell + cell / 2, p + y * cell + cell / 2));
    }

    IKQGoPlayRoomCtrl* activeRoom() const
    {
        TKQGoFrameInterface* f = m_form.get_NowOpenRoomFrame();
        return f ? m_form.get_GamePlayRoom(f->get_RoomNum()) : nullptr;
    }

    // The record files below folder, sorted, as "a|b".
    static QString savedFiles(const QString& folder, const QString& pattern)
    {
        QStringList files;
        QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files.join(QLatin1Char('|'));
    }

    // A chess play room's state line (either game).
    template <class Room>
    void sayPlayState(const QString& what, Room* room, const QStringList& moves)
    {
        const auto* m = room ? room->manager() : nullptr;
        say(what + QStringLiteral(" room=%1 type=%2 playing=%3 colour=%4 mode=%5 moves=%6 turn=%7 result=%8 "
                                  "users=%9 step=%10 clocks=%11,%12 discont=%13")
                       .arg(room ? room->get_RoomNum() : -1)
                       .arg(room ? qint32(room->get_RoomType()) : -1)
                       .arg(int(room && room->is_InGaming()))
                       .arg(room ? room->get_GmRule().stone_col : -1)
                       .arg(m ? m->Mng_Mode : -1)
                       .arg(moves.join(QLatin1Char(',')))
                       .arg(int(m && m->Game_Turn))
                       .arg(room ? room->result() : QString())
                       .arg(room ? room->listedUserIds().size() : 0)
                       .arg(m ? m->Index_QPStep : -1)
                       .arg(room ? room->clocks().side(1).base : -1)
                       .arg(room ? room->clocks().side(2).base : -1)
                       .arg(room && room->discontRunning() ? room->discontLeft() : -1));
    }

    TFrameCCHSPlayRoom* ccRoom() const { return qobject_cast<TFrameCCHSPlayRoom*>(m_form.get_NowOpenRoomFrame()); }

    // The Chinese-chess contest room (on a tab or in its full-screen window), or none.
    static TFmCCZRCntGmRm* ccContestRoom()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* r = qobject_cast<TFmCCZRCntGmRm*>(w))
                return r;
        return nullptr;
    }

    template <class M>
    static void ccClick(M& m, int x, int y)
    {
        const QPoint d = m.toBoardPos(QPoint(x, y));
        const int u = m.paint_ctrl->ST_UnitSz, p = m.paint_ctrl->board_preSize;
        QTest::mouseClick(m.paint_ctrl->view(), Qt::LeftButton, {},
                          QPoint(p + d.x() * u + u / 2, p + d.y() * u + u / 2));
    }

    // The chess contest rooms: "cccnt move x1 y1 x2 y2" and "iccnt move x1 y1 x2 y2 [q|r|n|b]",
    // "...cnt resign", "draw", "leave", "study" (reported as "...cnt study shown=... moves=..."),
    // "shot file", "state" (reported as "...cnt room=... status=... role=... moves=... shown=...
    // playing=... mode=... full=... result=..."). The caller brings the room's game: the moves
    // on the board, a move, and the moves of the study window's record.
    void contestCommand(const QStringList& w, TKQCntGmRoom* r, const TKQCntGmBoard* board, qint32 shown,
                        const std::function<void()>& move, const std::function<qint32()>& studyMoves)
    {
        const QString tag = w[0];
        const QString& c = w[1];
        if (c == QLatin1String("state")) {
            const TDlgCtGmFullScrInterface* full = r ? qobject_cast<TDlgCtGmFullScrInterface*>(r->window()) : nullptr;
            say(tag + QStringLiteral(" room=%1 status=%2 role=%3 moves=%4 shown=%5 playing=%6 mode=%7 full=%8 "
                                     "result=%9")
                          .arg(r ? r->get_RoomNum() : -1)
                          .arg(r ? r->Status_CntGm : -9)
                          .arg(r ? r->is_SelfIsFirst() : -9)
                          .arg(board ? board->get_NowStCount() : -1)
                          .arg(shown)
                          .arg(int(r && r->is_SelfPlayGming()))
                          .arg(board ? board->mode() : -9)
                          .arg(full ? (full->is_FullScreenState() ? 1 : 2) : 0)
                          .arg(r ? r->GmOverRst_ShowStr.simplified() : QString()));
            return;
        }
        if (!r) {
            sayNoRoom(w);
            return;
        }
        if (c == QLatin1String("move") && w.size() > 5) {
            move();
        } else if (c == QLatin1String("resign")) {
            r->Btn_ToLoss->click();
        } else if (c == QLatin1String("draw")) {
            r->Btn_ToStdOff->click();
        } else if (c == QLatin1String("leave")) {
            r->Btn_RExtRoom->click();
        } else if (c == QLatin1String("study")) {
            // The study window on the room's game: shown, and the moves of its record.
            r->Btn_RStudy->click();
            const qint32 n = studyMoves();
            say(tag + QStringLiteral(" study shown=%1 moves=%2").arg(int(n >= 0)).arg(n));
        } else if (c == QLatin1String("shot") && w.size() > 2) {
            say(QStringLiteral("shot ") +
                (r->window()->grab().save(w[2]) ? QStringLiteral("saved") : QStringLiteral("failed")));
        }
    }

    void ccContestCommand(const QStringList& w)
    {
        TFmCCZRCntGmRm* r = ccContestRoom();
        TKQCCZRCntGmMng* m = r ? r->Mng_CntGm.get() : nullptr;
        contestCommand(
            w, r, m, m ? int(m->the_board.play_history.stone_movs.size()) : -1,
            [&] {
                ccClick(*m, w[2].toInt(), w[3].toInt());
                ccClick(*m, w[4].toInt(), w[5].toInt());
            },
            [] {
                TDlgCChsQPStudy* d = KQCCStudyDialogIfAny();
                return d && d->isVisible() ? qint32(d->manager()->Manul_Chs.stone_id.size()) : -1;
            });
    }

    void icContestCommand(const QStringList& w)
    {
        TFmICZRCntGmRm* r = nullptr;
        for (QWidget* x : QApplication::allWidgets())
            if ((r = qobject_cast<TFmICZRCntGmRm*>(x)))
                break;
        TKQICZRCntGmMng* m = r ? r->Mng_CntGm.get() : nullptr;
        if (w[1] == QLatin1String("drawn") && m) {
            // Whether the board shows what a repaint of its position shows, with the last
            // move's squares; nothing is compared while a piece moves or a check flashes.
            const bool busy = m->paint_ctrl->is_Moving() || m->is_GentRunning();
            bool same = false;
            if (!busy) {
                const QImage shown = m->paint_ctrl->compose_Image();
                m->set_Resize();
                same = shown == m->paint_ctrl->compose_Image();
            }
            const KQIC_MOVPOS& l = m->last_MovPos;
            say(QStringLiteral("iccnt drawn busy=%1 same=%2 last=%3%4%5%6")
                    .arg(int(busy))
                    .arg(int(same))
                    .arg(l.src_pos.x())
                    .arg(l.src_pos.y())
                    .arg(l.dst_pos.x())
                    .arg(l.dst_pos.y()));
            return;
        }
        contestCommand(
            w, r, m, m ? int(m->the_board.play_history.stone_movs.size()) : -1,
            [&] {
                // The promotion's choice, made here (the dialog has its own tests).
                const QString p = w.size() > 6 ? w[6] : QStringLiteral("q");
                const int type = p == QLatin1String("r")   ? KQIC_ROOK
                                 : p == QLatin1String("n") ? KQIC_KNIGHT
                                 : p == QLatin1String("b") ? KQIC_BISHOP
                                                           : KQIC_QUEEN;
                r->pawnAsk = [type](int) { return type; };
                m->click_BoardSquare(QPoint(w[2].toInt(), w[3].toInt()));
                m->click_BoardSquare(QPoint(w[4].toInt(), w[5].toInt()));
            },
            [] {
                TDlgIChsQPStudy* d = KQICStudyDialogIfAny();
                return d && d->isVisible() ? qint32(d->manager()->Manul_Chs.stone_id.size()) : -1;
            });
    }

    // The chess lessons: "scl create cc|ic" opens a lesson room as its teacher; "scl new",
    // "scl clear", "scl setup", "scl study", "scl restore", "scl rstudy" click the teacher's
    // buttons; "scl diagrams" reports the room's posted diagrams, its teacher pane and its
    // chat; "scl
    // move x1 y1 x2 y2" plays on the teacher's board; "scl state" reports the lesson room
    // shown ("scl room=... teacher=... mode=... board=...").
    void sclCommand(const QStringList& w)
    {
        const QString what = w.value(1);
        auto* room = dynamic_cast<TKQChessLessonRoom*>(m_form.get_NowOpenRoomFrame());
        auto click = [room](const char* name) {
            if (auto* b = room ? room->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr)
                b->click();
        };
        if (what == QLatin1String("create")) {
            const bool voice = w.value(3) == QLatin1String("voice");
            if (w.value(2) == QLatin1String("ic") && KQIChsTrsBean())
                KQIChsTrsBean()->dotrs_IChsAppCrtSclRm(QStringLiteral("chess lesson"), voice, false, QString());
            else if (KQCChsTrsBean())
                KQCChsTrsBean()->dotrs_CChsAppCrtSclRm(QStringLiteral("lesson"), voice, false, QString());
        } else if (what == QLatin1String("devices")) {
            // Audio devices in memory for the rooms and recorded-lesson players opened from now on.
            if (TKQChessLessonLink* lessons = m_form.ChessLessonLink())
                lessons->set_WaveDevices(&m_memoryAudio);
            if (TKQLessonLink* lessons = m_form.LessonLink())
                lessons->set_WaveDevices(&m_memoryAudio);
        } else if (what == QLatin1String("hand")) {
            click("SBtn_SdSet_PHand");
        } else if (what == QLatin1String("givemic") && room) {
            // The lesson user menu's item, as the user list offers it.
            if (room->voice().gives_Mic(w.value(2), true))
                room->dNet_Snd_MicUser(w.value(2));
        } else if (what == QLatin1String("takemic")) {
            click("SBtn_SdSet_RcPw");
        } else if (what == QLatin1String("giveback")) {
            click("SBtn_SdSet_Renp");
        } else if (what == QLatin1String("speak") && room) {
            // One capture buffer of a tone, as the microphone delivers it.
            QByteArray pcm(20 * 320, '\0');
            auto* samples = reinterpret_cast<qint16*>(pcm.data());
            for (int i = 0; i < pcm.size() / 2; ++i)
                samples[i] = qint16((i % 40 < 20) ? 6000 : -6000);
            room->on_WaveInData(pcm.constData(), qint32(pcm.size()));
        } else if (what == QLatin1String("voice")) {
            const TKQChessLessonVoice* v = room ? &room->voice() : nullptr;
            QStringList hands = v ? QStringList(v->hands.begin(), v->hands.end()) : QStringList();
            hands.sort();
            say(QStringLiteral("scl voice mic=%1 owner=%2 sound=%3 hands=%4 played=%5 playing=%6")
                    .arg(v ? v->mic : QString(), v ? v->owner : QString())
                    .arg(v ? int(v->sound) : -1)
                    .arg(hands.join(','))
                    .arg(room ? room->playedPackets() : -1)
                    .arg(room ? int(room->playbackOpen()) : -1));
        } else if (what == QLatin1String("new")) {
            click("Btn_NewBoard");
        } else if (what == QLatin1String("clear")) {
            click("Btn_ClearSGF");
        } else if (what == QLatin1String("setup")) {
            click("ChkBox_Add");
        } else if (what == QLatin1String("study")) {
            click("Btn_Study");
        } else if (what == QLatin1String("rstudy")) {
            click("Btn_RStudy");
        } else if (what == QLatin1String("diagrams")) {
            say(QStringLiteral("scl diagrams n=%1 teacher=%2 chat=%3")
                    .arg(room ? room->diagrams().get_size() : -1)
                    .arg(room ? room->column()->upperText().simplified() : QString())
                    .arg(room ? room->column()->chatText().simplified() : QString()));
        } else if (what == QLatin1String("restore")) {
            click("Btn_Restore");
        } else if (what == QLatin1String("move") && w.size() > 5) {
            const QPoint a(w[2].toInt(), w[3].toInt()), b(w[4].toInt(), w[5].toInt());
            if (auto* cc = dynamic_cast<TFrameCCHSSCLRm*>(room)) {
                cc->board().click_BoardPoint(a);
                cc->board().click_BoardPoint(b);
            } else if (auto* ic = dynamic_cast<TFrameICHSSCLRm*>(room)) {
                // Each click once the board is at rest (no sliding piece, no blinking check).
                for (const QPoint& p : {a, b}) {
                    ic->board().paint_ctrl->to_StopMoveStone();
                    ic->board().ctltm_gent.stop();
                    ic->board().click_BoardPoint(p);
                }
            }
        } else if (what == QLatin1String("rec") && room) {
            recCommand(*room, w);
        } else if (what == QLatin1String("state")) {
            IKQChessLessonBoard* board = room ? room->lessonBoard() : nullptr;
            say(QStringLiteral("scl room=%1 teacher=%2 chess=%3 mode=%4 board=%5")
                    .arg(room ? room->get_RoomNum() : -1)
                    .arg(room ? int(room->isTeacher()) : -1)
                    .arg(room ? room->get_ChessType() : -1)
                    .arg(board ? board->lessonMode() : -2)
                    .arg(board ? board->lessonBoardText().replace(' ', '/') : QString()));
        }
    }

    void recCommand(TKQChessLessonRoom& room, const QStringList& w)
    {
        const QString what = w.value(2);
        auto click = [&room](const char* name) {
            if (auto* b = room.findChild<QAbstractButton*>(QLatin1String(name)))
                b->click();
        };
        if (what == QLatin1String("start")) {
            click("Btn_StartRec");
        } else if (what == QLatin1String("ticks")) {
            for (int i = w.value(3).toInt(); i > 0; --i)
                room.tick_Record();
        } else if (what == QLatin1String("save")) {
            // The file is given for this save, in place of the save dialog.
            TKQChessRecPlayerLink* players = m_form.ChessPlayers();
            const QString file = w.value(3);
            if (players)
                players->saveName = [file](qint32) { return file; };
            click("Btn_StopRec");
            if (players)
                players->saveName = nullptr;
        } else if (what == QLatin1String("keepas")) {
            // The file is given for every save from now on (one the program makes itself).
            if (TKQChessRecPlayerLink* players = m_form.ChessPlayers()) {
                const QString file = w.value(3);
                players->saveName = [file](qint32) { return file; };
            }
        } else if (what == QLatin1String("state")) {
            auto* start = room.findChild<QAbstractButton*>(QStringLiteral("Btn_StartRec"));
            say(QStringLiteral("scl rec on=%1 ticks=%2 start=%3")
                    .arg(int(room.recording().recording()))
                    .arg(room.recording().Rec.tm_mark)
                    .arg(start && start->isVisible() && start->isEnabled() ? 1 : 0));
        }
    }

    // The recorded-lesson players of the chess games.
    void vidCommand(const QStringList& w)
    {
        const QString what = w.value(1);
        TKQChessRecPlayerLink* players = m_form.ChessPlayers();
        auto* player = dynamic_cast<TKQChessLessonPlayer*>(m_form.get_NowOpenRoomFrame());
        if (what == QLatin1String("open") && players) {
            players->open_Player(w.value(2) == QLatin1String("ic") ? 2 : 1);
        } else if (what == QLatin1String("list") && player) {
            if (auto* b = player->findChild<QAbstractButton*>(QStringLiteral("Btn_LoadRec")))
                b->click();
        } else if (what == QLatin1String("play") && player && players) {
            TKQChessVideoListDlg* dlg = players->videoList(player->get_ChessType());
            for (KQVideoList::List l : {KQVideoList::Search, KQVideoList::Type}) {
                QTreeWidget* view = dlg->list(l);
                for (int i = 0; i < view->topLevelItemCount(); ++i)
                    if (view->topLevelItem(i)->text(0) == w.value(2)) {
                        dlg->choose_Row(l, view->topLevelItem(i));
                        return;
                    }
            }
        } else if (what == QLatin1String("seek") && player) {
            player->progress_Chosen(w.value(2).toInt());
        } else if (what == QLatin1String("state")) {
            QStringList ids;
            int rows = -1;
            if (player && players) {
                QTreeWidget* view = players->videoList(player->get_ChessType())->list(KQVideoList::Search);
                rows = view->topLevelItemCount();
                for (int i = 0; i < rows; ++i)
                    ids << view->topLevelItem(i)->text(0);
            }
            IKQChessLessonBoard* board = player ? player->lessonBoard() : nullptr;
            say(QStringLiteral("vid room=%1 rows=%2 ids=%3 playing=%4 msgs=%5 now=%6 all=%7 mode=%8 board=%9 "
                               "sound=%10 text=%11")
                    .arg(player ? player->get_RoomNum() : 0)
                    .arg(rows)
                    .arg(ids.join(','))
                    .arg(player ? int(player->Play.timerActive()) : -1)
                    .arg(player ? qint64(player->Play.msg_list.size()) : -1)
                    .arg(player ? player->Play.tm_idx : -1)
                    .arg(player ? player->Play.all_tm : -1)
                    .arg(board ? board->lessonMode() : -2)
                    .arg(board ? board->lessonBoardText().replace(' ', '/') : QString())
                    .arg(player ? player->Play.all_sdbts_size : -1)
                    .arg(player ? player->textPane().replace(' ', '_') : QString()));
        }
    }

    void ccCommand(const QStringList& w)
    {
        const QString& c = w[0];
        TFrameCCHSPlayRoom* room = ccRoom();
        static const QStringList roomWords = {"move",   "ccresign", "ccstudy", "ccregret",
                                              "ccdraw", "ccreview", "ccchat"};
        if (!room && roomWords.contains(c)) {
            sayNoRoom(w);
            return;
        }
        if (c == QLatin1String("cccnt") && w.size() > 1) {
            ccContestCommand(w);
        } else if (c == QLatin1String("ccapply") && w.size() > 1) {
            m_form.dotrs_CChsGMApply(w[1]);
        } else if (c == QLatin1String("consult") && w.size() > 1 && w[1] == QLatin1String("regret")) {
            // Take-backs allowed in the proposed rule.
            if (auto* d = visibleDialog<TDlgChsGmConsult>())
                d->CkBox_Regret->setChecked(true);
        } else if (c == QLatin1String("consult") && w.size() > 1) {
            if (auto* d = visibleDialog<TDlgChsGmConsult>())
                (w[1] == QLatin1String("agree")    ? d->Btn_Agree
                 : w[1] == QLatin1String("change") ? d->Btn_Edit
                                                   : d->Btn_Cancel)
                    ->click();
        } else if (c == QLatin1String("move") && w.size() > 4 && room) {
            ccClick(*room->manager(), w[1].toInt(), w[2].toInt());
            ccClick(*room->manager(), w[3].toInt(), w[4].toInt());
        } else if (c == QLatin1String("ccresign") && room) {
            room->Btn_ToLoss->click();
        } else if (c == QLatin1String("ccstudy") && room) {
            // The study window on the room's game: shown, and the record move it shows.
            room->Btn_RStudy->click();
            TDlgCChsQPStudy* d = KQCCStudyDialogIfAny();
            say(QStringLiteral("ccstudy shown=%1 step=%2 moves=%3")
                    .arg(int(d && d->isVisible()))
                    .arg(d ? d->manager()->Index_QPStep : -1)
                    .arg(d ? d->manager()->Manul_Chs.stone_id.size() : -1));
        } else if (c == QLatin1String("ccregret") && room) {
            room->Btn_Regret->click();
        } else if (c == QLatin1String("ccdraw") && room) {
            room->Btn_StandOff->click();
        } else if (c == QLatin1String("ccreview") && w.size() > 1 && room) {
            (w[1] == QLatin1String("begin")  ? room->Btn_BgDiscuss
             : w[1] == QLatin1String("prev") ? room->Btn_goPres
                                             : room->Btn_DiscussOver)
                ->click();
        } else if (c == QLatin1String("ccstate")) {
            TKQCCGMPlayMng* m = room ? room->manager() : nullptr;
            QStringList moves;
            if (m)
                for (const CSCCMovPs& mv : m->the_board.play_history.stone_movs)
                    moves << QStringLiteral("%1%2%3%4")
                                 .arg(mv.src_pos.x())
                                 .arg(mv.src_pos.y())
                                 .arg(mv.dst_pos.x())
                                 .arg(mv.dst_pos.y());
            sayPlayState(QStringLiteral("ccstate"), room, moves);
        } else if (c == QLatin1String("ccchat") && w.size() > 1 && room) {
            // Typed into the room's input and sent with a double click on it.
            room->Edit_Chat->setText(w.mid(1).join(QLatin1Char(' ')));
            QTest::mouseDClick(room->Edit_Chat, Qt::LeftButton);
        } else if (c == QLatin1String("ccdiagram") && w.size() > 1) {
            // The study window (opened with "ccstudy") posts its study into the room with a note.
            if (TDlgCChsQPStudy* d = KQCCStudyDialogIfAny()) {
                d->Memo_ScmDgm->setPlainText(w.mid(1).join(QLatin1Char(' ')));
                d->Btn_Study->click();
                d->Btn_SdScmDgm->click();
                if (QAction* a = d->PopMnu_SdDgm->findChild<QAction*>(QStringLiteral("PMenu_ToRoom"));
                    a && a->isEnabled())
                    a->trigger();
                d->PopMnu_SdDgm->hide();
                say(QStringLiteral("ccdiagram sent"));
            }
        } else if (c == QLatin1String("ccbuttons")) {
            // The game buttons as the player finds them, and the room's game information.
            auto on = [](const QWidget* b) { return int(b && b->isEnabled()); };
            say(QStringLiteral("ccbuttons regret=%1 draw=%2 resign=%3 info=%4")
                    .arg(on(room ? room->Btn_Regret : nullptr))
                    .arg(on(room ? room->Btn_StandOff : nullptr))
                    .arg(on(room ? room->Btn_ToLoss : nullptr))
                    .arg(room ? room->Memo_ResultInfo->toPlainText().split(QLatin1Char('\n')).join(QLatin1Char('|'))
                              : QString()));
        } else if (c == QLatin1String("ccchattext")) {
            say(QStringLiteral("ccchattext ") + (room ? room->chatText().simplified() : QString()));
        } else if (c == QLatin1String("ccrecords")) {
            say(QStringLiteral("ccrecords ") + savedFiles(m_form.get_QiPuRtPath_CChs(), QStringLiteral("*.ccf")));
        } else if (c == QLatin1String("ccuserrecords") && w.size() > 1) {
            TKQCChsRecordLink* link = m_form.CChsRecords();
            link->ask_UserRecords(w[1], w[1]);
            whenTrue([link] { return link->userRecords()->isVisible(); },
                     [this, link] {
                         say(QStringLiteral("ccuserrecords rows=%1")
                                 .arg(link->userRecords()->listView()->topLevelItemCount()));
                     });
        } else if (c == QLatin1String("ccuserrecord") && w.size() > 1) {
            TKQCChsRecordLink* link = m_form.CChsRecords();
            TDlgCChsQPStudy* before = link->recordStudy();
            link->userRecords()->openRow(link->userRecords()->listView()->topLevelItem(w[1].toInt()));
            whenTrue([link, before] { return link->recordStudy() && link->recordStudy() != before; },
                     [this, link] {
                         say(QStringLiteral("ccuserrecord moves=%1")
                                 .arg(link->recordStudy()->manager()->Manul_Chs.stone_id.size()));
                     });
        }
    }

    // The Go record review room's server record dialog: "goqp list relayed|broadcast
    // all|name|id [text]" searches a list as the user does once the dialog has its own
    // list ("goqp rows=<n> first=<the first row's texts>"; an empty answer's box comes
    // first), "goqp open relayed|broadcast <row>" double-clicks a row ("goqp moves=<n>
    // black=<name>", the record the review room shows).
    void goReviewList(const QStringList& w)
    {
        TFMGOQPPc* room = m_form.LocalRooms()->dotrs_CrtQPPcRm_GO();
        if (!room)
            return;
        TDialogServSGF* d = room->listDialog();
        const auto which = w[2] == QLatin1String("broadcast") ? TDialogServSGF::Broadcast : TDialogServSGF::Relayed;
        if (w[1] == QLatin1String("list")) {
            const qint32 key = w[3] == QLatin1String("name") ? TDialogServSGF::KeyName
                               : w[3] == QLatin1String("id") ? TDialogServSGF::KeyRecordId
                                                             : TDialogServSGF::KeyAll;
            const QString text = w.mid(4).join(u' ');
            d->show();
            whenTrue([d] { return !d->is_InRequest(); },
                     [d, which, key, text] {
                         d->typeBox()->setCurrentIndex(which == TDialogServSGF::Relayed ? 1 : 2);
                         d->keyBox()->setCurrentIndex(d->keyBox()->findData(key));
                         d->textField()->setText(text);
                         d->doSearch();
                         whenTrue([d] { return !d->is_InRequest(); },
                                  [d, which] {
                                      QTreeWidget* v = d->listView(which);
                                      QStringList first;
                                      if (QTreeWidgetItem* row = v->topLevelItem(0))
                                          for (int i = 0; i < v->columnCount(); ++i)
                                              first << row->text(i);
                                      say(QStringLiteral("goqp rows=%1 first=%2")
                                              .arg(v->topLevelItemCount())
                                              .arg(first.join(u'|')));
                                  });
                     });
        } else if (w[1] == QLatin1String("open")) {
            QTreeWidgetItem* row = d->listView(which)->topLevelItem(w[3].toInt());
            if (!row)
                return;
            room->manager()->SGF_Info->game_black.clear();
            d->openRow(which, row);
            whenTrue([room] { return !room->manager()->SGF_Info->game_black.isEmpty(); },
                     [room] {
                         const TKQGoSGFInfo& sgf = *room->manager()->SGF_Info;
                         say(QStringLiteral("goqp moves=%1 black=%2").arg(sgf.stone_id.size()).arg(sgf.game_black));
                     });
        }
    }

    TFrameICHSPlayRoom* icRoom() const { return qobject_cast<TFrameICHSPlayRoom*>(m_form.get_NowOpenRoomFrame()); }

    void icCommand(const QStringList& w)
    {
        const QString& c = w[0];
        TFrameICHSPlayRoom* room = icRoom();
        static const QStringList roomWords = {"icmove", "icresign", "icstudy", "icregret", "icdraw", "icreview"};
        if (!room && roomWords.contains(c)) {
            sayNoRoom(w);
            return;
        }
        if (c == QLatin1String("iccnt") && w.size() > 1) {
            icContestCommand(w);
        } else if (c == QLatin1String("icapply") && w.size() > 1) {
            m_form.dotrs_IChsGMApply(w[1]);
        } else if (c == QLatin1String("icmove") && w.size() > 4 && room) {
            TKQICGMPlayMng& m = *room->manager();
            // The promotion dialog's choice, made here (the dialog has its own tests).
            const QString p = w.size() > 5 ? w[5] : QStringLiteral("q");
            const int type = p == QLatin1String("r")   ? KQIC_ROOK
                             : p == QLatin1String("n") ? KQIC_KNIGHT
                             : p == QLatin1String("b") ? KQIC_BISHOP
                                                       : KQIC_QUEEN;
            m.choosePawnChange = [type](int) { return type; };
            m.click_BoardSquare(QPoint(w[1].toInt(), w[2].toInt()));
            m.click_BoardSquare(QPoint(w[3].toInt(), w[4].toInt()));
        } else if (c == QLatin1String("icresign") && room) {
            room->Btn_ToLoss->click();
        } else if (c == QLatin1String("icstudy") && room) {
            // The study window on the room's game: shown, and the record move it shows.
            room->Btn_RStudy->click();
            TDlgIChsQPStudy* d = KQICStudyDialogIfAny();
            say(QStringLiteral("icstudy shown=%1 step=%2 moves=%3")
                    .arg(int(d && d->isVisible()))
                    .arg(d ? d->manager()->Index_QPStep : -1)
                    .arg(d ? d->manager()->Manul_Chs.stone_id.size() : -1));
        } else if (c == QLatin1String("icregret") && room) {
            room->Btn_Regret->click();
        } else if (c == QLatin1String("icdraw") && room) {
            room->Btn_StandOff->click();
        } else if (c == QLatin1String("icreview") && w.size() > 1 && room) {
            (w[1] == QLatin1String("begin")  ? room->Btn_BgDiscuss
             : w[1] == QLatin1String("prev") ? room->Btn_goPres
             : w[1] == QLatin1String("next") ? room->Btn_goNext
                                             : room->Btn_DiscussOver)
                ->click();
        } else if (c == QLatin1String("icstate")) {
            TKQICGMPlayMng* m = room ? room->manager() : nullptr;
            QStringList moves;
            if (m)
                for (const KQIC_MOVPOS& mv : m->the_board.play_history.stone_movs)
                    moves << QStringLiteral("%1%2%3%4%5")
                                 .arg(mv.src_pos.x())
                                 .arg(mv.src_pos.y())
                                 .arg(mv.dst_pos.x())
                                 .arg(mv.dst_pos.y())
                                 .arg(mv.pwn_chg ? QString::number(mv.pwn_chg) : QString());
            sayPlayState(QStringLiteral("icstate"), room, moves);
        } else if (c == QLatin1String("icuserrecords") && w.size() > 1) {
            TKQIChsRecordLink* link = m_form.IChsRecords();
            link->ask_UserRecords(w[1], w[1]);
            whenTrue([link] { return link->userRecords()->isVisible(); },
                     [this, link] {
                         say(QStringLiteral("icuserrecords rows=%1")
                                 .arg(link->userRecords()->listView()->topLevelItemCount()));
                     });
        } else if (c == QLatin1String("icuserrecord") && w.size() > 1) {
            TKQIChsRecordLink* link = m_form.IChsRecords();
            TDlgIChsQPStudy* before = link->recordStudy();
            // A double click on the row, as the user opens it.
            QTreeWidget* view = link->userRecords()->listView();
            if (QTreeWidgetItem* row = view->topLevelItem(w[1].toInt()))
                emit view->itemDoubleClicked(row, 1);
            whenTrue([link, before] { return link->recordStudy() && link->recordStudy() != before; },
                     [this, link] {
                         const TKQICQPStudyMng* mng = link->recordStudy()->manager();
                         say(QStringLiteral("icuserrecord moves=%1 step=%2")
                                 .arg(mng->Manul_Chs.stone_id.size())
                                 .arg(mng->Index_QPStep));
                     });
        } else if (c == QLatin1String("icrecords")) {
            say(QStringLiteral("icrecords ") + savedFiles(m_form.get_QiPuRtPath_IChs(), QStringLiteral("*.icf")));
        }
    }

    TKQGoBocRoomBase* bocRoom() const { return dynamic_cast<TKQGoBocRoomBase*>(m_form.get_NowOpenRoomFrame()); }

    // The stones of a board and the letters of a commentary board as text, in board order.
    static QString boardText(const TKQGoShowManager& mng)
    {
        QList<TKQGoStone> stones = mng.Logic_Board->get_NowBoardStones();
        std::sort(stones.begin(), stones.end(), [](const TKQGoStone& a, const TKQGoStone& b) {
            return std::pair(a.pos_y, a.pos_x) < std::pair(b.pos_y, b.pos_x);
        });
        QStringList out;
        for (const TKQGoStone& st : stones)
            out << QStringLiteral("%1%2.%3").arg(st.st_color == 1 ? 'B' : 'W').arg(st.pos_x).arg(st.pos_y);
        return out.join(QLatin1Char(','));
    }

    // mode: the commentary board's (14 live, 15 replay, 16 study, 18 browsing alone);
    // index: its record move; record: its record's moves; live: the small board's moves;
    // owner: the commentator the audience room shows.
    void bocCommand(const QStringList& w)
    {
        TKQGoBocRoomBase* room = bocRoom();
        if (!room) {
            sayNoRoom(w);
            return;
        }
        if (w.size() < 2)
            return;
        auto* lkon = dynamic_cast<TFrameBocLkOnRoom*>(room);
        auto* own = dynamic_cast<TFrameBocRoom*>(room);
        const QString& what = w[1];
        if (what == QLatin1String("click") && w.size() > 2) {
            if (auto* b = room->findChild<QAbstractButton*>(w[2]); b && b->isEnabled())
                b->click();
        } else if (what == QLatin1String("put") && w.size() > 3) {
            click(*room->bocManager(), w[2].toInt(), w[3].toInt());
        } else if (what == QLatin1String("alone") && lkon) {
            lkon->to_BrowseAlone();
        } else if (what == QLatin1String("follow") && lkon) {
            lkon->to_FollowCommentator();
        } else if (what == QLatin1String("leave")) {
            room->exit_Room();
        } else if (what == QLatin1String("finish") && own) {
            own->exit_RoomEnd();
        } else if (what == QLatin1String("state")) {
            const TKQGoBocRecordMng* mng = room->bocManager();
            QStringList letters;
            for (const Stone_Mark& mk : mng->St_Marks)
                letters << QStringLiteral("%1@%2.%3").arg(mk.adchr).arg(mk.x).arg(mk.y);
            say(QStringLiteral("boc type=%1 room=%2 phase=%3 mode=%4 index=%5 record=%6 live=%7 trials=%8 "
                               "letters=%9 owner=%10 board=%11")
                    .arg(qint32(room->get_RoomType()))
                    .arg(room->get_RoomNum())
                    .arg(room->gm_now_mode)
                    .arg(mng->Now_Mod)
                    .arg(mng->St_Index)
                    .arg(mng->recLen())
                    .arg(room->smallBoard()->get_NowStoneIndex())
                    .arg(mng->St_AddStones.size())
                    .arg(letters.join(QLatin1Char(',')))
                    .arg(lkon ? lkon->Usid_RmOwner : QStringLiteral("-"))
                    .arg(boardText(*mng)));
        }
    }

    // mode, index, record, live as for Go; study: the commentator's study moves; board:
    // the moves on the commentary board. C and A: the game's commentator's and audience rooms.
    template <class C, class A>
    void chessBocCommand(const QStringList& w)
    {
        auto* room = dynamic_cast<TKQChessBocGameRoom<typename C::Game>*>(m_form.get_NowOpenRoomFrame());
        if (!room) {
            sayNoRoom(w);
            return;
        }
        if (w.size() < 2)
            return;
        auto* lkon = dynamic_cast<A*>(room);
        auto* own = dynamic_cast<C*>(room);
        const QString& what = w[1];
        if (what == QLatin1String("click") && w.size() > 2) {
            if (auto* b = room->template findChild<QAbstractButton*>(w[2]); b && b->isEnabled())
                b->click();
        } else if (what == QLatin1String("put") && w.size() > 3 && own) {
            // As a user would, the click waits for the board's move animation and check signal.
            auto* board = own->manager();
            if constexpr (requires { board->is_GentRunning(); })
                (void)QTest::qWaitFor([board] { return !board->paint_ctrl->is_Moving() && !board->is_GentRunning(); },
                                      3000);
            board->click_BoardPoint(QPoint(w[2].toInt(), w[3].toInt()));
        } else if (what == QLatin1String("alone") && lkon) {
            lkon->to_SelfBrowse();
        } else if (what == QLatin1String("follow") && lkon) {
            lkon->to_FollowBoc();
        } else if (what == QLatin1String("leave")) {
            room->exit_Room();
        } else if (what == QLatin1String("leavebutton")) {
            // As the user leaves: a mouse click on the leave button, then one on the menu item
            // it offers, if any.
            if (auto* b = room->template findChild<QAbstractButton*>(QStringLiteral("Btn_RExtRoom")))
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000);
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    if (a->isVisible() && !a->isSeparator()) {
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                        break;
                    }
            }
        } else if (what == QLatin1String("closetab")) {
            m_form.to_CloseRoomTabByUser(m_form.PageControl_Main()->currentIndex());
        } else if (what == QLatin1String("finish") && own) {
            own->exit_RoomEnd();
        } else if (what == QLatin1String("state")) {
            const KQChessBocBoardState s = room->boardState();
            QStringList letters;
            for (const KQBocMark& mk : s.marks)
                letters << QStringLiteral("%1@%2.%3").arg(mk.text).arg(mk.pos.x()).arg(mk.pos.y());
            const auto* dgms = room->ScmDgm_BOC.get_dgmlist(room->Now_StIdx);
            say(QStringLiteral("%1 type=%2 room=%3 phase=%4 mode=%5 index=%6 record=%7 live=%8 study=%9 "
                               "letters=%10 owner=%11 board=%12 diagrams=%13")
                    .arg(w[0])
                    .arg(qint32(room->get_RoomType()))
                    .arg(room->get_RoomNum())
                    .arg(room->gm_now_mode)
                    .arg(s.mode)
                    .arg(s.index)
                    .arg(s.record)
                    .arg(room->smallBoard()->get_NowStoneIndex())
                    .arg(s.study)
                    .arg(letters.join(QLatin1Char(',')))
                    .arg(lkon ? lkon->Usid_RmOwner : QStringLiteral("-"))
                    .arg(s.moves.join(QLatin1Char(',')))
                    .arg(dgms ? dgms->size() : 0));
        }
    }

    void vrgmCommand(const QStringList& w)
    {
        auto* room = dynamic_cast<TKQChessVRGmRoom*>(m_form.get_NowOpenRoomFrame());
        if (!room) {
            sayNoRoom(w);
            return;
        }
        if (w.size() < 2)
            return;
        auto* cc = qobject_cast<TFrameCCHSVRGMRm*>(room);
        auto* ic = qobject_cast<TFrameICHSVRGMRm*>(room);
        const QString& what = w[1];
        if (what == QLatin1String("move") && w.size() > 5) {
            const QPoint src(w[2].toInt(), w[3].toInt()), dst(w[4].toInt(), w[5].toInt());
            if (cc) {
                cc->manager()->click_BoardPoint(src);
                cc->manager()->click_BoardPoint(dst);
            } else if (ic) {
                ic->manager()->click_BoardSquare(src);
                ic->manager()->click_BoardSquare(dst);
            }
        } else if (what == QLatin1String("click") && w.size() > 2) {
            if (auto* b = room->findChild<QAbstractButton*>(w[2]); b && b->isEnabled())
                b->click();
        } else if (what == QLatin1String("leave")) {
            room->exit_Room();
        } else if (what == QLatin1String("state")) {
            QStringList moves;
            const auto add = [&moves](const QPoint& a, const QPoint& b) {
                moves << QStringLiteral("%1%2%3%4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
            };
            bool first = true;
            if (cc) {
                for (const CSCCMovPs& mv : cc->manager()->the_board.play_history.stone_movs)
                    add(mv.src_pos, mv.dst_pos);
                first = cc->manager()->is_RedStTurn();
            } else if (ic) {
                for (const KQIC_MOVPOS& mv : ic->manager()->the_board.play_history.stone_movs)
                    add(mv.src_pos, mv.dst_pos);
                first = ic->manager()->is_WhiteStTurn();
            }
            say(QStringLiteral("vrgm chess=%1 room=%2 mode=%3 moves=%4 turn=%5 board=%6")
                    .arg(room->get_ChessType())
                    .arg(room->get_RoomNum())
                    .arg(room->GM_Mode)
                    .arg(moves.size())
                    .arg(first ? QStringLiteral("first") : QStringLiteral("black"))
                    .arg(moves.join(QLatin1Char(','))));
        }
    }

    // The contest area: "area league <chess type>" (the area's league button),
    // "area score <chess type>" (the area's score-contest button),
    // "area dbscore <chess type>" (the hall's double-score button), and "area state",
    // which reports "area scr=<Go>,<CC>,<IC> db=<Go>,<CC>,<IC> games=<rows of the
    // all-games list> custom=<rows> own=<the user's games> over=<the user's rows that
    // show a finished game> won=<the user's games won> rounds=<the user's score-contest
    // participations> goscore=<the user's Go contest score> goleague=<the Go league
    // button's caption, blanks as "_">,<1 when enabled> org=<the user's group, 0 for none>".
    // The league windows: "league open" (the contest button), a contest manager's
    // "league create" (a personal Go league), "league stage <code> [<level code>]" (the
    // stage operation of that code on that level, 21 unless given once, of the first
    // league), "league games" (the level's games start) and "league note <text>" (the
    // note of the level's first pairing); "league
    // state [<level code>]" reports "league leagues=<manager's leagues> stage=<the level's stage>
    // levels=<personal levels on the participant's pairing page> pairs=<pairings of the
    // level there> own=<levels on the own page> note=<the first pairing's description>".
    qint32 m_leagueLevel = 21;
    void leagueCommand(const QStringList& w)
    {
        auto* mng = qobject_cast<TDlgZRCntMng*>(m_form.ZRMDlg_Mnger.get_Dlg(TDlgZRCntMng::DlgTypeId));
        auto* ope = qobject_cast<TDlgZRCntOpe*>(m_form.ZRMDlg_Mnger.get_Dlg(TDlgZRCntOpe::DlgTypeId));
        if (w[1] == QLatin1String("stage") && w.size() > 3)
            m_leagueLevel = w[3].toInt();
        if (w[1] == QLatin1String("state") && w.size() > 2)
            m_leagueLevel = w[2].toInt();
        const QString levelText = TKQZRContestInfo::get_CntGmLevelShowString(m_leagueLevel);
        const auto rowOf = [&](QTreeWidget* l, int col) -> QTreeWidgetItem* {
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                if (l->topLevelItem(i)->text(col) == levelText)
                    return l->topLevelItem(i);
            return nullptr;
        };
        const auto firstLevel = [&] {
            mng->LstVw_JSList->setCurrentItem(mng->LstVw_JSList->topLevelItem(0));
            mng->LstVw_CntLvList->setCurrentItem(rowOf(mng->LstVw_CntLvList, 0));
        };
        if (w[1] == QLatin1String("open")) {
            if (auto* b = m_form.findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_7")))
                QTest::mouseClick(b, Qt::LeftButton);
        } else if (w[1] == QLatin1String("create") && mng) {
            mng->showPage(0);
            mng->RdBtn_Crt_GO->setChecked(true);
            mng->RdBtn_Crt_PS->setChecked(true);
            mng->Memo_Crt_AllInfo->setPlainText(QStringLiteral("Local league"));
            QTest::mouseClick(mng->SBtn_CrtNewJS, Qt::LeftButton);
        } else if (w[1] == QLatin1String("stage") && w.size() > 2 && mng && mng->LstVw_JSList->topLevelItemCount()) {
            firstLevel();
            mng->showPage(2);
            const int idx = int(mng->opest_list.indexOf(w[2].toInt()));
            if (idx >= 0) {
                mng->Cmbox_EndOpe->setCurrentIndex(idx);
                QTest::mouseClick(mng->SBtn_Stg_StgOpe, Qt::LeftButton);
            }
        } else if (w[1] == QLatin1String("games") && mng && mng->LstVw_JSList->topLevelItemCount()) {
            firstLevel();
            mng->showPage(2);
            QTest::mouseClick(mng->SBtn_Stg_GmStart, Qt::LeftButton);
        } else if (w[1] == QLatin1String("note") && w.size() > 2 && mng && mng->LstVw_JSList->topLevelItemCount()) {
            firstLevel();
            mng->showPage(3);
            TDlgZRCntMng::TPairPage& pg = mng->PsPairs;
            if (pg.list->topLevelItemCount() == 0)
                return;
            pg.list->clearSelection();
            pg.list->topLevelItem(0)->setSelected(true);
            QTest::mouseClick(pg.down, Qt::LeftButton);
            pg.note->setPlainText(w.mid(2).join(QLatin1Char(' ')));
            pg.combo->setCurrentIndex(0);
            QTest::mouseClick(pg.opeBtn, Qt::LeftButton);
        } else if (w[1] == QLatin1String("state")) {
            QString stage = QStringLiteral("-");
            if (mng && mng->LstVw_JSList->topLevelItemCount()) {
                const QList<TKQZRContestInfo*> levels =
                    m_form.ContestLink()->model().ZRCnt_Mng.cntlistmng.get_AllJSSubInfo(
                        m_form.ContestLink()->model().ZRCnt_Mng.cntlistmng.get_AllJSInfo().value(0)->zrcnt_seqid, true);
                for (const TKQZRContestInfo* v : levels)
                    if (v->zrcnt_level == m_leagueLevel)
                        stage = QString::number(v->zrcnt_nowstage);
            }
            QString note = QStringLiteral("-");
            if (ope && rowOf(ope->LstVw_PsVtb_Cnt, 1))
                ope->LstVw_PsVtb_Cnt->setCurrentItem(rowOf(ope->LstVw_PsVtb_Cnt, 1));
            if (ope && ope->LstVw_PsVtb_TbLst->topLevelItemCount() > 0) {
                ope->LstVw_PsVtb_TbLst->setCurrentItem(ope->LstVw_PsVtb_TbLst->topLevelItem(0));
                note = ope->Memo_PsVtb_TbInfo->toPlainText().simplified();
            }
            say(QStringLiteral("league leagues=%1 stage=%2 levels=%3 pairs=%4 own=%5 note=%6")
                    .arg(mng ? mng->LstVw_JSList->topLevelItemCount() : -1)
                    .arg(stage)
                    .arg(ope ? ope->LstVw_PsVtb_Cnt->topLevelItemCount() : -1)
                    .arg(ope ? ope->LstVw_PsVtb_TbLst->topLevelItemCount() : -1)
                    .arg(ope ? ope->SelfPg.contests->topLevelItemCount() : -1)
                    .arg(note));
        }
    }

    void areaCommand(const QStringList& w)
    {
        auto* page = qobject_cast<TFmZRArea*>(m_form.get_AreaFrame());
        if (!page || !m_form.ContestLink())
            return;
        const TKQZRCntAreaModel& model = m_form.ContestLink()->model();
        const TKQZRCntSelfInfo& own = model.ZRCnt_SelfPtPMng;
        if (w[1] == QLatin1String("league") && w.size() > 2) {
            const char* names[] = {"SBtn_AppCtIn_JS_GO", "SBtn_AppCtIn_JS_CC", "SBtn_AppCtIn_JS_IC"};
            if (auto* b = page->findChild<TKQImgGdiBitBtn*>(names[qBound(0, w[2].toInt(), 2)]))
                QTest::mouseClick(b, Qt::LeftButton);
        } else if (w[1] == QLatin1String("score") && w.size() > 2) {
            const char* names[] = {"SBtn_AppCt_PS_GO", "SBtn_AppCt_PS_CC", "SBtn_AppCt_PS_IC"};
            if (auto* b = page->findChild<TKQImgGdiBitBtn*>(names[qBound(0, w[2].toInt(), 2)]))
                QTest::mouseClick(b, Qt::LeftButton);
        } else if (w[1] == QLatin1String("dbscore") && w.size() > 2 && m_form.hall()) {
            const char* names[] = {"SBtn_DbScr_GO", "SBtn_DbScr_CC", "SBtn_DbScr_IC"};
            if (auto* b = m_form.hall()->findChild<QToolButton*>(names[qBound(0, w[2].toInt(), 2)]))
                b->click();
        } else if (w[1] == QLatin1String("state")) {
            QTreeWidget* games = page->list(TKQZRAreaLayout::shAllGames);
            const QString me = m_form.get_OwnUserId();
            int mine = 0, over = 0, won = 0;
            TKQZRGameInfo finished;
            finished.zrgm_status = 5;
            for (int i = 0; i < games->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* it = games->topLevelItem(i);
                for (int c = 0; c < it->columnCount(); ++c)
                    if (it->text(c) == me) {
                        ++mine;
                        // The status column, before the room information.
                        if (it->text(it->columnCount() - 2) == finished.get_StatusShowString())
                            ++over;
                        break;
                    }
            }
            for (const TKQZRGameInfo* g : model.ZRCnt_Mng.cntlistmng.get_AllGameInfo())
                if (g->zrgm_status == 5 &&
                    ((g->zrgm_winner == 1 && g->zrgm_fstusid == me) || (g->zrgm_winner == 2 && g->zrgm_sctusid == me)))
                    ++won;
            const TKQGoUserInfo* user = m_form.USER_INFO();
            const auto* go = page->findChild<TKQImgGdiBitBtn*>(QStringLiteral("SBtn_AppCtIn_JS_GO"));
            const QString goButton = go ? QString(go->Caption()).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                              QLatin1Char(',') + QString::number(go->isEnabled() ? 1 : 0)
                                        : QStringLiteral("-");
            say(QStringLiteral("area scr=%1,%2,%3 db=%4,%5,%6 games=%7 custom=%8 own=%9 over=%10 won=%11 rounds=%12 "
                               "goscore=%13 goleague=%14 org=%15")
                    .arg(own.scrcnt_sts_go)
                    .arg(own.scrcnt_sts_cc)
                    .arg(own.scrcnt_sts_ic)
                    .arg(own.dbcnt_sts_go)
                    .arg(own.dbcnt_sts_cc)
                    .arg(own.dbcnt_sts_ic)
                    .arg(games->topLevelItemCount())
                    .arg(page->list(TKQZRAreaLayout::shCsm)->topLevelItemCount())
                    .arg(mine)
                    .arg(over)
                    .arg(won)
                    .arg(own.scrCntCount())
                    .arg(user ? user->usScore_GO : -1)
                    .arg(goButton)
                    .arg(user ? user->user_orgid : -1));
        }
    }

    // The organiser's console of custom contests: "csm open" (the hall's custom-contest
    // menu item "manage"), "csm rooms", "csm revoke" and "csm start" (the game page's
    // buttons with every game checked; the rooms' note dialog is answered with "note ok"), "csm fetch" (the selected contest's full record asked
    // for again, as an information dialog does) and "csm state", which reports "csm
    // page=<the console's page> games=<rows of the game list> entries=<status/winner of
    // each pairing of the current round in the full record> standings=<id:wins-losses-
    // draws-score of each registrant> rows=<name:stage of each row of the own contests, by "|">".
    // "csm create <name>" (the hall's custom-contest menu item of series matches; the
    // wizard's two pages filled with the name, a note and no rewards), "csm close" and
    // "csm begin" (the first page's "stop registration" and "start the contest"), "csm pair" (the pairing page's random pairing).
    void csmCommand(const QStringList& w)
    {
        if (w[1] == QLatin1String("open") || w[1] == QLatin1String("create")) {
            const QString item =
                w[1] == QLatin1String("open") ? QStringLiteral("Mn_CsmCt_Mng") : QStringLiteral("Mn_CrtCt_FQ");
            if (QMenu* menu = m_form.hall() ? m_form.hall()->csmContestMenu() : nullptr)
                if (auto* action = menu->findChild<QAction*>(item))
                    action->trigger();
            if (w[1] == QLatin1String("open") || w.size() < 3 || !m_form.CsmLink())
                return;
            TDlgCsmCtCrtBase* wizard = m_form.CsmLink()->creation().wizard(11);
            if (!wizard)
                return;
            wizard->Edt_FQ_CtNm->setText(w.mid(2).join(QLatin1Char(' ')));
            wizard->Mo_FQ_Note->setPlainText(QStringLiteral("One game a side."));
            wizard->Btn_Next->click();
            wizard->CkBx_RwdFbd->setChecked(false);
            wizard->Btn_Next->click();
            return;
        }
        TDlgCsmCntManage* dlg = m_form.CsmLink() ? m_form.CsmLink()->console() : nullptr;
        if (!dlg)
            return;
        if (w[1] == QLatin1String("begin") || w[1] == QLatin1String("close")) {
            dlg->sel_LftToolBtn(1);
            (w[1] == QLatin1String("begin") ? dlg->SBtn_BsMng_CtStart : dlg->SBtn_BsMng_RgsStop)->click();
            return;
        }
        if (w[1] == QLatin1String("pair")) {
            dlg->sel_LftToolBtn(4);
            dlg->Rbtn_VtbOpe_SysRnd->setChecked(true);
            dlg->SBtn_SelfOpeUsGmOdr->click();
            return;
        }
        QToolButton* button = w[1] == QLatin1String("rooms")    ? dlg->SBtn_GmMng_CrtGmRm
                              : w[1] == QLatin1String("revoke") ? dlg->SBtn_GmMng_RvkGmRm
                              : w[1] == QLatin1String("start")  ? dlg->SBtn_GmMng_GmReady
                                                                : nullptr;
        if (button) {
            // After this command (the rooms' note dialog runs its own loop), every game
            // checked at once before the click: a new full record refills the list.
            QTimer::singleShot(0, button, [dlg, button] {
                dlg->sel_LftToolBtn(5);
                dlg->ChkBx_GmVtSelAll->setChecked(false);
                dlg->ChkBx_GmVtSelAll->click();
                button->click();
            });
        } else if (w[1] == QLatin1String("fetch") && dlg->get_NowSelCntObj()) {
            m_form.ContestLink()->bean().dSnd_CmC_ApClrIf(1, dlg->get_NowSelCntObj()->zrcnt_seqid);
        } else if (w[1] == QLatin1String("state")) {
            QStringList entries, standings;
            if (const TKQZRCsmCntClrInfo* full = dlg->get_NowSelCntCsmObj()) {
                for (const TKQZRCntUsVsTableInfo& e : full->zrcsmct_nowvtlist)
                    entries << QStringLiteral("%1/%2").arg(e.usvt_gmstus).arg(e.usvt_winner);
                for (const TKQZRCsmCntUserInfo& u : full->zrcsmct_rgsuslist)
                    standings << QStringLiteral("%1:%2-%3-%4-%5")
                                     .arg(u.csmctuser_id)
                                     .arg(u.csmctuser_wincunt)
                                     .arg(u.csmctuser_losscunt)
                                     .arg(u.csmctuser_sdofcunt)
                                     .arg(u.csmctuser_score);
            }
            QStringList rows;
            for (int i = 0; i < dlg->LstVw_SfCmc->topLevelItemCount(); ++i)
                rows << dlg->LstVw_SfCmc->topLevelItem(i)->text(2) + QLatin1Char(':') +
                            dlg->LstVw_SfCmc->topLevelItem(i)->text(3);
            say(QStringLiteral("csm page=%1 games=%2 entries=%3 standings=%4 rows=%5")
                    .arg(dlg->page())
                    .arg(dlg->LstVw_GmMng_VtbLst->topLevelItemCount())
                    .arg(entries.join(QLatin1Char(',')), standings.join(QLatin1Char(',')),
                         rows.join(QLatin1Char('|'))));
        }
    }

    // The information dialog of a series match: "csminfo open <caption>" (a double click
    // on that row of the area's custom list), "csminfo register <1|2>" (the side chosen,
    // then "register"), "csminfo refresh" (the dialog's refresh button), "csminfo
    // deleterooms" (a contest manager ticks every game of the game list and presses the
    // room deletion button) and "csminfo state",
    // which reports "csminfo id=<contest> sides=<registrants of side A>/<of side B>
    // games=<rows of the game list> entries=<status/winner of each game the dialog shows>".
    void csminfoCommand(const QStringList& w)
    {
        if (w[1] == QLatin1String("open") && w.size() > 2) {
            auto* area = qobject_cast<TFmZRArea*>(m_form.get_AreaFrame());
            if (!area)
                return;
            const QString caption = w.mid(2).join(QLatin1Char(' '));
            m_form.PageControl_Main()->setCurrentWidget(area->parentWidget());
            area->press_Tab(TKQZRAreaLayout::shCsm);
            QApplication::processEvents();
            QTreeWidget* custom = area->list(TKQZRAreaLayout::shCsm);
            for (int i = 0; i < custom->topLevelItemCount(); ++i)
                for (int c = 0; c < custom->columnCount(); ++c)
                    if (custom->topLevelItem(i)->text(c) == caption) {
                        custom->scrollToItem(custom->topLevelItem(i));
                        const QPoint at = custom->visualItemRect(custom->topLevelItem(i)).center();
                        QTest::mouseClick(custom->viewport(), Qt::LeftButton, {}, at);
                        QTest::mouseDClick(custom->viewport(), Qt::LeftButton, {}, at);
                        return;
                    }
            return;
        }
        auto* dlg =
            m_form.CsmInfoLink() ? qobject_cast<TDlgCsmCtIfTwoSide*>(m_form.CsmInfoLink()->dialogOfType(11)) : nullptr;
        if (!dlg || !dlg->isVisible())
            return;
        if (w[1] == QLatin1String("register") && w.size() > 2) {
            (w[2] == QLatin1String("2") ? dlg->RBtn_Rgs_2 : dlg->RBtn_Rgs_1)->click();
            dlg->SBtn_BsIf_Rgs->click();
        } else if (w[1] == QLatin1String("refresh")) {
            dlg->SBtn_Lft_ReFresh->click();
        } else if (w[1] == QLatin1String("deleterooms")) {
            auto* list = dlg->findChild<QTreeWidget*>(QStringLiteral("LstVw_VtbIf"));
            auto* button = dlg->findChild<QToolButton*>(QStringLiteral("SBtn_DelRoom"));
            if (!list || !button)
                return;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (list->topLevelItem(i)->flags() & Qt::ItemIsUserCheckable)
                    list->topLevelItem(i)->setCheckState(0, Qt::Checked);
            button->click();
        } else if (w[1] == QLatin1String("state")) {
            QStringList entries;
            int games = 0;
            if (auto* list = dlg->findChild<QTreeWidget*>(QStringLiteral("LstVw_VtbIf")))
                games = list->topLevelItemCount();
            if (const TKQZRCsmCntClrInfo* full = dlg->csmcnt_obj())
                for (const TKQZRCntUsVsTableInfo& e : full->zrcsmct_nowvtlist)
                    entries << QStringLiteral("%1/%2").arg(e.usvt_gmstus).arg(e.usvt_winner);
            say(QStringLiteral("csminfo id=%1 sides=%2/%3 games=%4 entries=%5")
                    .arg(dlg->get_CsmCntSeqId())
                    .arg(dlg->LstVw_UsIf_RgsLstA->topLevelItemCount())
                    .arg(dlg->LstVw_UsIf_RgsLstB->topLevelItemCount())
                    .arg(games)
                    .arg(entries.join(QLatin1Char(','))));
        }
    }

    void command(const QStringList& w)
    {
        const QString& c = w[0];
        // A request to play goes only to a user the hall lists.
        if ((c == QLatin1String("apply") || c == QLatin1String("ccapply") || c == QLatin1String("icapply")) &&
            w.size() > 1 && !(m_form.hall() && m_form.hall()->get_UserInfo_InAll(w[1])))
            say(QStringLiteral("nouser ") + w[1]);
        if (c == QLatin1String("csminfo") && w.size() > 1) {
            csminfoCommand(w);
            return;
        }
        if (c == QLatin1String("csm") && w.size() > 1) {
            csmCommand(w);
            return;
        }
        if (c == QLatin1String("note") && w.size() > 1) {
            if (auto* d = visibleDialog<TDlgMsgNtInput>())
                QTimer::singleShot(0, d, [d] { d->Btn_OK->click(); });
            return;
        }
        if (c == QLatin1String("vrgm")) {
            vrgmCommand(w);
            return;
        }
        if (c == QLatin1String("ccboc")) {
            chessBocCommand<TFmCCVRBocRm, TFmCCVRBocLKOnRm>(w);
            return;
        }
        if (c == QLatin1String("icboc")) {
            chessBocCommand<TFmICVRBocRm, TFmICVRBocLKOnRm>(w);
            return;
        }
        if (c == QLatin1String("area") && w.size() > 1) {
            areaCommand(w);
            return;
        }
        if (c == QLatin1String("league") && w.size() > 1) {
            leagueCommand(w);
            return;
        }
        if (c == QLatin1String("boc") && w.size() > 1 && w[1] == QLatin1String("allow")) {
            m_form.CNTRULE_DIC()->pmt_boc_sstdy = true;
        } else if (c == QLatin1String("boc")) {
            bocCommand(w);
        } else if (c == QLatin1String("mail") && w.size() > 1) {
            mailCommand(w);
        } else if (c == QLatin1String("group") && w.size() > 1) {
            groupCommand(w);
        } else if (c == QLatin1String("grpinfo") && w.size() > 1) {
            grpinfoCommand(w);
        } else if (c == QLatin1String("grpmoney") && w.size() > 1) {
            grpmoneyCommand(w);
        } else if (c == QLatin1String("knows") && w.size() > 1) {
            // Whether the hall lists that user (a request to him needs it).
            const bool known = m_form.hall() && m_form.hall()->get_UserInfo_InAll(w[1]);
            say(QStringLiteral("knows %1 %2").arg(w[1], known ? QStringLiteral("yes") : QStringLiteral("no")));
        } else if (c == QLatin1String("apply") && w.size() > 1) {
            m_form.dotrs_GMApply(w[1]);
        } else if (c == QLatin1String("invitation") && w.size() > 1) {
            if (auto* d = visibleDialog<TDialogInvate>())
                (w[1] == QLatin1String("accept") ? d->But_OK : d->But_CANCEL)->click();
        } else if (c == QLatin1String("request") && w.size() > 2 && w[1] == QLatin1String("lines")) {
            if (auto* d = visibleDialog<TDialogGameRequest>()) {
                d->Tabs->setCurrentWidget(d->FriendShip.sheet);
                d->FriendShip.game_road->setCurrentIndex(int(KQGameRequest::goRoads().indexOf(w[2].toInt())));
            }
        } else if (c == QLatin1String("request") && w.size() > 2 && w[1] == QLatin1String("main")) {
            // The friendly page with that many minutes of main time (0: byo-yomi at once).
            if (auto* d = visibleDialog<TDialogGameRequest>()) {
                d->Tabs->setCurrentWidget(d->FriendShip.sheet);
                d->FriendShip.time_base->setCurrentIndex(int(KQGameRequest::goTimeBases().indexOf(w[2].toInt())));
            }
        } else if (c == QLatin1String("request") && w.size() > 1 && w[1] == QLatin1String("regret")) {
            // The friendly page with take-backs allowed.
            if (auto* d = visibleDialog<TDialogGameRequest>()) {
                d->Tabs->setCurrentWidget(d->FriendShip.sheet);
                d->FriendShip.CkBox_Regret->setChecked(true);
            }
        } else if (c == QLatin1String("request") && w.size() > 1) {
            if (auto* d = visibleDialog<TDialogGameRequest>())
                (w[1] == QLatin1String("agree")    ? d->Btn_Agree
                 : w[1] == QLatin1String("change") ? d->Btn_Edit
                                                   : d->Btn_Cancel)
                    ->click();
        } else if (c == QLatin1String("guess") && w.size() > 1) {
            if (auto* d = visibleDialog<TDlgZRCntGuessFst>()) {
                (w[1] == QLatin1String("second") ? d->RdBtn_Sct : d->RdBtn_Fst)->click();
                d->Btn_OK->click();
            }
        } else if (c == QLatin1String("stone") && w.size() > 2) {
            // A click on that point of the active room's board.
            if (auto* room = dynamic_cast<TFramePlayGoRoom*>(m_form.get_NowOpenRoomFrame()))
                click(room->manager(), w[1].toInt(), w[2].toInt());
            else if (auto* cnt = contestRoom())
                click(*cnt->Mng_CntGm, w[1].toInt(), w[2].toInt());
            else
                sayNoRoom(w);
        } else if (c == QLatin1String("pass") || c == QLatin1String("resign")) {
            if (auto* room = dynamic_cast<TFramePlayGoRoom*>(m_form.get_NowOpenRoomFrame()))
                (c == QLatin1String("pass") ? room->Btn_PassOne : room->Btn_ToLoss)->click();
            else if (auto* cnt = contestRoom())
                (c == QLatin1String("pass") ? cnt->Btn_PassOne : cnt->Btn_ToLoss)->click();
            else
                sayNoRoom(w);
        } else if (c == QLatin1String("goregret") || c == QLatin1String("godraw")) {
            // The play room's take-back request or draw offer.
            if (auto* room = dynamic_cast<TFramePlayGoRoom*>(m_form.get_NowOpenRoomFrame()))
                (c == QLatin1String("goregret") ? room->Btn_Regret : room->Btn_StandOff)->click();
            else
                sayNoRoom(w);
        } else if ((c == QLatin1String("count") || c == QLatin1String("counted")) && contestRoom()) {
            TFmGOZRCntGmRm* cnt = contestRoom();
            (c == QLatin1String("count") ? cnt->Btn_AppCalc : cnt->Btn_SureDead)->click();
        } else if (c == QLatin1String("count") || c == QLatin1String("counted")) {
            // Asks to count, or says the own marking is done, in the play room.
            if (auto* room = dynamic_cast<TFramePlayGoRoom*>(m_form.get_NowOpenRoomFrame()))
                (c == QLatin1String("count") ? room->Btn_AppCalc : room->Btn_SureDead)->click();
            else
                sayNoRoom(w);
        } else if (c == QLatin1String("answers") && w.size() > 1) {
            g_answerYes = w[1] == QLatin1String("yes");
            g_answerDelay = w.size() > 2 ? w[2].toInt() : 0;
        } else if (c == QLatin1String("broadcaston") && w.size() > 1 && m_form.hall()) {
            // "broadcaston <chess type>": the hall's create-room dialog of that game, its kind
            // "broadcast room" on the first relayed game it lists, and OK.
            QTimer::singleShot(0, [] {
                if (auto* dlg = qobject_cast<TDlgCrtNewRm*>(QApplication::activeModalWidget())) {
                    dlg->RdBtn_RmBdBoc->click();
                    if (auto* ok = dlg->findChild<QAbstractButton*>(QStringLiteral("Btn_Ok")))
                        ok->click();
                    if (dlg->isVisible())
                        dlg->reject();
                }
            });
            m_form.hall()->open_DlgCrtRoom2(w[1].toInt());
        } else if (c == QLatin1String("enter") && w.size() > 1) {
            enterWhenListed(w[1].toInt(), 50);
        } else if (c == QLatin1String("review") && w.size() > 1) {
            // The review buttons' operations: the review controller begins or ends it, the
            // board manager steps forward and tells the room.
            auto* room = dynamic_cast<TFramePlayGoRoom*>(m_form.get_NowOpenRoomFrame());
            if (TKQGoPlayRoomParts* parts = KQGoPlayRoomParts(room)) {
                if (w[1] == QLatin1String("next"))
                    room->manager().go_Next(true);
                else
                    parts->reGame().set_ToDiscuss(w[1] == QLatin1String("begin"));
            } else {
                sayNoRoom(w);
            }
        } else if (c == QLatin1String("goqp") && w.size() > 3) {
            goReviewList(w);
        } else if (c == QLatin1String("records")) {
            say(QStringLiteral("records ") + savedFiles(m_form.get_QiPuRtPath_Go(), QStringLiteral("*.sgf")));
        } else if (c == QLatin1String("sgf")) {
            // The record of the game on the play room's board, on one line.
            if (auto* room = dynamic_cast<TFramePlayGoRoom*>(m_form.get_NowOpenRoomFrame()))
                say(QStringLiteral("sgf ") + room->get_NowGameSgfStr().simplified());
            else
                sayNoRoom(w);
        } else if (c == QLatin1String("state") && contestRoom()) {
            // role: 1 black, 2 white, -1 watching; moves: of the record; shown: the moves
            // the user may see; mode: the board's (2 playing, 3 counting, 5 own marks done).
            const TFmGOZRCntGmRm* cnt = contestRoom();
            say(QStringLiteral("contest room=%1 status=%2 role=%3 moves=%4 shown=%5 playing=%6 mode=%7")
                    .arg(cnt->get_RoomNum())
                    .arg(cnt->Status_CntGm)
                    .arg(cnt->is_SelfIsFirst())
                    .arg(cnt->Mng_CntGm->get_NowStCount())
                    .arg(cnt->Mng_CntGm->lkOn_Limit())
                    .arg(int(cnt->is_SelfPlayGming()))
                    .arg(cnt->Mng_CntGm->Now_Mod));
        } else if (c == QLatin1String("state")) {
            IKQGoPlayRoomCtrl* room = activeRoom();
            auto* frame = dynamic_cast<TFramePlayGoRoom*>(m_form.get_NowOpenRoomFrame());
            const TKQGoGameFlow* flow = m_form.GameFlow();
            // mode: the board's (2 playing, 3 counting, 10 review, 20 watching); shown: the
            // moves on the board (also while watching or reviewing).
            // clocks: black's, then white's main time, period seconds and periods left.
            auto clock = [frame](bool black) {
                if (!frame)
                    return QStringLiteral("-");
                const TKQGoPlayClocks::Side& s = frame->clocks().side(black);
                return QStringLiteral("%1/%2/%3").arg(s.base).arg(s.sec).arg(s.ct);
            };
            say(QStringLiteral(
                    "state arranging=%1 room=%2 playing=%3 colour=%4 stones=%5 mode=%6 shown=%7 type=%8 discont=%9 "
                    "rival=%10 clocks=%11,%12")
                    .arg(int(flow->USIs_GmRsting))
                    .arg(room ? m_form.get_NowOpenRoomFrame()->get_RoomNum() : -1)
                    .arg(int(room && room->is_InGaming()))
                    .arg(room ? room->get_Rule().stone_col : -1)
                    .arg(frame ? frame->get_GameStones() : -1)
                    .arg(frame ? frame->manager().Now_Mod : -1)
                    .arg(frame ? frame->manager().get_NowStoneIndex() : -1)
                    .arg(frame ? qint32(frame->get_RoomType()) : -1)
                    .arg(frame && frame->Timer_DisCt.isActive() ? frame->time_discont : -1)
                    .arg(room && room->get_UserChallenger() ? room->get_UserChallenger()->user_id : QStringLiteral("-"))
                    .arg(clock(true), clock(false)));
        } else if (c == QLatin1String("discont") && w.value(1) == QLatin1String("end")) {
            // The absent player's countdown of the active play room runs out at once.
            TKQGoFrameInterface* f = m_form.get_NowOpenRoomFrame();
            if (auto* go = dynamic_cast<TFramePlayGoRoom*>(f))
                for (int i = 0; i < 400 && go->Timer_DisCt.isActive(); ++i)
                    go->dotm_disconnect();
            TKQChessPlayRoom* chess = qobject_cast<TFrameCCHSPlayRoom*>(f);
            if (!chess)
                chess = qobject_cast<TFrameICHSPlayRoom*>(f);
            if (chess)
                for (int i = 0; i < 400 && chess->discontRunning(); ++i)
                    chess->Timer_DisCtTimer();
            say(QStringLiteral("discont ended"));
        } else if (c == QLatin1String("page") && w.size() > 1) {
            // The main window's tab n (0 the hall) to the front.
            m_form.PageControl_Main()->setCurrentIndex(w[1].toInt());
        } else if (c == QLatin1String("shot") && w.size() > 2 && w[2] == QLatin1String("group")) {
            QWidget* panel = m_form.GroupLink() ? m_form.GroupLink()->sgrp_getMainShowCtrl() : nullptr;
            if (panel && m_form.hall())
                m_form.hall()->showUserPage(3);
            say(QStringLiteral("shot ") +
                (m_form.grab().save(w[1]) ? QStringLiteral("saved") : QStringLiteral("failed")));
        } else if (c == QLatin1String("shot") && w.size() > 1) {
            // The window, or with a second word the dialog shown, as a picture.
            QWidget* what = &m_form;
            if (w.size() > 2 && w[2] == QLatin1String("invitation"))
                what = visibleDialog<TDialogInvate>();
            else if (w.size() > 2 && w[2] == QLatin1String("request"))
                what = visibleDialog<TDialogGameRequest>();
            else if (w.size() > 2 && w[2] == QLatin1String("grpinfo") && m_form.GroupLink())
                what = m_form.GroupLink()->infoDlg();
            else if (w.size() > 2 && w[2] == QLatin1String("grpmoney") && m_form.GroupLink())
                what = m_form.GroupLink()->moneyDlg();
            else if (w.size() > 2 && w[2] == QLatin1String("study"))
                what = KQCCStudyDialogIfAny();
            else if (w.size() > 2 && w[2] == QLatin1String("icstudy"))
                what = KQICStudyDialogIfAny();
            else if (w.size() > 2 && w[2] == QLatin1String("icuserrecords"))
                what = m_form.IChsRecords()->userRecords();
            else if (w.size() > 2 && w[2] == QLatin1String("consult"))
                what = visibleDialog<TDlgChsGmConsult>();
            else if (w.size() > 2 && w[2] == QLatin1String("guess"))
                what = visibleDialog<TDlgZRCntGuessFst>();
            else if (w.size() > 2 && w[2] == QLatin1String("league"))
                what = m_form.ZRMDlg_Mnger.get_Dlg(TDlgZRCntOpe::DlgTypeId);
            else if (w.size() > 2 && w[2] == QLatin1String("mail"))
                what = mailBox();
            else if (w.size() > 2 && w[2] == QLatin1String("settings"))
                what = visibleDialog<TDlgZRGrpSetting2>();
            else if (w.size() > 2 && w[2] == QLatin1String("vidlist"))
                what = visibleDialog<TKQChessVideoListDlg>();
            say(QStringLiteral("shot ") +
                (what && what->grab().save(w[1]) ? QStringLiteral("saved") : QStringLiteral("failed")));
        } else if (c == QLatin1String("scl")) {
            sclCommand(w);
        } else if (c == QLatin1String("vid")) {
            vidCommand(w);
        } else if (c.startsWith(QLatin1String("ic"))) {
            icCommand(w);
        } else if (c.startsWith(QLatin1String("cc")) || c == QLatin1String("consult") || c == QLatin1String("move")) {
            ccCommand(w);
        } else if (c == QLatin1String("quit")) {
            QCoreApplication::exit(0);
        }
    }

    TZRMForm& m_form;
    TMemoryAudio m_memoryAudio;
    QTimer m_watch;
    QSocketNotifier* m_input = nullptr;
    QPointer<TDlgMsgNtInput> m_lastNote;
    QByteArray m_pending;
    bool m_inHall = false;
    QString m_lastTabs;
    QPointer<QDialog> m_lastInvitation, m_lastRequest, m_lastConsult;
    QPointer<QWidget> m_lastGuess, m_lastMail;
};

} // namespace

int main(int argc, char** argv)
{
    // Off the screen, unless KQ_E2E_PLATFORM names another platform (xcb: the window on the
    // X server of DISPLAY, to be looked at there).
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("KQ_E2E_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    KQDeferWebGlContext(); // as the client's own start does: the web engine comes after the application
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: kq_e2e_client <game port> <udp port> <account>\n", stderr);
        return 2;
    }
    // A program folder of its own with the built packs and libraries, or the folder that
    // KQ_E2E_FOLDER names (clients sharing one folder, as a player's do).
    std::optional<QTemporaryDir> own;
    if (qEnvironmentVariableIsEmpty("KQ_E2E_FOLDER"))
        own.emplace();
    const QString folder = own ? own->path() : qEnvironmentVariable("KQ_E2E_FOLDER");
    const QDir dir(folder);
    kqLinkBuildPacks(dir);
    int code = 0;
    {
        TZRMForm::TSetup setup;
        setup.programDir = dir.path() + QLatin1Char('/');
        setup.fetchRouteHint = false;
        setup.showSplash = false;
        setup.askUser = [](int, const QString& text) {
            say(QStringLiteral("box ") + text);
            return answerNow(text) ? 1 : 0;
        };
        // The dialogs' own message boxes are reported and answered at once.
        TKQDlgRpSkinIntface::setBoxRunner([](TDialogSysInfoQuery* box) {
            say(QStringLiteral("box ") + box->Label_Info->Caption().mid(4));
            return g_answerYes ? 1 : 2;
        });
        TZRMForm form(setup);
        if (!form.createdOk())
            return 1;
        auto& route = form.SERVLIST_DIC()->Server_List[0]->Server_Rount[0];
        route.SRount_IP = QStringLiteral("127.0.0.1");
        route.SRount_PORT = quint16(args[1].toUInt());
        route.SRount_UdpPt = quint16(args[2].toUInt());
        form.resize(1200, 800);
        form.show();
        Driver driver(form);
        form.frame_login()->ComboBox_ServList->setCurrentIndex(0);
        form.frame_login()->RdNt_1->setChecked(true);
        form.frame_login()->Edit_UserID->setText(args[3]);
        form.frame_login()->Edit_UserPWD->setText(QStringLiteral("secret"));
        form.frame_login()->Btn_Login->click();
        code = app.exec();
    }
    say(QStringLiteral("bye"));
    return code;
}

#pragma once
// The base of the custom contests' information dialogs: one dialog per contest type
// shows one contest (looked up in the contest store by its id at each use), with its
// pages chosen by the left buttons, the status line and busy state, the export menu,
// the registration-limit popups, the list views of the contest's lists, and the
// fifteen reply operations the contest area's replies reach it through. A type's
// dialog builds its pages in its constructor with the helpers here, sets the shared
// control pointers it has, and implements fillContest and the on-behalf reply.
// Management controls are shown to contest managers only; the service checks the
// right again on every manager request.
#include "area/custom/CKQCsmInfoHost.h"
#include "contest/CKQZRCsmExport.h"
#include "contest/CKQZRCsmListViews.h"
#include "controls/CKQPagedDlg.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
struct TKQZRCntUsVsTableInfo;
struct TKQZRCsmCntJnVntInfo;
struct TKQZRCsmCntRgsRstnInfo;
struct TKQZRCsmCntUserInfo;

class TDlgCsmCtIfInterface : public TKQPagedDlg
{
    Q_OBJECT
public:
    // Export targets of dt_ope.
    enum { DtNone = -1, DtRgsUs = 1, DtNowVtb = 3, DtHisVtb = 4, DtIjtIf = 5 };

    TDlgCsmCtIfInterface(IKQCsmInfoHost& host, qint32 dlgid, QWidget* parent = nullptr);
    qint32 dlgId() const { return m_dlgid; }
    void to_PaintInnerBkImg(bool) override {}

    // Fills every page from the record and selects the first page; none closes.
    void to_ShowCntClrInfo(const TKQZRCsmCntClrInfo* cntobj);

    // ---- the fifteen reply operations ----
    virtual void doRefresh_SelCnt();
    virtual void doRec_AppRgsCtOk();
    virtual void doRec_AppRgsCtErr(qint32 errcode);
    virtual void doRec_IjtCtOk(const QString& cntid, const QString& ivtusid, const QString& ivtusnick,
                               const QString& ivtcount, const QString& assigwin);
    virtual void doRec_IjtCtErr(const QString& cntid, qint32 errcode);
    QString get_CsmCntSeqId() const;
    virtual void doRec_Mng_CtPreDelOk(const QString& cntid, const QString& predelnote);
    virtual void doRec_Mng_CtPreDelErr(const QString& cntid, qint32 errcode);
    virtual void doRec_Mng_CtDestroyOk(const QString& cntid);
    virtual void doRec_Mng_CtDestroyErr(const QString& cntid, qint32 errcode);
    // The registration-limit change of group two-side contests; the other types ignore it.
    virtual void doRec_Mng_CtVdOk(const QString& cntid);
    virtual void doRec_Mng_CtVdErr(const QString& cntid, qint32 errcode);
    virtual void doDel_CsmCtClrIf();
    virtual void doRec_Mng_RmDel(const QString& cntid, qint32 retcode);
    virtual void doRec_Mng_URgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                                   const QStringList& unklstfa) = 0;

    // ---- local operations ----
    // The whole content on or off (busy), with the status line.
    void setCtrlSk_Enb(bool isenb, const QString& showstr);
    // The contest shown, looked up in the store; none when gone.
    const TKQZRCsmCntClrInfo* csmcnt_obj() const;
    bool isContestManager() const;
    // The page shown: the index of its sheet (the management sheet last).
    int page() const;
    // Shows the sheet of page button b (b pressed, the others released); another button
    // is ignored.
    void to_SelPage(QToolButton* b);
    // The management sheet for a contest manager; the button hidden for anyone else.
    virtual void doMng_ShowMngPage();
    // The registration-limit popup of the side's limit (index from 0).
    void doShowDlg_RgsLmt(int index);

    // ---- shared controls (a type's dialog sets those it has) ----
    QWidget* Pnl_LftBase = nullptr;
    QLabel* Lbl_SysIf = nullptr;
    QToolButton *SBtn_Lft_ReFresh = nullptr, *SBtn_Lft_ToMng = nullptr;
    QList<QWidget*> tbsht_list; // the sheets of the page buttons (tsbtn_list), the management sheet last
    QMenu* PMnu_DtOut = nullptr;
    int dt_ope = DtNone;
    // registration and injection
    QToolButton* SBtn_BsIf_Rgs = nullptr;
    QComboBox* CBx_FdIf_IjtSet = nullptr;
    QLineEdit* Edt_FdIf_IJtCut = nullptr;
    QToolButton* SBtn_FdIf_IJtMny = nullptr;
    // management
    QPlainTextEdit* Memo_CntPreDel = nullptr;
    QToolButton *SBtn_CntPreDel = nullptr, *SBtn_CntDestroy = nullptr;
    // manager-only controls beside the management button (check boxes, room deletion)
    QList<QWidget*> mng_only;
    QList<QTreeWidget*> mng_checkLists;

signals:
    // A reply or a fill has changed what the dialog shows (tests wait for it).
    void shown();

protected:
    // Fills the pages from the record (the id is already kept).
    virtual void fillContest(const TKQZRCsmCntClrInfo& c) = 0;
    // The side choice of the registration on or off.
    virtual void set_RgsSelEnabled(bool isenb) = 0;
    // The injection lists and sums from the record.
    virtual void reFresh_IjtInfo() = 0;
    // The export of target dt_ope.
    virtual void doDtOut(int target, bool sheet) = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // ---- building the pages ----
    // The left column, the page control and the status line; page buttons follow.
    QWidget* buildFrame();
    // A page with its left button (caption), or the management sheet (no button).
    QWidget* addPage(const QString& caption);
    QWidget* addMngPage();
    // The refresh and management buttons under the page buttons.
    void addLeftTail();
    static QToolButton* button(QWidget* parent, const char* name, const QString& caption);
    static QLabel* label(QWidget* parent, const char* name, const QString& text);
    // A read-only, centred, bold field with its label in a grid row.
    QLineEdit* field(QWidget* parent, QGridLayout* grid, int row, int col, const char* name, const QString& caption,
                     QLabel** captionLabel = nullptr);
    // A list view with the columns of its kind for its width (check boxes for managers).
    QTreeWidget* listView(QWidget* parent, const char* name, TKQZRCsmListViews::TKind kind, int width,
                          bool checks = false);
    // The export button of a target.
    QToolButton* exportButton(QWidget* parent, const char* name, int target);
    // A select-all check box (its caption flips it too) over a pairing list.
    QCheckBox* selectAll(QWidget* parent, const char* name, QTreeWidget* list);
    // The managers' room deletion over a pairing list in a panel of its own (named
    // unless name is none): the select-all box and the button that deletes the rooms of
    // the list's checked games.
    QWidget* roomDeletePanel(QWidget* parent, const char* name, const char* boxName, const char* delName,
                             QTreeWidget* list, QCheckBox*& box, QToolButton*& del);
    // The bold red line of the contest's result under the pairings.
    static QLabel* resultLabel(QWidget* parent);
    // The pre-delete and destroy block of the management sheet; idName: the contest id field.
    QWidget* managementBlock(QWidget* parent, const char* idName);
    QLineEdit* Edt_CntId = nullptr;

    // ---- filling the lists ----
    void fillRgsUs(QTreeWidget* view, QList<const TKQZRCsmCntUserInfo*> list);
    void fillJitMny(QTreeWidget* view, QList<const TKQZRCsmCntJnVntInfo*> list);
    // The two sides' injection lists and sums of the contest shown (none: left as they are).
    void fillSideInjections(QTreeWidget* a, QTreeWidget* b, QLabel* sumA, QLabel* sumB);
    void fillVtb(QTreeWidget* view, QList<const TKQZRCntUsVsTableInfo*> list);
    QStringList checkedGames(QTreeWidget* view) const;
    // Checks every finished row (status 5 or 8) or clears all.
    static void checkAllFinished(QTreeWidget* view, bool on);

    // ---- requests ----
    void doSnd_AppRgsCt(qint32 side);
    void doSnd_IjtCt();
    void doSnd_Mng_RmDel(QTreeWidget* view);
    void doMng_PreDelete();
    void doMng_Destroy();
    // A click on a side's radio button or label.
    void rgsSideClicked(qint32 side);

    // ---- exports ----
    void exportView(QTreeWidget* view, const QString& caption, bool sheet);
    void exportModel(TKQZRCsmExportList list, bool sheet);

    IKQCsmInfoHost& m_host;
    const TKQGOLangDic& m_lang;
    QString cnt_seqid;

public:
    // The id of the contest shown, kept even when the store has dropped its record.
    const QString& shownId() const { return cnt_seqid; }

private:
    void popExport(QToolButton* b, int target);
    void boxMessage(const QString& text);
    qint32 m_dlgid;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_left = nullptr;
};

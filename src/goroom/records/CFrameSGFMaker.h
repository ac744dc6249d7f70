#pragma once
// The record maker room (local room -101): a board on which the user composes
// positions, replays records from files, from a collection or from the server, and
// studies from any position; beside it the record's name and result, its description
// and the collection being assembled, saved as one *.sgn file. The room sends nothing
// to the server; a record chosen in the server records dialog arrives through
// load_SingleServerSGF.
#include "roomkit/host/CKQNotAvailable.h"
#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "goroom/records/CKQGoRecordRoomKit.h"
#include "roomkit/host/CKQGoFrameInterface.h"

#include <QFrame>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTreeWidget;
class TDialogServSGF;
class TKQGoResourceMIX;
class TKQGoSGFInfo;
class TKQGoSGFMakerRMMng;
class TKQRoomHost;

class TFrameSGFMaker : public TKQGoFrameInterface, public TKQGoRecordMakerOps
{
    Q_OBJECT
public:
    // What the main window asks of every room: no manager is called from it; it plays no stone sounds; it shows no web pane.
    bool can_CallManager() const override { return false; }
    void set_StoneSoundAffect(bool) override {}
    void reset_WebFont() override {}
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    TFrameSGFMaker(TKQRoomHost* host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameSGFMaker() override;

    KQRoomKind get_RoomType() const override { return KQRoomKind::RecordMaker; }
    qint32 get_ChessType() const override { return ChessGo; }
    QString get_FrameTitleInfo() const override;
    void reset_GoImg() override;
    // Leaves the room: the tab closes without a word to the server.
    void exit_Room();
    void load_SingleServerSGF(const QString& qpinfo) override;

    // What the main window provides (the lead wires them): its full-screen switch and
    // its server records dialog.
    std::function<void()> onFullScreen;
    std::function<TDialogServSGF*()> serverRecordsDialog;
    // The file dialogs (Qt's own unless replaced): a path to save to, or the files to open;
    // empty when cancelled. The filter is in Qt's form.
    std::function<QString(const QString& folder, const QString& filter, const QString& defExt)> askSavePath;
    std::function<QStringList(const QString& folder, const QString& filter)> askOpenPaths;
    // The chooser of one game of a file that holds several: the index chosen among the
    // lines, or -1 when cancelled.
    std::function<int(const QString& question, const QStringList& games)> askGame;

    // Actions of the controls, callable by tests as the user would trigger them.
    void do_SaveSgf();
    void do_SaveSgfUn();
    void do_AddToSgfUn();
    void do_UpToSgfUn();
    void do_OpenLocal();
    void do_OpenServer();
    void do_ResetBoard(int road);
    void do_ClearSGF();
    void open_Entry(int number); // 1-based
    void remove_Entry();
    void clear_SGFUN();
    void move_Entry(int step); // -1 up, +1 down
    void select_Entry(int number);
    // The collection list's menu as it would open now (items shown and enabled).
    QMenu* listMenu();

    TKQGoSGFMakerRMMng* manager() const { return Mng_LookOn.get(); }
    const std::vector<std::unique_ptr<TKQGoSGFInfo>>& collection() const { return SgfUn_List; }
    QTreeWidget* collectionList() const { return ListView_SgfUn; }
    QLineEdit* nameField() const { return Edit_SgfName; }
    QLineEdit* resultField() const { return Edit_SgfResult; }
    QTextEdit* infoMemo() const { return REdit_QPInfo; }
    QPushButton* button(const char* name) const;
    QLabel* modeLabel() const { return Label_Mode; }
    QRadioButton* radio(bool black) const;
    QWidget* boardPanel() const { return m_boardPanel; }
    void set_ButtonOpe();

    qint32 sel_sgfnum = -1;
    qint32 upsgf_index = -1;

private:
    void ini_Controls();
    void show_RecordInfo(const TKQGoSGFInfo& rec);
    bool confirm_NameAndResult();
    void add_Row(const TKQGoSGFInfo& rec);
    void renumber_Rows();
    void append_Records(std::vector<std::unique_ptr<TKQGoSGFInfo>> recs);
    void load_SingleSGFFile(const QString& file);
    void set_MarkButton(QPushButton* pressed, int mode);
    void set_UpdateEnabled(bool on);
    QString records_Folder() const;
    // The games of a record file (one when it holds one); empty when it cannot be decoded.
    static QStringList file_Games(const QString& file);

    TKQRoomHost* m_host;
    TKQGoResourceMIX* m_res;
    std::unique_ptr<TKQGoSGFMakerRMMng> Mng_LookOn;
    std::vector<std::unique_ptr<TKQGoSGFInfo>> SgfUn_List;
    TKQRecordBoardPanel* m_boardPanel = nullptr;
    QFrame* m_toolStrip = nullptr;
    QLabel* Label_Mode = nullptr; // the board's mode and what a save writes
    QLineEdit* Edit_GoJump = nullptr;
    QLineEdit* Edit_SgfName = nullptr;
    QLineEdit* Edit_SgfResult = nullptr;
    QTextEdit* REdit_QPInfo = nullptr;
    QTreeWidget* ListView_SgfUn = nullptr;
    QRadioButton* Rbt_BKFirst = nullptr;
    QRadioButton* Rbt_WTFirst = nullptr;
    QMenu* m_listMenu = nullptr;
    KQRecordRoomKit::TKQButtonSet m_buttons;
};

/*
 * Builds and runs a room for making Go records: a board with move navigation and mark tools, name
 * and result fields, and a numbered collection of finished records. The manager Mng_LookOn holds
 * the record on the board, while SgfUn_List holds the collection, whose entry i is shown in row i
 * of the list widget, so changes to one are mirrored in the other. Files, server text and
 * collection entries are loaded into the manager, and its record is copied back out when the user
 * saves, adds or updates. After an action that may change the manager's mode, set_ButtonOpe has to
 * run, because it derives the state of the controls from that mode.
 */
#include "goroom/records/CFrameSGFMaker.h"
#include "controls/CKQPlainText.h"

#include "goroom/records/CKQGoRecordListDlg.h"
#include "goroom/records/CKQGoRecordRoomKit.h"
#include "goroom/records/CKQGoSGFCollection.h"
#include "goroom/records/CKQGoSGFMakerRMMng.h"
#include "goroom/records/CKQGoSGFMakerRules.h"

#include "core/CKQCoreServices.h"
#include "go/CKQGoRecordHost.h"
#include "go/CKQGoSGFInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using KQRecordRoomKit::make_Button;
using KQRecordRoomKit::make_NavButton;

// The order matters: the panel comes first because the manager draws on it, and the manager
// precedes ini_Controls, which copies its raw pointer into button handlers. The first
// set_ButtonOpe needs both the manager and the finished controls.
TFrameSGFMaker::TFrameSGFMaker(TKQRoomHost* host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQGoFrameInterface(KQRoomRecordMaker, parent)
    , m_host(host)
    , m_res(resmix)
{
    setObjectName(QStringLiteral("roomFrame"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(KQRecordRoomKit::roomStyleSheet());
    m_boardPanel = new TKQRecordBoardPanel(this);
    Mng_LookOn = std::make_unique<TKQGoSGFMakerRMMng>(m_boardPanel, resmix, 19);
    Mng_LookOn->onRefused = [this](const QString& reason) {
        m_host->Show_KQFMsgDlg(TKQGoSGFInfo::get_RefusalText(m_host->LANG_DIC().ERR_SGFERROR, reason), 20);
    };
    // The file dialogs and the game chooser are callable members with defaults set here, so they
    // can be replaced by assignment. A cancelled save dialog gives an empty path, which callers
    // take as "do nothing"; the default suffix is added when the user types a name without one.
    askSavePath = [this](const QString& folder, const QString& filter, const QString& defExt) {
        QFileDialog dlg(this, QString(), folder, filter);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(defExt);
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                 : QString();
    };
    askOpenPaths = [this](const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileNames(this, QString(), folder, filter);
    };
    // Gives the index of the chosen game in the list; load_SingleSGFFile checks the range itself
    // and treats an index outside it as a cancelled choice.
    askGame = [this](const QString& question, const QStringList& games) {
        return KQPlainAskItem(this, m_host->LANG_DIC().USPOS_RMSGFMK, question, games);
    };
    ini_Controls();
    // Keeps the three overlay buttons at the panel's right edge when its size changes. For a panel
    // of 600 by 400, the full-screen button goes to (580, 3), the number button to (578, 378) and
    // the coordinates button to (578, 353), 25 pixels above it.
    m_boardPanel->onPlaceButtons = [this](int w, int h) {
        button("Btn_FullScreenP")->move(w - 20, 3);
        button("Btn_ShowNumSt")->move(w - 22, h - 22);
        button("Btn_ShowCodP")->move(w - 22, h - 22 - 20 - 5);
    };
    m_boardPanel->onResizeBoard = [this] { Mng_LookOn->set_Resize(); };
    set_ButtonOpe();
    set_UpdateEnabled(false);
}

// The manager was given the board panel, a child widget that Qt deletes later in the base class
// destructor, so the manager is released here while the panel still exists.
TFrameSGFMaker::~TFrameSGFMaker()
{
    SgfUn_List.clear();
    Mng_LookOn.reset();
}

// Finds a button by its object name among those registered in m_buttons. Callers use the result
// without a null check, so a name used here must match one registered in ini_Controls.
QPushButton* TFrameSGFMaker::button(const char* name) const
{
    return m_buttons.find(name);
}

QRadioButton* TFrameSGFMaker::radio(bool black) const
{
    return black ? Rbt_BKFirst : Rbt_WTFirst;
}

QString TFrameSGFMaker::get_FrameTitleInfo() const
{
    return m_host->LANG_DIC().USPOS_RMSGFMK;
}

// Takes the host's current image set if it has one and otherwise keeps the last one, so the
// manager is not handed a null set in place of a working one.
void TFrameSGFMaker::reset_GoImg()
{
    if (m_host->RES_MIX())
        m_res = m_host->RES_MIX();
    Mng_LookOn->reset_GoImg(m_res);
}

void TFrameSGFMaker::exit_Room()
{
    m_host->post_CloseRoom(KQRoomRecordMaker, false);
}

// ---- controls --------------------------------------------------------------------------

void TFrameSGFMaker::ini_Controls()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    setFont(m_host->SFT_BIG());
    // Registers a button under its name and hands it back. A button has to pass through here
    // before button() can find it, which the connects just below rely on.
    auto keep = [this](QPushButton* b) { return m_buttons.add(b); };
    TKQGoSGFMakerRMMng* m = Mng_LookOn.get();
    // The board panel's own buttons.
    for (auto [name, text, hint] : {std::tuple{"Btn_FullScreenP", QStringLiteral("\u25a2"), lang.CAP_FULLSCREEN},
                                    std::tuple{"Btn_ShowNumSt", QStringLiteral("#"), lang.CAP_SHOWNUM},
                                    std::tuple{"Btn_ShowCodP", QStringLiteral("\u25a6"), lang.HINT_BOARDCOD}}) {
        keep(KQRecordRoomKit::make_PanelButton(m_boardPanel, name, text, hint));
    }
    connect(button("Btn_FullScreenP"), &QPushButton::clicked, this, [this] {
        if (onFullScreen)
            onFullScreen();
    });
    connect(button("Btn_ShowNumSt"), &QPushButton::clicked, this, [m] { m->to_paintNum(); });
    connect(button("Btn_ShowCodP"), &QPushButton::clicked, this, [m] { m->draw_boardcod(); });

    // The tool strip below the board.
    m_toolStrip = new QFrame(this);
    m_toolStrip->setObjectName(QStringLiteral("toolStrip"));
    auto* row1 = new QHBoxLayout;
    row1->setSpacing(3);
    Edit_GoJump = KQRecordRoomKit::add_NavStrip(
        this, row1, m_buttons, lang,
        [this](KQRecordRoomKit::NavStep step) {
            // A step through the moves can change what the controls should offer, so set_ButtonOpe
            // follows. It also releases a pressed mark button and returns to alternating stones.
            TKQGoSGFMakerRMMng* g = Mng_LookOn.get();
            KQRecordRoomKit::do_NavStep(*g, step);
            set_ButtonOpe();
        },
        [this](const QString& text) {
            // toInt turns empty text into 0, so without this test an empty field would jump to
            // move 0.
            if (text.isEmpty())
                return;
            Mng_LookOn->go_ToNum(text.toInt());
            set_ButtonOpe();
        });
    row1->addSpacing(10);
    const struct
    {
        const char* name;
        QString text, hint;
        int mode;
    } marks[] = {{"Btn_AddBlack", QStringLiteral("\u25cf"), lang.HINT_ADDBKSTONE, TKQGoShowManager::MarkBlack},
                 {"Btn_AddWhite", QStringLiteral("\u25cb"), lang.HINT_ADDWTSTONE, TKQGoShowManager::MarkWhite},
                 {"Btn_AddCht", QStringLiteral("A"), lang.HINT_ADDCHT, TKQGoShowManager::MarkLetter},
                 {"Btn_AddNum", QStringLiteral("1"), lang.HINT_ADDNUM, TKQGoShowManager::MarkDigit}};
    for (const auto& k : marks) {
        QPushButton* b = keep(make_NavButton(this, k.name, k.text, k.hint));
        // A checkable button has already changed its state when clicked is emitted, so
        // set_MarkButton can read isChecked as the new state. The mode is captured by value
        // because the table it comes from is local to this method.
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, [this, b, mode = k.mode] { set_MarkButton(b, mode); });
        row1->addWidget(b);
    }
    QPushButton* clrMark = keep(make_Button(this, "Btn_ClearMark", lang.CAP_CLEARMARK));
    connect(clrMark, &QPushButton::clicked, this, [m] { m->clear_Marks(); });
    row1->addWidget(clrMark);
    row1->addStretch(1);

    auto* row2 = new QHBoxLayout;
    row2->setSpacing(4);
    QPushButton* study = keep(make_Button(this, "Btn_Study", lang.CAP_STUDYPAUSE));
    connect(study, &QPushButton::clicked, this, [this] {
        // set_ToStudyPlay reports whether it did anything; the controls are left as they are when
        // it returns false, so a mark tool in use stays selected.
        if (Mng_LookOn->set_ToStudyPlay())
            set_ButtonOpe();
    });
    QPushButton* restore = keep(make_Button(this, "Btn_Restore", lang.CAP_STUDYRESTORE));
    connect(restore, &QPushButton::clicked, this, [this] {
        if (Mng_LookOn->set_ToStudyOnly())
            set_ButtonOpe();
    });
    QPushButton* clear = keep(make_Button(this, "Btn_ClearSGF", lang.CAP_CLEARBOARD));
    connect(clear, &QPushButton::clicked, this, [this] { do_ClearSGF(); });
    QPushButton* size = keep(make_Button(this, "Btn_ResetBoard", lang.CAP_RESIZEBOARD));
    connect(size, &QPushButton::clicked, this, [this, size] {
        QMenu menu(this);
        // Each size goes through do_ResetBoard, which empties the board first. Choosing the
        // current size therefore also discards the record on the board.
        for (int road : {9, 13, 19})
            menu.addAction(QString::number(road), this, [this, road] { do_ResetBoard(road); });
        menu.exec(size->mapToGlobal(QPoint(0, size->height())));
    });
    Rbt_BKFirst = new QRadioButton(lang.CAP_STDOPE_BKFIRST, this);
    Rbt_BKFirst->setObjectName(QStringLiteral("Rbt_BKFirst"));
    Rbt_WTFirst = new QRadioButton(lang.CAP_STDOPE_WTFIRST, this);
    Rbt_WTFirst->setObjectName(QStringLiteral("Rbt_WTFirst"));
    auto* group = new QButtonGroup(this);
    group->addButton(Rbt_BKFirst);
    group->addButton(Rbt_WTFirst);
    // Switching from one radio button to the other emits toggled for both, and the test of "on"
    // lets just the newly checked one act. The mode test keeps a change of the buttons outside
    // study from altering who plays first.
    connect(Rbt_BKFirst, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Mng_LookOn->Now_Mod == TKQGoSGFMakerRMMng::ModeStudy)
            Mng_LookOn->set_IsBlackFirst(true);
    });
    connect(Rbt_WTFirst, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Mng_LookOn->Now_Mod == TKQGoSGFMakerRMMng::ModeStudy)
            Mng_LookOn->set_IsBlackFirst(false);
    });
    for (QWidget* w :
         {static_cast<QWidget*>(study), static_cast<QWidget*>(restore), static_cast<QWidget*>(clear),
          static_cast<QWidget*>(size), static_cast<QWidget*>(Rbt_BKFirst), static_cast<QWidget*>(Rbt_WTFirst)})
        row2->addWidget(w);
    row2->addStretch(1);
    QPushButton* open = keep(make_Button(this, "Btn_OpenFile", lang.CAP_SGFUTOPEN));
    connect(open, &QPushButton::clicked, this, [this, open] {
        QMenu menu(this);
        QAction* local = menu.addAction(m_host->LANG_DIC().MENU_LDLOCL_QPUN, this, [this] { do_OpenLocal(); });
        local->setObjectName(QStringLiteral("Mnu_LocalSGF"));
        QAction* server = menu.addAction(m_host->LANG_DIC().MENU_SERVERSGF, this, [this] { do_OpenServer(); });
        server->setObjectName(QStringLiteral("Mnu_ServerSGF"));
        // The menu's top left corner is placed 60 pixels above the button, as the button sits in
        // the strip below the board and a menu opening downwards would have little room.
        menu.exec(open->mapToGlobal(QPoint(0, -60)));
    });
    QPushButton* add = keep(make_Button(this, "Btn_AddToSgfUn", lang.CAP_SGFUTADD));
    connect(add, &QPushButton::clicked, this, [this] { do_AddToSgfUn(); });
    QPushButton* upd = keep(make_Button(this, "Btn_UpToSgfUn", lang.CAP_SGFUTUPD));
    connect(upd, &QPushButton::clicked, this, [this] { do_UpToSgfUn(); });
    for (QPushButton* b : {open, add, upd})
        row2->addWidget(b);

    Label_Mode = new QLabel(m_toolStrip);
    Label_Mode->setObjectName(QStringLiteral("Label_Mode"));
    Label_Mode->setWordWrap(true);
    // The buttons of both rows were created as children of the room; adding the rows to this
    // layout makes them children of the strip, so they show, hide and move with it.
    auto* tl = new QVBoxLayout(m_toolStrip);
    tl->setContentsMargins(6, 4, 6, 4);
    tl->setSpacing(4);
    tl->addWidget(Label_Mode);
    tl->addLayout(row1);
    tl->addLayout(row2);

    // The right-hand side: the record's information and the collection.
    auto* info = new QGroupBox(lang.CAP_SGFINFO, this);
    auto* ig = new QGridLayout(info);
    Edit_SgfName = new QLineEdit(this);
    Edit_SgfName->setObjectName(QStringLiteral("Edit_SgfName"));
    Edit_SgfResult = new QLineEdit(this);
    Edit_SgfResult->setObjectName(QStringLiteral("Edit_SgfResult"));
    ig->addWidget(new QLabel(lang.CAP_SGFUTNAME + QStringLiteral(" : "), this), 0, 0);
    ig->addWidget(Edit_SgfName, 0, 1);
    ig->addWidget(new QLabel(lang.CAP_SGFRESULT + QStringLiteral(" : "), this), 1, 0);
    ig->addWidget(Edit_SgfResult, 1, 1);
    REdit_QPInfo = new QTextEdit(this);
    REdit_QPInfo->setObjectName(QStringLiteral("REdit_QPInfo"));
    REdit_QPInfo->setReadOnly(true);
    ig->addWidget(REdit_QPInfo, 2, 0, 1, 2);

    auto* heading = new QLabel(lang.CAP_SGFUTINFO, this);
    heading->setObjectName(QStringLiteral("heading"));
    ListView_SgfUn = new QTreeWidget(this);
    ListView_SgfUn->setObjectName(QStringLiteral("ListView_SgfUn"));
    ListView_SgfUn->setRootIsDecorated(false);
    ListView_SgfUn->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView_SgfUn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView_SgfUn->setHeaderLabels({lang.CAP_SGFUTNUM, lang.CAP_SGFUTNAME, lang.CAP_SGFRESULT});
    ListView_SgfUn->setColumnWidth(0, 48);
    ListView_SgfUn->setColumnWidth(1, 95);
    ListView_SgfUn->setColumnWidth(2, 95);
    ListView_SgfUn->setContextMenuPolicy(Qt::CustomContextMenu);
    // Keeps sel_sgfnum in step with the list. It counts from 1, like the numbers shown and
    // upsgf_index: selecting the third row, index 2, gives 3, and an empty selection gives -1.
    connect(ListView_SgfUn, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> sel = ListView_SgfUn->selectedItems();
        sel_sgfnum = sel.isEmpty() ? -1 : ListView_SgfUn->indexOfTopLevelItem(sel.first()) + 1;
    });
    connect(ListView_SgfUn, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item)
            open_Entry(ListView_SgfUn->indexOfTopLevelItem(item) + 1);
    });
    // popup returns at once, unlike exec, so the menu must outlive this handler. That is why
    // listMenu keeps it in a member and returns null when there is nothing to offer.
    connect(ListView_SgfUn, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QMenu* menu = listMenu())
            menu->popup(ListView_SgfUn->viewport()->mapToGlobal(at));
    });

    auto* saves = new QHBoxLayout;
    QPushButton* saveOne = keep(make_Button(this, "Btn_SaveSgf", lang.CAP_SGFSAVE));
    connect(saveOne, &QPushButton::clicked, this, [this] { do_SaveSgf(); });
    QPushButton* saveAll = keep(make_Button(this, "Btn_SaveSgfUn", lang.CAP_SGFUTSAVE));
    connect(saveAll, &QPushButton::clicked, this, [this] { do_SaveSgfUn(); });
    saves->addWidget(saveOne);
    saves->addWidget(saveAll);
    QPushButton* exitRoom = keep(make_Button(this, "Btn_RExtRoom", lang.CAP_EXITROOM));
    connect(exitRoom, &QPushButton::clicked, this, [this] { exit_Room(); });

    auto* right = new QVBoxLayout;
    right->addWidget(info, 2);
    right->addWidget(heading);
    right->addWidget(ListView_SgfUn, 3);
    right->addLayout(saves);
    right->addWidget(exitRoom);
    KQRecordRoomKit::lay_Out(this, m_boardPanel, m_toolStrip, right, 290);
}

// Makes the four mark buttons exclusive while still allowing none to be pressed, which an
// exclusive button group would not. Clicking the active button again unchecks it, and the manager
// goes back to MarkTurn, alternating stones.
void TFrameSGFMaker::set_MarkButton(QPushButton* pressed, int mode)
{
    for (const char* n : {"Btn_AddBlack", "Btn_AddWhite", "Btn_AddCht", "Btn_AddNum"})
        if (button(n) != pressed)
            button(n)->setChecked(false);
    Mng_LookOn->set_MarkMode(pressed->isChecked() ? mode : TKQGoShowManager::MarkTurn);
}

// Sets the controls from the manager's mode and drops a chosen mark tool. Forward navigation and
// the jump field work in record mode, marks work outside it, and the first-player choice works in
// study. Call it after anything that loads, clears, steps or switches mode.
void TFrameSGFMaker::set_ButtonOpe()
{
    const int mode = Mng_LookOn->Now_Mod;
    Label_Mode->setText(TKQGoSGFMakerRules::modeText(mode));
    const bool record = mode == TKQGoSGFMakerRMMng::ModeRecord;
    const bool study = mode == TKQGoSGFMakerRMMng::ModeStudy;
    button("Btn_Study")->setEnabled(!study);
    button("Btn_Restore")->setEnabled(study);
    button("Btn_ClearSGF")->setEnabled(record || study);
    for (const char* n : {"Btn_goNext", "Btn_goNext5", "Btn_goEnd", "Btn_goJump"})
        button(n)->setEnabled(record);
    Edit_GoJump->setEnabled(record);
    for (const char* n : {"Btn_AddBlack", "Btn_AddWhite", "Btn_AddCht", "Btn_AddNum", "Btn_ClearMark"}) {
        // The button is unchecked in code, which emits no clicked signal, so set_MarkButton does
        // not run. The call to set_MarkMode at the end brings the manager back in line with the
        // buttons.
        button(n)->setChecked(false);
        button(n)->setEnabled(!record);
    }
    for (QRadioButton* r : {Rbt_BKFirst, Rbt_WTFirst}) {
        r->setEnabled(study);
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    Mng_LookOn->set_MarkMode(TKQGoShowManager::MarkTurn);
}

// Enabled while upsgf_index names a collection entry that is open on the board; the places that
// change that index call this too, and the two have to stay together.
void TFrameSGFMaker::set_UpdateEnabled(bool on)
{
    button("Btn_UpToSgfUn")->setEnabled(on);
}

// ---- the record on the board -----------------------------------------------------------

void TFrameSGFMaker::show_RecordInfo(const TKQGoSGFInfo& rec)
{
    Edit_SgfName->setText(rec.game_name);
    Edit_SgfResult->setText(rec.get_ResultString());
    REdit_QPInfo->append(QStringLiteral(" =============="));
    for (const QString& line : rec.get_SGFBaseInfoList())
        REdit_QPInfo->append(QLatin1Char(' ') + line);
    REdit_QPInfo->verticalScrollBar()->setValue(REdit_QPInfo->verticalScrollBar()->maximum());
}

// Also forgets which collection entry was open, so a later update cannot overwrite that entry with
// an unrelated record. Loading methods call this first and set upsgf_index afterwards if they need
// it. The collection itself is not touched.
void TFrameSGFMaker::do_ClearSGF()
{
    Mng_LookOn->clear_RMBoard();
    Edit_SgfName->clear();
    Edit_SgfResult->clear();
    upsgf_index = -1;
    set_UpdateEnabled(false);
    set_ButtonOpe();
}

void TFrameSGFMaker::do_ResetBoard(int road)
{
    do_ClearSGF();
    Mng_LookOn->game_resetRoad(road);
    Mng_LookOn->to_Repaint();
}

// An unreadable file and one whose bytes cannot be decoded both give an empty list.
// load_SingleSGFFile then still hands the file to the manager's own loader, while do_OpenLocal
// adds nothing for it.
QStringList TFrameSGFMaker::file_Games(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString error;
    const std::optional<QString> text = TKQGoSGFInfo::decode_SgfBytes(f.readAll(), error);
    return text ? TKQGoSGFInfo::get_SgfGameTexts(*text) : QStringList();
}

void TFrameSGFMaker::load_SingleSGFFile(const QString& file)
{
    // A file of several games: the user chooses the one to open.
    const QStringList games = file_Games(file);
    if (games.size() > 1) {
        const int chosen =
            askGame(TKQGoSGFMakerRules::chooserText(games.size()), TKQGoSGFMakerRules::gameChoices(games));
        if (chosen < 0 || chosen >= games.size())
            return;
        TKQGoSGFInfo rec;
        // The chosen game is parsed into a local record before the board is cleared, so a
        // cancelled choice or a refused game leaves the current record in place.
        if (rec.loadFromString(games[chosen], false) != 1) {
            m_host->Show_KQFMsgDlg(TKQGoSGFInfo::get_RefusalText(m_host->LANG_DIC().ERR_SGFERROR, rec.SGF_Error), 20);
            return;
        }
        do_ClearSGF();
        Mng_LookOn->load_SGFObject(rec);
        show_RecordInfo(*Mng_LookOn->SGF_Info);
        Mng_LookOn->go_End();
        set_ButtonOpe();
        return;
    }
    // Here the board is cleared before the file is read, so a file that is refused leaves an empty
    // board with empty fields.
    do_ClearSGF();
    if (Mng_LookOn->load_SGFFile(file) == 1) {
        show_RecordInfo(*Mng_LookOn->SGF_Info);
        Mng_LookOn->go_End();
    }
    set_ButtonOpe();
}

// Same path as a file with a single game: the old record is gone before the text is parsed, and
// the fields are filled just when the manager accepts it.
void TFrameSGFMaker::load_SingleServerSGF(const QString& qpinfo)
{
    do_ClearSGF();
    if (Mng_LookOn->load_SGFString(qpinfo) == 1) {
        show_RecordInfo(*Mng_LookOn->SGF_Info);
        Mng_LookOn->go_End();
    }
    set_ButtonOpe();
}

// Loads a collection entry for editing; number counts from 1, so 3 opens SgfUn_List[2]. The
// reference stays valid through do_ClearSGF because that leaves the list alone.
void TFrameSGFMaker::open_Entry(int number)
{
    if (number < 1 || number > int(SgfUn_List.size()))
        return;
    do_ClearSGF();
    const TKQGoSGFInfo& entry = *SgfUn_List[number - 1];
    Mng_LookOn->load_SGFObject(entry);
    // A record with added stones stays at the position the manager loads, while others are shown
    // at their last move.
    if (entry.add_stones.isEmpty())
        Mng_LookOn->go_End();
    // Must come after do_ClearSGF, which resets the index to -1. From here on do_UpToSgfUn writes
    // back to this entry.
    upsgf_index = number;
    set_UpdateEnabled(true);
    show_RecordInfo(*Mng_LookOn->SGF_Info);
    set_ButtonOpe();
}

// ---- saving ----------------------------------------------------------------------------

bool TFrameSGFMaker::confirm_NameAndResult()
{
    if (!Edit_SgfName->text().isEmpty() && !Edit_SgfResult->text().isEmpty())
        return true;
    return m_host->Show_KQFMsgDlg_UsSure(m_host->LANG_DIC().MSG_SGFNAMEORRES_ISNIL, 20) == 1;
}

QString TFrameSGFMaker::records_Folder() const
{
    if (TKQGoRecordHost* h = TKQGoRecordHost::host())
        return h->get_QiPuRtPath_Go();
    return QDir::homePath();
}

void TFrameSGFMaker::do_SaveSgf()
{
    if (!confirm_NameAndResult())
        return;
    const QString name = Edit_SgfName->text(), result = Edit_SgfResult->text();
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    const QString path =
        askSavePath(records_Folder(), lang.CAP_SGFCAP + QStringLiteral(" (*.sgf)"), QStringLiteral("sgf"));
    if (path.isEmpty())
        return;
    // The name and result stay, for the next save or the collection.
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed write
    // leaves an existing file intact. A failed open or commit falls through to the message below.
    if (file.open(QIODevice::WriteOnly)) {
        // The UTF-8 byte order mark, which lets readers recognise the encoding of the text that
        // follows.
        file.write("\xEF\xBB\xBF");
        file.write(Mng_LookOn->get_SaveSGFString(name, result).toUtf8());
        if (file.commit())
            return;
    }
    m_host->Show_KQFMsgDlg(file.errorString(), 20);
}

void TFrameSGFMaker::do_SaveSgfUn()
{
    if (SgfUn_List.empty())
        return;
    const QString path = askSavePath(records_Folder(), m_host->LANG_DIC().CAP_SGFUNCAP + QStringLiteral(" (*.sgn)"),
                                     QStringLiteral("sgn"));
    if (path.isEmpty())
        return;
    // Borrowed pointers: the collection keeps ownership, and they are used just for the duration
    // of write_File.
    QList<const TKQGoSGFInfo*> recs;
    for (const auto& r : SgfUn_List)
        recs.append(r.get());
    QString error;
    if (!TKQGoSGFCollection::write_File(path, recs, &error))
        m_host->Show_KQFMsgDlg(error, 20);
}

// ---- the collection --------------------------------------------------------------------

void TFrameSGFMaker::add_Row(const TKQGoSGFInfo& rec)
{
    auto* row = new QTreeWidgetItem(ListView_SgfUn);
    // The item's constructor has already put it in the list, so the count includes it: the first
    // row reads 1 and the fourth reads 4.
    row->setText(0, QString::number(ListView_SgfUn->topLevelItemCount()));
    row->setText(1, rec.game_name);
    row->setText(2, TKQGoSGFInfo::get_GMResultString(rec.get_ResultString(), 2));
}

void TFrameSGFMaker::renumber_Rows()
{
    for (int i = 0; i < ListView_SgfUn->topLevelItemCount(); ++i)
        ListView_SgfUn->topLevelItem(i)->setText(0, QString::number(i + 1));
}

// Takes ownership of the records. The row is built before the move, since the pointer is null
// afterwards, and both sides grow by one so that row and entry keep the same index.
void TFrameSGFMaker::append_Records(std::vector<std::unique_ptr<TKQGoSGFInfo>> recs)
{
    for (auto& r : recs) {
        add_Row(*r);
        SgfUn_List.push_back(std::move(r));
    }
}

void TFrameSGFMaker::do_AddToSgfUn()
{
    if (!confirm_NameAndResult())
        return;
    std::unique_ptr<TKQGoSGFInfo> rec = Mng_LookOn->get_SaveSGFObj(Edit_SgfName->text(), Edit_SgfResult->text());
    add_Row(*rec);
    SgfUn_List.push_back(std::move(rec));
}

void TFrameSGFMaker::do_UpToSgfUn()
{
    // The index is tested first, so the user is not asked about empty fields when no entry is
    // open.
    if (upsgf_index < 1 || !confirm_NameAndResult())
        return;
    std::unique_ptr<TKQGoSGFInfo> rec = Mng_LookOn->get_SaveSGFObj(Edit_SgfName->text(), Edit_SgfResult->text());
    // Turns the 1-based number into an index no greater than the list's size. With 3 entries,
    // number 2 gives 1 and replaces that entry; number 5 gives min(5, 4) - 1 = 3, which is past
    // the end, so the record is appended and gets a new row.
    const int at = std::min(upsgf_index, int(SgfUn_List.size()) + 1) - 1;
    if (at < int(SgfUn_List.size()))
        SgfUn_List[at] = std::move(rec);
    else
        SgfUn_List.push_back(std::move(rec));
    if (at >= ListView_SgfUn->topLevelItemCount()) {
        add_Row(*SgfUn_List[at]);
        return;
    }
    QTreeWidgetItem* row = ListView_SgfUn->topLevelItem(at);
    row->setText(1, SgfUn_List[at]->game_name);
    row->setText(2, SgfUn_List[at]->get_ResultString());
}

// clearSelection triggers the selection handler and sets sel_sgfnum to -1. The number is passed by
// value, so it survives that, and selecting the row sets sel_sgfnum again. A number with no row
// leaves nothing selected.
void TFrameSGFMaker::select_Entry(int number)
{
    ListView_SgfUn->clearSelection();
    if (QTreeWidgetItem* row = ListView_SgfUn->topLevelItem(number - 1))
        row->setSelected(true);
}

void TFrameSGFMaker::remove_Entry()
{
    if (sel_sgfnum < 1 || sel_sgfnum > int(SgfUn_List.size()))
        return;
    // The index is copied first, because taking the row out can change the selection and with it
    // sel_sgfnum.
    const int at = sel_sgfnum - 1;
    SgfUn_List.erase(SgfUn_List.begin() + at);
    // takeTopLevelItem hands the row over to the caller, which therefore has to delete it.
    delete ListView_SgfUn->takeTopLevelItem(at);
    renumber_Rows();
    // Entries after the removed one have moved up, so the remembered number could now name another
    // record. Updating stays off until an entry is opened again.
    upsgf_index = -1;
    set_UpdateEnabled(false);
}

void TFrameSGFMaker::clear_SGFUN()
{
    SgfUn_List.clear();
    ListView_SgfUn->clear();
    // Both numbers are set directly, so the result does not depend on the list emitting a
    // selection change when it is cleared.
    sel_sgfnum = upsgf_index = -1;
    set_UpdateEnabled(false);
}

void TFrameSGFMaker::move_Entry(int step)
{
    // With entry 2 selected, step -1 gives at = 1 and to = 0, which swaps the first two records.
    // With no selection, at is -2 and the method returns, as it does for a move past either end.
    const int at = sel_sgfnum - 1, to = at + step;
    if (at < 0 || to < 0 || to >= int(SgfUn_List.size()))
        return;
    std::swap(SgfUn_List[at], SgfUn_List[to]);
    QTreeWidgetItem* a = ListView_SgfUn->topLevelItem(at);
    QTreeWidgetItem* b = ListView_SgfUn->topLevelItem(to);
    // Column 0 holds the position, not a property of the record, so just the name and result
    // change places.
    for (int col : {1, 2}) {
        const QString t = a->text(col);
        a->setText(col, b->text(col));
        b->setText(col, t);
    }
    select_Entry(sel_sgfnum);
}

// Builds the menu anew on each call so that it fits the current selection, and returns null for an
// empty collection. The room owns the menu, and a pointer from an earlier call is invalid after
// the next one.
QMenu* TFrameSGFMaker::listMenu()
{
    if (SgfUn_List.empty())
        return nullptr;
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    delete m_listMenu;
    m_listMenu = new QMenu(this);
    QAction* del = m_listMenu->addAction(lang.CAP_SGFUTDEL, this, [this] { remove_Entry(); });
    del->setObjectName(QStringLiteral("Mnu_Del"));
    QAction* delAll = m_listMenu->addAction(lang.CAP_SGFUTDELLIST, this, [this] { clear_SGFUN(); });
    delAll->setObjectName(QStringLiteral("Mnu_DelList"));
    m_listMenu->addSeparator();
    QAction* up = m_listMenu->addAction(lang.MENU_MOVEUP, this, [this] { move_Entry(-1); });
    up->setObjectName(QStringLiteral("Mnu_MoveUp"));
    QAction* sep = m_listMenu->addSeparator();
    QAction* down = m_listMenu->addAction(lang.MENU_MOVEDW, this, [this] { move_Entry(1); });
    down->setObjectName(QStringLiteral("Mnu_MoveDown"));
    const int n = int(SgfUn_List.size());
    const bool sel = sel_sgfnum >= 1 && sel_sgfnum <= n;
    del->setEnabled(sel);
    // With 3 entries and the third selected, Move Up shows, Move Down is hidden, and so is the
    // separator, which is there just to part the two. With no selection all three are hidden, but
    // deleting the whole list stays possible.
    up->setVisible(sel && sel_sgfnum > 1);
    down->setVisible(sel && n > 1 && sel_sgfnum < n);
    sep->setVisible(up->isVisible() && down->isVisible());
    return m_listMenu;
}

// ---- opening ---------------------------------------------------------------------------

void TFrameSGFMaker::do_OpenLocal()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    const QStringList files = askOpenPaths(records_Folder(), lang.CAP_SGFCAP + QLatin1Char(',') + lang.CAP_SGFUNCAP +
                                                                 QStringLiteral(" (*.sgf *.sgn)"));
    auto ext = [](const QString& f) { return QFileInfo(f).suffix().toLower(); };
    // A single record file opens on the board, whereas several files chosen together go into the
    // collection and leave the board alone. A single collection file is appended too. A file with
    // another extension is passed over, and a cancelled dialog gives no files at all.
    if (files.size() == 1) {
        if (ext(files.first()) == QLatin1String("sgf")) {
            load_SingleSGFFile(files.first());
            return;
        }
        if (ext(files.first()) == QLatin1String("sgn")) {
            append_Records(TKQGoSGFCollection::read_File(files.first()));
            return;
        }
    }
    for (const QString& f : files) {
        if (ext(f) == QLatin1String("sgf")) {
            // Every game of the file the reader accepts becomes an entry.
            std::vector<std::unique_ptr<TKQGoSGFInfo>> recs;
            for (const QString& game : file_Games(f)) {
                auto rec = std::make_unique<TKQGoSGFInfo>();
                rec->initial_sgf();
                if (rec->loadFromString(game, false) == 1)
                    recs.push_back(std::move(rec));
            }
            append_Records(std::move(recs));
        } else if (ext(f) == QLatin1String("sgn")) {
            append_Records(TKQGoSGFCollection::read_File(f));
        }
    }
}

void TFrameSGFMaker::do_OpenServer()
{
    // The dialog comes from a callback that may be unset or return null; in both cases nothing
    // happens.
    TDialogServSGF* dlg = serverRecordsDialog ? serverRecordsDialog() : nullptr;
    if (!dlg)
        return;
    // The dialog is told which room it serves before it is shown. If it is already open, it is
    // restored when minimised and raised instead of being centred again, so it stays where the
    // user put it.
    dlg->set_RoomID(KQRoomRecordMaker);
    if (dlg->isVisible()) {
        dlg->showNormal();
        dlg->raise();
    } else {
        m_host->showDlg_InCenter(dlg);
    }
}

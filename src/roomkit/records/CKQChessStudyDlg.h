#pragma once
// The study window of both chess games as far as they are one: the widgets and the state
// both windows keep, loading a record, a received diagram or a record text, the
// information lines, the study step's note, the tools' states after the manager's mode,
// the live game's take-back of a pair of moves and posting the study as a board diagram
// into the room, to the hall or to the own group; the one window of a game. Self is the
// game's window (it builds the widgets with its first side and its pieces, checks a
// set-up position, check_Position(), and names its game, ChessType); Mng its record-study
// manager and QiPu its record object.
#include "roomkit/records/CKQChessStudyKit.h"

#include "core/CKQZerinSmcDgm.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/host/CKQDiagramSender.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>
#include <initializer_list>
#include <memory>

template <class Self, class Mng, class QiPu>
class TKQChessStudyDlg : public QDialog
{
public:
    explicit TKQChessStudyDlg(QWidget* parent) : QDialog(parent) {}

    // Loads a record object, a received diagram or a record text; the information lines
    // are added and the tools refreshed.
    void ini_QUInfo(const QiPu* qpobj, bool jumptoend) { KQChessStudyKit::loadRecord(self(), qpobj, jumptoend); }
    void ini_QUInfo(const TKQZerinSmcDgm* smcinfo)
    {
        KQChessStudyKit::loadDiagram(self(), smcinfo, smcinfo->sdgm_note);
    }
    void ini_QUInfo(const QString& qpstr, bool jumptoend) { KQChessStudyKit::loadText(self(), qpstr, jumptoend); }
    void add_GameInfo(const QString& info) { KQChessStudyKit::addInfo(Memo_QPInfo, {info}); }
    void add_GameInfo(const QStringList& infolist) { KQChessStudyKit::addInfo(Memo_QPInfo, infolist); }
    void set_RoomNum(qint32 rmid) { Room_Num = rmid; }
    qint32 get_RoomNum() const { return Room_Num; }
    // The diagram button shown or hidden; shown again, it is usable as the mode allows.
    void set_CanSdDgm(bool cansd)
    {
        KQChessStudyKit::setCanSendDiagram(self(), cansd);
        rfsh_ToolsState();
    }
    // The board drawn again with the resource object's current pictures.
    void reset_GoImg() { Mng_QPStudy->reset_GoImg(); }
    void toShow_QPStdStpNote(const QString& showstr) { KQChessStudyKit::showStepNote(Memo_QPInfo, showstr); }
    // The live game took back a pair of moves; the board follows when it shows the record.
    void doRfsh_RegRet() { KQChessStudyKit::takeBackPair(self()); }
    void doRfsh_BdWithRet() { KQChessStudyKit::followTakeBack(self()); }
    void rfsh_ToolsState()
    {
        const TKQChessStudyTools s =
            tools_State(Mng_QPStudy->Mng_Mode, Mng_QPStudy->add_mode, ChkBox_Add->isChecked(), is_CanDgmMsg);
        KQChessStudyKit::applyTools(self(), s, firstAddButton());
    }
    // The tools usable in a manager's mode; addChecked: the add box; canDgm: diagrams may
    // be sent.
    static TKQChessStudyTools tools_State(qint32 mode, qint32 addMode, bool addChecked, bool canDgm)
    {
        return KQChessStudyKit::toolState<Mng>(mode, addMode, addChecked, canDgm);
    }

    // The one study window of the game (made on first use; the main window's), and the
    // window when one was made.
    static Self* instance(QWidget* parent)
    {
        if (!s_window)
            s_window = new Self(parent);
        return s_window;
    }
    static Self* instanceIfAny() { return s_window; }

    Mng* manager() const { return Mng_QPStudy.get(); }
    // A set-up position the game accepts; otherwise the user is told what is wrong.
    virtual bool check_Position() = 0;
    qint32 Now_QPNumID = -1;

    // ---- posting the study as a board diagram, with the note ----
    // Into the room (with a room number), to the hall, to the own group (a group number of
    // 400 or more); nothing without a sender.
    void toSndScmDgm_ToRoom()
    {
        if (Room_Num > 0)
            send_Diagram(Room_Num, true);
    }
    void toSndScmDgm_ToHall() { send_Diagram(-1, false); }
    void toSndScmDgm_ToGroup()
    {
        if (const qint32 group = ownGroup(); group >= 400)
            send_Diagram(group, false);
    }
    // The send menu's items enabled as they may be used now.
    void update_SendMenu()
    {
        PopMnu_SdDgm->findChild<QAction*>(QStringLiteral("PMenu_ToRoom"))->setEnabled(Room_Num > 0 && Is_CanDgmToRm);
        PopMnu_SdDgm->findChild<QAction*>(QStringLiteral("PMenu_ToGroup"))->setEnabled(ownGroup() >= 400);
    }
    // Where the program's study windows of this game post diagrams (the main window);
    // none: nothing is posted.
    static void set_DiagramSender(IKQDiagramSender* sender) { s_diagrams = sender; }
    // Room posting allowed by the room that opened the window.
    bool Is_CanDgmToRm = true;
    QMenu* PopMnu_SdDgm = nullptr;

    QWidget* Panel_TopBase = nullptr;
    QPlainTextEdit* Memo_QPInfo = nullptr;
    QPlainTextEdit* Memo_ScmDgm = nullptr;
    QLabel* Label_InfoCap = nullptr;
    QLabel* Label_ScmDgm = nullptr;
    QPushButton* Btn_ClrInfo = nullptr;
    QPushButton* Btn_SdScmDgm = nullptr;
    QPushButton* Btn_ShowCod = nullptr;
    QPushButton* Btn_TrsBoard = nullptr;
    QPushButton* Btn_goStart = nullptr;
    QPushButton* Btn_goPres5 = nullptr;
    QPushButton* Btn_goPres = nullptr;
    QPushButton* Btn_goNext = nullptr;
    QPushButton* Btn_goNext5 = nullptr;
    QPushButton* Btn_goEnd = nullptr;
    QPushButton* Btn_Study = nullptr;
    QPushButton* Btn_Restore = nullptr;
    QPushButton* Btn_SaveSGF = nullptr;
    QPushButton* Btn_AddBlackStone = nullptr;
    QPushButton* Btn_AddCht = nullptr;
    QPushButton* Btn_ClearMark = nullptr;
    QPushButton* Btn_ClearSGF = nullptr;
    QCheckBox* ChkBox_Add = nullptr;
    QCheckBox* CkBox_StSound = nullptr;
    QLabel* Image_AddSt = nullptr;
    QMenu* PPMenu_AddBkSt = nullptr;

protected:
    friend struct KQChessStudyKit;
    Self& self() { return static_cast<Self&>(*this); }

    // The manager made on the board panel (its study notes into the information lines)
    // and the tools common to both games wired to it; the add buttons pop up their side's
    // set-up menu (firstMenu, PPMenu_AddBkSt).
    Mng& attach_Manager(QMenu* firstMenu)
    {
        Mng_QPStudy = std::make_unique<Mng>(Panel_TopBase, KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr);
        Mng_QPStudy->toShow_QPStdStpNote = [this](const QString& n) { toShow_QPStdStpNote(n); };
        Panel_TopBase->installEventFilter(this);
        QPushButton* first = firstAddButton();
        KQChessStudyKit::connectTools(self(), first);
        QObject::connect(first, &QPushButton::clicked, this, [this, first, firstMenu] {
            admod = 1;
            firstMenu->popup(first->mapToGlobal(QPoint(0, -1)));
        });
        QObject::connect(Btn_AddBlackStone, &QPushButton::clicked, this, [this] {
            admod = 2;
            PPMenu_AddBkSt->popup(Btn_AddBlackStone->mapToGlobal(QPoint(0, -1)));
        });
        Mng* m = Mng_QPStudy.get();
        QObject::connect(Btn_TrsBoard, &QPushButton::clicked, this, [m] {
            m->flip_Board();
            m->to_ResizeBdSize();
        });
        QObject::connect(CkBox_StSound, &QCheckBox::toggled, this, [m](bool on) { m->set_Sound(on); });
        return *Mng_QPStudy;
    }
    static const TKQGoResourceMIX* resources() { return KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr; }

    // A piece of the set-up menus: its object name and its caption for each side.
    struct MenuPiece
    {
        const char* name;
        QString TKQGOLangDic::*first;
        QString TKQGOLangDic::*black;
    };
    // The set-up menu of colour (1 the first side; tag in the items' names "MN_<tag>_<piece>"):
    // two spaces and the piece's name, with its small picture of pics (the first side's
    // pieces, then black's, in the menu's order); an item chooses the piece (types from 1).
    QMenu* make_PieceMenu(qint32 colour, const char* name, const char* tag, std::initializer_list<MenuPiece> pieces,
                          const QList<QImage>* pics)
    {
        auto* menu = new QMenu(this);
        menu->setObjectName(QLatin1String(name));
        const int n = int(pieces.size());
        int t = 0;
        for (const MenuPiece& p : pieces) {
            QAction* a = menu->addAction(QStringLiteral("  ") + KQChessStudyKit::text(colour == 1 ? p.first : p.black));
            a->setObjectName(QStringLiteral("MN_%1_%2").arg(QLatin1String(tag), QLatin1String(p.name)));
            const int img = (colour - 1) * n + t;
            if (pics && img < pics->size())
                a->setIcon(QIcon(QPixmap::fromImage((*pics)[img])));
            const qint32 type = ++t;
            QObject::connect(a, &QAction::triggered, this, [this, colour, type] { choose_Piece(colour, type); });
        }
        return menu;
    }
    // A set-up piece of colour and type chosen from a menu: the next set-up click places it.
    void choose_Piece(qint32 colour, qint32 type)
    {
        Mng_QPStudy->set_AddToBoardStone(typename Mng::Game::Stone{type, QPoint(-1, -1), colour});
        const TKQGoResourceMIX* res = resources();
        KQChessStudyKit::choosePiece(self(), firstAddButton(), colour, (colour - 1) * m_pieceCount + type - 1,
                                     res ? res->*m_piecePics : QList<QImage>());
    }

    // What the game's window gives the common layout: its first side's add button (name,
    // caption, hint and tool picture), black's tool picture, the first side's set-up menu
    // (its name and the items' tag) and the resources' menu pictures of the pieces.
    struct FirstSide
    {
        const char* name;
        QString TKQGOLangDic::*caption;
        QString TKQGOLangDic::*hint;
        int picture;
        int blackPicture;
        const char* menu;
        const char* tag;
        QList<QImage> TKQGoResourceMIX::*pics;
    };
    // The window's widgets, the set-up menus of both sides (pieces in the order of the
    // piece types) and the manager wired to them; first and firstMenu are the game's add
    // button and set-up menu of the side that moves first.
    void build_Window(QPushButton*& first, QMenu*& firstMenu, const FirstSide& side,
                      std::initializer_list<MenuPiece> pieces)
    {
        build_Widgets(first, side);
        m_firstAdd = first;
        m_pieceCount = int(pieces.size());
        m_piecePics = side.pics;
        const TKQGoResourceMIX* res = resources();
        const QList<QImage>* pics = res ? &(res->*side.pics) : nullptr;
        firstMenu = make_PieceMenu(1, side.menu, side.tag, pieces, pics);
        PPMenu_AddBkSt = make_PieceMenu(2, "PPMenu_AddBkSt", "BK", pieces, pics);
        attach_Manager(firstMenu);
        rfsh_ToolsState();
    }
    // The window's widgets: the board panel with the coordinates and flip buttons in its
    // corner, the navigation strip, the tools, and at the right the record's information
    // and the diagram's note, each under its caption; then the send menu. first is the
    // game's add button of the side that moves first.
    void build_Widgets(QPushButton*& first, const FirstSide& side)
    {
        using Kit = KQChessStudyKit;
        using Skin = Kit::Skin;
        constexpr auto text = &Kit::text;
        this->setWindowTitle(text(&TKQGOLangDic::CAP_STUDYGO));
        this->resize(900, 700);
        auto* root = new QHBoxLayout(this);
        auto* left = new QVBoxLayout;
        Panel_TopBase = new QWidget(this);
        Panel_TopBase->setObjectName(QStringLiteral("Panel_TopBase"));
        Panel_TopBase->setMinimumSize(420, 460);
        left->addWidget(Panel_TopBase, 1);

        auto* tools = new QHBoxLayout;
        auto* tools2 = new QHBoxLayout;
        using Step = KQNavStrip::Step;
        auto nav = [this](Step s) { return Kit::button(this, KQNavStrip::objectName(s), KQNavStrip::plainSymbol(s)); };
        KQNavStrip::makeMoves({&Btn_goStart, &Btn_goPres5, &Btn_goPres, &Btn_goNext, &Btn_goNext5, &Btn_goEnd}, nav);
        Btn_ShowCod = Kit::button(Panel_TopBase, "Btn_ShowCod", QStringLiteral("#"), Skin::Small);
        Btn_TrsBoard = Kit::button(Panel_TopBase, "Btn_TrsBoard", QStringLiteral("\u21c5"), Skin::Small);
        Btn_ShowCod->setToolTip(text(&TKQGOLangDic::HINT_BOARDCOD));
        Btn_TrsBoard->setToolTip(text(&TKQGOLangDic::HINT_TRSBOARD));
        QPushButton* const navs[] = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd};
        for (int i = 0; i < KQNavStrip::MoveCount; ++i) {
            QPushButton* b = navs[i];
            b->setToolTip(Kit::lang() ? KQNavStrip::hint(*Kit::lang(), Step(i)) : QString());
            b->setMinimumWidth(34);
            tools->addWidget(b);
        }
        tools->addStretch();
        Btn_Study = Kit::button(this, "Btn_Study", text(&TKQGOLangDic::CAP_STUDYPAUSE));
        Btn_Restore = Kit::button(this, "Btn_Restore", text(&TKQGOLangDic::CAP_STUDYRESTORE));
        Btn_SaveSGF = Kit::button(this, "Btn_SaveSGF", text(&TKQGOLangDic::CAP_SGFSAVE));
        Btn_ClearSGF = Kit::button(this, "Btn_ClearSGF", text(&TKQGOLangDic::CAP_CLEARBOARD));
        Btn_ClearMark = Kit::button(this, "Btn_ClearMark", text(&TKQGOLangDic::CAP_CLEARMARK));
        ChkBox_Add = new QCheckBox(text(&TKQGOLangDic::CAP_ADDSTMK), this);
        ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
        QFont bold = ChkBox_Add->font();
        bold.setBold(true);
        ChkBox_Add->setFont(bold);
        first = Kit::button(this, side.name, text(side.caption));
        Btn_AddBlackStone = Kit::button(this, "Btn_AddBlackStone", text(&TKQGOLangDic::CAP_BLACK));
        Btn_AddCht = Kit::button(this, "Btn_AddCht", QStringLiteral("A"));
        if (const TKQGoResourceMIX* r = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr) {
            for (int i = 0; i < 6; ++i)
                Kit::setIcon(navs[i], &r->DirectBtnList, &r->DirectBtnAList, i);
            Kit::setIcon(Btn_ShowCod, &r->NormToolsBtnList, &r->NormToolsBtnAList, 2);
            Kit::setIcon(first, &r->NormToolsBtnList, &r->NormToolsBtnAList, side.picture);
            Kit::setIcon(Btn_AddBlackStone, &r->NormToolsBtnList, &r->NormToolsBtnAList, side.blackPicture);
            Kit::setIcon(Btn_AddCht, &r->NormToolsBtnList, &r->NormToolsBtnAList, 6);
        }
        first->setToolTip(text(side.hint));
        Btn_AddBlackStone->setToolTip(text(&TKQGOLangDic::HINT_ADDBKSTONE));
        Btn_AddCht->setToolTip(text(&TKQGOLangDic::HINT_ADDCHT));
        for (QPushButton* b : {first, Btn_AddBlackStone, Btn_AddCht})
            b->setCheckable(true);
        Image_AddSt = new QLabel(this);
        Image_AddSt->setObjectName(QStringLiteral("Image_AddSt"));
        Image_AddSt->setFixedSize(22, 22);
        CkBox_StSound = new QCheckBox(text(&TKQGOLangDic::CAP_STSOUND), this);
        CkBox_StSound->setObjectName(QStringLiteral("CkBox_StSound"));
        CkBox_StSound->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Btn_Study, Btn_Restore, Btn_SaveSGF, Btn_ClearSGF,
                                                          Btn_ClearMark, ChkBox_Add, Image_AddSt, first,
                                                          Btn_AddBlackStone, Btn_AddCht, CkBox_StSound})
            tools2->addWidget(w);
        tools2->addStretch();
        left->addLayout(tools);
        left->addLayout(tools2);
        root->addLayout(left, 3);

        // The record's information and the diagram's note, each under its strip.
        auto* right = new QVBoxLayout;
        auto strip = [this](QLabel*& label, const char* lname, const QString& caption, QPushButton*& b,
                            const char* bname, const QString& bcaption) {
            auto* h = new QHBoxLayout;
            label = new QLabel(caption, this);
            label->setObjectName(QLatin1String(lname));
            label->setStyleSheet(QStringLiteral("color: blue;"));
            b = Kit::button(this, bname, bcaption, Skin::Dark);
            h->addWidget(label, 1);
            h->addWidget(b);
            return h;
        };
        right->addLayout(strip(Label_InfoCap, "Label_InfoCap", text(&TKQGOLangDic::CAP_SGFINFO), Btn_ClrInfo,
                               "Btn_ClrInfo", text(&TKQGOLangDic::CAP_CLRMEMOINFO)));
        Memo_QPInfo = new QPlainTextEdit(this);
        Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
        Memo_QPInfo->setReadOnly(true);
        Memo_QPInfo->setMinimumWidth(240);
        right->addWidget(Memo_QPInfo, 2);
        right->addLayout(strip(Label_ScmDgm, "Label_ScmDgm", text(&TKQGOLangDic::CAP_SCMDGMNOTE), Btn_SdScmDgm,
                               "Btn_SdScmDgm", text(&TKQGOLangDic::CAP_SDSCMDGM)));
        Memo_ScmDgm = new QPlainTextEdit(this);
        Memo_ScmDgm->setObjectName(QStringLiteral("Memo_ScmDgm"));
        right->addWidget(Memo_ScmDgm, 1);
        root->addLayout(right, 1);
        make_SendMenu();
    }

    // Keeps the corner buttons in place and the board fitted as the board panel resizes.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Panel_TopBase && event->type() == QEvent::Resize && Mng_QPStudy) {
            KQChessStudyKit::placeCorner(Panel_TopBase, Btn_ShowCod, Btn_TrsBoard);
            Mng_QPStudy->to_ResizeBdSize();
        }
        return QDialog::eventFilter(watched, event);
    }

    // The send menu on the send button (Btn_SdScmDgm), popped up by it.
    void make_SendMenu()
    {
        PopMnu_SdDgm = new QMenu(this);
        PopMnu_SdDgm->setObjectName(QStringLiteral("PopMnu_SdDgm"));
        auto item = [this](const char* name, QString TKQGOLangDic::*caption, void (TKQChessStudyDlg::*fn)()) {
            QAction* a = PopMnu_SdDgm->addAction(KQChessStudyKit::text(caption));
            a->setObjectName(QLatin1String(name));
            QObject::connect(a, &QAction::triggered, this, [this, fn] { (this->*fn)(); });
        };
        item("PMenu_ToRoom", &TKQGOLangDic::MENU_DGM_TOROOM, &TKQChessStudyDlg::toSndScmDgm_ToRoom);
        PopMnu_SdDgm->addSeparator();
        item("PMenu_ToHall", &TKQGOLangDic::MENU_DGM_TOHALL, &TKQChessStudyDlg::toSndScmDgm_ToHall);
        PopMnu_SdDgm->addSeparator();
        item("PMenu_ToGroup", &TKQGOLangDic::MENU_DGM_TOGROUP, &TKQChessStudyDlg::toSndScmDgm_ToGroup);
        QObject::connect(Btn_SdScmDgm, &QPushButton::clicked, this, [this] {
            update_SendMenu();
            PopMnu_SdDgm->popup(Btn_SdScmDgm->mapToGlobal(QPoint(0, Btn_SdScmDgm->height())));
        });
    }

    std::unique_ptr<Mng> Mng_QPStudy;
    qint32 admod = 0;
    bool is_CanDgmMsg = true;
    qint32 Room_Num = -1;
    bool Is_HsRgt = false;
    qint32 Cut_RgtIdx = -1;

    // The add button of the side that moves first.
    QPushButton* firstAddButton() const { return m_firstAdd; }

private:
    QPushButton* m_firstAdd = nullptr;
    int m_pieceCount = 0;
    QList<QImage> TKQGoResourceMIX::*m_piecePics = nullptr;
    inline static QPointer<Self> s_window;
    qint32 ownGroup() const { return s_diagrams ? s_diagrams->ownGroupId() : 0; }
    void send_Diagram(qint32 todest, bool toroom)
    {
        if (!s_diagrams)
            return;
        TKQZerinSmcDgm d = Mng_QPStudy->get_NowScmDgm(KQRoomHost() ? KQRoomHost()->get_OwnUserId() : QString());
        // The note's lines joined by CR LF, none after the last.
        const QString note = Memo_ScmDgm->toPlainText();
        d.sdgm_note = note.isEmpty() ? QString() : note.split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
        d.sdgm_chstype = Self::ChessType;
        if (toroom)
            s_diagrams->dts_SdSmcDgm(todest, d);
        else
            s_diagrams->dSnd_HGpSmcDgm(todest, d);
    }

    inline static IKQDiagramSender* s_diagrams = nullptr;
};

#include "ccroom/records/CDlgCChsQPStudy.h"

#include "core/CKQZerinSmcDgm.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/records/CKQChessStudyKit.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QCheckBox>
#include <QAction>
#include <QEvent>
#include <functional>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace KQCCStudyTools {

State state(qint32 mode, qint32 addMode, bool addChecked, bool canDgm)
{
    return KQChessStudyKit::toolState<TKQCCQPStudyMng>(mode, addMode, addChecked, canDgm);
}

} // namespace KQCCStudyTools

namespace {

// The main window's language and texts.
constexpr auto lang = &KQChessStudyKit::lang;
constexpr auto text = &KQChessStudyKit::text;

// The window's buttons share one skin: light for the tools, dark for the two side
// buttons, small and flat for the board's corner.
enum class Skin { Light, Dark, Small };

QPushButton* button(QWidget* parent, const char* name, const QString& caption, Skin skin = Skin::Light)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    switch (skin) {
    case Skin::Light:
        b->setStyleSheet(
            QStringLiteral("QPushButton{border:1px solid #8aa4c0;border-radius:3px;padding:3px 8px;color:#10305a;"
                           "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #ffffff,stop:1 #d6e4f2)}"
                           "QPushButton:hover{border-color:#3f6ea0}"
                           "QPushButton:pressed,QPushButton:checked{background:#b9cfe6}"
                           "QPushButton:disabled{color:#8c8c8c;border-color:#b8c4d0;background:#eef2f6}"));
        break;
    case Skin::Dark:
        b->setStyleSheet(
            QStringLiteral("QPushButton{border:1px solid #27476b;border-radius:3px;padding:2px 8px;color:white;"
                           "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #5b7fa8,stop:1 #2f4f78)}"
                           "QPushButton:hover{border-color:#0d2440}"
                           "QPushButton:disabled{color:#c8c8c8;background:#8094aa}"));
        break;
    case Skin::Small:
        b->setFlat(true);
        b->setFixedSize(20, 20);
        b->setStyleSheet(QStringLiteral("QPushButton{border:none;padding:0;color:#5a4a2a;font-weight:bold}"
                                        "QPushButton:hover{border:1px solid #8a7a55}"));
        break;
    }
    return b;
}

// The picture idx of a resource list on a button, with its disabled form; the caption
// stays when the resources have none.
void setIcon(QPushButton* b, const QList<QImage>* on, const QList<QImage>* off, int idx)
{
    if (!on || idx < 0 || idx >= on->size() || (*on)[idx].isNull())
        return;
    QIcon icon(QPixmap::fromImage((*on)[idx]));
    if (off && idx < off->size() && !(*off)[idx].isNull())
        icon.addPixmap(QPixmap::fromImage((*off)[idx]), QIcon::Disabled);
    b->setIcon(icon);
    if (b->text().size() <= 2) // a glyph standing in for the picture
        b->setText(QString());
}

QPointer<TDlgCChsQPStudy> g_dialog;
std::function<QString(QWidget*, const QString&)> g_openFile;

} // namespace

TDlgCChsQPStudy* KQCCStudyDialog(QWidget* parent)
{
    if (!g_dialog)
        g_dialog = new TDlgCChsQPStudy(parent);
    return g_dialog;
}

TDlgCChsQPStudy* KQCCStudyDialogIfAny()
{
    return g_dialog;
}

TDlgCChsQPStudy::TDlgCChsQPStudy(QWidget* parent) : TKQChessStudyDlg(parent)
{
    setObjectName(QStringLiteral("TDlgCChsQPStudy"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(text(&TKQGOLangDic::CAP_STUDYGO));
    resize(900, 700);
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    Panel_TopBase = new QWidget(this);
    Panel_TopBase->setObjectName(QStringLiteral("Panel_TopBase"));
    Panel_TopBase->setMinimumSize(420, 460);
    left->addWidget(Panel_TopBase, 1);

    auto* tools = new QHBoxLayout;
    auto* tools2 = new QHBoxLayout;
    using Step = KQNavStrip::Step;
    auto nav = [this](Step s) { return button(this, KQNavStrip::objectName(s), KQNavStrip::plainSymbol(s)); };
    KQNavStrip::makeMoves({&Btn_goStart, &Btn_goPres5, &Btn_goPres, &Btn_goNext, &Btn_goNext5, &Btn_goEnd}, nav);
    // The coordinates and the flip sit in the board's lower right corner.
    Btn_ShowCod = button(Panel_TopBase, "Btn_ShowCod", QStringLiteral("#"), Skin::Small);
    Btn_TrsBoard = button(Panel_TopBase, "Btn_TrsBoard", QStringLiteral("\u21c5"), Skin::Small);
    Btn_ShowCod->setToolTip(text(&TKQGOLangDic::HINT_BOARDCOD));
    Btn_TrsBoard->setToolTip(text(&TKQGOLangDic::HINT_TRSBOARD));
    QPushButton* const navs[] = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd};
    for (int i = 0; i < KQNavStrip::MoveCount; ++i) {
        QPushButton* b = navs[i];
        b->setToolTip(lang() ? KQNavStrip::hint(*lang(), Step(i)) : QString());
        b->setMinimumWidth(34);
        tools->addWidget(b);
    }
    tools->addStretch();
    Btn_Study = button(this, "Btn_Study", text(&TKQGOLangDic::CAP_STUDYPAUSE));
    Btn_Restore = button(this, "Btn_Restore", text(&TKQGOLangDic::CAP_STUDYRESTORE));
    Btn_SaveSGF = button(this, "Btn_SaveSGF", text(&TKQGOLangDic::CAP_SGFSAVE));
    Btn_ClearSGF = button(this, "Btn_ClearSGF", text(&TKQGOLangDic::CAP_CLEARBOARD));
    Btn_ClearMark = button(this, "Btn_ClearMark", text(&TKQGOLangDic::CAP_CLEARMARK));
    ChkBox_Add = new QCheckBox(text(&TKQGOLangDic::CAP_ADDSTMK), this);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    QFont bold = ChkBox_Add->font();
    bold.setBold(true);
    ChkBox_Add->setFont(bold);
    Btn_AddRedStone = button(this, "Btn_AddRedStone", text(&TKQGOLangDic::CAP_RED));
    Btn_AddBlackStone = button(this, "Btn_AddBlackStone", text(&TKQGOLangDic::CAP_BLACK));
    Btn_AddCht = button(this, "Btn_AddCht", QStringLiteral("A"));
    if (const TKQGoResourceMIX* r = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr) {
        for (int i = 0; i < 6; ++i)
            setIcon(navs[i], &r->DirectBtnList, &r->DirectBtnAList, i);
        setIcon(Btn_ShowCod, &r->NormToolsBtnList, &r->NormToolsBtnAList, 2);
        setIcon(Btn_AddRedStone, &r->NormToolsBtnList, &r->NormToolsBtnAList, 9);
        setIcon(Btn_AddBlackStone, &r->NormToolsBtnList, &r->NormToolsBtnAList, 10);
        setIcon(Btn_AddCht, &r->NormToolsBtnList, &r->NormToolsBtnAList, 6);
    }
    Btn_AddRedStone->setToolTip(text(&TKQGOLangDic::HINT_ADDREDSTONE));
    Btn_AddBlackStone->setToolTip(text(&TKQGOLangDic::HINT_ADDBKSTONE));
    Btn_AddCht->setToolTip(text(&TKQGOLangDic::HINT_ADDCHT));
    for (QPushButton* b : {Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht})
        b->setCheckable(true);
    Image_AddSt = new QLabel(this);
    Image_AddSt->setObjectName(QStringLiteral("Image_AddSt"));
    Image_AddSt->setFixedSize(22, 22);
    CkBox_StSound = new QCheckBox(text(&TKQGOLangDic::CAP_STSOUND), this);
    CkBox_StSound->setObjectName(QStringLiteral("CkBox_StSound"));
    CkBox_StSound->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Btn_Study, Btn_Restore, Btn_SaveSGF, Btn_ClearSGF, Btn_ClearMark, ChkBox_Add,
                                         Image_AddSt, Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht, CkBox_StSound})
        tools2->addWidget(w);
    tools2->addStretch();
    left->addLayout(tools);
    left->addLayout(tools2);
    root->addLayout(left, 3);

    // The record's information and the diagram's note, each under its strip.
    auto* right = new QVBoxLayout;
    auto strip = [this](QLabel*& label, const char* lname, const QString& caption, QPushButton*& b, const char* bname,
                        const QString& bcaption) {
        auto* h = new QHBoxLayout;
        label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(lname));
        label->setStyleSheet(QStringLiteral("color: blue;"));
        b = button(this, bname, bcaption, Skin::Dark);
        h->addWidget(label, 1);
        h->addWidget(b);
        return h;
    };
    right->addLayout(strip(Label_InfoCap, "Label_InfoCap", text(&TKQGOLangDic::CAP_SGFINFO), Btn_ClrInfo, "Btn_ClrInfo",
                           text(&TKQGOLangDic::CAP_CLRMEMOINFO)));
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

    // The piece menus; black's king has its own name.
    using L = TKQGOLangDic;
    const TKQGoResourceMIX* res = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
    for (qint32 colour : {1, 2})
        (colour == 1 ? PPMenu_AddRdSt : PPMenu_AddBkSt) =
            make_PieceMenu(colour, colour == 1 ? "PPMenu_AddRdSt" : "PPMenu_AddBkSt", colour == 1 ? "Rd" : "BK",
                           {{"King", &L::CAP_CCHSST_RWG, &L::CAP_CCHSST_WG},
                            {"Shi", &L::CAP_CCHSST_SI, &L::CAP_CCHSST_SI},
                            {"Xiang", &L::CAP_CCHSST_XG, &L::CAP_CCHSST_XG},
                            {"Ma", &L::CAP_CCHSST_MA, &L::CAP_CCHSST_MA},
                            {"Che", &L::CAP_CCHSST_CE, &L::CAP_CCHSST_CE},
                            {"Pao", &L::CAP_CCHSST_PO, &L::CAP_CCHSST_PO},
                            {"Bing", &L::CAP_CCHSST_BG, &L::CAP_CCHSST_BG}},
                           res ? &res->CC_MenuStoneList : nullptr);

    TKQCCQPStudyMng* m = &attach_Manager(PPMenu_AddRdSt);
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [m] {
        m->set_IsRedDown(!m->get_IsRedDown());
        m->to_ResizeBdSize();
    });
    connect(Btn_SaveSGF, &QPushButton::clicked, this, [m] { m->Manul_Chs.saveToFileByNODate(); });
    connect(CkBox_StSound, &QCheckBox::toggled, this, [m](bool on) { m->set_IsPlaySound(on); });
    rfsh_ToolsState();
}

TDlgCChsQPStudy::~TDlgCChsQPStudy() = default;

bool TDlgCChsQPStudy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel_TopBase && event->type() == QEvent::Resize && Mng_QPStudy) {
        Btn_ShowCod->move(Panel_TopBase->width() - Btn_ShowCod->width() - 1,
                          Panel_TopBase->height() - Btn_ShowCod->height() - 9);
        Btn_TrsBoard->move(Btn_ShowCod->x(), Btn_ShowCod->y() - Btn_TrsBoard->width() - 12);
        Btn_ShowCod->raise();
        Btn_TrsBoard->raise();
        Mng_QPStudy->to_ResizeBdSize();
    }
    return QDialog::eventFilter(watched, event);
}

// ---- diagrams and local files ----

void TDlgCChsQPStudy::set_OpenFileChooser(std::function<QString(QWidget*, const QString&)> chooser)
{
    g_openFile = std::move(chooser);
}

void TDlgCChsQPStudy::load_LocalQPFile()
{
    const QString filter = text(&TKQGOLangDic::MSG_SGFFILE) + QStringLiteral("(*.ccf)");
    const QString fn =
        g_openFile ? g_openFile(this, filter) : QFileDialog::getOpenFileName(this, QString(), QString(), filter);
    if (fn.isEmpty())
        return;
    Mng_QPStudy->Load_QPFile(fn);
    rfsh_ToolsState();
}

bool TDlgCChsQPStudy::check_Position()
{
    const qint32 v = Mng_QPStudy->the_board.is_ValidAddStones();
    if (v >= 1)
        return true;
    if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(v == -2 ? text(&TKQGOLangDic::MSG_CCKINGMUSTBE)
                                             : text(&TKQGOLangDic::MSG_CCKINGCNOTFCIN));
    return false;
}

void TDlgCChsQPStudy::choose_Piece(qint32 colour, qint32 type)
{
    const CSCCStone st(type, KQCC_NOPOS(), colour);
    Mng_QPStudy->set_AddToBoardStone(&st);
    const TKQGoResourceMIX* res = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
    KQChessStudyKit::choosePiece(*this, Btn_AddRedStone, colour, (colour - 1) * 7 + type - 1,
                                 res ? res->CC_MenuStoneList : QList<QImage>());
}

void TDlgCChsQPStudy::doRfsh_GoStep(const QPoint& srcpst, const QPoint& dstpst)
{
    const CSCCMovPs mv(srcpst, dstpst);
    Mng_QPStudy->Manul_Chs.addLastStep(&mv);
}

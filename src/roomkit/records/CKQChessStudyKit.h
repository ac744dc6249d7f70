#pragma once
// What the study windows of both chess games share: the record's information lines,
// loading a record, a diagram or a record text, the tools' states after the manager's
// mode, the add box, the study's begin, the live game's take-back of a pair of moves and
// the wiring of the navigation strip and the common tools. The window keeps its widgets
// and state under the same names in both games (Mng_QPStudy, Btn_goStart ... ,
// Memo_QPInfo, ChkBox_Add, Is_HsRgt, Cut_RgtIdx ...); the window befriends the kit.
#include <QCheckBox>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

class TKQGOLangDic;
class TKQZerinSmcDgm;

// The study window's tools a manager mode enables; addFirst is the add button of the side
// that moves first (red, white), addBlack the other's.
struct TKQChessStudyTools
{
    bool goStart = false, goPres5 = false, goPres = false, goNext = false, goNext5 = false, goEnd = false;
    bool study = false, restore = false, save = false, clearSgf = false, clearMark = false;
    bool addFirst = false, addBlack = false, addCht = false, addCheck = false, sendDgm = false;
    bool addImage = false; // the picture of what a click adds is shown
};

struct KQChessStudyKit
{
    // The main window's language (none without it), and one of its texts (empty then).
    static const TKQGOLangDic* lang();
    static QString text(QString TKQGOLangDic::*key);

    // The window's buttons share one skin: light for the tools, dark for the two side
    // buttons, small and flat for the board's corner.
    enum class Skin { Light, Dark, Small };
    static QPushButton* button(QWidget* parent, const char* name, const QString& caption, Skin skin = Skin::Light);
    // The picture idx of a resource list on a button, with its disabled form; the caption
    // stays when the resources have none.
    static void setIcon(QPushButton* b, const QList<QImage>* on, const QList<QImage>* off, int idx);
    // The coordinates and flip buttons kept in the board panel's lower right corner.
    static void placeCorner(QWidget* panel, QPushButton* showCod, QPushButton* trsBoard);

    // The information lines under a separator (none for no lines).
    static void addInfo(QPlainTextEdit* memo, const QStringList& lines);
    // A study step's note between two rules.
    static void showStepNote(QPlainTextEdit* memo, const QString& note);

    // The tools usable in the manager's mode (the modes of Mng). A record: navigation, study, save and
    // clear; a study: back, restore, marks and the diagram when allowed; a set-up: the
    // piece buttons while the add box is ticked; nothing loaded: nothing.
    template <class Mng>
    static TKQChessStudyTools toolState(qint32 mode, qint32 addMode, bool addChecked, bool canDgm)
    {
        TKQChessStudyTools s;
        switch (mode) {
        case Mng::ModeRecord:
            s.goStart = s.goPres5 = s.goPres = s.goNext = s.goNext5 = s.goEnd = true;
            s.study = s.save = s.clearSgf = true;
            break;
        case Mng::ModeStudy:
            s.goStart = s.goPres5 = s.goPres = true;
            s.restore = s.save = s.clearSgf = s.clearMark = s.addCheck = true;
            s.sendDgm = canDgm;
            s.addCht = addChecked;
            s.addImage = addChecked || addMode == Mng::AddLetter;
            break;
        case Mng::ModeSetUp:
            s.goStart = s.goPres5 = s.goPres = true;
            s.study = s.clearSgf = s.clearMark = s.addCheck = true;
            s.addImage = s.addFirst = s.addBlack = addChecked;
            break;
        default:
            break;
        }
        return s;
    }

    // The window's buttons wired to the manager and the window.
    template <class Dlg>
    static void connectTools(Dlg& d, QPushButton* addFirst)
    {
        auto* m = d.Mng_QPStudy.get();
        QObject::connect(d.Btn_goStart, &QPushButton::clicked, &d, [m] { m->doqp_goStart(); });
        QObject::connect(d.Btn_goPres5, &QPushButton::clicked, &d, [m] { m->doqp_goPres5(); });
        QObject::connect(d.Btn_goPres, &QPushButton::clicked, &d, [m] { m->doqp_goPres(); });
        QObject::connect(d.Btn_goNext, &QPushButton::clicked, &d, [m] { m->doqp_goNext(); });
        QObject::connect(d.Btn_goNext5, &QPushButton::clicked, &d, [m] { m->doqp_goNext5(); });
        QObject::connect(d.Btn_goEnd, &QPushButton::clicked, &d, [m] { m->doqp_goEnd(); });
        QObject::connect(d.Btn_ShowCod, &QPushButton::clicked, &d, [m] { m->to_PaintBoardCod(); });
        QObject::connect(d.Btn_Study, &QPushButton::clicked, &d, [&d] { beginStudy(d); });
        QObject::connect(d.Btn_Restore, &QPushButton::clicked, &d, [&d] {
            d.Mng_QPStudy->do_EndStudy();
            d.rfsh_ToolsState();
            d.doRfsh_BdWithRet();
        });
        QObject::connect(d.Btn_ClearSGF, &QPushButton::clicked, &d, [&d] {
            d.Mng_QPStudy->clear_Board();
            d.rfsh_ToolsState();
        });
        QObject::connect(d.Btn_ClearMark, &QPushButton::clicked, &d, [m] { m->clear_AddMark(); });
        QObject::connect(d.Btn_ClrInfo, &QPushButton::clicked, d.Memo_QPInfo, &QPlainTextEdit::clear);
        QObject::connect(d.Btn_AddCht, &QPushButton::clicked, &d, [&d, addFirst] {
            d.Btn_AddCht->setChecked(true);
            d.Image_AddSt->setText(QStringLiteral("A"));
            d.Mng_QPStudy->add_mode = d.Mng_QPStudy->AddLetter;
            d.admod = 3;
            addFirst->setChecked(false);
            d.Btn_AddBlackStone->setChecked(false);
        });
        QObject::connect(d.ChkBox_Add, &QCheckBox::clicked, &d, [&d](bool checked) { addChecked(d, checked); });
    }

    // The tools' states s; addFirst the first colour's add button.
    template <class Dlg>
    static void applyTools(Dlg& d, const TKQChessStudyTools& s, QPushButton* addFirst)
    {
        d.Btn_goStart->setEnabled(s.goStart);
        d.Btn_goPres5->setEnabled(s.goPres5);
        d.Btn_goPres->setEnabled(s.goPres);
        d.Btn_goNext->setEnabled(s.goNext);
        d.Btn_goNext5->setEnabled(s.goNext5);
        d.Btn_goEnd->setEnabled(s.goEnd);
        d.Btn_Study->setEnabled(s.study);
        d.Btn_Restore->setEnabled(s.restore);
        d.Btn_SaveSGF->setEnabled(s.save);
        d.Btn_ClearSGF->setEnabled(s.clearSgf);
        d.Btn_ClearMark->setEnabled(s.clearMark);
        addFirst->setEnabled(s.addFirst);
        d.Btn_AddBlackStone->setEnabled(s.addBlack);
        d.Btn_AddCht->setEnabled(s.addCht);
        d.ChkBox_Add->setEnabled(s.addCheck);
        d.Btn_SdScmDgm->setEnabled(s.sendDgm);
        d.Image_AddSt->setVisible(s.addImage);
        const auto& m = *d.Mng_QPStudy;
        if (m.Mng_Mode == m.ModeStudy && m.add_mode == m.AddNone) {
            d.ChkBox_Add->setChecked(false);
            d.Btn_AddCht->setChecked(false);
        }
    }

    // A piece of colour (1 the first side) chosen for the set-up, after the game's board
    // took it: its colour's add button down, the other and the letter button up, clicks
    // place it, and the add picture shows the pack's menu picture img of pics.
    template <class Dlg>
    static void choosePiece(Dlg& d, QPushButton* addFirst, qint32 colour, int img, const QList<QImage>& pics)
    {
        (colour == 1 ? addFirst : d.Btn_AddBlackStone)->setChecked(true);
        (colour == 1 ? d.Btn_AddBlackStone : addFirst)->setChecked(false);
        d.Btn_AddCht->setChecked(false);
        d.admod = colour;
        d.Mng_QPStudy->add_mode = d.Mng_QPStudy->AddPiece;
        if (img >= 0 && img < pics.size())
            d.Image_AddSt->setPixmap(QPixmap::fromImage(pics[img]));
    }

    // The add box: leaving the setup needs a valid position; in the study the letter
    // button follows the box.
    template <class Dlg>
    static void addChecked(Dlg& d, bool checked)
    {
        auto& m = *d.Mng_QPStudy;
        if (m.Mng_Mode == m.ModeSetUp && !checked && !d.check_Position()) {
            d.ChkBox_Add->setChecked(true);
            return;
        }
        if (!checked)
            m.add_mode = m.AddNone;
        d.rfsh_ToolsState();
        if (m.Mng_Mode == m.ModeStudy && checked)
            d.Btn_AddCht->setEnabled(true);
    }

    template <class Dlg>
    static void beginStudy(Dlg& d)
    {
        auto& m = *d.Mng_QPStudy;
        if (m.Mng_Mode == m.ModeSetUp && !d.check_Position())
            return;
        m.do_BeginStudy();
        d.rfsh_ToolsState();
    }

    // A record object, a received diagram or a record text loaded; the information lines
    // added and the tools refreshed.
    template <class Dlg, class QiPu>
    static void loadRecord(Dlg& d, const QiPu* qpobj, bool jumptoend)
    {
        if (!d.Mng_QPStudy->Load_QPObject(qpobj, false))
            return;
        d.add_GameInfo(d.Mng_QPStudy->Manul_Chs.get_QPInfoShowStrList());
        if (jumptoend)
            d.Mng_QPStudy->doqp_goEnd();
        d.Memo_ScmDgm->clear();
        d.rfsh_ToolsState();
    }
    template <class Dlg>
    static void loadDiagram(Dlg& d, const TKQZerinSmcDgm* smcinfo, const QString& note)
    {
        if (!d.Mng_QPStudy->Load_QPScmDmInfo(smcinfo))
            return;
        d.add_GameInfo(d.Mng_QPStudy->Manul_Chs.get_QPInfoShowStrList());
        d.Memo_ScmDgm->setPlainText(note);
        d.rfsh_ToolsState();
    }
    template <class Dlg>
    static void loadText(Dlg& d, const QString& qpstr, bool jumptoend)
    {
        if (!d.Mng_QPStudy->Load_QPString(qpstr, jumptoend))
            return;
        d.add_GameInfo(d.Mng_QPStudy->Manul_Chs.get_QPInfoShowStrList());
        d.rfsh_ToolsState();
    }

    template <class Dlg>
    static void setCanSendDiagram(Dlg& d, bool cansd)
    {
        d.is_CanDgmMsg = cansd;
        d.Btn_SdScmDgm->setVisible(cansd);
    }

    // The live game took back a pair of moves: the record loses them and the board
    // follows when it shows the record.
    template <class Dlg>
    static void takeBackPair(Dlg& d)
    {
        auto& qp = d.Mng_QPStudy->Manul_Chs;
        qp.removeLastStep();
        qp.removeLastStep();
        const qint32 n = qint32(qp.stone_id.size());
        if (d.Cut_RgtIdx < 0 || d.Cut_RgtIdx > n)
            d.Cut_RgtIdx = n;
        d.Is_HsRgt = true;
        d.doRfsh_BdWithRet();
    }
    template <class Dlg>
    static void followTakeBack(Dlg& d)
    {
        auto& m = *d.Mng_QPStudy;
        if (!d.Is_HsRgt || m.Mng_Mode != m.ModeRecord)
            return;
        d.Is_HsRgt = false;
        if (d.Cut_RgtIdx < 0)
            d.Cut_RgtIdx = 0;
        while (m.Index_QPStep > d.Cut_RgtIdx && m.doqp_goPres()) {
        }
        d.Cut_RgtIdx = -1;
    }
};

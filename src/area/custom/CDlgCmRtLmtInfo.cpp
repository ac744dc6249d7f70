/*
 * Builds the read-only popups that show a contest's registration limit and whether the user falls
 * inside it. The static showLimit picks a popup class by the limit's mark, fills it through the
 * virtual to_ShowData, then runs it modally or hands it to the replacement runner. The limit
 * itself is worked out in TKQZRCsmInfoRules, and the popups copy the resulting texts, rows and
 * inside flag into their widgets. The base constructor creates the note and the close button but
 * does not place them; the derived constructors add both to the shared column after their own
 * content.
 */
#include "area/custom/CDlgCmRtLmtInfo.h"

#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Width in pixels of the list in the group and named-user popups; the column widths and the window
// width are derived from it.
constexpr int kListWidth = 452;
// One pointer for the whole process. While it is null the popups really run; a test that sets it
// must set it back to null to restore that.
TDlgCmRtLmtInfoBase::Runner g_runner = nullptr;

QFont sized(QFont f, int size, bool bold)
{
    f.setPointSize(size);
    f.setBold(bold);
    return f;
}

} // namespace

// The language object is kept by reference and the user by pointer, so both must outlive the
// popup.
TDlgCmRtLmtInfoBase::TDlgCmRtLmtInfoBase(const TKQGOLangDic& lang, const TKQGoUserInfo* self, const QString& title)
    : TSPanelSkinForm(nullptr)
    , m_lang(lang)
    , m_self(self)
{
    set_S_BoardSizeable(false);
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(title);
    // The form's font is set first because the note's bold font below is derived from font().
    setFont(sized(font(), KQCoreSvc().SFT_BIG_Size(), false));
    // The caption label may be absent, so it is checked before it is styled.
    if (Lab_Caption)
        Lab_Caption->setStyleSheet(QStringLiteral("color: white;"));
    m_body = new QVBoxLayout(Panel_SPF_ContBase);
    m_body->setContentsMargins(14, 10, 14, 10);
    m_body->setSpacing(8);
    // The note and the button get a parent here but no place in m_body. A new derived popup has to
    // add both itself, or they stay outside the layout.
    Lbl_Note = new QLabel(Panel_SPF_ContBase);
    Lbl_Note->setObjectName(QStringLiteral("Lbl_Note"));
    Lbl_Note->setTextFormat(Qt::PlainText);
    Lbl_Note->setWordWrap(true);
    Lbl_Note->setFont(sized(font(), KQCoreSvc().SFT_BIG_Size(), true));
    SBtnOK = new QToolButton(Panel_SPF_ContBase);
    SBtnOK->setObjectName(QStringLiteral("SBtnOK"));
    SBtnOK->setText(lang.CAP_CLOSE);
    SBtnOK->setMinimumSize(90, 28);
    connect(SBtnOK, &QToolButton::clicked, this, &TDlgCmRtLmtInfoBase::SBtnOKClick);
}

// The popup lives only for this call: the unique_ptr destroys it on every way out. groupOf and
// icon are moved into the group popup and go unused for the other marks.
void TDlgCmRtLmtInfoBase::showLimit(const TKQGOLangDic& lang, const TKQGoUserInfo* self,
                                    TKQZRCsmInfoRules::TGroupOf groupOf, TIcon icon, const TKQZRCsmCntClrInfo& c,
                                    const TKQZRCsmCntRgsRstnInfo& l)
{
    std::unique_ptr<TDlgCmRtLmtInfoBase> dlg;
    switch (l.csmctrgs_mark) {
    case 1:
        dlg = std::make_unique<TDlgCmRtLmtScrInfo>(lang, self);
        break;
    case 2:
        dlg = std::make_unique<TDlgCmRtLmtGrpInfo>(lang, self, std::move(groupOf), std::move(icon));
        break;
    case 3:
        dlg = std::make_unique<TDlgCmRtLmtUIdInfo>(lang, self);
        break;
    default:
        return;
    }
    // Filling comes before the runner check, so a replacement runner sees the same filled popup
    // that a user would.
    dlg->to_ShowData(&c, &l);
    if (g_runner) {
        // The runner gets a reference to a popup that is destroyed right after it returns, so it
        // must not keep it.
        g_runner(*dlg);
        return;
    }
    dlg->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    TSPanelSkinForm::set_DlgInScreenCenter(dlg.get());
    dlg->exec();
}

void TDlgCmRtLmtInfoBase::setRunner(Runner r)
{
    g_runner = r;
}

void TDlgCmRtLmtInfoBase::setNote(const QString& text, bool inside)
{
    Lbl_Note->setText(text);
    Lbl_Note->setStyleSheet(inside ? QStringLiteral("color: maroon;") : QStringLiteral("color: blue;"));
}

// ---- grade range ----

TDlgCmRtLmtScrInfo::TDlgCmRtLmtScrInfo(const TKQGOLangDic& lang, const TKQGoUserInfo* self)
    : TDlgCmRtLmtInfoBase(lang, self, lang.ZRCSMCT_RLM_TAGSCR)
{
    setObjectName(QStringLiteral("DlgCmRtLmtScrInfo"));
    QWidget* c = Panel_SPF_ContBase;
    Lbl_Cap = new QLabel(lang.ZRCSMCT_RLM_SCRCAP, c);
    Lbl_Cap->setObjectName(QStringLiteral("Lbl_Cap"));
    Lbl_Cap->setStyleSheet(QStringLiteral("color: blue;"));
    Lbl_Cap->setWordWrap(true);
    m_body->addWidget(Lbl_Cap);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // Each entry pairs the address of a field pointer with its object name and caption, so the
    // loop can create the edit and store it in the member. The order here is the order of the grid
    // rows, 0 to 2.
    const std::pair<QLineEdit**, std::pair<const char*, QString>> rows[] = {
        {&LbEdt_MinLev, {"LbEdt_MinLev", lang.ZRCSMCT_RLM_MINLEV}},
        {&LbEdt_MaxLev, {"LbEdt_MaxLev", lang.ZRCSMCT_RLM_MAXLEV}},
        {&LbEdt_Self, {"LbEdt_Self", lang.ZRCSMCT_RLM_SEFLEV}}};
    int r = 0;
    for (const auto& [edit, named] : rows) {
        auto* l = new QLabel(named.second, c);
        *edit = new QLineEdit(c);
        (*edit)->setObjectName(QLatin1String(named.first));
        (*edit)->setReadOnly(true);
        (*edit)->setAlignment(Qt::AlignCenter);
        (*edit)->setMinimumWidth(260);
        grid->addWidget(l, r, 0);
        grid->addWidget(*edit, r, 1);
        ++r;
    }
    m_body->addLayout(grid);
    auto* bevel = new QFrame(c);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    m_body->addWidget(bevel);
    // The object name changes from the base's Lbl_Note to SLbl_Note in this popup only, so a
    // lookup by name must use the new one although the member is still Lbl_Note.
    Lbl_Note->setObjectName(QStringLiteral("SLbl_Note"));
    Lbl_Note->setFont(sized(font(), KQCoreSvc().SFT_BIG_Size() + 2, true));
    m_body->addWidget(Lbl_Note);
    m_body->addWidget(SBtnOK, 0, Qt::AlignHCenter);
    resize(470, 300);
}

void TDlgCmRtLmtScrInfo::to_ShowData(const TKQZRCsmCntClrInfo* csmobj, const TKQZRCsmCntRgsRstnInfo* lmobj)
{
    const TKQZRCsmInfoRules::TScoreLimit l = TKQZRCsmInfoRules::scoreLimit(csmobj, lmobj, m_self);
    // With an unfilled result the fields and the note keep what they had, which is blank in a new
    // popup.
    if (!l.filled)
        return;
    LbEdt_MinLev->setText(l.minText);
    LbEdt_MaxLev->setText(l.maxText);
    LbEdt_Self->setText(l.selfText);
    setNote(l.inside ? m_lang.ZRCSMCT_RLM_RGSIN : m_lang.ZRCSMCT_RLM_RGSOUT, l.inside);
}

// ---- the lists ----

TDlgCmRtLmtListInfo::TDlgCmRtLmtListInfo(const TKQGOLangDic& lang, const TKQGoUserInfo* self, const QString& title,
                                         const QString& columnCaption, const char* listName, const char* captionName)
    : TDlgCmRtLmtInfoBase(lang, self, title)
{
    // The two object names come from the derived class, so the group and named-user popups can
    // share this layout and still be told apart by widget name.
    QWidget* c = Panel_SPF_ContBase;
    Lbl_List = new QLabel(c);
    Lbl_List->setObjectName(QLatin1String(captionName));
    Lbl_List->setTextFormat(Qt::PlainText);
    Lbl_List->setWordWrap(true);
    m_body->addWidget(Lbl_List);
    LstVw_List = new QTreeWidget(c);
    LstVw_List->setObjectName(QLatin1String(listName));
    LstVw_List->setRootIsDecorated(false);
    LstVw_List->setSelectionMode(QAbstractItemView::NoSelection);
    LstVw_List->setHeaderLabels({QString(), columnCaption, columnCaption, columnCaption});
    LstVw_List->header()->setDefaultAlignment(Qt::AlignCenter);
    LstVw_List->header()->setStretchLastSection(false);
    // Must come before the column widths: the header raises a smaller width to its minimum section
    // size, so column 0 could not shrink to one pixel.
    LstVw_List->header()->setMinimumSectionSize(1);
    LstVw_List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstVw_List->setColumnWidth(0, 1);
    // Each column gets (452 - 32) / 3 = 140 pixels. With column 0 that makes 421 of 452, which
    // leaves room for the frame and a vertical scroll bar; the horizontal one is switched off.
    for (int i = 1; i <= 3; ++i)
        LstVw_List->setColumnWidth(i, (kListWidth - 32) / 3);
    LstVw_List->setFixedWidth(kListWidth);
    LstVw_List->setMinimumHeight(160);
    m_body->addWidget(LstVw_List);
    m_body->addWidget(Lbl_Note);
    m_body->addWidget(SBtnOK, 0, Qt::AlignHCenter);
    resize(kListWidth + 40, 360);
}

bool TDlgCmRtLmtListInfo::addToList(const TKQZRCsmInfoRules::TListLimit& l, const TIcon& icon)
{
    // Clearing first lets the popup be filled again without doubling the rows.
    LstVw_List->clear();
    for (const QList<TKQZRCsmInfoRules::TGroupCell>& row : l.rows) {
        auto* item = new QTreeWidgetItem(LstVw_List);
        for (int k = 0; k < row.size(); ++k) {
            // Cell k goes to column k + 1 because column 0 is the empty one-pixel column. A row of
            // two cells fills columns 1 and 2 and leaves 3 blank.
            item->setText(k + 1, row[k].text);
            item->setTextAlignment(k + 1, Qt::AlignCenter);
            // The icon function may be empty, as it is for named users, and calling an empty
            // std::function throws. A negative logo means the cell has no picture.
            if (icon && row[k].logo >= 0) {
                const QImage img = icon(row[k].logo);
                if (!img.isNull())
                    item->setIcon(k + 1, QIcon(QPixmap::fromImage(img)));
            }
        }
    }
    return l.inside;
}

// Hides the base's static showLimit inside this class and its descendants: an unqualified call
// there reaches this one, which fills the popup and does not run it.
void TDlgCmRtLmtListInfo::showLimit(const TKQZRCsmInfoRules::TListLimit& l, const TIcon& icon)
{
    if (!l.filled)
        return;
    Lbl_List->setText(l.caption);
    // Changing a copy of the label's font keeps its family and size, and only the weight follows
    // the limit.
    QFont f = Lbl_List->font();
    f.setBold(l.captionBold);
    Lbl_List->setFont(f);
    LstVw_List->setVisible(l.listShown);
    // The list is filled even when it is hidden, since the same call returns the inside flag that
    // colours the note.
    const bool inside = addToList(l, icon);
    setNote(l.note, inside);
}

TDlgCmRtLmtGrpInfo::TDlgCmRtLmtGrpInfo(const TKQGOLangDic& lang, const TKQGoUserInfo* self,
                                       TKQZRCsmInfoRules::TGroupOf groupOf, TIcon icon)
    : TDlgCmRtLmtListInfo(lang, self, lang.ZRCSMCT_RLM_TAGGRP, lang.USGP_GP_NAMECAP, "LstVw_GpLst", "Lbl_GpLst")
    , m_groupOf(std::move(groupOf))
    , m_icon(std::move(icon))
{
    setObjectName(QStringLiteral("DlgCmRtLmtGrpInfo"));
    Lbl_List->setStyleSheet(QStringLiteral("color: maroon;"));
}

void TDlgCmRtLmtGrpInfo::to_ShowData(const TKQZRCsmCntClrInfo* csmobj, const TKQZRCsmCntRgsRstnInfo* lmobj)
{
    Q_UNUSED(csmobj);
    showLimit(TKQZRCsmInfoRules::groupLimit(lmobj, m_self, m_groupOf), m_icon);
}

TDlgCmRtLmtUIdInfo::TDlgCmRtLmtUIdInfo(const TKQGOLangDic& lang, const TKQGoUserInfo* self)
    : TDlgCmRtLmtListInfo(lang, self, lang.ZRCSMCT_RLM_TAGUID, lang.CAP_USNICK, "LstVw_UsLst", "Lbl_UsLst")
{
    setObjectName(QStringLiteral("DlgCmRtLmtUIdInfo"));
    Lbl_List->setStyleSheet(QStringLiteral("color: blue;"));
}

void TDlgCmRtLmtUIdInfo::to_ShowData(const TKQZRCsmCntClrInfo* csmobj, const TKQZRCsmCntRgsRstnInfo* lmobj)
{
    Q_UNUSED(csmobj);
    // The empty icon function makes addToList show text only.
    showLimit(TKQZRCsmInfoRules::userLimit(lmobj, m_self), {});
}

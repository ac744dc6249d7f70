/*
 * Builds a tabbed settings dialog around one TKQGOSettingInfoDic: inictrl_BySetInfo puts a set of
 * values into the controls, and create_SetInfo reads the controls back over a copy of the settings
 * it is given. m_shown keeps the values last loaded and stands in for a list that has no
 * selection. The lists of boards and stones get their length from the resource packs, so
 * ini_SkinLists has to run before values are loaded. List changes redraw a preview through slots
 * that Is_NeedRepaint can hold back, while loading code blocks the list signals altogether. A new
 * hot key waits in shotkey_objtp until OK hands it to m_mainHotKey, and done() drops whatever is
 * still pending.
 */
#include "lobby/CFormSetting.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "lobby/CKQLobbyWidgets.h"
#include "platform/CKQGlobalHotKey.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

namespace {
// Outer side of the square preview labels in pixels. The label's 1 pixel border takes one from
// each edge, so the pictures are drawn 2 smaller: 264 gives 262, 254 gives 252.
constexpr int kGoPreview = 264;
constexpr int kChessPreview = 254;

// A titled group of radio buttons, ids 0, 1, ... in order.
QButtonGroup* choices(QWidget* parent, QBoxLayout* into, const QString& title, const QStringList& items, bool across)
{
    auto* box = new QGroupBox(title, parent);
    QBoxLayout* row = across ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    // The group is a child of the box, so it lives as long as its buttons and the caller only
    // borrows the returned pointer.
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), box);
        // The id is the position in items, so the order of the texts a caller passes is part of
        // the contract: setYes and isYes rely on "yes" coming first.
        group->addButton(b, i);
        row->addWidget(b);
    }
    if (across)
        row->addStretch();
    into->addWidget(box);
    return group;
}

// An id without a button changes nothing, so the previous choice stays checked.
void check(QButtonGroup* group, int id)
{
    if (QAbstractButton* b = group->button(id))
        b->setChecked(true);
}

// Yes (id 0) or no (id 1).
void setYes(QButtonGroup* group, bool yes)
{
    check(group, yes ? 0 : 1);
}
// With no button checked checkedId() is -1, which reads as no.
bool isYes(const QButtonGroup* group)
{
    return group->checkedId() == 0;
}

// A list of "first" .. "first + count - 1" (the items shown from 1 for pictures, 0 for
// effect levels).
QComboBox* numbers(QWidget* parent, const char* name, int first, int count)
{
    // A count of 0 leaves the list empty; such lists get their entries later from refill(). With
    // first 0 and count 5 the entries are "0" to "4".
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < count; ++i)
        c->addItem(QString::number(first + i));
    c->setMinimumWidth(70);
    c->setMaximumWidth(110);
    return c;
}

// Replaces the entries with "1" to "count". Clearing the list and adding the first entry both move
// the current index, so the signals are blocked; otherwise each refill would redraw a preview and,
// for the Chinese chess board, count as a choice by the player.
void refill(QComboBox* c, int count)
{
    const QSignalBlocker block(c);
    c->clear();
    for (int i = 0; i < count; ++i)
        c->addItem(QString::number(i + 1));
}

// Shows a stored value without telling the connected slots. Whoever calls this has to redraw the
// preview afterwards.
void select(QComboBox* c, qint32 stored)
{
    const QSignalBlocker block(c);
    c->setCurrentIndex(KQSetting::listItem(stored, c->count()));
}

QLabel* previewLabel(QWidget* parent, const char* name, int size)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFixedSize(size, size);
    l->setStyleSheet(QStringLiteral("border: 1px solid #b9ad98;"));
    return l;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text + QStringLiteral(" :"), parent);
}

// Gives a pointer into the list, or nullptr when the index is out of range. An empty list is
// covered too: the callers turn index -1 into 0, and 0 is not below a size of 0. The pointer holds
// only as long as the list is not changed.
template <typename T>
const T* at(const QList<T>& list, int index)
{
    return index >= 0 && index < list.size() ? &list.at(index) : nullptr;
}
} // namespace

// The order matters: the pages create the controls, ini_SkinLists gives the lists their entries,
// and only then can inictrl_BySetInfo select in them. The hot key object may still be missing
// here; the methods that use it check for that.
TFormSetting::TFormSetting(QWidget* parent) : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormSetting"));
    // The first and last rules find their widgets by object name, so those names must stay the
    // same as the ones passed to setObjectName.
    setStyleSheet(QStringLiteral("QDialog#FormSetting { background: #fbf7f0; }"
                                 "QGroupBox { color: maroon; font-weight: bold; }"
                                 "QGroupBox QRadioButton, QGroupBox QCheckBox { color: black; font-weight: normal; }"
                                 "QLabel#Lbl_HtKeyNote { color: #1a4fb0; font-weight: bold; font-size: 14px; }"));
    const TKQGOLangDic& l = KQLang();
    setWindowTitle(l.CAP_SETTING);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // This page has to stay the first tab, because eventFilter recognises it as widget(0).
    PageControl1->addTab(buildUserPage(), l.CAP_STPUS_TITLE);
    PageControl1->addTab(buildGoPage(), l.CAP_CPGO);
    PageControl1->addTab(buildCChsPage(), l.CAP_CPCCHS);
    PageControl1->addTab(buildIChsPage(), l.CAP_CPICHS);
    // Kept in a member because load_SkinPic looks up this page's tab to show or hide it.
    Tab_SkinSet = buildSkinPage();
    PageControl1->addTab(Tab_SkinSet, l.CAP_SKINSET);
    SBtn_Default = new QPushButton(l.CAP_DFTSET, this);
    SBtn_Default->setObjectName(QStringLiteral("SBtn_Default"));
    SBtn_OK = new QPushButton(l.CAP_OK, this);
    SBtn_OK->setObjectName(QStringLiteral("SBtn_OK"));
    SBtn_OK->setDefault(true);
    SBtn_Cnl = new QPushButton(l.CAP_CANCEL, this);
    SBtn_Cnl->setObjectName(QStringLiteral("SBtn_Cnl"));
    connect(SBtn_Default, &QPushButton::clicked, this, [this] {
        // The values that are not stored keep theirs; the hot key goes, let go of at once.
        if (m_mainHotKey)
            m_mainHotKey->do_UnRgsHotKey();
        // Read before inictrl_BySetInfo overwrites the controls and m_shown. It holds the player's
        // unsaved edits, so an invitation choice just switched to no stays no after the defaults
        // are loaded. The last two values copied below have no control here and come straight from
        // m_shown.
        const TKQGOSettingInfoDic now = create_SetInfo(m_shown);
        TKQGOSettingInfoDic d = m_defaults;
        d.INFO_USER_IsGmInvate = now.INFO_USER_IsGmInvate;
        d.INFO_USER_CCHSInvate = now.INFO_USER_CCHSInvate;
        d.INFO_USER_ICHSInvate = now.INFO_USER_ICHSInvate;
        d.INFO_USER_IsRMInvate = now.INFO_USER_IsRMInvate;
        d.INFO_USER_IsRMInvate_CChs = now.INFO_USER_IsRMInvate_CChs;
        d.INFO_USER_IsRMInvate_IChs = now.INFO_USER_IsRMInvate_IChs;
        d.INFO_USER_IsDrtMsg = now.INFO_USER_IsDrtMsg;
        d.INFO_USER_IsRcBetMsg = now.INFO_USER_IsRcBetMsg;
        // A fresh object, not a null pointer: doSet_SysHotKey passes on only an existing pending
        // key, so a null one would leave the old key in the main hot key object after OK.
        shotkey_objtp = std::make_unique<TKQHotKeySetting>();
        inictrl_BySetInfo(d);
        // Signals are not blocked here, so a change to the first skin also runs the list's slot
        // and emits skinPreviewed. If the first one is already selected, nothing is emitted.
        if (CBox_SkinSel->count() > 0)
            CBox_SkinSel->setCurrentIndex(0);
        // Has to follow inictrl_BySetInfo, which ends in reIni_MainFmHotKey and writes the text of
        // the main hot key into this edit.
        Edt_HtKey->setText(shotkey_objtp->hkey_showstr);
        Q_EMIT defaultsChosen();
    });
    connect(SBtn_OK, &QPushButton::clicked, this, [this] {
        // Both steps must come before accept(): that leads to done(), which discards the pending
        // key and reads setok to tell OK from the other ways out.
        doSet_SysHotKey();
        setok = true;
        accept();
    });
    // Escape takes the same path through reject() and done().
    connect(SBtn_Cnl, &QPushButton::clicked, this, &QDialog::reject);
    // On a short screen the pages scroll above the buttons, which stay in sight.
    auto* pages = new QScrollArea(this);
    pages->setObjectName(QStringLiteral("Scr_SetPages"));
    pages->setFrameShape(QFrame::NoFrame);
    pages->setWidgetResizable(true);
    // The scroll area becomes the parent of the tab widget here.
    pages->setWidget(PageControl1);
    auto* box = new QVBoxLayout(this);
    box->addWidget(pages, 1);
    box->addLayout(KQButtonRow({SBtn_Default, SBtn_OK, SBtn_Cnl}));
    ini_SkinLists();
    // Set before the first load, so that inictrl_BySetInfo finds it true, puts it back at its end
    // and draws the three previews for the first time.
    Is_NeedRepaint = true;
    inictrl_BySetInfo(m_defaults);
    load_SkinPic(m_defaults.INFO_APPSKIN_BKIMG);
    PageControl1->setCurrentIndex(0);
    resize(700, 560);
}

TFormSetting::~TFormSetting() = default;

// Runs on every show, also when the font button shows the window again. On a screen with 1024 x
// 600 available, the size is at most 1008 x 560; on a large one it is at least 700 x 560.
void TFormSetting::showEvent(QShowEvent* event)
{
    // As large as the pages want with what they hold now (the group member's box, the
    // styled fonts), within the screen less a window frame; on a short screen the pages
    // scroll, never sideways.
    const QRect area = screen()->availableGeometry();
    // Room for a vertical scroll bar is added to the width. Without it a bar that appears would
    // take that width from the pages and bring up a horizontal one as well.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QMargins m = layout()->contentsMargins();
    const QSize pagesWant = PageControl1->sizeHint().expandedTo(PageControl1->minimumSizeHint());
    const QSize want =
        QSize(pagesWant.width() + m.left() + m.right() + bar,
              pagesWant.height() + m.top() + m.bottom() + layout()->spacing() + SBtn_OK->sizeHint().height())
            .expandedTo(QSize(700, 560));
    resize(qMin(want.width(), area.width() - 16), qMin(want.height(), area.height() - 40));
    // The inner qMax keeps the upper bound from dropping below the lower one when the window
    // nearly fills the screen; qBound needs its bounds in order.
    move(qBound(area.left(), x(), qMax(area.left(), area.right() - width() - 8)),
         qBound(area.top(), y(), qMax(area.top(), area.bottom() - height() - 32)));
    QDialog::showEvent(event);
}

TKQGOSettingInfoDic TFormSetting::factorySettings()
{
    // A path below /dev/null never names a file, so every key takes its default.
    return TKQGOSettingInfoDic(true, QStringLiteral("/dev/null/KQGo.INI"));
}

// Gives nullptr while there is no room host, and the callers then work with empty lists and null
// pictures. It is asked for anew on each call, so a host that appears later is picked up.
TKQGoResourceMIX* TFormSetting::res() const
{
    const TKQRoomHost* host = KQRoomHost();
    return host ? host->RES_MIX() : nullptr;
}

QWidget* TFormSetting::buildUserPage()
{
    const TKQGOLangDic& l = KQLang();
    auto* page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSheet_UserFnc"));
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // Yes first, to match id 0 in setYes and isYes.
    const QStringList yesNo{l.CAP_STPUS_YES, l.CAP_STPUS_NO};
    ShpGroup_IsGmInvate = choices(page, left, l.CAP_STPUS_ISGMINVATE, yesNo, true);
    ShpGroup_CChsIvt = choices(page, left, l.CAP_STPUS_ISCCHSGMINVATE, yesNo, true);
    ShpGroup_IChsIvt = choices(page, left, l.CAP_STPUS_ISICHSGMINVATE, yesNo, true);
    auto* rooms = new QGroupBox(l.CAP_STPUS_ISRMINVATE, page);
    auto* roomRow = new QHBoxLayout(rooms);
    CkBox_RmVtGo = new QCheckBox(l.CAP_CPGO, rooms);
    CkBox_RmVtCChs = new QCheckBox(l.CAP_CPCCHS, rooms);
    CkBox_RmVtIChs = new QCheckBox(l.CAP_CPICHS, rooms);
    for (QCheckBox* c : {CkBox_RmVtGo, CkBox_RmVtCChs, CkBox_RmVtIChs})
        roomRow->addWidget(c);
    roomRow->addStretch();
    left->addWidget(rooms);
    CkBox_IsOvFlash = new QCheckBox(l.CAP_STPUS_ISOVERFLASH, page);
    CkBox_IsWebFont = new QCheckBox(l.CAP_STPUS_WBFTEQPGFT, page);
    CkBox_IsRmOpeTip = new QCheckBox(l.CAP_STPUS_ENRMSHOWSYSTIPS, page);
    CkBox_RigorMousePosition = new QCheckBox(l.CAP_MOUSERIGOR, page);
    ChkBox_AcGrpCt = new QCheckBox(l.USGP_CNT_SFACTGPA, page);
    ChkBox_AcGrpCt->setObjectName(QStringLiteral("ChkBox_AcGrpCt"));
    ChkBox_AcGrpCt->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    ChkBox_AcGrpCt->setToolTip(l.USGP_CNT_SFACTGPA);
    // Stays hidden until setGroupMember(true), but is filled and read like the other boxes.
    ChkBox_AcGrpCt->hide();
    for (QCheckBox* c : {CkBox_IsOvFlash, CkBox_IsWebFont, CkBox_IsRmOpeTip, CkBox_RigorMousePosition, ChkBox_AcGrpCt})
        left->addWidget(c);
    // Hot key, font and shortcut.
    auto* keyBox = new QGroupBox(QStringLiteral("  ") + l.CAP_HOTKEY + QLatin1Char(' '), page);
    auto* keyRow = new QHBoxLayout(keyBox);
    Lbl_HtKeyNote = new QLabel(keyBox);
    Lbl_HtKeyNote->setObjectName(QStringLiteral("Lbl_HtKeyNote"));
    Lbl_HtKeyNote->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the click that starts capturing a key is caught in
    // eventFilter.
    Lbl_HtKeyNote->installEventFilter(this);
    Edt_HtKey = new QLineEdit(keyBox);
    Edt_HtKey->setObjectName(QStringLiteral("Edt_HtKey"));
    Edt_HtKey->installEventFilter(this);
    // Label and edit share the row and take turns: beginHotKeyEdit swaps in the edit,
    // reIni_MainFmHotKey the label.
    Edt_HtKey->hide();
    keyRow->addWidget(Lbl_HtKeyNote, 1);
    keyRow->addWidget(Edt_HtKey, 1);
    left->addWidget(keyBox);
    page->installEventFilter(this);
    SBtn_FontSet = new QPushButton(l.CAP_APPFONTSET, page);
    SBtn_FontSet->setObjectName(QStringLiteral("SBtn_FontSet"));
    connect(SBtn_FontSet, &QPushButton::clicked, this, [this] {
        // While this window stays on top it could cover the font dialog, so the flag is off for
        // that time. Changing a window flag hides the window, hence the show() after each change.
        // The flag is restored before ok is tested, so cancelling the font dialog brings it back
        // too.
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        show();
        bool ok = false;
        // Without a stored family or a positive size the font dialog starts from this window's own
        // family and 9 points.
        QFont start(stft_name.isEmpty() ? font().family() : stft_name);
        start.setPointSize(stft_size > 0 ? stft_size : 9);
        const QFont chosen = QFontDialog::getFont(&ok, start, this);
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
        if (!ok)
            return;
        setChosenFont(chosen);
        KQCoreSvc().Show_KQFMsgDlg(KQLang().HINT_FONTSET_PMT);
    });
    SBtn_CrtShtCut = new QPushButton(l.CAP_CRTQKLINK, page);
    SBtn_CrtShtCut->setObjectName(QStringLiteral("SBtn_CrtShtCut"));
    connect(SBtn_CrtShtCut, &QPushButton::clicked, this, &TFormSetting::SBtn_CrtShtCutClick);
    left->addLayout(KQButtonRow({SBtn_FontSet, SBtn_CrtShtCut}));
    left->addStretch();
    // The ids 0 to 2 are positions in this list, not the stored values. KQSetting::soundAffectItem
    // and soundAffectValue translate between the two, so reordering the texts would change what is
    // saved.
    SGroup_SdAffect = choices(page, right, l.CAP_STPUS_ISSDAFFECT,
                              {l.CAP_STPUS_ALLROOM, l.CAP_STPUS_ONEROOM, l.CAP_STPUS_NOROOM}, false);
    CkBox_HdSndSound = new QCheckBox(l.CAP_STPUS_NOSDSD, page);
    CkBox_HdSndSound->setStyleSheet(QStringLiteral("font-weight: bold;"));
    right->addWidget(CkBox_HdSndSound);
    CkBox_GpCtRemind = new QCheckBox(l.USGP_MSG_URCRMD, page);
    CkBox_CntRemind = new QCheckBox(l.ZRCNT_MSG_SETCTSTRMD, page);
    CkBox_HdRgsRmd = new QCheckBox(l.KQR_STSGS, page);
    for (QCheckBox* c : {CkBox_GpCtRemind, CkBox_CntRemind, CkBox_HdRgsRmd})
        right->addWidget(c);
    ShpGroup_IsDrtMail = choices(page, right, l.UMIL_NT_ATDLG, yesNo, true);
    // As with the sound choice, the stored value differs from the button id and goes through
    // autoAppItem and autoAppValue.
    SGroup_AutoAppGm = choices(page, right, l.CAP_AUTOAPPLYGO,
                               {l.CAP_AUTOAPPLY_ALL, l.CAP_AUTOAPPLY_SAME, l.CAP_AUTOAPPLY_NTEQ}, false);
    right->addStretch();
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    return page;
}

// Creates the four lists that the Go and Chinese chess pages have in common and stores each in the
// member whose address the caller passes. lists and names run in the same order: board, stone,
// shadow, raised board. redraw is the slot that draws that page's preview.
QFormLayout* TFormSetting::effectLists(QWidget* page, const std::array<QComboBox**, 4>& lists,
                                       const std::array<const char*, 4>& names, int shadows,
                                       void (TFormSetting::*redraw)())
{
    const TKQGOLangDic& l = KQLang();
    const QString captions[4] = {l.CAP_BOARD, l.CAP_STONE, l.CAP_SHADOW, l.CAP_BOARD3D};
    // Boards and stones count from 1 and start out empty, because their number depends on the
    // resource packs. Shadows and raised boards count from 0 and have a fixed length: with shadows
    // 5 that list runs from 0 to 4, the last one from 0 to 9.
    const int firsts[4] = {1, 1, 0, 0}, counts[4] = {0, 0, shadows, 10};
    auto* form = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        QComboBox* c = numbers(page, names[i], firsts[i], counts[i]);
        *lists[i] = c;
        form->addRow(caption(captions[i], page), c);
        // Connected only after numbers() has added the entries. The first entry moves the index
        // from -1 to 0, and drawGoPreview reads the shadow and raised board lists even before it
        // checks Is_NeedRepaint, when a later list may not exist yet.
        connect(c, &QComboBox::currentIndexChanged, this, redraw);
    }
    return form;
}

QWidget* TFormSetting::buildGoPage()
{
    const TKQGOLangDic& l = KQLang();
    auto* page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSheet_Skin"));
    QFormLayout* form = effectLists(page, {&CmbBox_Board, &CmbBox_Stone, &CmbBox_Shadow, &CmbBox_Board3D},
                                    {"CmbBox_Board", "CmbBox_Stone", "CmbBox_Shadow", "CmbBox_Board3D"}, 10,
                                    &TFormSetting::drawGoPreview);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    SGroup_MsDmg = choices(page, left, l.CAP_MSIMGDIR, {l.CAP_MSIMGST, l.CAP_MSIMGRCT, l.CAP_MSIMGNONE}, false);
    left->addStretch();
    Image_Board = previewLabel(page, "Image_Board", kGoPreview);
    auto* row = new QHBoxLayout(page);
    row->addLayout(left, 1);
    row->addWidget(Image_Board, 0, Qt::AlignTop);
    return page;
}

QWidget* TFormSetting::buildCChsPage()
{
    const TKQGOLangDic& l = KQLang();
    auto* page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSheet_CChsSkin"));
    QFormLayout* form =
        effectLists(page, {&CmbBox_CChsBoard, &CmbBox_CChsStone, &CmbBox_CChsShadow, &CmbBox_CChsBoard3D},
                    {"CmbBox_CChsBoard", "CmbBox_CChsStone", "CmbBox_CChsShadow", "CmbBox_CChsBoard3D"}, 5,
                    &TFormSetting::drawCChsPreview);
    // refill and inictrl_BySetInfo change this list with its signals blocked, so loading does not
    // set the flag. create_SetInfo returns the list's choice only once it is set.
    connect(CmbBox_CChsBoard, &QComboBox::currentIndexChanged, this, [this] { m_ccBoardChosen = true; });
    CkBox_RuIfNote = new QCheckBox(l.MSG_CGMRULESEQ_SET, page);
    CkBox_RuIfNote->setObjectName(QStringLiteral("CkBox_RuIfNote"));
    CkBox_RuIfNote->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(CkBox_RuIfNote);
    left->addStretch();
    Image_CChsBoard = previewLabel(page, "Image_CChsBoard", kChessPreview);
    auto* row = new QHBoxLayout(page);
    row->addLayout(left, 1);
    row->addWidget(Image_CChsBoard, 0, Qt::AlignTop);
    return page;
}

QWidget* TFormSetting::buildIChsPage()
{
    const TKQGOLangDic& l = KQLang();
    auto* page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSheet_IChsSkin"));
    auto* form = new QFormLayout;
    // The two buttons exclude each other without a button group because they have the same parent.
    Rbtn_IChs3DStone = new QRadioButton(l.CAP_ICHST_3D, page);
    Rbtn_IChs3DStone->setObjectName(QStringLiteral("Rbtn_IChs3DStone"));
    Rbtn_IChs2DStone = new QRadioButton(l.CAP_ICHST_2D, page);
    Rbtn_IChs2DStone->setObjectName(QStringLiteral("Rbtn_IChs2DStone"));
    // Raised and flat stones come from separate packs and may differ in number, so each kind has
    // its own list. Only the one beside the checked button is enabled.
    CmbBox_IChs3DStone = numbers(page, "CmbBox_IChs3DStone", 1, 0);
    CmbBox_IChs2DStone = numbers(page, "CmbBox_IChs2DStone", 1, 0);
    CmbBox_IChsBoard = numbers(page, "CmbBox_IChsBoard", 1, 0);
    form->addRow(Rbtn_IChs3DStone, CmbBox_IChs3DStone);
    form->addRow(Rbtn_IChs2DStone, CmbBox_IChs2DStone);
    form->addRow(caption(l.CAP_BOARD, page), CmbBox_IChsBoard);
    for (QRadioButton* b : {Rbtn_IChs3DStone, Rbtn_IChs2DStone})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // A switch sends toggled twice, off for one button and on for the other. Only the
            // second is handled, so the preview is drawn once.
            if (!on)
                return;
            CmbBox_IChs3DStone->setEnabled(Rbtn_IChs3DStone->isChecked());
            CmbBox_IChs2DStone->setEnabled(Rbtn_IChs2DStone->isChecked());
            drawIChsPreview();
        });
    for (QComboBox* c : {CmbBox_IChs3DStone, CmbBox_IChs2DStone, CmbBox_IChsBoard})
        connect(c, &QComboBox::currentIndexChanged, this, &TFormSetting::drawIChsPreview);
    ChkBox_IChsStMvShow = new QCheckBox(l.CAP_ICHST_MVAVI, page);
    ChkBox_IChsStMvShow->setObjectName(QStringLiteral("ChkBox_IChsStMvShow"));
    CkBox_RuIfNote_IC = new QCheckBox(l.MSG_CGMRULESEQ_SET, page);
    CkBox_RuIfNote_IC->setObjectName(QStringLiteral("CkBox_RuIfNote_IC"));
    CkBox_RuIfNote_IC->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(ChkBox_IChsStMvShow);
    left->addWidget(CkBox_RuIfNote_IC);
    left->addStretch();
    Image_IChsBoard = previewLabel(page, "Image_IChsBoard", kChessPreview);
    auto* row = new QHBoxLayout(page);
    row->addLayout(left, 1);
    row->addWidget(Image_IChsBoard, 0, Qt::AlignTop);
    return page;
}

QWidget* TFormSetting::buildSkinPage()
{
    const TKQGOLangDic& l = KQLang();
    auto* page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("Tab_SkinSet"));
    CBox_SkinSel = new QComboBox(page);
    CBox_SkinSel->setObjectName(QStringLiteral("CBox_SkinSel"));
    CBox_SkinSel->setMinimumWidth(70);
    connect(CBox_SkinSel, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The list can have more entries than there are pictures, since load_SkinPic stops reading
        // at the first picture that fails.
        if (i < 0 || i >= skbkimg_lst.size())
            return;
        showSkin(i);
        // Sent at once on selection, before OK. That is why done() has to send the stored skin
        // again when the dialog is left another way.
        Q_EMIT skinPreviewed(skbkimg_lst.at(i));
    });
    Image_SkinImg = new QLabel(page);
    Image_SkinImg->setObjectName(QStringLiteral("Image_SkinImg"));
    Image_SkinImg->setFixedSize(420, 300);
    Image_SkinImg->setStyleSheet(QStringLiteral("border: 1px solid #b9ad98;"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(l.CAP_SELSKINIMG, page));
    top->addWidget(CBox_SkinSel);
    top->addStretch();
    auto* box = new QVBoxLayout(page);
    box->addLayout(top);
    box->addWidget(Image_SkinImg, 0, Qt::AlignHCenter);
    box->addStretch();
    return page;
}

// Each list gets one entry per picture or set in the packs, or none without resources. Afterwards
// every filled list stands on its first entry, so the stored values must be selected again. Go and
// Chinese chess share the board pictures.
void TFormSetting::ini_SkinLists()
{
    const TKQGoResourceMIX* r = res();
    refill(CmbBox_Board, r ? r->img_bg.size() : 0);
    refill(CmbBox_CChsBoard, r ? r->img_bg.size() : 0);
    // A Go stone needs a picture in both colours under the same index, so the shorter list
    // decides: 5 white and 4 black ones give 4 entries.
    refill(CmbBox_Stone, r ? qMin(r->imgstone_wt.size(), r->imgstone_bk.size()) : 0);
    refill(CmbBox_CChsStone, r ? r->CC_StoneList.size() : 0);
    refill(CmbBox_IChs3DStone, r ? r->IC_3DStoneList.size() : 0);
    refill(CmbBox_IChs2DStone, r ? r->IC_PtStoneList.size() : 0);
    refill(CmbBox_IChsBoard, r ? r->IC_BoardList.size() : 0);
}

// Changes only what is seen; the box keeps its state while hidden.
void TFormSetting::setGroupMember(bool member)
{
    ChkBox_AcGrpCt->setVisible(member);
}

// Loads all the controls except the skin list, which load_SkinPic fills and selects. It leaves a
// pending hot key alone, so the Default button can set one before calling this.
void TFormSetting::inictrl_BySetInfo(const TKQGOSettingInfoDic& s)
{
    // create_SetInfo falls back on this copy, so it has to match what the controls are about to
    // show.
    m_shown = s;
    setYes(ShpGroup_IsGmInvate, s.INFO_USER_IsGmInvate);
    setYes(ShpGroup_CChsIvt, s.INFO_USER_CCHSInvate);
    setYes(ShpGroup_IChsIvt, s.INFO_USER_ICHSInvate);
    CkBox_RmVtGo->setChecked(s.INFO_USER_IsRMInvate);
    CkBox_RmVtCChs->setChecked(s.INFO_USER_IsRMInvate_CChs);
    CkBox_RmVtIChs->setChecked(s.INFO_USER_IsRMInvate_IChs);
    CkBox_IsOvFlash->setChecked(s.INFO_USER_IsOverFlash);
    CkBox_IsWebFont->setChecked(s.INFO_USER_IsWebFontEqPrgFont);
    CkBox_IsRmOpeTip->setChecked(s.INFO_USER_IsRmOpeTips);
    CkBox_RigorMousePosition->setChecked(s.INFO_SYS_MOUSECRT);
    CkBox_HdSndSound->setChecked(s.INFO_CLOSESNDSD);
    CkBox_GpCtRemind->setChecked(s.INFO_USER_IsGrpCtRmd);
    CkBox_CntRemind->setChecked(s.INFO_SYS_CNTSTARTREMIND);
    CkBox_HdRgsRmd->setChecked(s.INFO_SYS_HDRGSREMIND);
    ChkBox_AcGrpCt->setChecked(s.INFO_USER_IsAcGrpCt);
    setYes(ShpGroup_IsDrtMail, s.INFO_SYS_NMAILADLG);
    check(SGroup_SdAffect, KQSetting::soundAffectItem(s.INFO_STSDAFFECT));
    check(SGroup_AutoAppGm, KQSetting::autoAppItem(s.INFO_SYS_AUTOAPPGM));
    stft_name = s.INFO_FONT_NAME;
    stft_chrst = s.INFO_FONT_CHARSET;
    stft_size = s.INFO_FONT_SIZE;
    stft_height = s.INFO_FONT_HEIGHT;
    // Go.
    const bool repaint = Is_NeedRepaint;
    Is_NeedRepaint = false;
    select(CmbBox_Board, s.INFO_SKIN_BOARD);
    select(CmbBox_Stone, s.INFO_SKIN_STONE);
    select(CmbBox_Shadow, s.INFO_SKIN_SHADOW);
    select(CmbBox_Board3D, s.INFO_SKIN_BOARD3D);
    check(SGroup_MsDmg, KQSetting::mouseMarkItem(s.INFO_SKIN_MOUSEDTIMG));
    // Chinese chess.
    {
        // a board the packs do not hold shows as the one the boards draw for it
        const QSignalBlocker block(CmbBox_CChsBoard);
        CmbBox_CChsBoard->setCurrentIndex(KQSetting::ccBoardPicture(s.INFO_CCSKIN_BOARD, CmbBox_CChsBoard->count()));
        m_ccBoardChosen = false;
    }
    select(CmbBox_CChsStone, s.INFO_CCSKIN_STONE);
    select(CmbBox_CChsShadow, s.INFO_CCSKIN_SHADOW);
    select(CmbBox_CChsBoard3D, s.INFO_CCSKIN_BOARD3D);
    // The stored flag has the opposite sense to the box: false ticks it. create_SetInfo turns it
    // round again.
    CkBox_RuIfNote->setChecked(!s.INFO_SYS_CGRuNtDlg_CC);
    // International chess.
    {
        // With both buttons blocked their toggled slot does not run, so the two stone lists are
        // enabled and disabled by hand just below.
        const QSignalBlocker b3(Rbtn_IChs3DStone), b2(Rbtn_IChs2DStone);
        (s.INFO_ICSKIN_STONE3D ? Rbtn_IChs3DStone : Rbtn_IChs2DStone)->setChecked(true);
    }
    CmbBox_IChs3DStone->setEnabled(s.INFO_ICSKIN_STONE3D);
    CmbBox_IChs2DStone->setEnabled(!s.INFO_ICSKIN_STONE3D);
    // One stone number is stored for both kinds. It belongs to the list of the stored kind; the
    // other list is set as for a stored 0.
    select(s.INFO_ICSKIN_STONE3D ? CmbBox_IChs3DStone : CmbBox_IChs2DStone, s.INFO_ICSKIN_STONE);
    select(s.INFO_ICSKIN_STONE3D ? CmbBox_IChs2DStone : CmbBox_IChs3DStone, 0);
    select(CmbBox_IChsBoard, s.INFO_ICSKIN_BOARD);
    ChkBox_IChsStMvShow->setChecked(s.INFO_ICSKIN_STMVAVI);
    CkBox_RuIfNote_IC->setChecked(!s.INFO_SYS_CGRuNtDlg_IC);
    Is_NeedRepaint = repaint;
    drawGoPreview();
    drawCChsPreview();
    drawIChsPreview();
    // Also ends a key capture that is still under way and puts the label back.
    reIni_MainFmHotKey();
}

// Begins with the caller's settings, so fields that have no control here pass through unchanged.
// The fallbacks for lists come from m_shown and not from the argument, because m_shown is what the
// controls were loaded with.
TKQGOSettingInfoDic TFormSetting::create_SetInfo(const TKQGOSettingInfoDic& settings) const
{
    using KQSetting::listValue;
    TKQGOSettingInfoDic s = settings;
    s.INFO_USER_IsGmInvate = isYes(ShpGroup_IsGmInvate);
    s.INFO_USER_CCHSInvate = isYes(ShpGroup_CChsIvt);
    s.INFO_USER_ICHSInvate = isYes(ShpGroup_IChsIvt);
    s.INFO_USER_IsRMInvate = CkBox_RmVtGo->isChecked();
    s.INFO_USER_IsRMInvate_CChs = CkBox_RmVtCChs->isChecked();
    s.INFO_USER_IsRMInvate_IChs = CkBox_RmVtIChs->isChecked();
    s.INFO_USER_IsOverFlash = CkBox_IsOvFlash->isChecked();
    s.INFO_USER_IsWebFontEqPrgFont = CkBox_IsWebFont->isChecked();
    s.INFO_USER_IsRmOpeTips = CkBox_IsRmOpeTip->isChecked();
    s.INFO_SYS_MOUSECRT = CkBox_RigorMousePosition->isChecked();
    s.INFO_CLOSESNDSD = CkBox_HdSndSound->isChecked();
    s.INFO_USER_IsGrpCtRmd = CkBox_GpCtRemind->isChecked();
    s.INFO_SYS_CNTSTARTREMIND = CkBox_CntRemind->isChecked();
    s.INFO_SYS_HDRGSREMIND = CkBox_HdRgsRmd->isChecked();
    // Hidden from users outside a group, the box still carries the stored value.
    s.INFO_USER_IsAcGrpCt = ChkBox_AcGrpCt->isChecked();
    s.INFO_SYS_NMAILADLG = isYes(ShpGroup_IsDrtMail);
    s.INFO_STSDAFFECT = KQSetting::soundAffectValue(SGroup_SdAffect->checkedId());
    s.INFO_SYS_AUTOAPPGM = KQSetting::autoAppValue(SGroup_AutoAppGm->checkedId());
    s.INFO_FONT_NAME = stft_name;
    s.INFO_FONT_CHARSET = stft_chrst;
    s.INFO_FONT_SIZE = stft_size;
    s.INFO_FONT_HEIGHT = stft_height;
    // An empty list has index -1, as when no resources are loaded. The number last loaded is then
    // returned, so saving does not lose it.
    s.INFO_SKIN_BOARD = listValue(CmbBox_Board->currentIndex(), m_shown.INFO_SKIN_BOARD);
    s.INFO_SKIN_STONE = listValue(CmbBox_Stone->currentIndex(), m_shown.INFO_SKIN_STONE);
    s.INFO_SKIN_SHADOW = listValue(CmbBox_Shadow->currentIndex(), m_shown.INFO_SKIN_SHADOW);
    s.INFO_SKIN_BOARD3D = listValue(CmbBox_Board3D->currentIndex(), m_shown.INFO_SKIN_BOARD3D);
    s.INFO_SKIN_MOUSEDTIMG = KQSetting::mouseMarkValue(SGroup_MsDmg->checkedId());
    // the stored board until the player chooses one
    s.INFO_CCSKIN_BOARD = listValue(m_ccBoardChosen ? CmbBox_CChsBoard->currentIndex() : -1, m_shown.INFO_CCSKIN_BOARD);
    s.INFO_CCSKIN_STONE = listValue(CmbBox_CChsStone->currentIndex(), m_shown.INFO_CCSKIN_STONE);
    s.INFO_CCSKIN_SHADOW = listValue(CmbBox_CChsShadow->currentIndex(), m_shown.INFO_CCSKIN_SHADOW);
    s.INFO_CCSKIN_BOARD3D = listValue(CmbBox_CChsBoard3D->currentIndex(), m_shown.INFO_CCSKIN_BOARD3D);
    s.INFO_SYS_CGRuNtDlg_CC = !CkBox_RuIfNote->isChecked();
    s.INFO_ICSKIN_STONE3D = Rbtn_IChs3DStone->isChecked();
    const QComboBox* stones = s.INFO_ICSKIN_STONE3D ? CmbBox_IChs3DStone : CmbBox_IChs2DStone;
    // The stored stone number means something only within its own kind. If stone 4 of the raised
    // kind was loaded and the player switches to flat stones whose list is empty, the fallback is
    // 0 and not 4.
    const bool sameKind = s.INFO_ICSKIN_STONE3D == m_shown.INFO_ICSKIN_STONE3D;
    s.INFO_ICSKIN_STONE = listValue(stones->currentIndex(), sameKind ? m_shown.INFO_ICSKIN_STONE : 0);
    s.INFO_ICSKIN_BOARD = listValue(CmbBox_IChsBoard->currentIndex(), m_shown.INFO_ICSKIN_BOARD);
    s.INFO_ICSKIN_STMVAVI = ChkBox_IChsStMvShow->isChecked();
    s.INFO_SYS_CGRuNtDlg_IC = !CkBox_RuIfNote_IC->isChecked();
    // Without any skin entries the index is -1 and the number last loaded is kept.
    s.INFO_APPSKIN_BKIMG = listValue(CBox_SkinSel->currentIndex(), m_shown.INFO_APPSKIN_BKIMG);
    return s;
}

// ---------------------------------------------------------------- previews

void TFormSetting::drawGoPreview()
{
    // These two are worked out before the check below, so they follow the lists even while drawing
    // is held back.
    Now_Showdow = KQSetting::goShadowOffset(CmbBox_Shadow->currentIndex());
    Now_Board3d = KQSetting::board3DAlpha(CmbBox_Board3D->currentIndex());
    if (!Is_NeedRepaint)
        return;
    const TKQGoResourceMIX* r = res();
    // An empty list has index -1. It becomes 0 here, at() then finds nothing, and the preview is
    // drawn with null pictures.
    const int board = qMax(0, CmbBox_Board->currentIndex());
    const int stone = qMax(0, CmbBox_Stone->currentIndex());
    const TKQLazyImage* bg = r ? at(r->img_bg, board) : nullptr;
    const QImage* bk = r ? at(r->imgstone_bk, stone) : nullptr;
    const QImage* wt = r ? at(r->imgstone_wt, stone) : nullptr;
    m_goPreview = KQPreview::drawGo(kGoPreview - 2, bg ? bg->image() : QImage(), bk ? *bk : QImage(),
                                    wt ? *wt : QImage(), Now_Showdow, Now_Board3d);
    Image_Board->setPixmap(QPixmap::fromImage(m_goPreview));
}

void TFormSetting::drawCChsPreview()
{
    if (!Is_NeedRepaint)
        return;
    const TKQGoResourceMIX* r = res();
    // The board comes from the same pictures as on the Go page.
    const TKQLazyImage* bg = r ? at(r->img_bg, qMax(0, CmbBox_CChsBoard->currentIndex())) : nullptr;
    // An entry is a whole set of pieces, held as lazy images; images() turns the set into plain
    // pictures for drawing.
    const QList<TKQLazyImage>* set = r ? at(r->CC_StoneList, qMax(0, CmbBox_CChsStone->currentIndex())) : nullptr;
    m_ccPreview = KQPreview::drawCChess(kChessPreview - 2, bg ? bg->image() : QImage(),
                                        set ? TKQLazyImage::images(*set) : QList<QImage>(),
                                        KQSetting::ccShadowOffset(CmbBox_CChsShadow->currentIndex()),
                                        KQSetting::board3DAlpha(CmbBox_CChsBoard3D->currentIndex()));
    Image_CChsBoard->setPixmap(QPixmap::fromImage(m_ccPreview));
}

void TFormSetting::drawIChsPreview()
{
    if (!Is_NeedRepaint)
        return;
    const TKQGoResourceMIX* r = res();
    const bool raised = Rbtn_IChs3DStone->isChecked();
    // Unlike the other two games, a board here is a list of pictures and not a single one.
    const QList<QImage>* board = r ? at(r->IC_BoardList, qMax(0, CmbBox_IChsBoard->currentIndex())) : nullptr;
    // The checked button decides both which list gives the index and which pack it is looked up
    // in. The two must agree, or the number would pick a set of the other kind.
    const QComboBox* stones = raised ? CmbBox_IChs3DStone : CmbBox_IChs2DStone;
    const QList<TKQLazyImage>* set =
        r ? at(raised ? r->IC_3DStoneList : r->IC_PtStoneList, qMax(0, stones->currentIndex())) : nullptr;
    m_icPreview = KQPreview::drawIChess(kChessPreview - 2, board ? *board : QList<QImage>(),
                                        set ? TKQLazyImage::images(*set) : QList<QImage>(), raised,
                                        r ? r->IC_3DSHADOW : QImage());
    Image_IChsBoard->setPixmap(QPixmap::fromImage(m_icPreview));
}

// ---------------------------------------------------------------- hot key, font, shortcut

void TFormSetting::beginHotKeyEdit()
{
    Lbl_HtKeyNote->hide();
    // The edit must be visible before setFocus(), since a hidden widget cannot take the keyboard.
    Edt_HtKey->show();
    Edt_HtKey->setFocus();
    // Tells listeners that keys are being captured; reIni_MainFmHotKey sends the matching false
    // when it closes the edit.
    Q_EMIT hotKeyEditing(true);
}

void TFormSetting::hotKeyPressed(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const quint32 vk = KQVirtualKeyFromQtKey(qtKey);
    // A key with no virtual key code is ignored, and an earlier pending key stays as it was.
    if (vk == 0)
        return;
    // Each press replaces the pending key, so the last one counts. Nothing reaches the main hot
    // key until doSet_SysHotKey.
    shotkey_objtp = TKQHotKeySetting::get_HtKeyObj_ByEditDown(vk, modifiers);
    Edt_HtKey->setText(shotkey_objtp->hkey_showstr);
}

void TFormSetting::doSet_SysHotKey()
{
    // Without a pending key the main hot key is left as it is. The pointer is only lent for this
    // call: the object is destroyed right after it.
    if (shotkey_objtp && m_mainHotKey)
        m_mainHotKey->set_HtKeyObj(shotkey_objtp.get());
    shotkey_objtp.reset();
    // Comes last so that the label shows the key as it is after the change.
    reIni_MainFmHotKey();
}

void TFormSetting::reIni_MainFmHotKey()
{
    const QString shown = m_mainHotKey ? m_mainHotKey->hkey_showstr : KQLang().CAP_HKNULL;
    Lbl_HtKeyNote->setText(shown + QStringLiteral(" 【") + KQLang().CAP_HKNOTE + QStringLiteral("】"));
    Edt_HtKey->setText(Lbl_HtKeyNote->text());
    // Has to be read before hide(). isVisibleTo gives the edit's own state even while the dialog
    // itself is not on screen, as during construction.
    const bool wasEditing = Edt_HtKey->isVisibleTo(this);
    Edt_HtKey->hide();
    Lbl_HtKeyNote->show();
    if (wasEditing)
        Q_EMIT hotKeyEditing(false);
}

void TFormSetting::setChosenFont(const QFont& f)
{
    stft_name = f.family();
    // A font sized in pixels reports a point size of -1; the previous size is then kept.
    if (f.pointSize() > 0)
        stft_size = f.pointSize();
    // Negative by the Windows font convention, where a height below zero means the character
    // height without internal leading. A font of 12 pixels is stored as -12. The character set is
    // not touched here.
    stft_height = -QFontInfo(f).pixelSize();
}

void TFormSetting::SBtn_CrtShtCutClick()
{
    // The name is appended directly, so programDir() has to end in a separator.
    TKQGoUtils::create_DesktopShotCut(KQLang().APP_TITLE, KQCoreSvc().programDir() + QStringLiteral("KQGoUpGrade"));
    KQCoreSvc().Show_KQFMsgDlg(KQLang().MSG_OPE_OK);
}

// ---------------------------------------------------------------- skins

void TFormSetting::load_SkinPic(qint32 stored)
{
    // Remembered for done(), which shows this skin again when the dialog is left without OK.
    m_storedSkin = stored;
    skbkimg_lst.clear();
    loadbkimg_sts = false;
    // Filling and selecting below would otherwise emit skinPreviewed although the player has
    // chosen nothing.
    const QSignalBlocker block(CBox_SkinSel);
    CBox_SkinSel->clear();
    const TKQGoResourceMIX* r = res();
    const int count = r ? r->zrskin_count : 0;
    for (int i = 0; i < count; ++i)
        CBox_SkinSel->addItem(QString::number(i + 1));
    // All or nothing: reading stops at the first picture that is missing or cannot be decoded.
    // With 5 skins and a bad third one, two pictures are held, loadbkimg_sts is false and the tab
    // is hidden. Stopping, and not skipping, also keeps a picture's index equal to its index in
    // the list.
    bool all = count > 0;
    for (int i = 0; i < count && all; ++i) {
        const QImage picture(r->file_path + RESDIR_SKIMG + TKQGoResourceMIX::get_SkinBkImgFName(i));
        all = !picture.isNull();
        if (all)
            skbkimg_lst << picture;
    }
    loadbkimg_sts = all;
    CBox_SkinSel->setCurrentIndex(KQSetting::listItem(stored, count));
    // Called directly because the blocked signal does not do it.
    showSkin(CBox_SkinSel->currentIndex());
    const int tab = PageControl1->indexOf(Tab_SkinSet);
    PageControl1->setTabVisible(tab, loadbkimg_sts);
}

void TFormSetting::showSkin(int index)
{
    // Covers index -1 of an empty list as well as entries whose picture was not read.
    if (index < 0 || index >= skbkimg_lst.size()) {
        Image_SkinImg->clear();
        return;
    }
    // Scaled to fill the 418 x 298 inside the border and keep its proportions; what sticks out is
    // cut off. A picture of 1000 x 500 becomes 596 x 298.
    Image_SkinImg->setPixmap(QPixmap::fromImage(skbkimg_lst.at(index).scaled(
        Image_SkinImg->size() - QSize(2, 2), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
}

// ---------------------------------------------------------------- events

bool TFormSetting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Lbl_HtKeyNote && event->type() == QEvent::MouseButtonRelease) {
        beginHotKeyEdit();
        return true;
    }
    // Accepting ShortcutOverride makes Qt deliver the combination as a key press and not trigger a
    // shortcut with it. Because the press is swallowed here, Enter and Escape are captured too and
    // do not press OK or close the dialog.
    if (watched == Edt_HtKey && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        // Typed characters never reach the edit.
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            hotKeyPressed(k->key(), k->modifiers());
        }
        event->accept();
        return true;
    }
    // Unlike the cases above this one does not return, so the page still gets its click.
    if (watched == PageControl1->widget(0) && event->type() == QEvent::MouseButtonPress && Edt_HtKey->isVisible()) {
        // A click on the page ends capturing; the key stays pending.
        reIni_MainFmHotKey();
    }
    return QDialog::eventFilter(watched, event);
}

// accept() and reject() both end here. With skin 2 stored and 4 selected, leaving without OK emits
// picture 2. Nothing is emitted when the pictures did not all load or the stored number has no
// picture.
void TFormSetting::done(int result)
{
    // Left without OK: the main window's background goes back to the stored skin.
    if (!setok && loadbkimg_sts && CBox_SkinSel->currentIndex() != m_storedSkin && m_storedSkin >= 0 &&
        m_storedSkin < skbkimg_lst.size())
        Q_EMIT skinPreviewed(skbkimg_lst.at(m_storedSkin));
    // After OK this is already empty; after any other exit it discards a key that was captured but
    // not confirmed.
    shotkey_objtp.reset();
    // Reset for the next time the same dialog is opened; left true, a later cancel would be taken
    // for OK and the previewed skin would stay.
    setok = false;
    QDialog::done(result);
}

/*
 * Shows an HTML page in a browser pane inside a modal popup and turns a click on that page into a
 * face code or avatar id. The base class owns the mechanism: a page event fills sel_img and ends
 * the popup, so a caller waiting in to_Show continues with the choice ready. The chat picker adds
 * a list of groups, and each change of row loads a new page into the same pane. The avatar picker
 * loads its one page during construction.
 */
#include "controls/CDialogFaceImgs.h"

#include "controls/CKQControlsHost.h"
#include "controls/CKQWebPane.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGoResourceMIX.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

// ---- rules ------------------------------------------------------------------------------

QString TKQFacePickRules::facesPage(const QString& imgdir, int count, int group)
{
    // the grid holds Rows x Cols cells: a larger group shows its first 24 faces
    return TKQGoUtils::get_HtmlPageFacesString(imgdir, qBound(0, count, Rows * Cols), int(firstFaceNum(group)), Rows,
                                               Cols);
}

// The text and the code are joined by three slashes: "hi" with code "1205" becomes "hi///1205". An
// empty text simply starts with the slashes, and a second face is added in the same way after the
// first.
QString TKQFacePickRules::withFace(const QString& text, const QString& facecode)
{
    return text + QStringLiteral("///") + facecode;
}

bool TKQFacePickRules::takesAvatar(const QString& sel, const TKQGoResourceMIX* res)
{
    // The tests run left to right, so the holder is asked only when it exists and there is an id
    // to look up. Without a holder every choice is refused.
    return !sel.isEmpty() && res && !res->get_UsFace(sel).isNull();
}

bool TKQFacePickRules::dropsInBrowser(const QEvent* e)
{
    // The event type is settled before each cast, since it tells which event class the pointer
    // really refers to. Only the right button's press and double-click count; its release and all
    // other keys than F5 pass.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent*>(e)->button() == Qt::RightButton;
    case QEvent::ContextMenu:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return static_cast<const QKeyEvent*>(e)->key() == Qt::Key_F5;
    default:
        return false;
    }
}

bool IKQChatFacePicker::pickInto(QWidget* at, QLineEdit* edit)
{
    // The input is tested first, so no popup opens when there is nothing to receive the face. A
    // cancelled pick leaves the input's text and focus untouched.
    QString code;
    if (!edit || !pick_ChatFace(at, code))
        return false;
    putFace(edit, code);
    return true;
}

void IKQChatFacePicker::putFace(QLineEdit* edit, const QString& facecode)
{
    // setText replaces the whole content, which also clears the field's undo history. The caret is
    // moved last, without selecting, so that further typing continues after the face.
    edit->setText(TKQFacePickRules::withFace(edit->text(), facecode));
    edit->setFocus();
    edit->end(false);
}

// ---- the shared base ----------------------------------------------------------------------

TKQFacePickerBase::TKQFacePickerBase(QWidget* parent) : TKPopupWndBase(parent)
{
    m_pane = new TKQWebPane(this);
    m_pane->setContextMenuPolicy(Qt::NoContextMenu);
    Hook_WBFaces = new TDHTMLEvent(this);
    m_pane->hookEvent(QStringLiteral("hd_event"),
                      Hook_WBFaces->HookEventHandler([this](QObject*) { Hook_WBFaceEvent(); }));
    // page loaded: the body scrolls when the page is larger than the pane; the faces
    // page's hover preview starts hidden (its own style says so in a form the engine drops)
    connect(m_pane, &TKQWebPane::loadFinished, this, [this](bool ok) {
        if (ok)
            m_pane->runScript(QStringLiteral(
                "if (document.body) { document.body.style.overflow='auto'; document.body.style.margin='0';"
                " var p = document.getElementById('s_show'); if (p && !p.style.display) p.style.display='none'; }"));
    });
    // The filter sits on the application because mouse and key events go to whichever widget
    // inside the pane is hit, not necessarily to the pane itself. It therefore sees the events of
    // the whole program, and eventFilter has to narrow them down.
    qApp->installEventFilter(this);
}

TKQFacePickerBase::~TKQFacePickerBase()
{
    qApp->removeEventFilter(this);
}

// Meant to be called once per picker, as a widget takes only one layout. The returned row's
// parentWidget() is the new panel; the derived constructors use that to move the pane, first made
// as a child of the popup, onto it.
QHBoxLayout* TKQFacePickerBase::framePanel(const char* name, const char* style, int margin)
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QString::fromLatin1(name));
    // The #name selector keeps background and border on the panel alone; without it the widgets
    // inside would take them too. It works only while the object name set above is the same.
    panel->setStyleSheet(
        QStringLiteral("QWidget#%1 { %2 }").arg(QString::fromLatin1(name), QString::fromLatin1(style)));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    auto* inner = new QHBoxLayout(panel);
    inner->setContentsMargins(margin, margin, margin, margin);
    return inner;
}

void TKQFacePickerBase::Hook_WBFaceEvent()
{
    // The choice must be stored before done(1), because the caller reads sel_img as soon as the
    // modal call returns.
    sel_img = m_pane->paramValue(QStringLiteral("hd_pmt"));
    done(1);
}

bool TKQFacePickerBase::eventFilter(QObject* watched, QEvent* e)
{
    // inside the browser: no context menu, no reload
    if (TKQFacePickRules::dropsInBrowser(e)) {
        // Objects that are not widgets fail the cast and are passed on, as are widgets outside the
        // pane, so right-clicks and F5 keep working in the rest of the program.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w == m_pane || m_pane->isAncestorOf(w)))
            return true;
    }
    return TKPopupWndBase::eventFilter(watched, e);
}

// ---- chat faces ---------------------------------------------------------------------------

TDialogFaceImgs::TDialogFaceImgs(const TKQGoResourceMIX* res, QWidget* parent) : TKQFacePickerBase(parent), m_res(res)
{
    setObjectName(QStringLiteral("TDialogFaceImgs"));
    // No separator is inserted here, so programDir() has to end with one.
    img_dir = KQCoreSvc().programDir() + QStringLiteral("other/faces/");
    QHBoxLayout* row = framePanel("Panel_Base", "background: #f4f1ea; border: 1px solid #8c6a3c;", 2);
    QWidget* base = row->parentWidget();
    row->setSpacing(2);
    LstBox_ImgTypes = new QListWidget(base);
    LstBox_ImgTypes->setObjectName(QStringLiteral("LstBox_ImgTypes"));
    LstBox_ImgTypes->setFont(KQCtrlHost().SFT_NORM());
    LstBox_ImgTypes->setUniformItemSizes(true);
    LstBox_ImgTypes->setStyleSheet(QStringLiteral("QListWidget { background: white; border: 1px solid #b9a98c; } "
                                                  "QListWidget::item { height: %1px; padding-left: 4px; }"
                                                  "QListWidget::item:selected { background: #c7dcf3; color: black; }")
                                       .arg(QFontMetrics(LstBox_ImgTypes->font()).height() + 5));
    m_pane->setObjectName(QStringLiteral("WB_Faces"));
    m_pane->setParent(base);
    // The pane's width is fixed and the list has the stretch: of the 320 pixels set below, 209 for
    // the pane and the margins and spacing of 2 leave the list about 105.
    m_pane->setFixedWidth(209);
    row->addWidget(LstBox_ImgTypes, 1);
    row->addWidget(m_pane);
    // a fixed size, whatever size the popup base asks for
    setFixedSize(320, 176);
    // The list is filled before its row signal is connected, so the first page is loaded by
    // ini_FaceNames itself and not through the click handler.
    ini_FaceNames();
    connect(LstBox_ImgTypes, &QListWidget::currentRowChanged, this, [this] { LstBox_ImgTypesClick(); });
}

void TDialogFaceImgs::ini_FaceNames()
{
    // Stays -1 when there is no holder or it names no groups; the pane then has no page.
    ori_index = -1;
    if (!m_res)
        return;
    LstBox_ImgTypes->addItems(m_res->face_names);
    if (LstBox_ImgTypes->count() == 0)
        return;
    // Selecting the first row must not count as a click, so signals are blocked until the function
    // returns; the shown group is recorded and its page loaded by hand.
    QSignalBlocker quiet(LstBox_ImgTypes);
    LstBox_ImgTypes->setCurrentRow(0);
    ori_index = 0;
    to_NavigateFaces(0);
}

void TDialogFaceImgs::LstBox_ImgTypesClick()
{
    // The row is -1 when nothing is current. Skipping the group already shown avoids loading its
    // page again.
    const int g = LstBox_ImgTypes->currentRow();
    if (g < 0 || g == ori_index)
        return;
    ori_index = g;
    to_NavigateFaces(g);
}

void TDialogFaceImgs::to_NavigateFaces(int g)
{
    // The rows come from face_names but the counts from face_counts, so the index is checked
    // against the second list; a group without a count leaves the present page standing.
    if (!m_res || g < 0 || g >= m_res->face_counts.size())
        return;
    // For group 2 with 30 faces the page starts at number 1300 and shows 24 of them, in four rows
    // of six.
    m_pane->loadHtml(TKQFacePickRules::facesPage(img_dir, m_res->face_counts.at(g), g));
}

bool TDialogFaceImgs::pick_ChatFace(QWidget* at, QString& facecode)
{
    // The picker is reused, so the previous choice is dropped first. If the popup then ends OK
    // without a pick, sel_img is still empty and the result is false. On Cancel, facecode is not
    // touched.
    sel_img.clear();
    if (to_Show(at) != 1)
        return false;
    facecode = sel_img;
    return !facecode.isEmpty();
}

// ---- avatars ------------------------------------------------------------------------------

TDlgUsFaceSel::TDlgUsFaceSel(const TKQGoResourceMIX* res, QWidget* parent) : TKQFacePickerBase(parent)
{
    setObjectName(QStringLiteral("TDlgUsFaceSel"));
    QHBoxLayout* inner = framePanel("Panel1", "background: #f3f6fa; border: 1px solid #7f93aa;", 1);
    m_pane->setObjectName(QStringLiteral("WBS_UsFaceSel"));
    m_pane->setParent(inner->parentWidget());
    inner->addWidget(m_pane);
    setFixedSize(620, 480);
    sel_img.clear();
    // The holder is used only during this call and not kept, unlike in the chat picker, which
    // needs it for every change of group.
    to_IniWebHtml(res);
}

void TDlgUsFaceSel::to_IniWebHtml(const TKQGoResourceMIX* res)
{
    // without a page the picker stays empty; the user leaves it
    if (res && !res->ZRUSFaceSel_Html.isEmpty())
        m_pane->loadHtml(res->ZRUSFaceSel_Html);
}

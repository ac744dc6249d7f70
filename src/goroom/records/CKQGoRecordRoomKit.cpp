/*
 * Supplies the parts a record room is put together from: its style sheet, its named buttons, the
 * navigation strip and the split into board and side column. Object names tie these together,
 * since the style sheet selects frames by them and TKQButtonSet finds buttons by them. The board
 * panel knows nothing of the board itself: it calls back at once to place its buttons, and at the
 * next paint to resize the board.
 */
#include "goroom/records/CKQGoRecordRoomKit.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/common/CKQNavStrip.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace KQRecordRoomKit {

// The selectors with # match object names exactly, so renaming a frame silently loses its rules;
// boardPanel is the name that TKQRecordBoardPanel gives itself.
QString roomStyleSheet()
{
    return QStringLiteral(
        "QWidget#roomFrame { background: #dfe9f4; }"
        "QFrame#toolStrip { border-top: 1px solid #8daccc; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #f1f6fb, stop:1 #c6d8ea); }"
        "QFrame#boardPanel { background: #52636f; }"
        "QPushButton { color: #0f2d4a; border: 1px solid #86a9cc; border-radius: 3px; padding: 2px 8px; "
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d2e3f4); }"
        "QPushButton:hover { background: #eaf4ff; }"
        "QPushButton:checked { background: #8fb8e2; border-color: #4f7fae; }"
        "QPushButton:disabled { color: #9ba7b3; background: #e4e9ee; border-color: #c7d3df; }"
        "QGroupBox { border: 1px solid #98b3cf; border-radius: 4px; margin-top: 9px; background: #eef4fa; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #1f4f86; }"
        "QTreeWidget, QTextEdit, QPlainTextEdit { background: #fbfdff; border: 1px solid #98b3cf; }"
        "QFrame#paneFrame { background: white; border: 1px solid #98b3cf; }"
        "QHeaderView::section { background: #d5e4f3; border: 0; border-right: 1px solid #aac1d8; padding: 2px; }"
        "QLabel#heading { color: #1f4f86; font-weight: bold; }");
}

QPushButton* make_Button(QWidget* parent, const char* name, const QString& caption, const QString& hint, bool checkable)
{
    auto* b = new QPushButton(caption, parent);
    // The key for TKQButtonSet::find, so it should be unique within a room.
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setCheckable(checkable);
    b->setMinimumHeight(26);
    return b;
}

QPushButton* make_NavButton(QWidget* parent, const char* name, const QString& symbol, const QString& hint)
{
    QPushButton* b = make_Button(parent, name, symbol, hint);
    b->setFixedSize(30, 26);
    return b;
}

} // namespace KQRecordRoomKit

namespace KQRecordRoomKit {

QPushButton* make_PanelButton(QWidget* panel, const char* name, const QString& symbol, const QString& hint)
{
    QPushButton* b = make_Button(panel, name, symbol, hint);
    // Replaces the minimum height of 26 that make_Button has set.
    b->setFixedSize(20, 20);
    // The room's padding of 8 on either side and its 1-pixel borders would leave 20 - 16 - 2 = 2
    // pixels for the symbol. Only the padding is overridden; border and colours still come from
    // the room.
    b->setStyleSheet(QStringLiteral("padding: 0;"));
    return b;
}

// Gives the first button of that name, or null. The set does not own its buttons: they belong to
// their Qt parents and must outlive any lookup.
QPushButton* TKQButtonSet::find(const char* name) const
{
    for (QPushButton* b : m_all)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

QLineEdit* add_NavStrip(QWidget* parent, QHBoxLayout* row, TKQButtonSet& set, const TKQGOLangDic& lang,
                        std::function<void(NavStep)> onNav, std::function<void(const QString&)> onJump)
{
    for (int i = 0; i < KQNavStrip::MoveCount; ++i) {
        // The same i is cast to KQNavStrip::Step here and to NavStep in the click handler, so both
        // enums must keep one order: 1 has to be five back in each.
        const auto step = KQNavStrip::Step(i);
        QPushButton* b = set.add(make_NavButton(parent, KQNavStrip::objectName(step), KQNavStrip::symbol(step),
                                                KQNavStrip::hint(lang, step)));
        QObject::connect(b, &QPushButton::clicked, parent, [onNav, i] { onNav(NavStep(i)); });
        row->addWidget(b);
    }
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("Edit_GoJump"));
    field->setFixedWidth(44);
    // The pattern also matches an empty text, so onJump can receive one and has to cope with it;
    // otherwise it gets one to four digits.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), field));
    row->addWidget(field);
    const auto jumpStep = KQNavStrip::Jump;
    QPushButton* jump = set.add(make_NavButton(parent, KQNavStrip::objectName(jumpStep), KQNavStrip::symbol(jumpStep),
                                               KQNavStrip::hint(lang, jumpStep)));
    QObject::connect(jump, &QPushButton::clicked, parent, [onJump, field] { onJump(field->text()); });
    row->addWidget(jump);
    return field;
}

// The room must not have a layout yet, because top installs itself as the room's. The side layout
// passes to sideBox, and the panel and the strip become children of the room.
void lay_Out(QWidget* room, QWidget* boardPanel, QWidget* toolStrip, QLayout* side, int sideWidth)
{
    auto* sideBox = new QWidget(room);
    sideBox->setLayout(side);
    sideBox->setFixedWidth(sideWidth);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    // The stretch of 1 here and on the left column gives all spare space to the board; the strip
    // keeps its own height and the side column its width.
    left->addWidget(boardPanel, 1);
    left->addWidget(toolStrip);
    auto* top = new QHBoxLayout(room);
    top->setContentsMargins(4, 4, 4, 4);
    top->addLayout(left, 1);
    top->addWidget(sideBox);
}

} // namespace KQRecordRoomKit

TKQRecordBoardPanel::TKQRecordBoardPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("boardPanel"));
    // The board scales to the panel: on a small screen (960 by 540 at twice the size) the
    // room's buttons keep their room below it and the board its bottom lines.
    setMinimumSize(240, 240);
}

void TKQRecordBoardPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (onPlaceButtons)
        onPlaceButtons(width(), height());
    // Only noted here, so a run of resizes before the next paint costs a single resize of the
    // board.
    m_pending = true;
}

void TKQRecordBoardPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_pending && onResizeBoard) {
        // Cleared before the call, so a paint set off by the callback does not resize again.
        // Without a callback the mark stays until one is set.
        m_pending = false;
        onResizeBoard();
    }
}

#include "roomkit/boards/CKQChessBoardTools.h"

#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/common/CKQNavStrip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace RP = KQChessRecordPane;

namespace {
QToolButton* toolButton(QWidget* panel, const char* name, const QString& text, const QString& hint)
{
    auto* b = new QToolButton(panel);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFixedSize(RP::kToolSize, RP::kToolSize);
    return b;
}
} // namespace

TKQChessBoardTools::TKQChessBoardTools(QWidget* panel, bool broadcast, const TKQGOLangDic& lang)
    : QObject(panel)
    , m_panel(panel)
    , m_broadcast(broadcast)
    , m_lang(lang)
{
    Btn_FullScreenP = toolButton(panel, "Btn_FullScreenP", QString(), lang.CAP_FULLSCREEN);
    Btn_FullScreenP->setIcon(panel->style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    Btn_ShowTools = toolButton(panel, "Btn_ShowTools", QString(), QString());
    Btn_ShowCodP = toolButton(panel, "Btn_ShowCodP", QStringLiteral("#"), lang.HINT_BOARDCOD);
    connect(Btn_FullScreenP, &QToolButton::clicked, this, [this] {
        if (onFullScreen)
            onFullScreen();
    });
    connect(Btn_ShowCodP, &QToolButton::clicked, this, [this] {
        if (onCoord)
            onCoord();
    });
    connect(Btn_ShowTools, &QToolButton::clicked, this, [this] {
        if (toolbar)
            showToolbar(!toolbar->isVisibleTo(toolbar->parentWidget()));
    });
    if (!broadcast) {
        Btn_TrsBoard = toolButton(panel, "Btn_TrsBoard", QStringLiteral("⇅"), lang.HINT_TRSBOARD);
        connect(Btn_TrsBoard, &QToolButton::clicked, this, [this] {
            if (onFlip)
                onFlip();
        });
    }
    showToolbar(true);
    panel->installEventFilter(this);
    place();
}

void TKQChessBoardTools::set_FlipEnabled(bool on)
{
    if (Btn_TrsBoard)
        Btn_TrsBoard->setEnabled(on);
}

void TKQChessBoardTools::showToolbar(bool shown)
{
    if (toolbar)
        toolbar->setVisible(shown);
    const RP::ToolBarLook look = RP::toolBarLook(shown);
    Btn_ShowTools->setText(look.picture == 1 ? QStringLiteral("▾") : QStringLiteral("▴"));
    Btn_ShowTools->setToolTip(KQPlainToolTip(look.hintIsHide ? m_lang.HINT_HIDETOOLBAR : m_lang.HINT_SHOWTOOLBAR));
}

void TKQChessBoardTools::place()
{
    const RP::ToolPlaces p = RP::toolPlaces(m_panel->size(), m_broadcast);
    Btn_FullScreenP->move(p.fullScreen);
    Btn_ShowTools->move(p.showTools);
    Btn_ShowCodP->move(p.showCoord);
    if (Btn_TrsBoard)
        Btn_TrsBoard->move(p.flip);
    for (QToolButton* b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard})
        if (b)
            b->raise();
}

void TKQChessBoardTools::relayout()
{
    place();
    ++m_relayouts;
    if (onRelayout)
        onRelayout();
}

bool TKQChessBoardTools::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel) {
        if (event->type() == QEvent::Resize && !m_panel->isVisible()) {
            // A panel not on the screen yet (its resizes come as one when it is shown) lays
            // its board out at once: its first paint finds the board where it stays. Moved
            // during a paint, the board's view (opaque) would leave the part it covered when
            // the paint began painted by no one.
            Is_PanelResize = false;
            relayout();
        } else if (event->type() == QEvent::Resize) {
            // The board follows at the next paint, once for a burst of resizes.
            Is_PanelResize = true;
            m_panel->update();
        } else if (event->type() == QEvent::Paint && Is_PanelResize) {
            Is_PanelResize = false;
            relayout();
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- the navigation tool bar --------------------------------------------------------

TKQChessNavBar::TKQChessNavBar(const TKQGOLangDic& lang, bool withStudy, bool repeatOnDoubleClick, QWidget* parent)
    : QWidget(parent)
    , m_repeat(repeatOnDoubleClick)
{
    setObjectName(QStringLiteral("Panel_Bottom"));
    setFixedHeight(46);
    Panel_SpdToolsBase = new QWidget(this);
    Panel_SpdToolsBase->setObjectName(QStringLiteral("Panel_SpdToolsBase"));
    auto* row = new QHBoxLayout(Panel_SpdToolsBase);
    row->setContentsMargins(18, 6, 6, 6);
    row->setSpacing(4);
    static_assert(RP::NavCount == KQNavStrip::MoveCount);
    for (int n = 0; n < RP::NavCount; ++n) {
        const auto s = KQNavStrip::Step(n);
        QPushButton* b = KQNavStrip::pushButton(Panel_SpdToolsBase, s, KQNavStrip::symbol(s), &lang);
        b->setFixedSize(30, 26);
        b->installEventFilter(this);
        const auto step = RP::Nav(n);
        connect(b, &QPushButton::clicked, this, [this, step] {
            if (onStep)
                onStep(step);
        });
        m_nav[n] = b;
        row->addWidget(b);
    }
    if (withStudy) {
        row->addSpacing(16);
        Btn_Study = new QPushButton(lang.CAP_STUDYPAUSE, Panel_SpdToolsBase);
        Btn_Study->setObjectName(QStringLiteral("Btn_Study"));
        Btn_Restore = new QPushButton(lang.CAP_STUDYRESTORE, Panel_SpdToolsBase);
        Btn_Restore->setObjectName(QStringLiteral("Btn_Restore"));
        for (QPushButton* b : {Btn_Study, Btn_Restore}) {
            b->setMinimumWidth(88);
            row->addWidget(b);
        }
        connect(Btn_Study, &QPushButton::clicked, this, [this] {
            if (onStudy)
                onStudy();
        });
        connect(Btn_Restore, &QPushButton::clicked, this, [this] {
            if (onRestore)
                onRestore();
        });
    }
    Panel_SpdToolsBase->adjustSize();
    set_ButtonOpe(RP::ModeEmpty);
}

void TKQChessNavBar::set_ButtonOpe(int mode)
{
    const RP::Buttons b = RP::buttonsFor(mode);
    for (int n = 0; n < RP::NavCount; ++n)
        m_nav[n]->setEnabled(b.nav[n]);
    if (Btn_Study)
        Btn_Study->setEnabled(b.study);
    if (Btn_Restore)
        Btn_Restore->setEnabled(b.restore);
}

void TKQChessNavBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Panel_SpdToolsBase->move(RP::centredLeft(width(), Panel_SpdToolsBase->width()),
                             (height() - Panel_SpdToolsBase->height()) / 2);
}

bool TKQChessNavBar::eventFilter(QObject* watched, QEvent* event)
{
    // The click before a double click ran the step once; in the review rooms the double
    // click runs what is left, elsewhere nothing more.
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int n = 0; n < RP::NavCount; ++n)
            if (watched == m_nav[n]) {
                if (m_repeat && m_nav[n]->isEnabled())
                    for (int i = 1; i < RP::doubleClickRuns(RP::Nav(n)); ++i)
                        if (onStep)
                            onStep(RP::Nav(n));
                return true;
            }
    return QWidget::eventFilter(watched, event);
}

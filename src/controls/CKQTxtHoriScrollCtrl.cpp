#include "controls/CKQTxtHoriScrollCtrl.h"

#include "controls/CKQAfterPainting.h"
#include "controls/CKQControlsHost.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

#include <QBackingStore>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

// The strip's own window: raster, drawn and put on the screen by itself, at once (a
// step is one wake-up of the program, with no update request waiting for a later turn).
// Its picture holds several frames one below the other and the steps take them in
// turn: a frame is drawn while the display may still be reading the ones before, so
// that the display is waited for once in kFrames steps only (a wait is a round trip to
// the display and wakes the program's threads; at 16 frames it is about once a
// second and a half, for a picture of some 40 KB a frame).
class TKQStripWindow : public QWindow
{
public:
    static constexpr int kFrames = 16;
    explicit TKQStripWindow(TKQTxtHoriScrollCtrl* strip) : m_strip(strip), m_store(this)
    {
        setSurfaceType(QSurface::RasterSurface);
    }
    // Draws the part of the window into the next frame and puts that part on the screen.
    void render(QRect part)
    {
        if (!isExposed() || size().isEmpty())
            return;
        const QSize store(size().width(), size().height() * kFrames);
        if (m_store.size() != store)
            m_store.resize(store);
        part &= QRect(QPoint(), size());
        if (part.isEmpty())
            return;
        m_frame = (m_frame + 1) % kFrames;
        const QPoint at(0, m_frame * size().height());
        m_store.beginPaint(part.translated(at));
        if (QPaintDevice* device = m_store.paintDevice())
            m_strip->drawPart(device, at, part);
        m_store.endPaint();
        m_store.flush(part, this, at);
    }
    void renderAll() { render(QRect(QPoint(), size())); }

protected:
    void exposeEvent(QExposeEvent*) override { renderAll(); }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::UpdateRequest) {
            renderAll();
            return true;
        }
        return QWindow::event(e);
    }

private:
    TKQTxtHoriScrollCtrl* m_strip;
    QBackingStore m_store;
    int m_frame = 0; // the frame last drawn
};

TKQTxtHoriScrollCtrl::TKQTxtHoriScrollCtrl(QWidget* mnpnl, QTimer* tmall)
    : QObject(mnpnl)
    , Scroll_MnPanel(mnpnl)
    , Tm_Scroll_All(tmall)
{
    const TKQGOLangDic& lang = KQLang();
    const TKQControlsHost& host = KQCtrlHost();
    QFont big = host.SFT_BIG();
    big.setBold(true);
    auto make = [&](const char* name, const QString& text, const QFont& f, const QColor& col) {
        auto* l = new QLabel(text, mnpnl);
        l->setObjectName(QLatin1String(name));
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, col);
        l->setPalette(pal);
        l->adjustSize();
        return l;
    };
    const QFont norm = host.SFT_NORM();
    const QColor ink(30, 30, 30), go(128, 0, 0), cc(0, 0, 255), ic(0, 128, 0);
    LblNt_Rdy_GO = make("LblNt_Rdy_GO", lang.GAME_RDY_GO, norm, ink);
    LblNt_Rdy_CC = make("LblNt_Rdy_CC", lang.GAME_RDY_CC, norm, ink);
    LblNt_Rdy_IC = make("LblNt_Rdy_IC", lang.GAME_RDY_IC, norm, ink);
    LblNt_Cnt_GO = make("LblNt_Cnt_GO", lang.GAME_CNT_GO, norm, ink);
    LblNt_Cnt_CC = make("LblNt_Cnt_CC", lang.GAME_CNT_CC, norm, ink);
    LblNt_Cnt_IC = make("LblNt_Cnt_IC", lang.GAME_CNT_IC, norm, ink);
    LblCut_Rdy_GO = make("LblCut_Rdy_GO", QStringLiteral("0"), big, go);
    LblCut_Rdy_CC = make("LblCut_Rdy_CC", QStringLiteral("0"), big, cc);
    LblCut_Rdy_IC = make("LblCut_Rdy_IC", QStringLiteral("0"), big, ic);
    LblCut_Cnt_GO = make("LblCut_Cnt_GO", QStringLiteral("0"), big, go);
    LblCut_Cnt_CC = make("LblCut_Cnt_CC", QStringLiteral("0"), big, cc);
    LblCut_Cnt_IC = make("LblCut_Cnt_IC", QStringLiteral("0"), big, ic);
    wid_usct = QFontMetrics(big).horizontalAdvance(QStringLiteral("100000"));
    const auto labels = ring();
    for (int i = 1; i < 12; i += 2) {
        labels[i]->setMinimumWidth(wid_usct);
        labels[i]->adjustSize();
    }
    for (QLabel* l : labels) {
        l->move(l->x(), (mnpnl->height() - l->height()) / 2);
        l->hide(); // drawn by the panel and the strip's window, not as widgets
    }
    m_ring.countWidth = wid_usct;
    takeSizes();

    if (tmall) {
        tmall->setInterval(40);
        tmall->stop();
        connect(tmall, &QTimer::timeout, this, &TKQTxtHoriScrollCtrl::scrollStep);
    }
    m_panelShown = mnpnl->isVisible();
    mnpnl->installEventFilter(this);
    reSet_LblPos();
}

TKQTxtHoriScrollCtrl::~TKQTxtHoriScrollCtrl()
{
    if (Tm_Scroll_All)
        Tm_Scroll_All->stop();
    if (Scroll_MnPanel)
        Scroll_MnPanel->removeEventFilter(this);
    if (m_window)
        m_window->disconnect(this);
    delete m_box.data();
    for (QLabel* l : ring())
        delete l;
}

const QPixmap& TKQTxtHoriScrollCtrl::face(int i)
{
    // a label's picture is drawn once for each text, not at every step
    QLabel* l = ring()[size_t(i)];
    QPixmap& face = m_faces[size_t(i)];
    if (face.isNull() || face.deviceIndependentSize().toSize() != l->size()) {
        const qreal dpr = Scroll_MnPanel ? Scroll_MnPanel->devicePixelRatioF() : 1.0;
        face = QPixmap(l->size() * dpr);
        face.setDevicePixelRatio(dpr);
        face.fill(Qt::transparent);
        l->render(&face, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return face;
}

void TKQTxtHoriScrollCtrl::paintStrip(QPainter& p, bool backdrop)
{
    if (backdrop && !m_backdrop.isNull())
        p.drawPixmap(0, 0, m_backdrop);
    const QRect area = Scroll_MnPanel ? Scroll_MnPanel->rect() : QRect();
    const auto labels = ring();
    for (int i = 0; i < TKQStripRing::kItems; ++i) {
        const QPoint at(m_ring.x[size_t(i)], labels[size_t(i)]->y());
        if (QRect(at, labels[size_t(i)]->size()).intersects(area))
            p.drawPixmap(at, face(i));
    }
}

bool TKQTxtHoriScrollCtrl::composeBand(QImage::Format format, qreal dpr)
{
    if (!Scroll_MnPanel || m_backdrop.isNull())
        return false;
    // two panels wide: composed again when a label comes round, else once in a panel's
    // width of steps
    const int W = Scroll_MnPanel->width(), H = Scroll_MnPanel->height();
    m_band = QImage(QSize(2 * W, H) * dpr, format);
    m_band.setDevicePixelRatio(dpr);
    QPainter p(&m_band);
    for (int x = 0; x < 2 * W; x += W)
        p.drawPixmap(x, 0, m_backdrop); // the same in every column
    const auto labels = ring();
    for (int i = 0; i < TKQStripRing::kItems; ++i) {
        const QPoint at(m_ring.x[size_t(i)], labels[size_t(i)]->y());
        if (QRect(at, labels[size_t(i)]->size()).intersects(m_band.rect()))
            p.drawPixmap(at, face(i));
    }
    m_bandShift = 0;
    return true;
}

void TKQTxtHoriScrollCtrl::drawPart(QPaintDevice* device, QPoint at, QRect part)
{
    auto* image = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    if (image && m_flatBackdrop && Scroll_MnPanel) {
        const qreal dpr = image->devicePixelRatio();
        const bool same = m_band.format() == image->format() && m_band.devicePixelRatio() == dpr;
        int column = same ? stripBandColumn(m_bandShift, Scroll_MnPanel->width(), int(m_band.width() / dpr)) : -1;
        if (column < 0 && composeBand(image->format(), dpr))
            column = 0;
        if (column >= 0 && dpr == int(dpr) && image->depth() % 8 == 0) {
            // the slice row by row: no painter to set up at every step
            const int k = int(dpr), bytes = image->depth() / 8;
            const QRect from(QPoint(part.x() + column, part.y()) * k, part.size() * k);
            const QPoint to = (part.topLeft() + at) * k;
            if (m_band.rect().contains(from) && image->rect().contains(QRect(to, from.size()))) {
                for (int y = 0; y < from.height(); ++y)
                    std::memcpy(image->scanLine(to.y() + y) + qsizetype(to.x()) * bytes,
                                m_band.constScanLine(from.y() + y) + qsizetype(from.x()) * bytes,
                                size_t(from.width()) * size_t(bytes));
                return;
            }
        }
        if (column >= 0) {
            QPainter p(device);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QRect(part.topLeft() + at, part.size()), m_band,
                        QRectF(QPointF(part.x() + column, part.y()) * dpr, QSizeF(part.size()) * dpr));
            return;
        }
    }
    QPainter p(device);
    p.translate(at);
    p.setClipRect(part);
    paintStrip(p, true);
}

void TKQTxtHoriScrollCtrl::makeWindow()
{
    // Only a window composed through the graphics library (one holding a web pane)
    // draws itself whole at every change; one drawn plainly takes the panel's
    // rectangle alone. The strip's window is made once the panel's window is composed
    // so: the switch remakes the window's native windows, which an embedded window
    // does not outlive. It is made in a turn after the panel's first painting there (the
    // window's first composition, the longest turn of the hall's start), not on top of it:
    // its making paints the window once more.
    if (m_box || !m_composed || !Scroll_MnPanel || !Scroll_MnPanel->isVisible())
        return;
    const QWindow* top = Scroll_MnPanel->window()->windowHandle();
    if (!top || top->surfaceType() == QSurface::RasterSurface)
        return;
    m_window = new TKQStripWindow(this);
    connect(m_window, &QObject::destroyed, this, [this] {
        // its native parent was remade after all: the strip goes back to the panel
        m_window = nullptr;
        if (m_box) {
            m_box->hide();
            m_box->deleteLater();
        }
    });
    m_box = QWidget::createWindowContainer(m_window, Scroll_MnPanel);
    m_box->setObjectName(QStringLiteral("Wnd_ScrTxt"));
    m_box->setGeometry(Scroll_MnPanel->rect());
    m_box->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_box->show();
}

void TKQTxtHoriScrollCtrl::takeBackdrop()
{
    if (!Scroll_MnPanel || Scroll_MnPanel->size().isEmpty() || !Scroll_MnPanel->isVisible())
        return;
    // the window as drawn under the panel, without the labels
    QWidget* top = Scroll_MnPanel->window();
    m_takingBackdrop = true;
    m_backdrop = top->grab(QRect(Scroll_MnPanel->mapTo(top, QPoint(0, 0)), Scroll_MnPanel->size()));
    m_takingBackdrop = false;
    const QImage under = m_backdrop.toImage().convertToFormat(QImage::Format_ARGB32);
    m_flatBackdrop = true;
    for (int y = 0; y < under.height() && m_flatBackdrop; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        m_flatBackdrop = std::all_of(row, row + under.width(), [&](QRgb c) { return c == row[0]; });
    }
    forgetBand();
    redraw();
}

std::array<QLabel*, 12> TKQTxtHoriScrollCtrl::ring() const
{
    return {LblNt_Rdy_GO, LblCut_Rdy_GO, LblNt_Rdy_CC, LblCut_Rdy_CC, LblNt_Rdy_IC, LblCut_Rdy_IC,
            LblNt_Cnt_GO, LblCut_Cnt_GO, LblNt_Cnt_CC, LblCut_Cnt_CC, LblNt_Cnt_IC, LblCut_Cnt_IC};
}

void TKQTxtHoriScrollCtrl::setUsrCount(int chstype, int uscut, bool isgmrdy)
{
    if (chstype < 0 || chstype > 2)
        return;
    QLabel* rdy[3] = {LblCut_Rdy_GO, LblCut_Rdy_CC, LblCut_Rdy_IC};
    QLabel* cnt[3] = {LblCut_Cnt_GO, LblCut_Cnt_CC, LblCut_Cnt_IC};
    QLabel* l = isgmrdy ? rdy[chstype] : cnt[chstype];
    l->setText(QString::number(uscut));
    l->adjustSize();
    takeSizes();
    forgetFaces();
    if (Scroll_MnPanel)
        Scroll_MnPanel->update();
    redraw();
}

void TKQTxtHoriScrollCtrl::set_AllScroll(bool doscroll)
{
    m_wanted = doscroll;
    followPanel();
}

void TKQTxtHoriScrollCtrl::followPanel()
{
    if (!Tm_Scroll_All)
        return;
    if (!m_wanted || !m_panelShown)
        Tm_Scroll_All->stop();
    else if (!Tm_Scroll_All->isActive())
        Tm_Scroll_All->start();
}

void TKQTxtHoriScrollCtrl::takeSizes()
{
    const auto labels = ring();
    m_rows = {INT_MAX, INT_MIN};
    for (int i = 0; i < TKQStripRing::kItems; ++i) {
        QLabel* l = labels[size_t(i)];
        m_ring.w[size_t(i)] = l->width();
        m_rows = {std::min(m_rows.first, l->y()), std::max(m_rows.second, l->y() + l->height())};
    }
    m_ring.panelWidth = Scroll_MnPanel ? Scroll_MnPanel->width() : 0;
}

void TKQTxtHoriScrollCtrl::reSet_LblPos()
{
    const bool running = Tm_Scroll_All && Tm_Scroll_All->isActive();
    if (Tm_Scroll_All)
        Tm_Scroll_All->stop();
    m_ring.layOut();
    forgetBand();
    if (running)
        Tm_Scroll_All->start();
    if (Scroll_MnPanel)
        Scroll_MnPanel->update();
    redraw();
}

void TKQTxtHoriScrollCtrl::scrollStep()
{
    // a step changes the band the labels run in, no more
    if (m_ring.step())
        forgetBand(); // a label came round
    else if (m_bandShift >= 0)
        ++m_bandShift;
    makeWindow();
    if (m_window && m_window->isExposed() && Scroll_MnPanel && m_rows.second > m_rows.first)
        m_window->render(QRect(0, m_rows.first, Scroll_MnPanel->width(), m_rows.second - m_rows.first));
    else
        redraw();
}

void TKQTxtHoriScrollCtrl::redraw()
{
    if (m_window && m_window->isExposed())
        m_window->renderAll(); // the panel's widget picture stays under the window
    else if (Scroll_MnPanel)
        Scroll_MnPanel->update();
}

bool TKQTxtHoriScrollCtrl::eventFilter(QObject* o, QEvent* e)
{
    if (o == Scroll_MnPanel && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
        // a minimised window's panel stays visible but is sent a hide event
        m_panelShown = e->type() == QEvent::Show;
        followPanel();
    }
    if (o == Scroll_MnPanel && e->type() == QEvent::Paint && !m_takingBackdrop) {
        QPainter p(Scroll_MnPanel);
        paintStrip(p, false);
        composedSoon();
    }
    if (o == Scroll_MnPanel && e->type() == QEvent::Resize) {
        for (QLabel* l : ring())
            l->move(l->x(), (Scroll_MnPanel->height() - l->height()) / 2);
        if (m_box)
            m_box->setGeometry(Scroll_MnPanel->rect());
        takeSizes();
        reSet_LblPos();
    }
    if (o == Scroll_MnPanel &&
        (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange))
        forgetFaces();
    if (o == Scroll_MnPanel && (e->type() == QEvent::Show || e->type() == QEvent::Resize || e->type() == QEvent::Move ||
                                e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange))
        takeBackdropSoon();
    return QObject::eventFilter(o, e);
}

void TKQTxtHoriScrollCtrl::composedSoon()
{
    const QWindow* top = Scroll_MnPanel->window()->windowHandle();
    if (m_composed || !top || top->surfaceType() == QSurface::RasterSurface || std::exchange(m_composedDue, true))
        return;
    KQAfterPainting(this, [this] {
        // a timer started after the window's painting comes after the input that waited
        // through it
        auto* soon = new QTimer(this);
        soon->setSingleShot(true);
        connect(soon, &QTimer::timeout, this, [this, soon] {
            soon->deleteLater();
            m_composed = true;
            makeWindow();
        });
        soon->start(0);
    });
}

void TKQTxtHoriScrollCtrl::takeBackdropSoon()
{
    // one grab of the window for all the changes of one turn of the event loop
    if (std::exchange(m_backdropDue, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_backdropDue = false;
        takeBackdrop();
    });
}

void TKQTxtHoriScrollCtrl::forgetFaces()
{
    for (QPixmap& face : m_faces)
        face = QPixmap();
    forgetBand();
}

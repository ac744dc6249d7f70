/*
 * Shows the four promotion pieces as picture tiles and returns the piece type chosen. A click
 * passes through the event filter to the choice object, which reports whether anything changed,
 * and only then are the tiles painted again. Each tile is painted over its own cut-out of the
 * dialog's background, so the background and the tile geometry must exist before the first
 * drawing. The static ask wraps it all for callers, who get a piece type in every case.
 */
#include "roomkit/boards/CDialogPawnChange.h"

#include "controls/CKQControlsHost.h"
#include "controls/CKQGoDrawUtil.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

QString text(QString TKQGOLangDic::*key)
{
    // Without a room host the captions are empty, so the dialog can still be built.
    return KQRoomHost() ? KQRoomHost()->LANG_DIC().*key : QString();
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

int TKQPawnChangeChoice::pictureItem(int type, int colour)
{
    // Types 2 to 5 become items 1 to 4, and colour 2 adds 6: a bishop (3) of colour 2 gives 2 + 6
    // = 8. Any other type gives -1, which callers use as the mark of an invalid type.
    const int base = type == 2 ? 1 : type == 3 ? 2 : type == 4 ? 3 : type == 5 ? 4 : -1;
    if (base < 0)
        return -1;
    return colour == 2 ? base + 6 : base;
}

bool TKQPawnChangeChoice::set_StoneCol(int colour)
{
    if (colour == img_color)
        return false;
    img_color = colour;
    return true;
}

bool TKQPawnChangeChoice::choose(int type)
{
    // The colour passed here does not matter; pictureItem is called only to refuse types outside 2
    // to 5.
    if (type == change_type || pictureItem(type, 1) < 0)
        return false;
    change_type = type;
    return true;
}

TDialogPawnChange::TDialogPawnChange(QWidget* parent, const TKQGoResourceMIX* res)
    : QDialog(nullptr)
    , m_res(res ? res : KQCtrlHost().RES_MIX())
{
    // The dialog is a top-level window without a Qt parent, so the parent passed in neither owns
    // nor deletes it.
    Q_UNUSED(parent);
    setObjectName(QStringLiteral("TDialogPawnChange"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(text(&TKQGOLangDic::CAP_ICHST_PWCMSG));
    setFixedSize(360, 210);
    Panel_Base = new QWidget(this);
    Panel_Base->setObjectName(QStringLiteral("Panel_Base"));
    Panel_Base->setGeometry(rect());
    Panel_Base->setFont(KQCtrlHost().SFT_BIG());
    Image_Base = label(Panel_Base, "Image_Base");
    Image_Base->setGeometry(Panel_Base->rect());
    m_background = QImage(Panel_Base->size(), QImage::Format_ARGB32_Premultiplied);
    m_background.fill(QColor(236, 233, 216));
    // The picture at index 8 is optional; without it the plain fill above remains as the
    // background.
    if (m_res && m_res->bak_bmpList.size() > 8 && !m_res->bak_bmpList[8].isNull())
        TKQGoDrawUtil::draw_BakImg(m_background, m_res->bak_bmpList[8]);
    Image_Base->setPixmap(QPixmap::fromImage(m_background));

    // Without resources this is false, so the taller tiles of the raised pieces are laid out.
    const bool flat = m_res && !m_res->IC_IsStone3D;
    const int tileW = 70, tileH = flat ? 73 : 90, top = flat ? 60 : 45;
    Image_Queen = label(Panel_Base, "Image_Queen");
    Image_Bishop = label(Panel_Base, "Image_Bishop");
    Image_Knight = label(Panel_Base, "Image_Knight");
    Image_Rook = label(Panel_Base, "Image_Rook");
    Label_Queen = label(Panel_Base, "Label_Queen");
    Label_BiShop = label(Panel_Base, "Label_BiShop");
    Label_Knight = label(Panel_Base, "Label_Knight");
    Label_Rook = label(Panel_Base, "Label_Rook");
    Label_Queen->setText(text(&TKQGOLangDic::CAP_ICHSST_WH));
    Label_BiShop->setText(text(&TKQGOLangDic::CAP_ICHSST_XG));
    Label_Knight->setText(text(&TKQGOLangDic::CAP_ICHSST_MA));
    Label_Rook->setText(text(&TKQGOLangDic::CAP_ICHSST_CE));
    QLabel* tiles[4] = {Image_Queen, Image_Bishop, Image_Knight, Image_Rook};
    QLabel* names[4] = {Label_Queen, Label_BiShop, Label_Knight, Label_Rook};
    for (int i = 0; i < 4; ++i) {
        // The tiles start at 20, 102, 184 and 266; the last ends at 336, inside the width of 360.
        // The captions are 82 wide, the same as the step, so they touch but do not overlap.
        const int left = 20 + i * 82;
        tiles[i]->setGeometry(left, top, tileW, tileH);
        tiles[i]->setCursor(Qt::PointingHandCursor);
        // QLabel has no clicked signal, so presses are caught in eventFilter.
        tiles[i]->installEventFilter(this);
        names[i]->setGeometry(left - 6, 14, tileW + 12, top - 18);
        names[i]->setAlignment(Qt::AlignCenter);
    }
    Btn_Ok = new QPushButton(text(&TKQGOLangDic::CAP_OK), Panel_Base);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    Btn_Ok->setGeometry(135, 165, 90, 30);
    connect(Btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    draw_Tiles();
}

std::function<int(QWidget*, int)>& TDialogPawnChange::askHook()
{
    static std::function<int(QWidget*, int)> hook;
    return hook;
}

int TDialogPawnChange::ask(QWidget* owner, int colour)
{
    // The hook comes first, so no dialog is made at all when one is set.
    if (askHook())
        return askHook()(owner, colour);
    TDialogPawnChange dlg(owner);
    dlg.set_StoneCol(colour);
    // With the main window hidden the modal loop is skipped, as nobody could end it, and the
    // initial choice, type 2, is returned.
    if (KQCtrlHost().mainWindowVisible()) {
        if (KQRoomHost())
            KQRoomHost()->showDlg_InCenter(&dlg);
        dlg.exec();
    }
    return dlg.change_type();
}

QLabel* TDialogPawnChange::tile(int type) const
{
    switch (type) {
    case 2:
        return Image_Queen;
    case 3:
        return Image_Bishop;
    case 4:
        return Image_Knight;
    case 5:
        return Image_Rook;
    default:
        return nullptr;
    }
}

void TDialogPawnChange::set_StoneCol(int colour)
{
    if (m_choice.set_StoneCol(colour))
        draw_Tiles();
}

void TDialogPawnChange::click_Tile(int type)
{
    if (m_choice.choose(type))
        draw_Tiles();
}

bool TDialogPawnChange::eventFilter(QObject* obj, QEvent* event)
{
    // Any mouse button counts. A press on a tile is consumed here; every other event goes on to
    // QDialog.
    if (event->type() == QEvent::MouseButtonPress)
        for (int type : TKQPawnChangeChoice::kTypes)
            if (obj == tile(type)) {
                click_Tile(type);
                return true;
            }
    return QDialog::eventFilter(obj, event);
}

void TDialogPawnChange::draw_Tiles()
{
    for (int type : TKQPawnChangeChoice::kTypes)
        draw_Tile(type);
}

void TDialogPawnChange::draw_Tile(int type)
{
    QLabel* t = tile(type);
    if (!t)
        return;
    ++m_redraws;
    const QRect r = t->geometry();
    // Image_Base fills the panel from its top left corner, so the tile's geometry is also its
    // place in the background picture.
    QImage img = m_background.copy(r);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setBrush(Qt::NoBrush);
    // The pen is 2 wide and the rectangle is inset by 1, which keeps the whole frame inside the
    // tile.
    g.setPen(QPen(m_choice.isChosen(type) ? QColor(Qt::red) : QColor(204, 204, 204), 2));
    g.drawRect(QRect(1, 1, r.width() - 2, r.height() - 2));
    if (m_res) {
        const bool raised = m_res->IC_IsStone3D;
        const QList<QList<TKQLazyImage>>& sets = raised ? m_res->IC_3DStoneList : m_res->IC_PtStoneList;
        const int idx = int(raised ? m_res->IC_NowStImg3DIdx : m_res->IC_NowStImg2DIdx);
        const int item = TKQPawnChangeChoice::pictureItem(type, m_choice.img_color);
        // The set index and the item are checked against the lists, so a missing set or picture
        // leaves just the frame on the background.
        if (idx >= 0 && idx < sets.size() && item >= 0 && item < sets[idx].size())
            g.drawImage(QRect(4, 4, r.width() - 8, r.height() - 8), sets[idx][item]);
    }
    // Painting has to be finished before the image is turned into a pixmap.
    g.end();
    t->setPixmap(QPixmap::fromImage(img));
}

// kqpackview <program-folder> <out-dir>: draws what the resource packs hold into a few
// preview sheets (PNG), to look at the packs as the client would show them.
// Runs headless: QT_QPA_PLATFORM=offscreen.
#include "platform/CKQResPack.h"

#include <QDir>
#include <QGuiApplication>
#include <QBuffer>
#include <QImage>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

using Kind = TKQResPack::Kind;

// A missing item or bytes that no image decoder accepts give a null image. QPainter draws nothing
// for a null image, so where a picture is drawn directly an absent item leaves a gap in the sheet
// and the rest still appears.
QImage item(const TKQResPack& pack, Kind kind, int id)
{
    QImage img;
    if (auto bytes = pack.Item(kind, id))
        img.loadFromData(*bytes);
    return img;
}

// Opens each pack of the folder; false when one is missing.
bool openAll(const QDir& in, std::initializer_list<std::pair<TKQResPack*, const char*>> packs)
{
    // Stops at the first pack that does not open. The packs belong to the calling sheet function
    // and end with it, so nothing has to be closed here.
    for (const auto& [pack, name] : packs)
        if (!pack->Open(in.filePath(QLatin1String(name))))
            return false;
    return true;
}

// Counts are stored in the packs as text. A missing string and text that is not a number both come
// out as 0, which a caller's loop then treats as nothing to draw.
int number(const TKQResPack& pack, int id)
{
    return pack.LoadString(id, 100).value_or(QString()).toInt();
}

// The y is the baseline of the text, not its top, so callers pass a value a few pixels above the
// picture they name. The painter keeps this pen and font afterwards.
void label(QPainter& p, int x, int y, const QString& text)
{
    p.setPen(QColor(40, 40, 40));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    p.drawText(x, y, text);
}

// A Go board the way the board painter lays it out: picture, grid, star points, stones.
void goBoard(QPainter& p, const QRect& r, const QImage& board, const QImage& black, const QImage& white, int lines)
{
    p.drawImage(r, board);
    // The board is cut into equal square cells, and the integer division drops any remainder. For
    // a picture 318 wide and 9 lines this is (318 - 12) / 9 = 34.
    const int margin = 6, cell = (r.width() - 2 * margin) / lines;
    // Lines run through the cell centres, not along their edges. With a cell of 34 the first line
    // lies 6 + 17 = 23 pixels from the left edge and the last at 23 + 8 * 34 = 295, again 23 from
    // the right.
    const int q = r.x() + margin + cell / 2, qy = r.y() + margin + cell / 2;
    p.setPen(QPen(QColor(40, 30, 20), 1));
    for (int i = 0; i < lines; ++i) {
        p.drawLine(q, qy + i * cell, q + (lines - 1) * cell, qy + i * cell);
        p.drawLine(q + i * cell, qy, q + i * cell, qy + (lines - 1) * cell);
    }
    p.setBrush(QColor(40, 30, 20));
    // The indexes 2, 4 and 6, counted from 0, are the star points of a board of nine lines.
    // Another value of lines would need other points here and other moves below.
    for (int sx : {2, 6})
        for (int sy : {2, 6})
            p.drawEllipse(QPoint(q + sx * cell, qy + sy * cell), 2, 2);
    p.drawEllipse(QPoint(q + 4 * cell, qy + 4 * cell), 2, 2);
    // Each entry is column, row and colour, where 1 picks the black stone and any other value the
    // white one.
    const int moves[][3] = {{2, 2, 1}, {6, 6, 2}, {6, 2, 1}, {2, 6, 2}, {4, 3, 1}, {3, 4, 2}, {4, 4, 1},
                            {5, 4, 2}, {4, 5, 1}, {5, 5, 2}, {3, 3, 1}, {5, 3, 2}, {6, 4, 1}};
    for (auto& m : moves) {
        // Because the grid passes through cell centres, a stone that fills its cell sits on the
        // crossing. Column 4 starts at 6 + 136 + 1 = 143 and is 34 wide, so its middle is 160, one
        // pixel from the line at 159.
        const QRect cellRect(r.x() + margin + m[0] * cell + 1, r.y() + margin + m[1] * cell + 1, cell, cell);
        // the painter's shadow, then the stone
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        // The shadow is drawn just before its own stone, so the stone covers most of it. It can
        // still fall on neighbouring stones that come earlier in the list, which makes the order
        // of the moves visible in the picture.
        p.drawEllipse(cellRect.translated(3, 3).adjusted(1, 1, -1, -1));
        p.drawImage(cellRect, m[2] == 1 ? black : white);
    }
}

bool sheetGo(const QDir& in, const QString& outPath)
{
    TKQResPack boards, stones;
    if (!openAll(in, {{&boards, "KQGOA.rcc"}, {&stones, "KQGOB.rcc"}}))
        return false;
    const int nb = number(boards, 100), ns = number(stones, 200);
    // Three boards to a row, with the number of rows rounded up: 7 boards give (7 + 2) / 3 = 3
    // rows and a height of 3 * 350 + 20 = 1070.
    QImage sheet(3 * 330 + 20, ((nb + 2) / 3) * 350 + 20, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int b = 0; b < nb; ++b) {
        // Stone sets repeat when there are more boards than sets. With 3 sets, board 4 is shown
        // with set 1, that is items 1001 and 2001.
        const int s = b % ns;
        const QRect r(10 + (b % 3) * 330, 24 + (b / 3) * 350, 318, 318);
        goBoard(p, r, item(boards, Kind::RawData, 3000 + b), item(stones, Kind::RawData, 1000 + s),
                item(stones, Kind::RawData, 2000 + s), 9);
        label(p, r.x(), r.y() - 6, QStringLiteral("board %1, stones %2").arg(b).arg(s));
    }
    // Qt picks the file format from the suffix of the path. The result is false when the file
    // cannot be written, and main counts that as a failed sheet.
    return sheet.save(outPath);
}

// Draws both chess games on one sheet. The Chinese board has no picture of its own here, so the
// first Go board picture, item 3000, serves as its background; this is why a Go pack has to open
// too.
bool sheetChess(const QDir& in, const QString& outPath)
{
    TKQResPack cc, ic, go;
    if (!openAll(in, {{&cc, "KQCCS.rcc"}, {&ic, "KQICS.rcc"}, {&go, "KQGOA.rcc"}}))
        return false;
    QImage sheet(1180, 980, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Chinese chess: a part of the board with the river, then every set
    const QRect cb(10, 20, 460, 300);
    p.drawImage(cb, item(go, Kind::RawData, 3000));
    // u is the distance between two lines and m the inset of the first one, so the nine upright
    // lines run from 30 to 30 + 8 * 50 = 430 inside the board picture.
    const int u = 50, m = 30;
    p.setPen(QPen(QColor(60, 40, 20), 1.5));
    for (int i = 0; i < 9; ++i)
        p.drawLine(cb.x() + m + i * u, cb.y() + 20, cb.x() + m + i * u, cb.y() + 20 + u);
    for (int j = 0; j < 2; ++j)
        p.drawLine(cb.x() + m, cb.y() + 20 + j * u, cb.x() + m + 8 * u, cb.y() + 20 + j * u);
    // The two river captions are pictures. The first starts one line in from the left, and the
    // second is placed by its right edge, which ends on the last upright line.
    const QImage chuhe = item(cc, Kind::RawData, 900), hanjie = item(cc, Kind::RawData, 901);
    p.drawImage(QRect(cb.x() + m + u, cb.y() + 20 + u + 5, 120, 40), chuhe);
    p.drawImage(QRect(cb.x() + m + 8 * u - 120, cb.y() + 20 + u + 5, 120, 40), hanjie);
    // Nine places are filled from seven kinds of piece: k = 7 and k = 8 start again at kinds 0 and
    // 1, giving items 1001 and 1101. The offset of 22 is half the piece size and centres it on its
    // line.
    for (int k = 0; k < 9; ++k)
        p.drawImage(QRect(cb.x() + m + k * u - 22, cb.y() + 20 - 22 + 2 * u + 20, 44, 44),
                    item(cc, Kind::RawData, 1001 + 100 * (k < 7 ? k : k - 7)));
    // The hundreds of an item number choose the piece and the units the set, so piece 3 of set 1
    // is 1001 + 300 + 1 = 1302. Each set takes two rows of seven.
    const int sets = number(cc, 600);
    for (int s = 0; s < sets; ++s)
        for (int k = 0; k < 14; ++k)
            p.drawImage(QRect(490 + (k % 7) * 56, 20 + s * 112 + (k / 7) * 54, 52, 52),
                        item(cc, Kind::RawData, 1001 + 100 * k + s));
    // international chess: every board with a set on it
    const int boards = number(ic, 600), flat = number(ic, 700), raised = number(ic, 800);
    for (int b = 0; b < boards; ++b) {
        // Boards are 390 apart, so the sheet's width of 1180 takes three side by side; the third
        // ends at 790 + 370 = 1160.
        const QRect br(10 + b * 390, 360, 370, 370);
        const QImage tile = item(ic, Kind::Bitmap, 1001 + b), light = item(ic, Kind::Bitmap, 1101 + b),
                     dark = item(ic, Kind::Bitmap, 1201 + b);
        for (int y = 0; y < br.height(); y += tile.height())
            for (int x = 0; x < br.width(); x += tile.width())
                p.drawImage(br.x() + x, br.y() + y, tile);
        // Eight squares of 44 take 352 of the 370 pixels, and the remaining 18 are split into a
        // border of 9 on each side, where the tiled frame shows.
        const int sq = 44, ox = br.x() + 9, oy = br.y() + 9;
        // An even sum of row and column is a light square, so the top left and bottom right
        // corners are both light.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                p.drawImage(QRect(ox + c * sq, oy + r * sq, sq, sq), (r + c) % 2 ? dark : light);
        // The second board shows a flat set and the others a raised one. The two families have
        // separate item ranges and counts, so the set number is wrapped with the count that
        // belongs to the chosen family.
        const bool use3d = b != 1;
        const int base = use3d ? 20001 : 10001, set = b % (use3d ? raised : flat);
        // Piece kinds of the back row from left to right. Kinds 0 to 5 belong to the side at the
        // bottom and the same kinds plus 6 to the side at the top, so 5 and 11 fill the two rows
        // in front.
        const int back[8] = {4, 3, 2, 1, 0, 2, 3, 4};
        for (int c = 0; c < 8; ++c) {
            // Draws one piece in column c of the enclosing loop. Kind 10 of raised set 0 is item
            // 20001 + 1000 = 21001.
            auto piece = [&](int kind, int row) {
                const QRect pr(ox + c * sq + 2, oy + row * sq + 2, sq - 4, sq - 4);
                // Raised pieces get item 3000 beneath them, six pixels lower. It has to be drawn
                // first or it would cover the piece.
                if (use3d)
                    p.drawImage(pr.translated(0, 6), item(ic, Kind::RawData, 3000));
                p.drawImage(pr, item(ic, Kind::RawData, base + 100 * kind + set));
            };
            piece(6 + back[c], 0);
            piece(11, 1);
            piece(5, 6);
            piece(back[c], 7);
        }
        // These two pictures go on after the pieces, so the second lies over the piece that
        // already stands on its square in row 6.
        p.drawImage(QRect(ox + 4 * sq, oy + 4 * sq, sq, sq), item(ic, Kind::RawData, 3400));
        p.drawImage(QRect(ox + 4 * sq, oy + 6 * sq, sq, sq), item(ic, Kind::RawData, 3500));
    }
    for (int k = 0; k < 12; ++k)
        p.drawImage(QRect(10 + k * 60, 760, 56, 56), item(ic, Kind::RawData, 30001 + k));
    // One row for each flat set with its twelve kinds, numbered the same way as on the boards
    // above.
    for (int s = 0; s < flat; ++s)
        for (int k = 0; k < 12; ++k)
            p.drawImage(QRect(10 + k * 60, 830 + s * 60, 56, 56), item(ic, Kind::RawData, 10001 + 100 * k + s));
    return sheet.save(outPath);
}

// A button the way the image button draws it: background stretched, rounded outline, caption.
void button(QPainter& p, const QRect& r, const QImage& back, const QString& text, QColor color, const QImage& icon = {})
{
    p.drawImage(r, back);
    p.setPen(QPen(QColor(86, 86, 86), 1));
    // Without this a brush left over from earlier drawing would fill the rounded outline and hide
    // the background just drawn.
    p.setBrush(Qt::NoBrush);
    // The half pixel inset puts the one pixel pen on pixel centres. On whole coordinates
    // antialiasing would spread the line over two pixels.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QRect tr = r;
    if (!icon.isNull()) {
        p.drawImage(r.x() + 6, r.y() + (r.height() - icon.height()) / 2, icon);
        // The caption is centred in what the icon leaves free. An icon 20 wide on a button of 130
        // moves the left edge of the text area by 26. With no icon the text uses the whole button.
        tr.adjust(icon.width() + 6, 0, 0, 0);
    }
    p.setPen(color);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    p.drawText(tr, Qt::AlignCenter, text);
}

bool sheetUi(const QDir& in, const QString& outPath)
{
    TKQResPack bn, own, c, skins, flags, gpc, faces, users;
    if (!openAll(in, {{&bn, "KQGOBN.rcc"},
                      {&own, "KQGo.rcc"},
                      {&c, "KQGOC.rcc"},
                      {&skins, "KQGOS.rcc"},
                      {&flags, "KQMGP.rcc"},
                      {&gpc, "KQGPC.rcc"},
                      {&faces, "KQGOF.rcc"},
                      {&users, "KQGOP.rcc"}}))
        return false;
    QImage sheet(1100, 1000, QImage::Format_RGB32);
    sheet.fill(QColor(246, 246, 246));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // a skin behind the buttons
    p.drawImage(QRect(0, 0, 1100, 260), item(skins, Kind::RawData, 2001));
    // One row of sample buttons: the background items for the normal, hot and pressed states and
    // the caption colours. hotText is used for the hot button alone; the pressed one keeps the
    // normal colour.
    struct Skin
    {
        const char* name;
        int nm, hot, prs;
        QColor text, hotText;
    };
    const Skin rows[3] = {{"Dark", 11002, 11003, 11004, Qt::white, QColor(254, 254, 175)},
                          {"Light A", 11006, 11007, 11008, Qt::black, QColor(128, 0, 0)},
                          {"Light B", 11010, 11011, 11012, Qt::black, QColor(128, 0, 0)}};
    // All three rows share one disabled background, so it is loaded once outside the loop.
    const QImage dsb = item(bn, Kind::RawData, 11001);
    for (int r = 0; r < 3; ++r) {
        const int y = 20 + r * 40;
        button(p, QRect(20, y, 100, 28), item(bn, Kind::RawData, rows[r].nm), QString::fromLatin1(rows[r].name),
               rows[r].text);
        button(p, QRect(130, y, 100, 28), item(bn, Kind::RawData, rows[r].hot), QStringLiteral("Hot"), rows[r].hotText);
        button(p, QRect(240, y, 100, 28), item(bn, Kind::RawData, rows[r].prs), QStringLiteral("Pressed"),
               rows[r].text);
        button(p, QRect(350, y, 100, 28), dsb, QStringLiteral("Disabled"), QColor(140, 140, 140));
        button(p, QRect(470, y, 130, 28), item(bn, Kind::RawData, rows[r].nm), QStringLiteral("With icon"),
               rows[r].text, item(c, Kind::RawData, 12301 + r * 5));
    }
    for (int k = 0; k < 3; ++k) {
        button(p, QRect(20 + k * 80, 150, 70, 22), item(bn, Kind::RawData, 11013 + k), QStringLiteral("Small"),
               Qt::black);
        button(p, QRect(270 + k * 80, 150, 70, 22), item(bn, Kind::RawData, 11016 + k), QStringLiteral("Small"),
               QColor(6, 81, 6));
    }
    for (int k = 0; k < 5; ++k)
        button(p, QRect(20 + k * 100, 190, 94, 26), item(own, Kind::RawData, 6060 + k), QStringLiteral("Tab %1").arg(k),
               Qt::black);
    p.drawImage(QRect(620, 20, 112, 28), item(c, Kind::Bitmap, 1111));
    p.drawImage(QRect(620, 60, 200, 48), item(own, Kind::RawData, 6065));
    for (int k = 0; k < 3; ++k) {
        p.drawImage(QRect(840 + k * 70, 20, 64, 64), item(c, Kind::RawData, 12600 + k));
        // Drawn at its own size, unlike the pictures placed in a rectangle, which are stretched to
        // it.
        p.drawImage(840 + k * 40, 100, item(own, Kind::Cursor, 5001 + k));
    }
    // backgrounds, icon runs, flags, group icons, faces, user faces
    int y = 280;
    for (int k = 0; k < 12; ++k)
        p.drawImage(QRect(10 + k * 90, y, 84, 26), item(bn, Kind::RawData, 3001 + k));
    y += 40;
    // Each pair is the first item number of a run and how many items follow from there, so {12701,
    // 4} stands for 12701 to 12704.
    const int runs[][2] = {{11001, 8}, {11101, 8},  {12001, 9},  {12101, 9},  {12050, 13}, {12150, 13}, {12801, 6},
                           {12851, 6}, {12301, 28}, {12401, 28}, {14301, 11}, {14001, 10}, {14101, 10}, {14201, 10},
                           {1001, 3},  {2010, 3},   {14501, 3},  {14511, 3},  {14521, 3},  {12701, 4}};
    int x = 10;
    for (auto& run : runs) {
        for (int i = 0; i < run[1]; ++i) {
            const QImage ic = item(c, Kind::RawData, run[0] + i);
            // Width and height are capped at 48 separately and small icons are not enlarged. An
            // icon of 100 by 20 is therefore drawn as 48 by 20.
            const QSize s = ic.size().boundedTo(QSize(48, 48));
            // Wraps before drawing, so an icon does not cross the right margin. The step of 52 is
            // the largest icon height plus a gap of 4.
            if (x + s.width() > 1090) {
                x = 10;
                y += 52;
            }
            p.drawImage(QRect(QPoint(x, y), s), ic);
            x += s.width() + 4;
        }
        x += 14;
    }
    // Everything below is placed relative to y, so it moves down together when the runs above need
    // more lines.
    y += 60;
    p.drawImage(QRect(10, y, 360, 90), item(c, Kind::Bitmap, 4000));
    p.drawImage(QRect(380, y, 480, 360), item(flags, Kind::Bitmap, 100));
    p.drawImage(QRect(10, y + 100, 504, 24), item(gpc, Kind::Bitmap, 18000));
    for (int k = 0; k < 20; ++k) {
        p.drawImage(10 + k * 18, y + 134, item(gpc, Kind::RawData, 18001 + k));
        p.drawImage(10 + k * 18, y + 154, item(gpc, Kind::RawData, 18101 + k));
    }
    // Each group of faces starts a hundred higher: face 3 of group 1 is item 1100 + 100 + 3 =
    // 1203.
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 12; ++i)
            p.drawImage(QRect(10 + i * 30, y + 180 + g * 30, 24, 24), item(faces, Kind::RawData, 1100 + 100 * g + i));
    for (int i = 0; i < 24; ++i)
        p.drawImage(QRect(870 + (i % 4) * 56, y + (i / 4) * 56, 52, 52), item(users, Kind::RawData, 1001 + i));
    return sheet.save(outPath);
}

// The background skins, the invitation dialog's background and the contest rooms' pictures.
bool sheetSkins(const QDir& in, const QString& outPath)
{
    TKQResPack skins;
    if (!openAll(in, {{&skins, "KQGOS.rcc"}}))
        return false;
    QImage sheet(3 * 330 + 10, 5 * 220 + 10, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pack says how many skins follow from item 2001 on. The seven fixed pictures come after
    // them, and the sheet has room for five rows of three, fifteen in all.
    const int n = number(skins, 2000);
    QList<int> ids;
    for (int i = 0; i < n; ++i)
        ids << 2001 + i;
    ids << 1011 << 1012 << 1013 << 1014 << 1015 << 1016 << 1017;
    for (int k = 0; k < ids.size(); ++k) {
        const QImage img = item(skins, Kind::RawData, ids[k]);
        const QRect r(10 + (k % 3) * 330, 20 + (k / 3) * 220, 320, 190);
        // Narrow pictures are repeated at their own size. Source and target rectangles are cut to
        // the same size at the right and bottom edges, so the last piece is cropped and not
        // squeezed: a tile 100 wide in a cell of 320 ends with a strip of 20.
        if (img.width() < 348) { // tiled, as the main window draws it
            for (int y = 0; y < r.height(); y += img.height())
                for (int x = 0; x < r.width(); x += img.width())
                    p.drawImage(
                        QRect(r.x() + x, r.y() + y, std::min(img.width(), r.width() - x),
                              std::min(img.height(), r.height() - y)),
                        img, QRect(0, 0, std::min(img.width(), r.width() - x), std::min(img.height(), r.height() - y)));
        } else {
            p.drawImage(r, img);
        }
        label(p, r.x(), r.y() - 4, QStringLiteral("item %1").arg(ids[k]));
    }
    return sheet.save(outPath);
}

// Frames of the animations as Qt decodes them: the waiting and game-running ones, a
// chat face, and the seven end-of-game animations.
bool sheetAnimations(const QDir& in, const QString& outPath)
{
    TKQResPack c, k, f;
    if (!openAll(in, {{&c, "KQGOC.rcc"}, {&k, "KQGOK.rcc"}, {&f, "KQGOF.rcc"}}))
        return false;
    QImage sheet(1240, 250 + 7 * 296, QImage::Format_RGB32);
    sheet.fill(QColor(90, 110, 130));
    QPainter p(&sheet);
    // Returns up to want frames spread over the animation. With 40 frames and 12 wanted the step
    // is 40 / 12 = 3, giving frames 0, 3 and so on to 33; with fewer frames than wanted the step
    // is 1 and all are taken. Empty data has no frames and gives an empty list.
    auto frames = [](const QByteArray& gif, int want) {
        QList<QImage> out;
        // The buffer reads from this array and the movie from the buffer, so they are declared in
        // this order and destroyed in the reverse one. The images in the list outlive all three.
        QByteArray data = gif;
        QBuffer buf(&data);
        QMovie movie(&buf, "GIF");
        for (int i = 0; i < movie.frameCount() && out.size() < want; ++i) {
            movie.jumpToFrame(i * std::max(1, movie.frameCount() / want));
            out << movie.currentImage();
        }
        return out;
    };
    int y = 10;
    for (int id : {7001, 7002, 7003, 7004}) {
        int x = 10;
        for (const QImage& fr : frames(c.Item(Kind::RawData, id).value_or(QByteArray()), 12)) {
            p.drawImage(x, y, fr);
            x += fr.width() + 6;
        }
        // The row height is added even when an animation gave no frames, so each of the four
        // numbers keeps its place on the sheet.
        y += 40;
    }
    int x = 10;
    for (const QImage& fr : frames(f.Item(Kind::RawData, 1100).value_or(QByteArray()), 6)) {
        p.drawImage(QRect(x, y, 48, 48), fr);
        x += 54;
    }
    y += 60;
    for (int a = 0; a < 7; ++a) {
        const QList<QImage> fr = frames(k.Item(Kind::RawData, 1001 + a).value_or(QByteArray()), 30);
        // An animation that is missing or very short is skipped without moving y, and the next one
        // takes its row.
        if (fr.size() < 4)
            continue;
        // An early, a later and the last of the sampled frames. The positions count samples, not
        // frames of the file, and are limited to the list: with 8 samples they become 2, 7 and 7.
        const int picks[3] = {2, 10, int(fr.size()) - 1};
        for (int i = 0; i < 3; ++i)
            p.drawImage(QRect(10 + i * 410, y, 400, 288), fr[std::min<int>(picks[i], int(fr.size()) - 1)]);
        y += 296;
    }
    return sheet.save(outPath);
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which loads the platform plugin in its
    // constructor. It also replaces a value set by the caller's environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as the first argument. Wrong usage returns 2, to tell it from 1,
    // which means that at least one sheet failed.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kqpackview <program-folder> <out-dir>\n");
        return 2;
    }
    const QDir in(args[1]), out(args[2]);
    QDir().mkpath(out.path());
    const std::pair<const char*, std::function<bool(const QDir&, const QString&)>> sheets[] = {
        {"go.png", sheetGo},
        {"chess.png", sheetChess},
        {"ui.png", sheetUi},
        {"anim.png", sheetAnimations},
        {"skins.png", sheetSkins}};
    int failed = 0;
    // A sheet that fails does not stop the others, so a folder with only some of the packs still
    // gives the sheets it can.
    for (const auto& [name, draw] : sheets)
        if (!draw(in, out.filePath(QString::fromLatin1(name)))) {
            std::fprintf(stderr, "kqpackview: %s not drawn (a pack is missing)\n", name);
            ++failed;
        }
    return failed ? 1 : 0;
}

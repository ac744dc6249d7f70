/*
 * Fills one object with the pictures, sounds and texts the client uses, taken from pack files in
 * the program folder, and writes out those that are needed as files. The constructor runs a fixed
 * list of steps; a step fails either by clearing res_OK or by throwing, and both end the load.
 * Pictures are decoded on worker threads or put off until first use, while files are written on a
 * further thread that is waited for before the load ends. Cursors are made last, in finish_Load,
 * and the destructor removes most of the written files again.
 */
#include "resources/CKQGoResourceMIX.h"
#include "resources/CKQImageKey.h"

#include "platform/CKQParallel.h"
#include "platform/CKQResPack.h"
#include "platform/CKQUserFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Kind = TKQResPack::Kind;

// A load step failed; what went wrong has been reported already, or is one of the
// failures the client does not report (a missing or broken item).
struct LoadError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// These are appended straight to a path, so the leading spaces are part of the message the user
// sees.
const QString kNotFound = QStringLiteral("Not Found!");
const QString kNotFound1 = QStringLiteral(" Not Found!");
const QString kNotFound2 = QStringLiteral("  Not Found!");
const QString kRedownload = QStringLiteral("have error please redownload");
const QString kRedown = QStringLiteral("have error please redown");
const QString kFileError = QStringLiteral(" file error! please redownload program!");

constexpr int kCountLen = 9;   // item counts
constexpr int kNameLen = 100;  // face-group counts and names, skin count
constexpr int kFaceIdLen = 19; // user-face count and ids

QByteArray need(const TKQResPack& pack, Kind kind, int id)
{
    // An absent item throws, which ends the whole load. Steps that tolerate a missing item, or
    // want to report it, call pack.Item themselves.
    auto bytes = pack.Item(kind, id);
    if (!bytes)
        throw LoadError("item missing");
    return *bytes;
}

QImage decode(const QByteArray& bytes, const char* format)
{
    // With a null format Qt finds the picture type from the bytes.
    QImage img;
    if (!img.loadFromData(bytes, format))
        throw LoadError("item not decodable");
    return img;
}

// An item that reads as a picture of that format, kept to be decoded when first used
// by decode; an item that is none fails the load as decoding it would.
TKQLazyImage lazy(QByteArray bytes, const char* format, TKQLazyImage::Decoder decode)
{
    // Only the start of the picture is examined, which keeps loading quick. Damage further in can
    // therefore pass here and show up only when the decoder runs at first use.
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf, format);
    if (!reader.canRead() || !reader.size().isValid())
        throw LoadError("item not decodable");
    // The buffer points at bytes, so it is closed before bytes is moved into the result.
    buf.close();
    return TKQLazyImage(std::move(bytes), decode);
}
QImage jpegDecoded(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "JPEG");
}
QImage jpegDecodedRgb(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
}
QImage pngDecoded(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "PNG");
}
QImage pngDecodedPremultiplied(const QByteArray& bytes)
{
    return TKQGoResourceMIX::trsTPngToGdipGrpcs(QImage::fromData(bytes, "PNG"));
}

QImage png(const TKQResPack& pack, int id)
{
    return decode(need(pack, Kind::RawData, id), "PNG");
}
// A bitmap item: any picture format, read without an alpha channel.
QImage bitmap(const TKQResPack& pack, int id)
{
    return decode(need(pack, Kind::Bitmap, id), nullptr).convertToFormat(QImage::Format_RGB32);
}

// The ready step that TDecodes::bitmap gives its items, so that they come out in the same format
// as from the bitmap function.
QImage rgb32(const QImage& img)
{
    return img.convertToFormat(QImage::Format_RGB32);
}

// Pictures decoded a few at a time on worker threads: each item's bytes into its place,
// made ready by its step when one is given. run() throws as decode does when an item is
// no picture; the places stay where they are until it returns.
class TDecodes
{
public:
    using Ready = QImage (*)(const QImage&);
    // Nothing is decoded yet; the picture appears at into only once run() is called. The address
    // must stay good until then, so a list has to reach its full size before pointers into it are
    // handed over.
    void add(QByteArray bytes, const char* format, QImage* into, Ready ready = nullptr)
    {
        m_items.push_back({std::move(bytes), format, into, ready});
    }
    // As png() and bitmap() read them.
    void png(const TKQResPack& pack, int id, QImage* into, Ready ready = nullptr)
    {
        add(need(pack, Kind::RawData, id), "PNG", into, ready);
    }
    void bitmap(const TKQResPack& pack, int id, QImage* into)
    {
        add(need(pack, Kind::Bitmap, id), nullptr, into, &rgb32);
    }
    void run()
    {
        // One char per item rather than vector<bool>, whose packed bits would make workers write
        // to the same byte.
        std::vector<char> failed(m_items.size(), 0);
        KQParallelFor(int(m_items.size()), [this, &failed](int i) {
            Item& item = m_items[size_t(i)];
            QImage img;
            if (!img.loadFromData(item.bytes, item.format)) {
                // A worker only marks the failure; the exception is thrown on the calling thread
                // after the loop. The other items are decoded all the same.
                failed[size_t(i)] = 1;
                return;
            }
            *item.into = item.ready ? item.ready(img) : std::move(img);
        });
        // Emptied before the throw, so the object holds no old places whichever way run() ends.
        m_items.clear();
        if (std::find(failed.begin(), failed.end(), 1) != failed.end())
            throw LoadError("item not decodable");
    }

private:
    struct Item
    {
        QByteArray bytes;
        const char* format;
        QImage* into;
        Ready ready;
    };
    std::vector<Item> m_items;
};

// Files under base (name in the folder, bytes) written a few at a time on worker threads,
// each as KQPutUserFile puts it; the name of the first that was not written, if any.
using TFiles = std::vector<std::pair<QString, QByteArray>>;
// Gives the index into files, not the name. It is the lowest failed index whatever order the
// workers finished in: if files 7 and 2 fail, the result is 2. A failure does not stop the files
// after it from being tried.
std::optional<size_t> firstUnwritten(const QString& base, const TFiles& files)
{
    std::vector<char> failed(files.size(), 0);
    KQParallelFor(int(files.size()), [&](int i) {
        failed[size_t(i)] = KQPutUserFile(base + files[size_t(i)].first, files[size_t(i)].second) ? 0 : 1;
    });
    const auto it = std::find(failed.begin(), failed.end(), 1);
    return it == failed.end() ? std::nullopt : std::optional<size_t>(size_t(it - failed.begin()));
}

// The files of a load under way, written on a thread of their own while the load goes on
// with its next steps, all of them before the load ends (finish()); out of a load they
// are written at once.
class TFilesBehind
{
public:
    TFilesBehind() : m_thread([this] { writeAll(); }) {}
    ~TFilesBehind()
    {
        // Closing does not discard queued batches: writeAll leaves its loop only when the queue is
        // empty, so the join waits until they have been written. When a step throws, this is the
        // path taken, and write failures are then not reported.
        close();
        m_thread.join();
    }
    void add(const QString& base, TFiles files)
    {
        std::lock_guard lock(m_mutex);
        m_batches.push_back({base, std::move(files)});
        m_wake.notify_one();
    }
    // Waits for every file given; the first that was not written (base, name, bytes).
    std::optional<std::pair<QString, std::pair<QString, QByteArray>>> finish()
    {
        // Must come before the lock is taken, as close() locks the same mutex. Without it the
        // thread would wait for further batches and m_done would never be set.
        close();
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_done; });
        return m_failed;
    }
    // The load of this thread, if one is under way.
    static TFilesBehind*& current()
    {
        // One pointer per thread, so loads on two threads keep their files apart, and code on a
        // thread without a load sees null and writes at once.
        thread_local TFilesBehind* files = nullptr;
        return files;
    }

private:
    struct Batch
    {
        QString base;
        TFiles files;
    };
    void close()
    {
        std::lock_guard lock(m_mutex);
        // Setting it twice does no harm, which matters because both finish() and the destructor
        // call this.
        m_closed = true;
        m_wake.notify_all();
    }
    void writeAll()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            // Wakes for work or for the end. Because the queue is tested first, batches added
            // before close() are still written.
            m_wake.wait(lock, [this] { return !m_batches.empty() || m_closed; });
            if (m_batches.empty())
                break;
            Batch b = std::move(m_batches.front());
            m_batches.pop_front();
            // Released while the files are written, so that add() can queue the next batch without
            // waiting for the disk.
            lock.unlock();
            const auto bad = firstUnwritten(b.base, b.files);
            lock.lock();
            // Only the earliest failure is kept; a later one does not replace it.
            if (bad && !m_failed)
                m_failed.emplace(b.base, b.files[*bad]);
        }
        // Set under the lock and then announced on the same condition variable that add() uses,
        // since finish() waits there too.
        m_done = true;
        m_wake.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Batch> m_batches;
    bool m_closed = false, m_done = false;
    std::optional<std::pair<QString, std::pair<QString, QByteArray>>> m_failed;
    // Declared last on purpose: members are built in this order, and the thread uses the mutex,
    // the queue and the flags as soon as it starts.
    std::thread m_thread;
};

// The files written as above, behind the load under way if there is one; the first that
// was not written is written again through rewrite (the one file's write, which reports
// its failure) there and then, or when the load ends.
template <class Rewrite>
void writeAll(const QString& base, const TFiles& files, Rewrite rewrite)
{
    // During a load the batch is only queued and rewrite is not used; loadAll takes up the first
    // failure once the steps are over.
    if (TFilesBehind* behind = TFilesBehind::current()) {
        behind->add(base, files);
        return;
    }
    if (const auto bad = firstUnwritten(base, files))
        rewrite(files[*bad].first, files[*bad].second);
}

// A string item holding a decimal number (strict: nothing else in it).
int number(const TKQResPack& pack, int id, int maxLen)
{
    // Allows an optional sign and decimal digits, so a text such as "12 items" is refused rather
    // than read in part.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    auto s = pack.LoadString(id, maxLen);
    bool ok = false;
    // ok stays false for a missing item, for a text that does not match and for a number too large
    // for int, such as 99999999999, so the test below covers the three cases.
    const int n = s && decimal.match(*s).hasMatch() ? s->toInt(&ok) : 0;
    if (!ok)
        throw LoadError("count not a number");
    return n;
}

// An item count: a number that is not negative.
int count(const TKQResPack& pack, int id, int maxLen)
{
    // Kept apart from number() because load_UserFaces accepts a negative count, as meaning no
    // faces.
    const int n = number(pack, id, maxLen);
    if (n < 0)
        throw LoadError("count out of range");
    return n;
}

} // namespace

QImage KQKeyTransparent(const QImage& src, std::optional<QRgb> keyColour)
{
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    // A null picture has no pixel to take the key from.
    if (img.isNull())
        return img;
    // Without a given colour the key is the bottom-left pixel. Alpha is forced to 255 here and in
    // the comparison, so only red, green and blue count.
    const QRgb key = keyColour.value_or(img.pixel(0, img.height() - 1)) | 0xff000000u;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
    }
    return img;
}

namespace {

// Square (x, y, side) of a sheet; the sheet must hold it whole.
QImage square(const QImage& sheet, int x, int y, int side)
{
    // QImage::copy does not fail outside the picture but fills the rest with blank pixels, so a
    // sheet that is too small has to be caught here.
    if (x < 0 || y < 0 || x + side > sheet.width() || y + side > sheet.height())
        throw LoadError("sheet too small");
    return sheet.copy(x, y, side, side);
}

// 18 x 18 menu picture: the piece drawn smoothly on white, white transparent.
QImage menuPiece(const QImage& piece, int side)
{
    QImage bmp(side, side, QImage::Format_RGB32);
    // The white ground is what gets keyed out at the end. Edge pixels blended with it are no
    // longer exactly white and stay opaque, which gives the piece a soft outline against white.
    bmp.fill(Qt::white);
    QPainter p(&bmp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, side, side), piece);
    // The painter must let go of the picture before it is converted.
    p.end();
    return KQKeyTransparent(bmp, qRgb(255, 255, 255));
}

QString decodeHtml(const QByteArray& bytes)
{
    // The byte order mark chooses the encoding and is cut off, three bytes for UTF-8 and two for
    // UTF-16; otherwise it would end up as a character at the start of the page. Without a mark
    // the text is read as UTF-8.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringConverter::Utf16LE);
        return d.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringConverter::Utf16BE);
        return d.decode(bytes.mid(2));
    }
    return QString::fromUtf8(bytes); // the system code page here
}

QByteArray encoded(const QImage& img, const char* format)
{
    // The picture is encoded in memory first, so that an encoding failure is known before a file
    // is touched.
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, format))
        throw LoadError("picture not encodable");
    return out;
}

} // namespace

// A cursor item: its picture at cursor size and its hot spot ("HotSpot" text "x,y").
TKQGoResourceMIX::TCursorPicture TKQGoResourceMIX::cursorPicture(const TKQResPack& pack, int id)
{
    const QImage img = decode(need(pack, Kind::Cursor, id), "PNG");
    const QStringList hot = img.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
    TCursorPicture c;
    // Without exactly two parts the hot spot keeps its default; a part that is no number counts as
    // 0.
    if (hot.size() == 2) {
        c.hx = hot[0].toInt();
        c.hy = hot[1].toInt();
    }
    // The hot spot is not scaled along with the picture, so its coordinates must be meant for 32 x
    // 32.
    c.image = img.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return c;
}

void TKQGoResourceMIX::makeCursors()
{
    // In the order of m_cursorPictures, which load_Icons fills from items 5001 to 5003. A picture
    // that was not loaded leaves its cursor as it was.
    QCursor* cursors[3] = {&CURSOR_BK, &CURSOR_WT, &CURSOR_KQ};
    for (int i = 0; i < 3; ++i)
        if (!m_cursorPictures[i].image.isNull())
            *cursors[i] =
                QCursor(QPixmap::fromImage(m_cursorPictures[i].image), m_cursorPictures[i].hx, m_cursorPictures[i].hy);
    // The pictures are dropped once used. A second call then finds them null and changes nothing.
    for (TCursorPicture& c : m_cursorPictures)
        c = {};
}

namespace {

// A name read from a pack that becomes part of a file name.
bool safeFileId(const QString& id)
{
    // Dots and slashes do not match, so an id such as "../a" is refused and the name stays inside
    // its folder.
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return ok.match(id).hasMatch();
}

void removeFilesAndFolder(const QString& dir)
{
    QDir d(dir);
    if (!d.exists())
        return;
    // The list is complete before the first removal, so deleting does not disturb the loop.
    // Subfolders are not touched, and rmdir then leaves the folder in place because it is not
    // empty.
    for (const QString& f : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        d.remove(f);
    QDir().rmdir(dir);
}

// An item of a pack and the field it fills.
template <class T>
struct FieldItem
{
    // A pointer to member rather than an address, so that one constant table serves any object of
    // the class.
    T TKQGoResourceMIX::*field;
    int id;
};
using SoundItem = FieldItem<QByteArray>;
using PngItem = FieldItem<QImage>;

// The item numbers do not follow the order of the names (S8M is 7035, S10M is 7025), so a new row
// needs its own number looked up in the pack.
const SoundItem kSounds[] = {
    {&TKQGoResourceMIX::WAVEHANDLE_GO, 6000},     {&TKQGoResourceMIX::WAVEHANDLE_PASS, 6001},
    {&TKQGoResourceMIX::WAVEHANDLE_EATONE, 6002}, {&TKQGoResourceMIX::WAVEHANDLE_EATMORE, 6003},
    {&TKQGoResourceMIX::WAVEHANDLE_REQ, 7004},    {&TKQGoResourceMIX::WAVEHANDLE_CCREQ, 7005},
    {&TKQGoResourceMIX::WAVEHANDLE_ICREQ, 7006},  {&TKQGoResourceMIX::WAVEHANDLE_GMBEGIN, 7010},
    {&TKQGoResourceMIX::WAVEHANDLE_BGSCT, 7011},  {&TKQGoResourceMIX::WAVEHANDLE_QZY, 7009},
    {&TKQGoResourceMIX::WAVEHANDLE_CSPF, 7008},   {&TKQGoResourceMIX::WAVEHANDLE_CT4, 7012},
    {&TKQGoResourceMIX::WAVEHANDLE_CT3, 7013},    {&TKQGoResourceMIX::WAVEHANDLE_CT2, 7014},
    {&TKQGoResourceMIX::WAVEHANDLE_CT1, 7015},    {&TKQGoResourceMIX::WAVEHANDLE_S58M, 7016},
    {&TKQGoResourceMIX::WAVEHANDLE_S55M, 7017},   {&TKQGoResourceMIX::WAVEHANDLE_S28M, 7021},
    {&TKQGoResourceMIX::WAVEHANDLE_S25M, 7023},   {&TKQGoResourceMIX::WAVEHANDLE_S8M, 7035},
    {&TKQGoResourceMIX::WAVEHANDLE_S5M, 7036},    {&TKQGoResourceMIX::WAVEHANDLE_S10M, 7025},
    {&TKQGoResourceMIX::WAVEHANDLE_S20M, 7024},   {&TKQGoResourceMIX::WAVEHANDLE_S30M, 7020},
    {&TKQGoResourceMIX::WAVEHANDLE_S40M, 7019},   {&TKQGoResourceMIX::WAVEHANDLE_S50M, 7018},
    {&TKQGoResourceMIX::WAVEHANDLE_S9, 7026},     {&TKQGoResourceMIX::WAVEHANDLE_S8, 7027},
    {&TKQGoResourceMIX::WAVEHANDLE_S7, 7028},     {&TKQGoResourceMIX::WAVEHANDLE_S6, 7029},
    {&TKQGoResourceMIX::WAVEHANDLE_S5, 7030},     {&TKQGoResourceMIX::WAVEHANDLE_S4, 7031},
    {&TKQGoResourceMIX::WAVEHANDLE_S3, 7032},     {&TKQGoResourceMIX::WAVEHANDLE_S2, 7033},
    {&TKQGoResourceMIX::WAVEHANDLE_S1, 7034},     {&TKQGoResourceMIX::WAVEHANDLE_CC_SEL, 7501},
    {&TKQGoResourceMIX::WAVEHANDLE_CC_GO, 7502},  {&TKQGoResourceMIX::WAVEHANDLE_CC_EAT, 7503},
    {&TKQGoResourceMIX::WAVEHANDLE_CC_CHK, 7504}, {&TKQGoResourceMIX::WAVEHANDLE_IC_SEL, 7601},
    {&TKQGoResourceMIX::WAVEHANDLE_IC_GO, 7602},  {&TKQGoResourceMIX::WAVEHANDLE_IC_EAT, 7603},
    {&TKQGoResourceMIX::WAVEHANDLE_IC_CHK, 7604}, {&TKQGoResourceMIX::WAVEHANDLE_ATTENTION, 7701},
};

// Single PNG items.
const PngItem kButtonBacks[] = {
    {&TKQGoResourceMIX::BTNBKIMG_DSB, 11001},  {&TKQGoResourceMIX::BTNBKDARK_NM, 11002},
    {&TKQGoResourceMIX::BTNBKDARK_HOT, 11003}, {&TKQGoResourceMIX::BTNBKDARK_PRS, 11004},
    {&TKQGoResourceMIX::BTNBKLGTA_NM, 11006},  {&TKQGoResourceMIX::BTNBKLGTA_HOT, 11007},
    {&TKQGoResourceMIX::BTNBKLGTA_PRS, 11008}, {&TKQGoResourceMIX::BTNBKLGTB_NM, 11010},
    {&TKQGoResourceMIX::BTNBKLGTB_HOT, 11011}, {&TKQGoResourceMIX::BTNBKLGTB_PRS, 11012},
};

// The icon pack's single pictures: result marks, invitation pictures, stone-choice
// background and reward pictures.
const PngItem kIconPictures[] = {
    {&TKQGoResourceMIX::uscrimg_win, 1001},     {&TKQGoResourceMIX::uscrimg_fail, 1002},
    {&TKQGoResourceMIX::uscrimg_stdoff, 1003},  {&TKQGoResourceMIX::Invate_Go, 12600},
    {&TKQGoResourceMIX::Invate_CChs, 12601},    {&TKQGoResourceMIX::Invate_IChs, 12602},
    {&TKQGoResourceMIX::SelStBk_SrcPng, 12701}, {&TKQGoResourceMIX::RwdPng_Box, 12702},
    {&TKQGoResourceMIX::RwdPng_Ok, 12703},      {&TKQGoResourceMIX::RwdPng_No, 12704},
};

// Runs of PNG icons of the icon pack: list, first item, count.
struct IconRun
{
    QList<QImage> TKQGoResourceMIX::*list;
    // Picture i of a run is item first + i: for NormToolsBtnList, with first 12050 and count 13,
    // these are items 12050 to 12062.
    int first;
    int count;
};

const IconRun kIconRuns[] = {
    {&TKQGoResourceMIX::SclWvBtnList, 11001, 8},      {&TKQGoResourceMIX::SclWvBtnAList, 11101, 8},
    {&TKQGoResourceMIX::DirectBtnList, 12001, 9},     {&TKQGoResourceMIX::DirectBtnAList, 12101, 9},
    {&TKQGoResourceMIX::NormToolsBtnList, 12050, 13}, {&TKQGoResourceMIX::NormToolsBtnAList, 12150, 13},
    {&TKQGoResourceMIX::UsMailIcnList, 12801, 6},     {&TKQGoResourceMIX::UsMailIcnList_A, 12851, 6},
    {&TKQGoResourceMIX::SBtnIcnList, 12301, 28},      {&TKQGoResourceMIX::SBtnIcnAList, 12401, 28},
    {&TKQGoResourceMIX::SMenuIconList, 14301, 11},    {&TKQGoResourceMIX::StoneIconList_GO, 14001, 10},
    {&TKQGoResourceMIX::StoneIconList_CC, 14101, 10}, {&TKQGoResourceMIX::StoneIconList_IC, 14201, 10},
    {&TKQGoResourceMIX::ZRCntGuess_GO, 14501, 3},     {&TKQGoResourceMIX::ZRCntGuess_CC, 14511, 3},
    {&TKQGoResourceMIX::ZRCntGuess_IC, 14521, 3},
};

} // namespace

// ---- construction and teardown --------------------------------------------------------

TKQGoResourceMIX::TKQGoResourceMIX(const QString& folder, Reporter report, LoadThread thread)
    : file_path(folder)
    , m_report(std::move(report))
{
    // Paths are made by plain concatenation from here on, so the separator must be there. An empty
    // folder stays empty, which makes the paths relative to the current directory.
    if (!file_path.isEmpty() && !file_path.endsWith(QLatin1Char('/')))
        file_path += QLatin1Char('/');
    // The folders are made before any step runs, as the steps write into them.
    QDir dir;
    for (const QString& d : {RESDIR_OTHER, RESDIR_FACES, RESDIR_USFACES, RESDIR_SKIMG, RESDIR_FLASH, RESDIR_USICON})
        dir.mkpath(file_path + d);
    // No exception leaves the constructor. The object exists even after a failed load, with res_OK
    // false, so the caller has to test that, and the destructor still cleans up.
    try {
        loadAll();
    } catch (const std::exception&) {
        res_OK = false;
    }
    // After a load on another thread the owner has to call finish_Load on the GUI thread, because
    // QPixmap and QCursor belong there.
    if (thread == LoadThread::Gui)
        finish_Load();
}

void TKQGoResourceMIX::finish_Load()
{
    makeCursors();
}

TKQGoResourceMIX::~TKQGoResourceMIX()
{
    trtJudge.unload();
    if (ilbc_DllHd) {
        // The three pointers lead into the library, so they are cleared before it is unloaded.
        ilbc_ini = nullptr;
        ilbc_encoder = nullptr;
        ilbc_decoder = nullptr;
        // Needed explicitly: destroying a QLibrary does not unload it.
        ilbc_DllHd->unload();
        ilbc_DllHd.reset();
    }
    face_names.clear();
    face_counts.clear();
    for (const QString& d : {RESDIR_FACES, RESDIR_USFACES, RESDIR_SKIMG, RESDIR_FLASH})
        removeFilesAndFolder(file_path + d);
    // Only the group description is deleted here; the folder and whatever else it holds stay.
    if (QDir(file_path + RESDIR_OTHER).exists())
        QFile::remove(file_path + RESFILE_GRPDSC);
    removeFilesAndFolder(file_path + RESDIR_USICON);
}

void TKQGoResourceMIX::report(const QString& text) const
{
    // Without a reporter the text goes to the log. It is passed as an argument to "%s" so that a
    // percent sign in a path is not taken as a format.
    if (m_report)
        m_report(text);
    else
        qWarning("%s", qPrintable(text));
}

bool TKQGoResourceMIX::openPack(TKQResPack& pack, const QString& name, const QString& notFound)
{
    const QString path = file_path + name;
    // On failure the caller simply returns: the message has been given, and the cleared res_OK
    // stops loadAll before its next step.
    if (pack.Open(path))
        return true;
    // A file that is there but cannot be read as a pack is damaged, not missing.
    report(QFileInfo(path).isFile() ? KQDamagedFileText(path) : path + notFound);
    res_OK = false;
    return false;
}

const TKQResPack& TKQGoResourceMIX::ownPack()
{
    // Opened at first use and shared by load_ButtonBacks and load_Icons. It is stored only after
    // it opened, so m_own never holds an unopened pack.
    if (!m_own) {
        auto pack = std::make_unique<TKQResPack>();
        // Throws where other steps would return, since this method has to give back a reference.
        if (!openPack(*pack, KQPacks::Own, kNotFound))
            throw LoadError("own pack missing");
        m_own = std::move(pack);
    }
    return *m_own;
}

void TKQGoResourceMIX::writeFile(const QString& rel, const QByteArray& bytes)
{
    const QString path = file_path + rel;
    // Both reports and throws, so a file that cannot be written ends the load with a single
    // message.
    if (!KQPutUserFile(path, bytes)) {
        report(path + QStringLiteral(" cannot be written!"));
        throw LoadError("file not written");
    }
}

void TKQGoResourceMIX::loadAll()
{
    QString error;
    // Tried before any pack is opened: without the engine the load ends here and nothing else is
    // read.
    if (!trtJudge.load(file_path, &error)) {
        report(error);
        res_OK = false;
        return;
    }
    using Step = void (TKQGoResourceMIX::*)();
    // Run from first to last. write_AfterLoad depends on load_Icons having filled the tool buttons
    // and the animations.
    static const Step steps[] = {
        &TKQGoResourceMIX::load_GoBoards,   &TKQGoResourceMIX::load_GoStones,   &TKQGoResourceMIX::load_ButtonBacks,
        &TKQGoResourceMIX::load_GroupData,  &TKQGoResourceMIX::load_Flags,      &TKQGoResourceMIX::load_Icons,
        &TKQGoResourceMIX::load_Sounds,     &TKQGoResourceMIX::load_StartTexts, &TKQGoResourceMIX::load_ChatFaces,
        &TKQGoResourceMIX::load_Animations, &TKQGoResourceMIX::load_UserFaces,  &TKQGoResourceMIX::load_ChineseChess,
        &TKQGoResourceMIX::load_Chess,      &TKQGoResourceMIX::load_GroupIcons,
    };
    // the steps' files are written behind them, all before the load ends
    struct TBehind
    {
        // The constructor points current() at this object and the destructor resets it, also when
        // a step throws; otherwise the thread would keep a pointer to a dead object. The member is
        // destroyed after that reset and joins its thread.
        TFilesBehind files;
        TBehind() { TFilesBehind::current() = &files; }
        ~TBehind() { TFilesBehind::current() = nullptr; }
    } behind;
    const auto filesWritten = [&] {
        // Reset first, so that nothing more is queued behind a writer that is being closed.
        TFilesBehind::current() = nullptr;
        // The first file that failed is written once more, on this thread. If that fails too,
        // writeFile reports it and throws to the constructor. The base in the result can be
        // ignored, as the batches are given with file_path and writeFile puts it in front again.
        if (const auto bad = behind.files.finish())
            writeFile(bad->second.first, bad->second.second);
    };
    for (Step step : steps) {
        // A step that failed without throwing ends the load here, but the files of the steps
        // before it are still waited for and checked.
        if (!res_OK)
            return filesWritten();
        (this->*step)();
    }
    if (res_OK)
        write_AfterLoad();
    filesWritten();
    m_own.reset();
}

void TKQGoResourceMIX::write_AfterLoad()
{
    TFiles files;
    // Picture i goes under the name TOOLBTN_FILES[i], so the list must hold at least as many
    // pictures as there are names.
    if (NormToolsBtnList.size() > 3) {
        files.resize(size_t(TOOLBTN_FILES.size()));
        std::vector<char> failed(files.size(), 0);
        KQParallelFor(int(files.size()), [&](int i) {
            // An exception must not leave a worker's function, so it is caught there, kept as a
            // flag and thrown again below on the loading thread.
            try {
                files[size_t(i)] = {RESDIR_FACES + TOOLBTN_FILES[i], encoded(NormToolsBtnList[i], "PNG")};
            } catch (const LoadError&) {
                failed[size_t(i)] = 1;
            }
        });
        if (std::find(failed.begin(), failed.end(), 1) != failed.end())
            throw LoadError("picture not encodable");
    }
    // The animation bytes go out as they came from the pack, without being encoded again.
    const QByteArray* anims[3] = {&gmrunt_1, &gmrunt_2, &gmrunt_3};
    for (int i = 0; i < 3; ++i)
        files.emplace_back(RESDIR_FACES + GMRUNT_FILES[i], *anims[i]);
    writeAll(file_path, files, [this](const QString& name, const QByteArray& data) { writeFile(name, data); });
    now_shadow = 9;
    now_board3d = 45;
    CC_Board3D = 45;
    is_mouseCrt = true;
    CC_NowBdImgIdx = 0;
    CC_NowStImgIdx = 0;
}

// ---- selections and look-ups -------------------------------------------------------------

bool TKQGoResourceMIX::set_BoardImg(int index)
{
    // A bad index leaves the present board selected, and the caller learns of it by the result.
    if (index < 0 || index >= img_bg.size())
        return false;
    img_showbg = img_bg[index];
    return true;
}

bool TKQGoResourceMIX::set_StoneImg(int index)
{
    // Both lists are checked before either stone changes, so black and white always come from the
    // same set.
    if (index < 0 || index >= imgstone_bk.size() || index >= imgstone_wt.size())
        return false;
    img_showbkstone = imgstone_bk[index];
    img_showwtstone = imgstone_wt[index];
    return true;
}

QImage TKQGoResourceMIX::get_UsFace(const QString& faceid) const
{
    // An unknown id gives a null picture.
    return User_FaceImg.value(faceid);
}

QString TKQGoResourceMIX::get_SkinBkImgFName(int imgidx)
{
    // File names count from 1 while indexes count from 0: index 0 is kqzrskbk_1.jpg.
    return QStringLiteral("kqzrskbk_%1.jpg").arg(imgidx + 1);
}

QImage TKQGoResourceMIX::trsTPngToGdipGrpcs(const QImage& png)
{
    // Premultiplied alpha is the format QPainter blends fastest, so the conversion is paid once
    // here and not at each drawing.
    return png.isNull() ? QImage() : png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage TKQGoResourceMIX::trsTPicToGdipGrpcs(const QImage& picture)
{
    return trsTPngToGdipGrpcs(picture);
}

QImage TKQGoResourceMIX::trsTBmpToGdipGrpcs(const QImage& bitmap)
{
    // RGB32 has no alpha channel, so the result is fully opaque.
    return bitmap.isNull() ? QImage() : bitmap.convertToFormat(QImage::Format_RGB32);
}

// ---- boards, stones, pieces ------------------------------------------------------------

void TKQGoResourceMIX::load_GoBoards()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::GoBoards, kNotFound))
        return;
    // Item 100 holds the count and the boards are items 3000 to 3000 + n - 1. A gap in that run
    // throws.
    const int n = count(pack, 100, kCountLen);
    for (int i = 0; i < n; ++i)
        img_bg << lazy(need(pack, Kind::RawData, 3000 + i), "JPEG", &jpegDecodedRgb);
    // A count of 0 is refused because img_bg[0] is taken as the first selection.
    if (img_bg.isEmpty())
        throw LoadError("no Go board");
    img_showbg = img_bg[0];
}

void TKQGoResourceMIX::load_GoStones()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::GoStones, kNotFound))
        return;
    const int n = count(pack, 200, kCountLen);
    // Missing stones are tolerated, so a count far beyond the pack's items would
    // only make empty pictures by the million: such a pack is damaged.
    if (n > pack.Count(Kind::RawData))
        throw LoadError("stone count beyond the pack");
    imgstone_wt.clear();
    imgstone_bk.clear();
    // a missing stone gives an empty picture, which draws nothing
    auto stone = [&](int id) {
        // The format is left open here, so the stone may be any picture Qt can read; bytes that
        // cannot be decoded end up like a missing stone.
        QImage img;
        if (auto bytes = pack.Item(Kind::RawData, id))
            img.loadFromData(*bytes);
        return trsTPngToGdipGrpcs(img);
    };
    // White stones start at item 2000 and black ones at 1000; index i in both lists is one
    // matching pair.
    for (int i = 0; i < n; ++i)
        imgstone_wt << stone(2000 + i);
    for (int i = 0; i < n; ++i)
        imgstone_bk << stone(1000 + i);
    if (n > 0) {
        img_showwtstone = imgstone_wt[0];
        img_showbkstone = imgstone_bk[0];
    }
}

void TKQGoResourceMIX::load_ChineseChess()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::ChineseChess, kNotFound1))
        return;
    TDecodes decodes;
    decodes.png(pack, 900, &CC_ChuHe);
    decodes.png(pack, 901, &CC_HanJie);
    const int n = count(pack, 600, kCountLen);
    // New sets go behind those already in the list; first marks where they begin.
    const qsizetype first = CC_StoneList.size();
    CC_StoneList.resize(first + n);
    // The sets are decoded when a board first draws them; the first set's pieces now,
    // for the menu pictures made of them.
    std::vector<QImage> menuSet(14);
    for (int s = 0; s < n; ++s)
        for (int k = 0; k < 14; ++k) {
            // The piece kind k gives the hundreds and the set s the units: kind 13 of set 2 is
            // 1001 + 1300 + 2 = 2303.
            QByteArray bytes = need(pack, Kind::RawData, 1001 + 100 * k + s);
            // Only the very first set of the list is decoded now; its places are in menuSet, whose
            // size no longer changes.
            if (first + s == 0)
                decodes.add(std::move(bytes), "PNG", &menuSet[size_t(k)]);
            else
                CC_StoneList[first + s] << lazy(std::move(bytes), "PNG", &pngDecoded);
        }
    // The pictures in menuSet are blank until this returns, so the menu loop below has to follow
    // it.
    decodes.run();
    pack.Close();
    // Also guards CC_StoneList[0] below, which exists only when there was at least one set.
    if (CC_StoneList.isEmpty())
        throw LoadError("no Chinese-chess piece set");
    if (first == 0)
        for (const QImage& piece : menuSet) {
            // Set 0 was left empty by the loop above and gets its decoded pieces here, in the same
            // order of kinds as the other sets.
            CC_StoneList[0] << piece;
            CC_MenuStoneList << menuPiece(piece, int(ImgList_ImgSize));
        }
    res_OK = true;
}

void TKQGoResourceMIX::load_Chess()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::Chess, kNotFound1))
        return;
    TDecodes decodes;
    const auto ready = &TKQGoResourceMIX::trsTPngToGdipGrpcs;
    decodes.png(pack, 3000, &IC_3DSHADOW, ready);
    decodes.png(pack, 3400, &IC_MOVMARK, ready);
    decodes.png(pack, 3500, &IC_MOVMARKSRC, ready);
    // Items 600, 700 and 800 hold the number of boards, flat sets and raised sets, and any of them
    // that is missing ends the load.
    const int boards = count(pack, 600, kCountLen);
    const int flat = count(pack, 700, kCountLen);
    const int raised = count(pack, 800, kCountLen);
    // every list at its full size before the places of its pictures are taken
    const qsizetype board0 = IC_BoardList.size();
    IC_BoardList.resize(board0 + boards);
    // A board consists of three pictures, part 0 to 2, from items 1001, 1101 and 1201 upwards:
    // part 2 of board 4 is item 1205.
    for (qsizetype i = board0; i < IC_BoardList.size(); ++i)
        IC_BoardList[i].resize(3);
    const qsizetype plain0 = IC_NMStoneList.size();
    IC_NMStoneList.resize(plain0 + 12);
    for (int k = 0; k < boards; ++k)
        for (int part = 0; part < 3; ++part)
            decodes.bitmap(pack, 1001 + 100 * part + k, &IC_BoardList[board0 + k][part]);
    // the sets are decoded when a board first draws them; the flat sets from the last to
    // the first
    const auto set = [&pack](int firstId, int s) {
        QList<TKQLazyImage> pieces;
        // Twelve kinds a hundred items apart: kind 11 of flat set 3 is 10001 + 1100 + 3 = 11104.
        for (int k = 0; k < 12; ++k)
            pieces << lazy(need(pack, Kind::RawData, firstId + 100 * k + s), "PNG", &pngDecodedPremultiplied);
        return pieces;
    };
    // This reverses the index: with five flat sets, list index 0 holds pack set 4 and index 4
    // holds set 0. The raised sets below keep the pack's order.
    for (int s = flat - 1; s >= 0; --s)
        IC_PtStoneList << set(10001, s);
    for (int s = 0; s < raised; ++s)
        IC_3DStoneList << set(20001, s);
    for (int k = 0; k < 12; ++k)
        decodes.png(pack, 30001 + k, &IC_NMStoneList[plain0 + k], ready);
    // Must run before the menu pictures are made, as those are drawn from the decoded
    // IC_NMStoneList.
    decodes.run();
    pack.Close();
    for (const QImage& piece : IC_NMStoneList)
        IC_MenuStoneList << menuPiece(piece, int(ImgList_ImgSize));
    res_OK = true;
}

TKQGoResourceMIX::TSkinRead TKQGoResourceMIX::read_Skins(const QString& folder, int skidx)
{
    // Works from its arguments alone and reports nothing, so it can be called ahead of
    // load_bkimgs. Folder and index are noted in the result for load_bkimgs to compare. failure is
    // moved on stage by stage, so an early return or an exception leaves the right reason behind.
    TSkinRead r;
    r.folder = folder;
    r.skidx = skidx;
    TKQResPack pack;
    if (!pack.Open(folder + KQPacks::Skins))
        return r;
    r.failure = TSkinRead::Broken;
    try {
        const int n = count(pack, 2000, kNameLen);
        r.count = n;
        r.failure = TSkinRead::ItemMissing;
        // An index outside the pack's skins falls back to skin 0.
        const int chosen = skidx >= 0 && skidx < n ? skidx : 0;
        QDir().mkpath(folder + RESDIR_SKIMG);
        // The skins up to the first missing one: their files written and the chosen one
        // decoded at once, on worker threads.
        for (int i = 0; i < n; ++i) {
            auto bytes = pack.Item(Kind::RawData, 2001 + i);
            if (!bytes)
                break;
            r.skins.push_back(std::move(*bytes));
        }
        // With have below n a skin is missing, but those before the gap are still written and
        // kept.
        const int have = int(r.skins.size());
        r.written.assign(r.skins.size(), 0);
        bool decoded = false;
        // One job more than there are skins: with five, jobs 0 to 4 write files and job 5 decodes
        // the chosen picture. Only that last job touches decoded and picture, and each other job
        // sets its own entry of written, so no lock is needed.
        KQParallelFor(have + 1, [&](int i) {
            if (i < have)
                r.written[size_t(i)] =
                    KQPutUserFile(folder + RESDIR_SKIMG + get_SkinBkImgFName(i), r.skins[size_t(i)]) ? 1 : 0;
            else if (chosen < have)
                decoded = r.picture.loadFromData(r.skins[size_t(chosen)], "JPEG");
        });
        if (chosen < have && !decoded) {
            r.failure = TSkinRead::Broken;
            return r;
        }
        // When the chosen skin lies behind the gap nothing was decoded, and the null picture stays
        // null.
        r.picture = r.picture.convertToFormat(QImage::Format_RGB32);
        // failure is still ItemMissing here, as it is when the invitation picture is absent just
        // below.
        if (have < n)
            return r;
        const auto invite = pack.Item(Kind::RawData, 1011);
        if (!invite)
            return r;
        // from here on a missing item or one that is no picture fails without a text
        r.failure = TSkinRead::Broken;
        r.invite = lazy(*invite, "JPEG", &jpegDecoded);
        // Items 1012 to 1017, in the order in which load_bkimgs hands them to its six fields.
        for (int i = 0; i < 6; ++i)
            r.contest[i] = lazy(need(pack, Kind::RawData, 1012 + i), "JPEG", &jpegDecoded);
        r.failure = TSkinRead::None;
    } catch (const std::exception&) {
    }
    return r;
}

void TKQGoResourceMIX::load_bkimgs(int skidx, IKQMainSkin* mainSkin, std::optional<TSkinRead> ahead)
{
    // A result read ahead counts only if it was made for this folder and this index; otherwise the
    // pack is read now.
    const TSkinRead r =
        ahead && ahead->folder == file_path && ahead->skidx == skidx ? std::move(*ahead) : read_Skins(file_path, skidx);
    if (r.failure == TSkinRead::NoPack) {
        const QString path = file_path + KQPacks::Skins;
        report(QFileInfo(path).isFile() ? KQDamagedFileText(path) : path + kNotFound2);
        res_OK = false;
        return;
    }
    zrskin_count = r.count;
    const int chosen = skidx >= 0 && skidx < r.count ? skidx : 0;
    try {
        // The outcome taken skin by skin, as writing and decoding one after the other
        // would have met it.
        for (int i = 0; i < int(r.skins.size()); ++i) {
            // A file that a worker could not write is tried again here; a second failure is
            // reported by writeFile and throws.
            if (!r.written[size_t(i)])
                writeFile(RESDIR_SKIMG + get_SkinBkImgFName(i), r.skins[size_t(i)]);
            if (i == chosen) {
                if (r.picture.isNull())
                    throw LoadError("item not decodable");
                // The skin is set as soon as its turn comes, so a fault in a later item still
                // leaves the chosen skin on the main window. A null mainSkin only skips this.
                if (mainSkin) {
                    mainSkin->set_SkinBkImgDwStyle(IKQMainSkin::styleFor(r.picture));
                    mainSkin->set_MFormSkinPic(r.picture);
                }
            }
        }
        // Only a missing item is reported; a damaged one clears res_OK without a text.
        if (r.failure == TSkinRead::ItemMissing) {
            report(file_path + KQPacks::Skins + kRedownload);
            throw LoadError("skin item missing");
        }
        if (r.failure != TSkinRead::None)
            throw LoadError("item not decodable");
        // Reached only when everything was read, so after a failure these pictures keep what they
        // held.
        bkimg_ivtdlg = r.invite;
        TKQLazyImage* contest[6] = {&bgimg_gocstbase, &bgimg_gocstvs,   &bgimg_cccstbase,
                                    &bgimg_cccstvs,   &bgimg_iccstbase, &bgimg_iccstvs};
        for (int i = 0; i < 6; ++i)
            *contest[i] = r.contest[i];
    } catch (const std::exception&) {
        res_OK = false;
    }
}

// ---- interface pictures --------------------------------------------------------------------

void TKQGoResourceMIX::load_ButtonBacks()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::ButtonBacks, kNotFound))
        return;
    TDecodes decodes;
    // The lists grow first and their places are taken afterwards; growing them later could move
    // the pictures that decodes points to.
    const qsizetype backs0 = bak_bmpList.size();
    bak_bmpList.resize(backs0 + 12);
    for (int i = 0; i < 12; ++i)
        decodes.png(pack, 3001 + i, &bak_bmpList[backs0 + i]);
    for (const PngItem& item : kButtonBacks)
        decodes.png(pack, item.id, &(this->*item.field));
    // The tab pictures come from the client's own pack, items 6060 to 6064 in the order of the
    // array.
    const TKQResPack& own = ownPack();
    QImage* tabs[5] = {&BTNTABRP_NM, &BTNTABRP_HOT, &BTNTABRP_PRS, &BTNTABRP_HOT_2, &BTNTABRP_HOT_3};
    for (int i = 0; i < 5; ++i)
        decodes.png(own, 6060 + i, tabs[i]);
    const qsizetype a0 = SMBTNList_A.size(), b0 = SMBTNList_B.size();
    SMBTNList_A.resize(a0 + 3);
    SMBTNList_B.resize(b0 + 3);
    for (int k = 0; k < 3; ++k) {
        decodes.png(pack, 11013 + k, &SMBTNList_A[a0 + k]);
        decodes.png(pack, 11016 + k, &SMBTNList_B[b0 + k]);
    }
    decodes.png(pack, 14401, &SPgCtrlTabSelBk_Png);
    decodes.bitmap(pack, 14402, &SPgCtrlTabSelBk_Bmp);
    // The fields named above are filled only here, so none of them may be used earlier in this
    // step.
    decodes.run();
}

void TKQGoResourceMIX::load_Flags()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::Flags, kNotFound))
        return;
    const QImage sheet = bitmap(pack, 100);
    // Fifteen rows of twenty flags, so the sheet must be at least 480 x 360. Flag 47 is in row 2,
    // column 7, at (168, 48). Each flag takes its transparent colour from its own bottom-left
    // corner.
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 20; ++j)
            ListBmp_UsCountry << KQKeyTransparent(square(sheet, 24 * j, 24 * i, 24));
}

void TKQGoResourceMIX::load_Icons()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::Icons, kNotFound))
        return;
    const auto ico = pack.Item(Kind::RawData, 12510);
    if (!ico) {
        pack.Close();
        report(file_path + KQPacks::Icons + kRedownload);
        res_OK = false;
        return;
    }
    // Written at once and not through the queue, so a failure ends this step before anything is
    // decoded.
    writeFile(QStringLiteral("KQGO.ico"), *ico);
    const TKQResPack& own = ownPack();
    TDecodes decodes;
    decodes.png(own, 6065, &pngimg_orgtxt);
    decodes.bitmap(pack, 4000, &listbmp_rmic);
    for (const PngItem& item : kIconPictures)
        decodes.png(pack, item.id, &(this->*item.field));
    QImage okno;
    decodes.bitmap(pack, 1111, &okno);
    const qsizetype bets0 = bet_clrinfo_vscp.size();
    bet_clrinfo_vscp.resize(bets0 + 3);
    for (int i = 0; i < 3; ++i)
        decodes.png(pack, 2010 + i, &bet_clrinfo_vscp[bets0 + i]);
    // every run's list at its full size before the places of its pictures are taken
    std::vector<qsizetype> runs0;
    for (const IconRun& run : kIconRuns) {
        QList<QImage>& list = this->*run.list;
        // The old size marks where the run's pictures begin, in case the list was not empty.
        runs0.push_back(list.size());
        list.resize(list.size() + run.count);
    }
    for (size_t r = 0; r < std::size(kIconRuns); ++r)
        for (int i = 0; i < kIconRuns[r].count; ++i)
            decodes.png(pack, kIconRuns[r].first + i, &(this->*kIconRuns[r].list)[runs0[r] + i]);
    decodes.png(pack, 9999, &WHOLE_TRSPNG);
    decodes.run();
    // Has to wait for run(), since the invitation pictures are blank before it.
    InvGPImg_GO = trsTPngToGdipGrpcs(Invate_Go);
    InvGPImg_CC = trsTPngToGdipGrpcs(Invate_CChs);
    InvGPImg_IC = trsTPngToGdipGrpcs(Invate_IChs);
    // The two glyphs stand side by side, 56 x 28 each; the check is needed because copy would pad
    // a smaller sheet without failing.
    if (okno.width() < 112 || okno.height() < 28)
        throw LoadError("OK and No glyphs too small");
    bmp_OK = KQKeyTransparent(okno.copy(0, 0, 56, 28));
    bmp_NO = KQKeyTransparent(okno.copy(56, 0, 56, 28));
    // Kept as plain images, because this may run outside the GUI thread; makeCursors turns them
    // into cursors.
    for (int i = 0; i < 3; ++i)
        m_cursorPictures[i] = cursorPicture(own, 5001 + i);
    for (const QImage& icon : SMenuIconList)
        SMenuIconList_GDImg << trsTPngToGdipGrpcs(icon);
    // Items 7001 to 7004 in this order. The GIF bytes are kept undecoded and only tested for being
    // readable; write_AfterLoad writes the last three to files.
    QByteArray* anims[4] = {&atimg_wait, &gmrunt_1, &gmrunt_2, &gmrunt_3};
    for (int i = 0; i < 4; ++i) {
        *anims[i] = need(pack, Kind::RawData, 7001 + i);
        QBuffer buf(anims[i]);
        QImageReader reader(&buf, "GIF");
        if (!reader.canRead())
            throw LoadError("animation not decodable");
    }
}

void TKQGoResourceMIX::load_GroupIcons()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::GroupIcons, kNotFound1))
        return;
    const QImage strip = bitmap(pack, 18000);
    // Twenty-one squares in one row, so the strip must be at least 504 x 24.
    for (int k = 0; k < 21; ++k)
        ZRGrpTvBmp_List << KQKeyTransparent(square(strip, 24 * k, 0, 24));
    for (int k = 0; k < 20; ++k) {
        // Picture k of the one list belongs to picture k of the other, a hundred items higher in
        // the pack.
        ZRGrpOpeBtnIc_List << png(pack, 18001 + k);
        ZRGrpOpeBtnIc_List_A << png(pack, 18101 + k);
    }
}

// ---- group data, sounds, texts, faces, animations ---------------------------------------------

std::optional<TKQGoResourceMIX::TGroupData> TKQGoResourceMIX::read_GroupData(const QByteArray& data)
{
    // Layout: the description's length at byte 4, the description from byte 8, then the logo count
    // and the sheet of logos; both numbers are big-endian. With a length of 500 the count is at
    // 508 and the sheet starts at 512. No result means that not even the description could be
    // read.
    if (data.size() < 100)
        return std::nullopt;
    const qint64 size = data.size();
    const qint64 len = qFromBigEndian<qint32>(data.constData() + 4);
    // Calculated in 64 bits, so a length near the top of the 32-bit range cannot wrap around and
    // pass.
    if (len < 0 || 12 + len > size) // the length must leave room for the logo count
        return std::nullopt;
    TGroupData group{data.mid(8, len), std::nullopt};
    const qint32 logos = qFromBigEndian<qint32>(data.constData() + 8 + len);
    QImage sheet;
    // From here on a fault gives the description without logos, which load_GroupData treats
    // differently from no result.
    if (!sheet.loadFromData(data.mid(12 + len)))
        return group;
    sheet = sheet.convertToFormat(QImage::Format_RGB32);
    // Rounds up to full rows of 30: 31 logos need (31 + 29) / 30 = 2 rows, hence a sheet of at
    // least 720 x 48.
    const qint64 rows = (qint64(logos) + 29) / 30;
    if (logos < 0 || (logos > 0 && (24 * std::min<qint64>(logos, 30) > sheet.width() || 24 * rows > sheet.height())))
        return group; // more logos than the sheet holds
    // Set even for a count of 0, so that an empty list stays distinct from a sheet that could not
    // be used.
    group.logos.emplace();
    // Logo 31 lies in column 1 of row 1, at (24, 24).
    for (int j = 0; j < logos; ++j)
        *group.logos << KQKeyTransparent(sheet.copy(24 * (j % 30), 24 * (j / 30), 24, 24));
    return group;
}

void TKQGoResourceMIX::load_GroupData()
{
    const QString path = file_path + RESFILE_USGRP;
    if (!QFileInfo(path).isFile()) {
        report(path + kNotFound1);
        res_OK = false;
        return;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw LoadError("group data not readable");
    const std::optional<TGroupData> group = read_GroupData(f.readAll());
    auto fileError = [&]() {
        report(path + kFileError);
        res_OK = false;
    };
    if (!group)
        return fileError();
    QDir().mkpath(file_path + RESDIR_OTHER);
    QDir().mkpath(file_path + RESDIR_USICON);
    // The description is written before the logos are looked at, so it is there even when the
    // sheet turns out to be unusable.
    writeFile(RESFILE_GRPDSC, group->description);
    if (!group->logos)
        return fileError();
    const QList<QImage>& logos = *group->logos;
    ListBmp_UsGrpLogo << logos;
    // each logo's list icon, made and written on worker threads
    TFiles icons(size_t(logos.size()));
    std::vector<char> failed(icons.size(), 0);
    KQParallelFor(int(logos.size()), [&](int j) {
        // The 18 x 18 logo leaves a white border of two pixels on each side. Painting on a QImage,
        // unlike a QPixmap, is allowed on a worker thread.
        QImage icon(22, 22, QImage::Format_RGB32);
        icon.fill(Qt::white);
        QPainter p(&icon);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(2, 2, 18, 18), logos[j]);
        p.end();
        try {
            // The file is named by the logo's position in the group data: the first logo is 0.bmp.
            icons[size_t(j)] = {RESDIR_USICON + QString::number(j) + QStringLiteral(".bmp"), encoded(icon, "BMP")};
        } catch (const LoadError&) {
            failed[size_t(j)] = 1;
        }
    });
    if (std::find(failed.begin(), failed.end(), 1) != failed.end())
        throw LoadError("picture not encodable");
    writeAll(file_path, icons, [this](const QString& name, const QByteArray& data) { writeFile(name, data); });
}

void TKQGoResourceMIX::load_Sounds()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::Sounds, kNotFound))
        return;
    for (const SoundItem& s : kSounds)
        this->*s.field = pack.Item(Kind::Wave, s.id).value_or(QByteArray()); // missing: plays nothing
}

void TKQGoResourceMIX::load_StartTexts()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::StartTexts, kNotFound))
        return;
    // The ini texts stay in memory: every client started from the program folder shares
    // it, and a file written there for one client could be read and removed by another.
    struct Text
    {
        int id;
        QByteArray TKQGoResourceMIX::*field; // null: an HTML template
    };
    const Text texts[] = {
        {100, &TKQGoResourceMIX::Lang_Ini},
        {200, &TKQGoResourceMIX::ServList_Ini},
        {300, &TKQGoResourceMIX::WordShield_Ini},
        {800, &TKQGoResourceMIX::LgnUrl_Ini},
        {500, &TKQGoResourceMIX::CntRule_Ini},
        {600, nullptr},
        {900, nullptr},
        {910, &TKQGoResourceMIX::UsrGsIf_Ini},
    };
    // The texts are taken in table order, and the first missing one ends the step; those before it
    // stay filled in.
    for (const Text& t : texts) {
        const auto bytes = pack.Item(Kind::RawData, t.id);
        if (!bytes) {
            pack.Close();
            report(file_path + KQPacks::StartTexts + kRedown);
            res_OK = false;
            return;
        }
        if (t.field) {
            // Kept as raw bytes; iniText turns such bytes into an INI object.
            this->*t.field = *bytes;
        } else if (t.id == 600) {
            ZRUSLoginJmp_Html = decodeHtml(*bytes);
        } else {
            QString dir = file_path + RESDIR_USFACES;
            // The folder goes into an HTML page, where paths are written with forward slashes.
            dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
            ZRUSFaceSel_Html = decodeHtml(*bytes).replace(QStringLiteral("%1%"), dir);
        }
    }
}

void TKQGoResourceMIX::load_ChatFaces()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::ChatFaces, kNotFound))
        return;
    QDir().mkpath(file_path + RESDIR_FACES);
    // Item 100 holds the number of groups; group k has its face count in item 201 + k and its name
    // in item 301 + k.
    const int groups = count(pack, 100, kNameLen);
    TFiles files;
    for (int k = 0; k < groups; ++k) {
        const int faces = count(pack, 201 + k, kNameLen);
        const auto name = pack.LoadString(301 + k, kNameLen);
        if (!name)
            throw LoadError("face group name missing");
        // Names and counts are appended together, so index k means the same group in both lists.
        face_names << *name;
        face_counts << faces;
        for (int i = 0; i < faces; ++i) {
            // The item number is also the file name: face 5 of group 2 is item 1305 and becomes
            // 1305.gif.
            const int id = 1100 + 100 * k + i;
            const auto bytes = pack.Item(Kind::RawData, id);
            if (!bytes) {
                // the items before it are written, as they would have been one by one
                writeAll(file_path, files,
                         [this](const QString& name, const QByteArray& data) { writeFile(name, data); });
                pack.Close();
                report(file_path + KQPacks::ChatFaces + kRedownload);
                res_OK = false;
                return;
            }
            files.emplace_back(RESDIR_FACES + QString::number(id) + QStringLiteral(".gif"), *bytes);
        }
    }
    writeAll(file_path, files, [this](const QString& name, const QByteArray& data) { writeFile(name, data); });
}

void TKQGoResourceMIX::load_Animations()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::Animations, kNotFound))
        return;
    QDir().mkpath(file_path + RESDIR_FLASH);
    TFiles files;
    for (int i = 0; i < FLASH_FILES.size(); ++i) {
        // Item 1001 + i is written under FLASH_FILES[i], so the order of the names must follow the
        // pack.
        const auto bytes = pack.Item(Kind::RawData, 1001 + i);
        if (!bytes) {
            // the items before it are written, as they would have been one by one
            writeAll(file_path, files, [this](const QString& name, const QByteArray& data) { writeFile(name, data); });
            pack.Close();
            report(file_path + KQPacks::Animations + kRedownload);
            res_OK = false;
            return;
        }
        files.emplace_back(RESDIR_FLASH + FLASH_FILES[i], *bytes);
    }
    writeAll(file_path, files, [this](const QString& name, const QByteArray& data) { writeFile(name, data); });
}

void TKQGoResourceMIX::load_UserFaces()
{
    TKQResPack pack;
    if (!openPack(pack, KQPacks::UserFaces, kNotFound))
        return;
    // Read with number and not count: zero or less means a pack without faces, which is no failure
    // and leaves first_facekey as it was.
    const int n = number(pack, 100, kFaceIdLen);
    if (n <= 0)
        return;
    QDir().mkpath(file_path + RESDIR_USFACES);
    QStringList ids;
    TFiles files;
    for (int i = 0; i < n; ++i) {
        const auto id = pack.LoadString(101 + i, kFaceIdLen);
        // The id is both the key in User_FaceImg and the file name, so a duplicate, in the map or
        // in this pack, would overwrite another face.
        if (!id || !safeFileId(*id) || User_FaceImg.contains(*id) || ids.contains(*id))
            throw LoadError("bad user-face id");
        ids << *id;
        files.emplace_back(RESDIR_USFACES + *id + QStringLiteral(".png"), need(pack, Kind::RawData, 1001 + i));
    }
    std::vector<QImage> faces(static_cast<size_t>(n));
    TDecodes decodes;
    for (int i = 0; i < n; ++i)
        decodes.add(files[size_t(i)].second, "PNG", &faces[size_t(i)]);
    // Decoded before anything is stored or written: a damaged picture throws here with the map and
    // the folder still unchanged.
    decodes.run();
    for (int i = 0; i < n; ++i)
        User_FaceImg.insert(ids[i], faces[size_t(i)]);
    writeAll(file_path, files, [this](const QString& name, const QByteArray& data) { writeFile(name, data); });
    // ids cannot be empty here, because a count of zero or less has returned above.
    first_facekey = ids.first();
}

// ---- voice codec -------------------------------------------------------------------------

bool TKQGoResourceMIX::chk_SdDtFExists()
{
    const QString lib = file_path + RESFILE_CODEC, src = file_path + RESFILE_CODECSRC;
    // A library that is already there is used as it is, and the source file is not looked at.
    if (QFileInfo(lib).isFile())
        return true;
    if (!QFileInfo(src).isFile())
        return false;
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = in.readAll();
    if (data.size() < 100)
        return false;
    // The library is the source file without its first four bytes.
    return KQWriteUserFile(lib, data.mid(4));
}

bool TKQGoResourceMIX::ini_IlbcDll()
{
    if (!chk_SdDtFExists())
        return false;
    // only the file in the program folder: an absolute path is never searched for
    auto lib = std::make_unique<QLibrary>(QFileInfo(file_path + RESFILE_CODEC).absoluteFilePath());
    if (!lib->load())
        return false;
    // The entry name carries the stdcall decoration, where the number after @ is the size of the
    // arguments in bytes. A return value of 0 from the call counts as failure, and the library is
    // released again.
    auto init = reinterpret_cast<TKQIlbcInit>(lib->resolve("_ilbc_init@0"));
    if (!init || init() == 0) {
        lib->unload();
        return false;
    }
    ilbc_ini = init;
    ilbc_encoder = reinterpret_cast<TKQIlbcEncoder>(lib->resolve("_ilbc_encoder@8"));
    ilbc_decoder = reinterpret_cast<TKQIlbcDecoder>(lib->resolve("_ilbc_decoder@8"));
    // The library is kept with the object because the function pointers lead into it; the
    // destructor clears them first.
    ilbc_DllHd = std::move(lib);
    return true;
}

TKQIniFile TKQGoResourceMIX::iniText(const QByteArray& bytes)
{
    // Bytes that are not valid UTF-8 become replacement characters instead of causing a failure.
    return TKQIniFile::fromText(QString::fromUtf8(bytes));
}

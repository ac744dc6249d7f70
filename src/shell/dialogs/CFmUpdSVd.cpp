/*
 * Builds the upload form and carries one upload at a time from checked input to the server's
 * answer. Choosing a game refills the levels and a level refills the types, so the indexes behind
 * the content code belong to the chosen game. to_UpLoadVDFileToServer checks the input, reads the
 * file and posts it; onProgress and onFinished then follow from the network reply's signals.
 * m_reply is the state they share: while it is set an upload is running, and onFinished clears it
 * before the form becomes idle.
 */
#include "shell/dialogs/CFmUpdSVd.h"

#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "shell/rules/CKQUploadRules.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHttpMultiPart>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text + QStringLiteral(" : "), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* boldLabel(const char* name, const char* colour, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return l;
}

// Builds one file part of the form data. Quotes are removed from the file name because they would
// end the quoted value: a"b.sgf is sent as ab.sgf. The two-argument arg fills both markers in one
// pass, so a "%1" inside a file name stays as it is. The MIME type comes from the extension alone;
// the bytes are not inspected for it.
QHttpPart filePart(const char* field, const QString& fileName, const QByteArray& bytes)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                       .arg(QLatin1String(field), QString(fileName).remove(QLatin1Char('"'))));
    part.setHeader(QNetworkRequest::ContentTypeHeader,
                   QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name());
    part.setBody(bytes);
    return part;
}
} // namespace

// lang is kept by reference, so it must outlive the form; host is taken over by value.
TFmUpdSVd::TFmUpdSVd(const TKQGOLangDic& lang, THost host, QWidget* parent)
    : QWidget(parent)
    , m_lang(lang)
    , m_host(std::move(host))
    , m_net(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("FmUpdSVd"));
    // The caption is a separate label and not part of the radio button, so it needs the event
    // filter to react to the mouse.
    const auto radio = [this](QRadioButton*& r, QLabel*& l, const char* rn, const char* ln, const QString& cap) {
        r = new QRadioButton(this);
        r->setObjectName(QLatin1String(rn));
        l = new QLabel(cap, this);
        l->setObjectName(QLatin1String(ln));
        l->installEventFilter(this);
    };
    radio(RdBtn_GO, LblChs_GO, "RdBtn_GO", "LblChs_GO", lang.CAP_CPGO);
    radio(RdBtn_CC, LblChs_CC, "RdBtn_CC", "LblChs_CC", lang.CAP_CPCCHS);
    radio(RdBtn_IC, LblChs_IC, "RdBtn_IC", "LblChs_IC", lang.CAP_CPICHS);
    const int games[] = {KQUpload::Go, KQUpload::CChess, KQUpload::IChess};
    QRadioButton* radios[] = {RdBtn_GO, RdBtn_CC, RdBtn_IC};
    // clicked is used, which setChecked does not emit. Code that checks a button itself therefore
    // has to call chooseGame as well, as ini_UpVidPage and eventFilter do.
    for (int i = 0; i < 3; ++i)
        connect(radios[i], &QRadioButton::clicked, this, [this, g = games[i]] { chooseGame(g); });
    const auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    CBox_GdorGn = combo("CBox_GdorGn");
    CBox_GdorGn->addItems({lang.KQREC_FILESGD, lang.KQREC_FILESGN});
    CBox_UsType = combo("CBox_UsType");
    CBox_UsType->addItems({lang.CAP_LKFREE, lang.CAP_LKVIP, lang.CAP_LKPRVIT});
    // The user cannot change this box; it starts on its first entry, which is sent as access 1.
    CBox_UsType->setEnabled(false);
    CBox_FileLV = combo("CBox_FileLV");
    CBox_FileTP = combo("CBox_FileTP");
    // The types follow the chosen level.
    connect(CBox_FileLV, &QComboBox::currentIndexChanged, this, [this] { fillTypes(); });
    // The file filter and the size limit depend on the kind, so a file picked for the other kind
    // is dropped. The items are added before this connection is made, because the first index
    // change would otherwise reach Edit_FileSel before it exists.
    connect(CBox_GdorGn, &QComboBox::currentIndexChanged, this, [this] { Edit_FileSel->clear(); });
    const auto edit = [this](const char* name, int max) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        // A max of 0 leaves the line edit's default limit in place, as the file path needs.
        if (max > 0)
            e->setMaxLength(max);
        return e;
    };
    Edit_VdName = edit("Edit_VdName", 60);
    Edit_LGSD = edit("Edit_LGSD", 30);
    Edit_FileSel = edit("Edit_FileSel", 0);
    Edit_FileSel->setReadOnly(true);
    Btn_FileSel = new QPushButton(lang.KQREC_FILESEL, this);
    Btn_FileSel->setObjectName(QStringLiteral("Btn_FileSel"));
    connect(Btn_FileSel, &QPushButton::clicked, this, &TFmUpdSVd::Btn_FileSelClick);
    Label_UpAttention = boldLabel("Label_UpAttention", "maroon", this);
    Label_UpAttention->setText(lang.KQREC_FILEUPATEN);
    Label_UpAttention->setWordWrap(true);
    Btn_SureUpLoad = new QPushButton(lang.CAP_OK, this);
    Btn_SureUpLoad->setObjectName(QStringLiteral("Btn_SureUpLoad"));
    Btn_SureUpLoad->setMinimumWidth(100);
    connect(Btn_SureUpLoad, &QPushButton::clicked, this, &TFmUpdSVd::to_UpLoadVDFileToServer);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    Label_UpDesc = new QLabel(this);
    Label_UpDesc->setObjectName(QStringLiteral("Label_UpDesc"));
    Label_UpDesc->hide();
    Label_RestShow = boldLabel("Label_RestShow", "maroon", this);
    Label_SucNum = boldLabel("Label_SucNum", "green", this);

    auto* g = new QGridLayout;
    int row = 0;
    auto* gameRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        gameRow->addWidget(radios[i]);
        gameRow->addWidget(i == 0 ? LblChs_GO : i == 1 ? LblChs_CC : LblChs_IC);
        gameRow->addSpacing(12);
    }
    gameRow->addStretch();
    g->addWidget(caption(lang.KQREC_FILECSTYPE, this), row, 0);
    g->addLayout(gameRow, row++, 1, 1, 2);
    // Adds one captioned row. With an extra widget the field keeps to column 1 and the extra takes
    // column 2; without one the field spans both.
    const auto line = [&](const QString& cap, QWidget* w, QWidget* extra = nullptr) {
        g->addWidget(caption(cap, this), row, 0);
        g->addWidget(w, row, 1, 1, extra ? 1 : 2);
        if (extra)
            g->addWidget(extra, row, 2);
        ++row;
    };
    line(lang.CAP_SGFTYPE, CBox_GdorGn);
    line(lang.KQREC_FILEUSTYPE, CBox_UsType);
    line(lang.KQREC_FILELV, CBox_FileLV);
    line(lang.KQREC_FILETP, CBox_FileTP);
    line(lang.KQREC_FILEDES, Edit_VdName);
    QLabel* speakerNote = boldLabel("Label_LGSDDes", "maroon", this);
    speakerNote->setText(QStringLiteral("【 ") + lang.KQREC_SDDES + QStringLiteral(" 】"));
    line(lang.KQREC_FILELGSD, Edit_LGSD, speakerNote);
    line(lang.KQREC_CAPFILE, Edit_FileSel, Btn_FileSel);
    g->setColumnStretch(1, 1);
    auto* outcome = new QHBoxLayout;
    outcome->addWidget(Label_RestShow);
    outcome->addWidget(Label_SucNum, 1);
    outcome->addWidget(Btn_SureUpLoad);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(14, 10, 14, 10);
    v->addLayout(g);
    v->addWidget(Label_UpAttention);
    v->addStretch();
    v->addWidget(ProgressBar1);
    v->addWidget(Label_UpDesc);
    v->addLayout(outcome);
}

TFmUpdSVd::~TFmUpdSVd()
{
    // Aborting makes the reply emit finished, so onFinished can still run here. That works because
    // the members and child widgets still exist in the destructor's body.
    if (m_reply)
        m_reply->abort();
}

bool TFmUpdSVd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const QPair<QLabel*, QRadioButton*> pairs[] = {
            {LblChs_GO, RdBtn_GO}, {LblChs_CC, RdBtn_CC}, {LblChs_IC, RdBtn_IC}};
        const int games[] = {KQUpload::Go, KQUpload::CChess, KQUpload::IChess};
        // A game that is already checked is passed over, so clicking its label does not reset the
        // chosen level and type.
        for (int i = 0; i < 3; ++i)
            if (watched == pairs[i].first && pairs[i].second->isEnabled() && !pairs[i].second->isChecked()) {
                pairs[i].second->setChecked(true);
                chooseGame(games[i]);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

int TFmUpdSVd::chosenGame() const
{
    // Go is also the answer when no button is checked.
    return RdBtn_CC->isChecked() ? KQUpload::CChess : RdBtn_IC->isChecked() ? KQUpload::IChess : KQUpload::Go;
}

void TFmUpdSVd::ini_UpVidPage()
{
    const TKQGoUserInfo* self = m_host.self ? m_host.self() : nullptr;
    const bool may[] = {self && self->can_UpLoad_Go(), self && self->can_UpLoad_CC(), self && self->can_UpLoad_IC()};
    QRadioButton* radios[] = {RdBtn_GO, RdBtn_CC, RdBtn_IC};
    QLabel* labels[] = {LblChs_GO, LblChs_CC, LblChs_IC};
    int first = KQUpload::IChess;
    // Runs backwards so that the first permitted game in display order wins. With Go barred and
    // the other two permitted, first becomes 3, then 2, and radios[1] is checked. The i + 1 relies
    // on the games being numbered 1 to 3 in the order of these arrays. Without a user all three
    // entries of may are false and first keeps its starting value.
    for (int i = 2; i >= 0; --i) {
        radios[i]->setEnabled(may[i]);
        labels[i]->setEnabled(may[i]);
        if (may[i])
            first = i + 1;
    }
    // The button must be checked before chooseGame runs, because fillTypes reads the game from the
    // buttons and not from the argument.
    radios[first - 1]->setChecked(true);
    chooseGame(first);
}

void TFmUpdSVd::chooseGame(int game)
{
    {
        // Clearing and filling the levels would each change the index and run fillTypes on a
        // half-built list. The signals stay blocked for this scope, and the types are filled once
        // after it.
        const QSignalBlocker quiet(CBox_FileLV);
        CBox_FileLV->clear();
        CBox_FileLV->addItems(KQUpload::levels(m_lang, game));
        CBox_FileLV->setCurrentIndex(0);
    }
    fillTypes();
    // Only Go takes record collections.
    if (game != KQUpload::Go)
        CBox_GdorGn->setCurrentIndex(KQUpload::Lesson);
    else if (CBox_GdorGn->currentIndex() < 0)
        CBox_GdorGn->setCurrentIndex(0);
    // The disabled box holds the other games on the index set above. When that index has just
    // changed, the box's signal has also cleared the selected file.
    CBox_GdorGn->setEnabled(game == KQUpload::Go);
}

void TFmUpdSVd::fillTypes()
{
    CBox_FileTP->clear();
    // An empty level list has index -1, which qMax turns into level 0.
    CBox_FileTP->addItems(KQUpload::types(m_lang, chosenGame(), qMax(0, CBox_FileLV->currentIndex())));
    CBox_FileTP->setCurrentIndex(0);
}

void TFmUpdSVd::reDraw_BkImg()
{
    update();
}

void TFmUpdSVd::Btn_FileSelClick()
{
    const int kind = CBox_GdorGn->currentIndex();
    const QString filter = KQUpload::fileFilter(m_lang, chosenGame(), kind);
    // The form's window stays on top of others and could cover the file dialog, so this is lifted
    // while the user chooses.
    if (m_host.setOnTop)
        m_host.setOnTop(false);
    const QString path = m_host.chooseFile ? m_host.chooseFile(filter, m_host.startFolder) : QString();
    // Restored before the first return below, so a cancelled choice gets it back too.
    if (m_host.setOnTop)
        m_host.setOnTop(true);
    if (path.isEmpty())
        return;
    const qint64 size = QFileInfo(path).size();
    // QFileInfo gives 0 for a file that does not exist, so missing and empty files both end here,
    // and the earlier selection stays.
    if (size <= 0)
        return;
    // A refused file is reported but does not replace the path already shown.
    if (!KQUpload::sizeAllowed(kind, size)) {
        if (m_host.notify)
            m_host.notify(m_lang.KQREC_FILEUPATEN);
        return;
    }
    Edit_FileSel->setText(path);
}

void TFmUpdSVd::to_UpLoadVDFileToServer()
{
    // The button is disabled during an upload, but this method is public and can be called without
    // it.
    if (m_reply)
        return;
    const QString error = KQUpload::inputError(m_lang, Edit_VdName->text(), Edit_LGSD->text(), Edit_FileSel->text());
    if (!error.isEmpty()) {
        if (m_host.notify)
            m_host.notify(error);
        return;
    }
    const int game = chosenGame();
    // Any index other than Collection, including -1 for no selection, counts as Lesson.
    const int kind = CBox_GdorGn->currentIndex() == KQUpload::Collection ? KQUpload::Collection : KQUpload::Lesson;
    QFile file(Edit_FileSel->text().trimmed());
    if (!file.open(QIODevice::ReadOnly))
        return; // a file that cannot be read ends the attempt without a message
    // The whole file is held in memory, and the same bytes are measured, examined and sent, so a
    // later change on disk does not affect this upload.
    const QByteArray bytes = file.readAll();
    // A file that grew past the limit since it was chosen is not sent.
    if (!KQUpload::sizeAllowed(kind, bytes.size())) {
        if (m_host.notify)
            m_host.notify(m_lang.KQREC_FILEUPATEN);
        return;
    }
    qint32 seconds = 0;
    // Only a lesson has its length worked out; a collection is described with 0 seconds.
    if (kind == KQUpload::Lesson) {
        try {
            seconds = KQUpload::lessonSeconds(bytes, game);
        } catch (const std::exception&) {
            return; // not inflatable: ends without a message
        }
        // A negative length marks a lesson that could not be accepted; 0 passes.
        if (seconds < 0) {
            if (m_host.notify)
                m_host.notify(m_lang.ERR_VDFILEERROR);
            return;
        }
    }
    const qint32 code =
        KQUpload::contentCode(game, qMax(0, CBox_FileLV->currentIndex()), qMax(0, CBox_FileTP->currentIndex()));
    KQUpload::TDescription d;
    d.key = m_host.accessKey;
    d.kind = kind;
    d.title = Edit_VdName->text();
    d.speaker = Edit_LGSD->text();
    d.contentType = KQUpload::contentType(m_lang, game, kind, code);
    d.game = game;
    // The index counts from 0 and the access class from 1, so the first entry is sent as 1 and the
    // third as 3.
    d.access = CBox_UsType->currentIndex() + 1;
    const TKQGoUserInfo* self = m_host.self ? m_host.self() : nullptr;
    d.usid = self ? self->user_id : QString();
    d.seconds = seconds;

    // Every early return lies above this line, so a refused attempt leaves the form as it was.
    // From here on the button is enabled again only through toIdle.
    Btn_SureUpLoad->setEnabled(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Label_RestShow->clear();
    Label_SucNum->clear();
    Label_UpDesc->setText(m_lang.KQREC_MSGWTUP);
    Label_UpDesc->show();

    // The description goes from memory, under the name the service expects.
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multi->append(filePart("u_baseinfo", QStringLiteral("upfinfo.tpini"), KQUpload::descriptionFile(d)));
    multi->append(filePart("u_data", QFileInfo(file.fileName()).fileName(), bytes));
    QNetworkRequest request{QUrl(m_host.uploadUrl)};
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    // With manual cookie handling the manager neither adds its stored cookies to the request nor
    // saves those of the answer.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // onProgress takes a zero upmaxsz as the sign of an upload's first report, so both counters
    // are reset before each post.
    upmaxsz = 0;
    upnowsz = 0;
    m_reply = m_net->post(request, multi);
    // The multipart body must live as long as the request is being sent; as a child of the reply
    // it is freed together with it.
    multi->setParent(m_reply);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &TFmUpdSVd::onProgress);
    connect(m_reply, &QNetworkReply::finished, this, &TFmUpdSVd::onFinished);
}

void TFmUpdSVd::onProgress(qint64 sent, qint64 total)
{
    // Qt reports -1 for an unknown total and may end with a report of 0 of 0; neither may reach
    // the division below. Once the full size has been shown, later reports are ignored.
    if (total <= 0 || (upmaxsz > 0 && upnowsz >= upmaxsz))
        return;
    // The first usable total is kept as the size for the whole upload, and the bar changes to
    // thousandths.
    if (upmaxsz == 0) {
        upmaxsz = total;
        ProgressBar1->setRange(0, 1000);
    }
    // Keeps the count from falling back or passing the total. With 1000 of 4000 already shown, a
    // report of 800 stays at 1000 and one of 5000 becomes 4000.
    upnowsz = qBound<qint64>(upnowsz, sent, upmaxsz);
    // Multiplied before dividing, in 64 bits, to keep the thousandths: 1500 of 4000 gives 375.
    ProgressBar1->setValue(int(upnowsz * 1000 / upmaxsz));
    Label_UpDesc->setText(KQUpload::progressText(m_lang, upnowsz, upmaxsz));
}

// Undoes the running state but leaves the two outcome labels alone; onFinished fills them
// afterwards, and the next upload clears them.
void TFmUpdSVd::toIdle()
{
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    Label_UpDesc->hide();
    Label_UpDesc->clear();
    Btn_SureUpLoad->setEnabled(true);
}

void TFmUpdSVd::onFinished()
{
    QNetworkReply* reply = m_reply;
    // Cleared first so that uploading() is already false and a new upload can start once the form
    // is idle.
    m_reply = nullptr;
    if (!reply)
        return;
    // The reply is still emitting its signal, so it is freed later from the event loop; its data
    // can be read until then.
    reply->deleteLater();
    // A failed request leaves no outcome.
    const QString answer =
        reply->error() == QNetworkReply::NoError ? QString::fromUtf8(reply->readAll()).trimmed() : QString();
    toIdle();
    // An empty answer from the server is treated here in the same way as a failed request.
    const KQUpload::TOutcome o = KQUpload::outcome(m_lang, answer);
    Label_RestShow->setText(o.rest);
    Label_SucNum->setText(o.num);
}

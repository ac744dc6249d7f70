#include "shell/dialogs/CDlgSmallDlgs.h"
#include "controls/CKQPlainText.h"

#include "controls/CKQGoUtilsWidgets.h"
#include "roomkit/common/CKQACMWave.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/boards/CKQGoShowManager.h"
#include "shell/dialogs/CDlgToZRNet.h"

#include <QBuffer>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QFont boldFont(const QWidget* w, int grow = 0)
{
    QFont f = w->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + grow);
    return f;
}

QLabel* colouredLabel(const QString& text, const char* colour, QWidget* parent, int grow = 0)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText); // notes and messages can carry server texts
    l->setText(text);
    l->setFont(boldFont(parent, grow));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
    return l;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(96);
    return b;
}

// The common frame of the skinned small windows: fixed size, no maximise.
void skinnedSmall(TSPanelSkinForm* f, const char* name, const QString& title, int w, int h, bool minimise)
{
    f->setObjectName(QLatin1String(name));
    f->set_S_BoardSizeable(false);
    f->set_S_WinIconMaxEnable(false);
    f->set_S_WinIconMinEnable(minimise);
    f->set_S_Title(title);
    f->resize(w, h + TSPanelSkinForm::kTitleHeight);
    f->Panel_SPF_ContBase->setStyleSheet(
        QStringLiteral("QWidget#%1 { background: rgba(255,252,244,210); border: 1px solid rgb(200,185,160); }")
            .arg(f->Panel_SPF_ContBase->objectName()));
}

// A label that toggles (or checks) its button when clicked.
bool labelClick(QObject* watched, QEvent* event, QLabel* label, QAbstractButton* target, bool toggle)
{
    if (watched != label || event->type() != QEvent::MouseButtonRelease)
        return false;
    if (toggle)
        target->toggle();
    else
        target->setChecked(true);
    return true;
}
} // namespace

// ---------------------------------------------------------------- notice input

TDlgMsgNtInput::TDlgMsgNtInput(const TKQGOLangDic& lang, QWidget* parent) : TSPanelSkinForm(parent)
{
    skinnedSmall(this, "DlgMsgNtInput", lang.CAP_SYSTIPSHEAD, 463, 360, false);
    QWidget* c = Panel_SPF_ContBase;
    Lbl_Note = colouredLabel(QString(), "black", c, 1);
    Lbl_Note->setObjectName(QStringLiteral("Lbl_Note"));
    Lbl_Note->setWordWrap(true);
    Memo_Msg = new QPlainTextEdit(c);
    Memo_Msg->setObjectName(QStringLiteral("Memo_Msg"));
    Memo_Msg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(Memo_Msg, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_Msg->toPlainText();
        if (m_maxsz > 0 && t.size() > m_maxsz) {
            Memo_Msg->setPlainText(t.left(m_maxsz));
            Memo_Msg->moveCursor(QTextCursor::End);
        }
    });
    ChkBox_SysAutoGm = new QCheckBox(c);
    ChkBox_SysAutoGm->setObjectName(QStringLiteral("ChkBox_SysAutoGm"));
    ChkBox_SysAutoGm->setChecked(true);
    Lbl_SysAutoGm = colouredLabel(lang.ZRCSMCT_MSG_SYSATGM, "red", c, 1);
    Lbl_SysAutoGm->setObjectName(QStringLiteral("Lbl_SysAutoGm"));
    Lbl_SysAutoGm->setWordWrap(true);
    Lbl_SysAutoGm->installEventFilter(this);
    Btn_OK = button(lang.CAP_OK, "Btn_OK", c);
    connect(Btn_OK, &QPushButton::clicked, this, [this] { done(1); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ChkBox_SysAutoGm);
    bottom->addWidget(Lbl_SysAutoGm, 1);
    bottom->addWidget(Btn_OK);
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(12, 10, 12, 10);
    v->addWidget(Lbl_Note);
    v->addWidget(Memo_Msg, 1);
    v->addLayout(bottom);
}

void TDlgMsgNtInput::setNoteMsg(int maxsz, const QString& notestr)
{
    m_maxsz = maxsz;
    KQSetPlainText(Lbl_Note, notestr);
}

bool TDlgMsgNtInput::eventFilter(QObject* watched, QEvent* event)
{
    return labelClick(watched, event, Lbl_SysAutoGm, ChkBox_SysAutoGm, true) ||
           TSPanelSkinForm::eventFilter(watched, event);
}

void TDlgMsgNtInput::done(int r)
{
    bool any = false;
    msg_note = TKQGoUtilsWidgets::get_MemoLinesString(Memo_Msg, any);
    TSPanelSkinForm::done(r);
}

// ---------------------------------------------------------------- volume popup

QPoint KQVolumePopupAt(int x, int y, const QSize& size, int workWidth)
{
    if (x + size.width() > workWidth)
        x = workWidth - size.width();
    else if (x < 0)
        x = 0;
    return {x, qMax(0, y - size.height())};
}

TDlgSdMVolCtrl::TDlgSdMVolCtrl(TKQSoundVolumes& volumes, std::function<void(int)> micSetter, QWidget* parent)
    : TKPopupWndBase(parent)
    , m_volumes(volumes)
    , m_micSetter(std::move(micSetter))
{
    setObjectName(QStringLiteral("DlgSdMVolCtrl"));
    setFixedSize(50, 126);
    setStyleSheet(QStringLiteral("QDialog#DlgSdMVolCtrl { background: rgb(250,246,236); border: 1px solid gray; }"));
    TrackBar1 = new QSlider(Qt::Vertical, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // Position 0 is at the top and is the loudest.
    TrackBar1->setRange(0, 100);
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setGeometry(15, 6, 20, 90);
    const auto picture = [this](const char* name, QStyle::StandardPixmap sp) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(16, 100, 18, 18);
        l->setPixmap(style()->standardIcon(sp).pixmap(18, 18));
        return l;
    };
    Img_Wave = picture("Img_Wave", QStyle::SP_MediaVolume);
    Img_Micro = picture("Img_Micro", QStyle::SP_MediaVolumeMuted);
    Img_Micro->hide();
    connect(TrackBar1, &QSlider::valueChanged, this, &TDlgSdMVolCtrl::onChange);
}

void TDlgSdMVolCtrl::set_WaveOutCtrl(TACMWaveOut* wotctrl)
{
    waveout_ctrl = wotctrl;
    set_IsMicroPhoneSet(false);
}

void TDlgSdMVolCtrl::set_IsMicroPhoneSet(bool isset)
{
    is_setMicrophone = isset;
    Img_Micro->setVisible(isset);
    Img_Wave->setVisible(!isset);
}

void TDlgSdMVolCtrl::showEvent(QShowEvent* event)
{
    TKPopupWndBase::showEvent(event);
    const QSignalBlocker quiet(TrackBar1);
    TrackBar1->setValue(100 - (is_setMicrophone ? m_volumes.sdvol_mic : m_volumes.sdvol_wave));
    TrackBar1->setFocus();
}

void TDlgSdMVolCtrl::onChange(int position)
{
    const int v = 100 - position;
    if (is_setMicrophone) {
        if (m_micSetter)
            m_micSetter(v);
        m_volumes.sdvol_mic = v;
    } else if (waveout_ctrl) {
        waveout_ctrl->set_NowWOutValue(v);
        m_volumes.sdvol_wave = v;
    }
}

// ---------------------------------------------------------------- user search

TDlgToSrchUser::TDlgToSrchUser(const TKQGOLangDic& lang, THost host, QWidget* parent)
    : TSPanelSkinForm(parent)
    , m_lang(lang)
    , m_host(std::move(host))
{
    skinnedSmall(this, "DlgToSrchUser", lang.CAP_SEARCHBYNAME, 403, 236, true);
    QWidget* c = Panel_SPF_ContBase;
    Lbl_Note = colouredLabel(lang.CAP_SUSRNOTE, "maroon", c);
    Lbl_Note->setObjectName(QStringLiteral("Lbl_Note"));
    Lbl_Note->setWordWrap(true);
    Edit_SData = new QLineEdit(c);
    Edit_SData->setObjectName(QStringLiteral("Edit_SData"));
    RdBtn_UsNick = new QRadioButton(c);
    RdBtn_UsNick->setObjectName(QStringLiteral("RdBtn_UsNick"));
    RdBtn_UsNick->setChecked(true);
    RdBtn_UsId = new QRadioButton(c);
    RdBtn_UsId->setObjectName(QStringLiteral("RdBtn_UsId"));
    Lbl_UsNick = colouredLabel(lang.CAP_SUSRBYNICK, "maroon", c);
    Lbl_UsNick->setObjectName(QStringLiteral("Lbl_UsNick"));
    Lbl_UsID = colouredLabel(lang.CAP_SUSRBYID, "maroon", c);
    Lbl_UsID->setObjectName(QStringLiteral("Lbl_UsID"));
    for (QLabel* l : {Lbl_UsNick, Lbl_UsID})
        l->installEventFilter(this);
    Btn_ToSrCh = button(lang.CAP_SEARCHBYNAME_BTN, "Btn_ToSrCh", c);
    Btn_Close = button(lang.CAP_CLOSE, "Btn_Close", c);
    Btn_Close->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(Btn_ToSrCh, &QPushButton::clicked, this, &TDlgToSrchUser::Btn_ToSrChClick);
    connect(Btn_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(Edit_SData, &QLineEdit::returnPressed, this, &TDlgToSrchUser::Btn_ToSrChClick);
    auto* by = new QHBoxLayout;
    by->addWidget(RdBtn_UsNick);
    by->addWidget(Lbl_UsNick);
    by->addSpacing(24);
    by->addWidget(RdBtn_UsId);
    by->addWidget(Lbl_UsID);
    by->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_ToSrCh);
    buttons->addWidget(Btn_Close);
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(14, 12, 14, 12);
    v->addWidget(Lbl_Note);
    v->addWidget(Edit_SData);
    v->addLayout(by);
    v->addStretch();
    v->addLayout(buttons);
}

void TDlgToSrchUser::showEvent(QShowEvent* event)
{
    TSPanelSkinForm::showEvent(event);
    // All but contest managers search by nickname.
    for (QWidget* w : std::initializer_list<QWidget*>{RdBtn_UsNick, RdBtn_UsId, Lbl_UsNick, Lbl_UsID})
        w->setVisible(m_host.contestManager);
}

bool TDlgToSrchUser::eventFilter(QObject* watched, QEvent* event)
{
    return labelClick(watched, event, Lbl_UsNick, RdBtn_UsNick, false) ||
           labelClick(watched, event, Lbl_UsID, RdBtn_UsId, false) || TSPanelSkinForm::eventFilter(watched, event);
}

void TDlgToSrchUser::Btn_ToSrChClick()
{
    const QString text = Edit_SData->text().trimmed();
    if (text.isEmpty()) {
        if (m_host.notify)
            m_host.notify(m_lang.CAP_SUSRNOTE);
        return;
    }
    const bool byId = m_host.contestManager && RdBtn_UsId->isChecked();
    if (m_host.request)
        m_host.request(text, byId);
    Btn_ToSrCh->setEnabled(false);
}

void TDlgToSrchUser::closeEvent(QCloseEvent* event)
{
    TSPanelSkinForm::closeEvent(event);
    if (m_host.closed)
        m_host.closed();
}

// ---------------------------------------------------------------- contest-start reminder

TDlgCntRemind::TDlgCntRemind(const TKQGOLangDic& lang, const TKQGoResourceMIX* res, QWidget* parent)
    : TSPanelSkinForm(parent)
    , m_res(res)
{
    skinnedSmall(this, "DlgCntRemind", QString(), 532, 185, false);
    QWidget* c = Panel_SPF_ContBase;
    Label_Info = colouredLabel(QString(), "maroon", c, 4);
    Label_Info->setObjectName(QStringLiteral("Label_Info"));
    Label_Info->setWordWrap(true);
    Label_Info->setMaximumWidth(532 - 30);
    Btn_OK = button(lang.MENU_CMINROOM, "Btn_OK", c);
    connect(Btn_OK, &QPushButton::clicked, this, [this] { done(1); });
    ChkBx_NotRmd = new QCheckBox(c);
    ChkBx_NotRmd->setObjectName(QStringLiteral("ChkBx_NotRmd"));
    Lbl_NotRmd = new QLabel(lang.ZRCNT_MSG_SETCTSTRMDNOT, c);
    Lbl_NotRmd->setObjectName(QStringLiteral("Lbl_NotRmd"));
    Lbl_NotRmd->installEventFilter(this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ChkBx_NotRmd);
    bottom->addWidget(Lbl_NotRmd, 1);
    bottom->addWidget(Btn_OK);
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(15, 12, 15, 12);
    v->addWidget(Label_Info, 1);
    v->addLayout(bottom);
}

void TDlgCntRemind::Set_ShowMsg(const QString& smsg)
{
    set_S_Title(smsg);
    KQSetPlainText(Label_Info, QStringLiteral("    ") + smsg);
}

void TDlgCntRemind::showEvent(QShowEvent* event)
{
    TSPanelSkinForm::showEvent(event);
    if (m_res && !m_res->WAVEHANDLE_QZY.isEmpty())
        TKQGoShowSound::play(m_res->WAVEHANDLE_QZY);
}

bool TDlgCntRemind::eventFilter(QObject* watched, QEvent* event)
{
    return labelClick(watched, event, Lbl_NotRmd, ChkBx_NotRmd, true) || TSPanelSkinForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------- close query

TDlgWinCloseQuery::TDlgWinCloseQuery(const TKQGOLangDic& lang, QWidget* parent) : TSPanelSkinForm(parent)
{
    skinnedSmall(this, "DlgWinCloseQuery", lang.APP_TITLE, 514, 196, false);
    QWidget* c = Panel_SPF_ContBase;
    Label_Info = colouredLabel(QStringLiteral("    ") + lang.MSG_SUREQUIT, "black", c, 4);
    Label_Info->setObjectName(QStringLiteral("Label_Info"));
    Label_Info->setWordWrap(true);
    SBtn_Ok = button(lang.CAP_OK, "SBtn_Ok", c);
    SBtn_Ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    SBtn_Cancel = button(lang.CAP_CANCEL, "SBtn_Cancel", c);
    SBtn_Cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    SBtn_ReLogin = button(lang.CAP_RELOGIN, "SBtn_ReLogin", c);
    SBtn_ReLogin->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    const auto answer = [this](int sel, int result) {
        close_sel = sel;
        done(result);
    };
    connect(SBtn_Ok, &QPushButton::clicked, this, [answer] { answer(0, 1); });
    connect(SBtn_Cancel, &QPushButton::clicked, this, [answer] { answer(1, 2); });
    connect(SBtn_ReLogin, &QPushButton::clicked, this, [answer] { answer(2, 3); });
    // The title bar's close (and Escape) give 2.
    connect(this, &QDialog::rejected, this, [this] { close_sel = 1; });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBtn_ReLogin);
    buttons->addStretch();
    buttons->addWidget(SBtn_Ok);
    buttons->addWidget(SBtn_Cancel);
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(16, 14, 16, 12);
    v->addWidget(Label_Info, 1);
    v->addLayout(buttons);
}

// ---------------------------------------------------------------- wait for the server

TDialogWaitSvInfo::TDialogWaitSvInfo(const TKQGOLangDic& lang, const TKQGoResourceMIX* res, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("DialogWaitSvInfo"));
    setFixedSize(386, 52);
    setStyleSheet(
        QStringLiteral("QDialog#DialogWaitSvInfo { border: 1px solid black; background: rgb(250,246,236); }"));
    Image_Bg = TDlgToZRNet::waitBackground(this, res);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    if (res && !res->atimg_wait.isEmpty()) {
        auto* data = new QBuffer(this);
        data->setData(res->atimg_wait);
        auto* movie = new QMovie(data, QByteArray(), this);
        if (movie->isValid()) {
            movie->jumpToFrame(0);
            Image1->setFixedSize(movie->currentPixmap().size().boundedTo(QSize(48, 48)));
            Image1->setScaledContents(true);
            Image1->setMovie(movie);
            movie->start();
        }
    }
    Image1->move(10, (height() - Image1->height()) / 2);
    Label1 = new QLabel(lang.MSG_WSSVUDPINFO, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(boldFont(this, 1));
    Label1->setStyleSheet(QStringLiteral("background: transparent; color: maroon;"));
    Label1->setGeometry(Image1->x() + qMax(Image1->width(), 24) + 10, 0, width() - 80, height());
    Btn_Ok = button(lang.CAP_WSUDPDLGQUIT, "Btn_Ok", this);
    Btn_Ok->hide();
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { done(1); });
}

void TDialogWaitSvInfo::set_ShowMsg(const QString& msgstr)
{
    Label1->setText(msgstr);
}

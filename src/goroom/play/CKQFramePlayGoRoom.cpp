// The Go play room: creation, layout and the frame's own operations.
#include "goroom/play/CKQFramePlayGoRoom.h"

#include "core/CKQGoUserInfo.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/play/CKQGoPlayRoomTexts.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "platform/CKQIniFile.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "controls/CDialogFaceImgs.h"
#include "controls/CKQWebPane.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeWidget>

namespace {
// The one factory that all rooms share. It sits in a function-local static, so it exists from the
// first call on, whichever source file asks first. It stays empty until set_PartsMaker fills it,
// and KQMakeGoPlayRoom tests for that before calling it.
TFramePlayGoRoom::PartsMaker& partsMaker()
{
    static TFramePlayGoRoom::PartsMaker maker;
    return maker;
}

IKQGoPlayRoomHost& noHost()
{
    return KQGoPlayRoomNoHost();
}

// Stands in when there is no room host. The dictionary is built once, on the first call, and lives
// until the program ends. That is why lang() can hand out a plain reference with or without a
// host.
const TKQGOLangDic& emptyLang()
{
    static TKQGOLangDic empty{TKQIniFile()};
    return empty;
}

// Null without a room host, so code that draws stones or faces must test the result. The host is
// asked on each call and nothing is cached here, so a host set later is picked up.
TKQGoResourceMIX* resMix()
{
    return KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
}
} // namespace

// Affects only rooms made afterwards through KQMakeGoPlayRoom; rooms that already exist keep the
// parts they have. An empty maker is allowed and means new rooms get no parts.
void TFramePlayGoRoom::set_PartsMaker(PartsMaker maker)
{
    partsMaker() = std::move(maker);
}

TKQGoFrameInterface* KQMakeGoPlayRoom(QWidget* parent, qint32 rmid, KQRoomKind roomtype)
{
    auto* room = new TFramePlayGoRoom(parent, rmid, roomtype);
    // The parts are made only after the constructor has returned, because the maker receives the
    // room by reference and may use its finished controls. So whatever the constructor calls runs
    // before any parts are attached and has to cope with that.
    if (partsMaker())
        room->own_Parts(partsMaker()(*room));
    return room;
}

TFramePlayGoRoom::TFramePlayGoRoom(QWidget* parent, qint32 rmid, KQRoomKind roomtype)
    : TKQGoFrameInterface(rmid, parent)
{
    setObjectName(QStringLiteral("TFramePlayGoRoom"));
    // These lines only set the periods: the game clock and the disconnect countdown tick once a
    // second, the heartbeat every 30 seconds. Whether Timer_DisCt is running also serves as a
    // state, which can_CallManager reads.
    Timer_Cal.setInterval(1000);
    Timer_HeatBeat.setInterval(30000);
    Timer_DisCt.setInterval(1000);
    connect(&Timer_Cal, &QTimer::timeout, this, &TFramePlayGoRoom::do_ClockTick);
    connect(&Timer_HeatBeat, &QTimer::timeout, this, &TFramePlayGoRoom::do_HeartBeat);
    connect(&Timer_DisCt, &QTimer::timeout, this, &TFramePlayGoRoom::dotm_disconnect);
    // The controls must come first, because the board manager draws on Panel_Top, which
    // build_BoardSide creates. Until the manager is made on the next line Mng_GamePlay is null, so
    // event handlers that can fire during the layout have to test it.
    ini_RoomControls();
    Mng_GamePlay = std::make_unique<TKQGoGamePlayManager>(Panel_Top, resMix(), 19);
    Mng_GamePlay->set_Host(this);
    Mng_GamePlay->Room_ID = rmid;
    // The manager is told Play even for a room opened to look on; only SFRM_TYPE keeps that
    // difference. A room type other than LookOn ends up as Play there.
    Mng_GamePlay->set_MNGType(KQRoomKind::Play);
    SFRM_TYPE = roomtype == KQRoomKind::LookOn ? KQRoomKind::LookOn : KQRoomKind::Play;
    Panel_Bottom->setVisible(false);
    set_CanChat(playHost().is_CanChatAll());
    // From here on the code may use both the widgets and the manager. Moving these calls further
    // up would have them meet null pointers.
    ini_BetInfo();
    add_RoomTips();
    set_ButtonOpe();
}

TFramePlayGoRoom::~TFramePlayGoRoom()
{
    // The parts may reach the room while they go; the board's painter lives on
    // Panel_Top: the manager goes before the panel.
    m_parts = nullptr;
    // The raw pointer is cleared before the owned object is destroyed, so a call that comes back
    // into the room meanwhile, such as review(), finds no parts and does nothing. The child
    // widgets still exist here, since the QWidget base class deletes them after this body.
    m_ownParts.reset();
    Mng_GamePlay.reset();
}

const TKQGOLangDic& TFramePlayGoRoom::lang() const
{
    return KQRoomHost() ? KQRoomHost()->LANG_DIC() : emptyLang();
}

TKQGoResourceMIX* TFramePlayGoRoom::res() const
{
    return resMix();
}

IKQGoPlayRoomHost& TFramePlayGoRoom::playHost() const
{
    return KQGoPlayRoomHost() ? *KQGoPlayRoomHost() : noHost();
}

// ---- layout ----

QPushButton* TFramePlayGoRoom::game_Button(const char* name, const QString& caption, void (TFramePlayGoRoom::*slot)())
{
    // The room is only the first parent. Once the button is added to a layout that belongs to
    // another widget, Qt moves it to that widget, so the button is shown, hidden and deleted with
    // its strip.
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(28);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
}

// Builds the panel of one player. Both colours share this code and differ in the object names, the
// stone picture and the members filled at the end, so it has to run once with true and once with
// false before all player labels are set.
QWidget* TFramePlayGoRoom::build_PlayerPanel(bool black)
{
    const TKQGOLangDic& l = lang();
    auto* p = new QFrame(this);
    p->setObjectName(black ? QStringLiteral("Panel_FstUser") : QStringLiteral("Panel_SctUser"));
    // The selector names the frame by its object name, so border and background apply to the frame
    // alone. Without it the labels inside, which are frames too, would inherit the border. The
    // object name must be set before this line reads it.
    p->setStyleSheet(
        QStringLiteral("#%1{background:#f4efe2;border:1px solid #b9a77a;border-radius:4px}").arg(p->objectName()));
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);
    auto* top = new QHBoxLayout;
    auto* face = new QLabel(p);
    face->setObjectName(black ? QStringLiteral("Image_BKFace") : QStringLiteral("Image_WTFace"));
    face->setFixedSize(52, 52);
    face->setScaledContents(true);
    face->setStyleSheet(QStringLiteral("border:1px solid #8a7a55;background:white"));
    auto* stone = new QLabel(p);
    stone->setObjectName(black ? QStringLiteral("ImgStone_F") : QStringLiteral("ImgStone_S"));
    stone->setFixedSize(22, 22);
    stone->setScaledContents(true);
    // The list holds black at index 0 and white at index 1. Both must be present before either is
    // used; with a shorter list or no resources the stone label just stays empty.
    if (TKQGoResourceMIX* r = resMix(); r && r->StoneIconList_GO.size() > 1)
        stone->setPixmap(QPixmap::fromImage(r->StoneIconList_GO[black ? 0 : 1]));
    top->addWidget(face);
    top->addWidget(stone, 0, Qt::AlignTop);
    top->addStretch();
    v->addLayout(top);
    auto* name = new QLabel(p);
    name->setObjectName(black ? QStringLiteral("Label_BlackName") : QStringLiteral("Label_WhiteName"));
    // Nicknames are shown letter for letter. With the default automatic format a name containing
    // something like markup would be rendered as rich text.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    name->setStyleSheet(QStringLiteral("font-weight:bold;color:#202020"));
    v->addWidget(name);
    auto* time = new QLabel(QStringLiteral("00:00:00"), p);
    time->setObjectName(black ? QStringLiteral("Label_BlackTime") : QStringLiteral("Label_WhiteTime"));
    time->setAlignment(Qt::AlignCenter);
    time->setMinimumHeight(40);
    QFont tf = font();
    // This is the largest size the clock may have. layout_Players reduces it later when the column
    // is too narrow for the text.
    tf.setPointSize(tf.pointSize() + 9);
    tf.setBold(true);
    time->setFont(tf);
    v->addWidget(time);
    // Adds one line of caption and value and returns only the value label, since the caption never
    // changes afterwards. It captures by reference, which is fine because it is called only while
    // this function runs.
    auto row = [&](const QString& cap, const char* labelName) {
        auto* h = new QHBoxLayout;
        auto* c = new QLabel(cap + QStringLiteral("  "), p);
        auto* val = new QLabel(QStringLiteral("0"), p);
        val->setObjectName(QLatin1String(labelName));
        val->setStyleSheet(QStringLiteral("font-weight:bold"));
        h->addWidget(c);
        h->addStretch();
        h->addWidget(val);
        v->addLayout(h);
        return val;
    };
    QLabel* sec = row(l.CAP_REMSECONDS, black ? "Label_BlackSecCout" : "Label_WhiteSecCout");
    QLabel* eat = row(l.CAP_STONEDEADS, black ? "Label_BlackEAT" : "Label_WhiteEat");
    if (black) {
        Image_BKFace = face, Label_BlackName = name, Label_BlackTime = time, Label_BlackSecCout = sec,
        Label_BlackEAT = eat;
    } else {
        Image_WTFace = face, Label_WhiteName = name, Label_WhiteTime = time, Label_WhiteSecCout = sec,
        Label_WhiteEat = eat;
    }
    if (TKQGoResourceMIX* r = resMix()) {
        const QImage f = r->get_UsFace();
        if (!f.isNull())
            face->setPixmap(QPixmap::fromImage(f));
    }
    return p;
}

QWidget* TFramePlayGoRoom::build_BoardSide()
{
    const TKQGOLangDic& l = lang();
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Panel_LeftBase"));
    auto* v = new QVBoxLayout(left);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* topBase = new QWidget(left);
    topBase->setObjectName(QStringLiteral("Panel_LtTopBase"));
    auto* h = new QHBoxLayout(topBase);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(4);
    Panel_GMUsBase = new QWidget(topBase);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    // With no size known yet the formula gives a negative spare width (0 - 112 - 0 - 22 = -134),
    // so the column starts at its minimum of 112 pixels. layout_Players sets the real width on the
    // first resize.
    Panel_GMUsBase->setFixedWidth(players_ColumnWidth(0, 0));
    // The column follows the size its panel gets from the layout.
    topBase->installEventFilter(this);
    auto* pv = new QVBoxLayout(Panel_GMUsBase);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(build_PlayerPanel(true));
    pv->addStretch();
    auto* info = new QWidget(Panel_GMUsBase);
    info->setObjectName(QStringLiteral("Panel_GmInfo"));
    auto* iv = new QVBoxLayout(info);
    iv->setContentsMargins(2, 2, 2, 2);
    Label_LmtmInfo = new QLabel(info);
    Label_LmtmInfo->setObjectName(QStringLiteral("Label_LmtmInfo"));
    Label_SctTmInfo = new QLabel(info);
    Label_SctTmInfo->setObjectName(QStringLiteral("Label_SctTmInfo"));
    ShpLabel_DisCont = new QLabel(QStringLiteral("05 : 00"), info);
    ShpLabel_DisCont->setObjectName(QStringLiteral("ShpLabel_DisCont"));
    ShpLabel_DisCont->setAlignment(Qt::AlignCenter);
    ShpLabel_DisCont->setStyleSheet(
        QStringLiteral("background:#b01010;color:white;font-weight:bold;font-size:18pt;border-radius:6px"));
    ShpLabel_DisCont->setVisible(false);
    for (QLabel* lb : {Label_LmtmInfo, Label_SctTmInfo}) {
        lb->setAlignment(Qt::AlignCenter);
        lb->setWordWrap(true);
    }
    iv->addWidget(Label_LmtmInfo);
    iv->addWidget(Label_SctTmInfo);
    iv->addWidget(ShpLabel_DisCont);
    pv->addWidget(info);
    pv->addStretch();
    pv->addWidget(build_PlayerPanel(false));
    h->addWidget(Panel_GMUsBase);
    Panel_Top = new QWidget(topBase);
    Panel_Top->setObjectName(QStringLiteral("Panel_Top"));
    // small enough for a room on a screen of 960 by 540 beside the players and the chat
    Panel_Top->setMinimumSize(320, 320);
    Panel_Top->installEventFilter(this);
    // These small buttons are children of the board panel but in no layout, so they lie on top of
    // the board. place_BoardButtons has to position them again each time the panel changes size.
    auto tool = [this](const char* name, const QString& text, const QString& hint) {
        auto* b = new QPushButton(text, Panel_Top);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setFixedSize(18, 18);
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton{border:none;color:#5a4a2a;font-weight:bold}"
                                        "QPushButton:hover{border:1px solid #8a7a55}"));
        return b;
    };
    Btn_FullScreenP = tool("Btn_FullScreenP", QStringLiteral("\u25a1"), l.CAP_FULLSCREEN);
    Btn_ShowCodP = tool("Btn_ShowCodP", QStringLiteral("#"), l.HINT_BOARDCOD);
    Btn_ShowTools = tool("Btn_ShowTools", QStringLiteral("\u25be"), l.HINT_HIDETOOLBAR);
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { playHost().opt_FullScreen(); });
    // The manager does not exist yet while this connection is made. The lambda reads Mng_GamePlay
    // only when the button is clicked, by which time the constructor has set it.
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_GamePlay->draw_boardcod(); });
    connect(Btn_ShowTools, &QPushButton::clicked, this, &TFramePlayGoRoom::switch_ToolPanel);
    h->addWidget(Panel_Top, 1);
    v->addWidget(topBase, 1);

    Panel_Bottom = new QWidget(left);
    Panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    auto* strips = new QVBoxLayout(Panel_Bottom);
    strips->setContentsMargins(0, 2, 0, 2);
    strips->setSpacing(0);
    Panel_LeftBtomTools = new QWidget(Panel_Bottom);
    Panel_LeftBtomTools->setObjectName(QStringLiteral("Panel_LeftBtomTools"));
    auto* tools = new QHBoxLayout(Panel_LeftBtomTools);
    tools->setContentsMargins(4, 0, 4, 0);
    tools->addStretch();
    Btn_Regret = game_Button("Btn_Regret", l.CAP_REGRET, &TFramePlayGoRoom::on_Regret);
    Btn_PassOne = game_Button("Btn_PassOne", l.CAP_PASSONE, &TFramePlayGoRoom::on_PassOne);
    Btn_AppCalc = game_Button("Btn_AppCalc", l.CAP_APPCALC, &TFramePlayGoRoom::on_AppCalc);
    Btn_SureDead = game_Button("Btn_SureDead", l.CAP_SUREDEAD, &TFramePlayGoRoom::on_SureDead);
    Btn_CancelDead = game_Button("Btn_CancelDead", l.CAP_CANCELDEAD, &TFramePlayGoRoom::on_CancelDead);
    Btn_StandOff = game_Button("Btn_StandOff", l.CAP_STANDOFF, &TFramePlayGoRoom::on_StandOff);
    Btn_ToLoss = game_Button("Btn_ToLoss", l.CAP_TOLOSS, &TFramePlayGoRoom::on_ToLoss);
    for (QPushButton* b :
         {Btn_Regret, Btn_PassOne, Btn_AppCalc, Btn_SureDead, Btn_CancelDead, Btn_StandOff, Btn_ToLoss})
        tools->addWidget(b);
    // The owner starts a review from the game strip: the review strip shows only during one.
    Btn_BgDiscuss = review_Button("Btn_BgDiscuss", l.CAP_BGDISCUSS, IKQGoPlayRoomParts::ReviewAct::Begin);
    tools->addSpacing(10);
    tools->addWidget(Btn_BgDiscuss);
    tools->addStretch();
    strips->addWidget(Panel_LeftBtomTools);
    Panel_ToDiscussBase = build_ReviewStrip(Panel_Bottom);
    // The game strip and the review strip share Panel_Bottom, and only one of them is meant to
    // show. set_PanelBtmSkin makes the choice; this line is the state before a review.
    Panel_ToDiscussBase->setVisible(false);
    strips->addWidget(Panel_ToDiscussBase);
    v->addWidget(Panel_Bottom);
    return left;
}

QPushButton* TFramePlayGoRoom::review_Button(const char* name, const QString& caption,
                                             IKQGoPlayRoomParts::ReviewAct act)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(28);
    connect(b, &QPushButton::clicked, this, [this, act] { review(act); });
    return b;
}

// The single way from the review controls to the review logic: buttons, radio buttons and mark
// tools pass only their act, and the parts decide what it means. In a room without parts a click
// has no effect.
void TFramePlayGoRoom::review(IKQGoPlayRoomParts::ReviewAct act)
{
    if (m_parts)
        m_parts->review_Act(*this, act);
}

QWidget* TFramePlayGoRoom::build_ReviewStrip(QWidget* parent)
{
    using Act = IKQGoPlayRoomParts::ReviewAct;
    const TKQGOLangDic& l = lang();
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("Panel_ToDiscussBase"));
    auto* v = new QVBoxLayout(strip);
    v->setContentsMargins(4, 0, 4, 0);
    v->setSpacing(3);

    // First row: who holds the review, the owner's buttons and who moves in a try-out.
    auto* top = new QHBoxLayout;
    top->addStretch();
    Label_ChgCap = new QLabel(l.CAP_FUPANCHGNOWUS + QStringLiteral(" :"), strip);
    Label_ChgCap->setObjectName(QStringLiteral("Label_ChgCap"));
    Label_ChgUsNick = new QLabel(strip);
    Label_ChgUsNick->setObjectName(QStringLiteral("Label_ChgUsNick"));
    Label_ChgUsNick->setTextFormat(Qt::PlainText);
    Label_ChgUsNick->setMinimumWidth(90);
    // Taken as a copy, so making it bold for the nickname changes neither the host's shared font
    // nor the caption, which has already received the plain version.
    QFont big = KQRoomHost() ? KQRoomHost()->SFT_BIG() : font();
    Label_ChgCap->setFont(big);
    big.setBold(true);
    Label_ChgUsNick->setFont(big);
    Label_ChgUsNick->setStyleSheet(QStringLiteral("color:#c00000"));
    top->addWidget(Label_ChgCap);
    top->addWidget(Label_ChgUsNick);
    Btn_RecPower = review_Button("Btn_RecPower", l.CAP_RECPOWER, Act::TakeBack);
    top->addWidget(Btn_RecPower);
    top->addSpacing(8);
    // The text is a label of its own beside the radio button, so both are returned and both must
    // be enabled or disabled together, as show_ReviewButtons does. The two radio buttons exclude
    // each other because they share the parent strip.
    auto radio = [&](const char* name, const char* labelName, const QString& caption, Act act) {
        auto* r = new QRadioButton(strip);
        r->setObjectName(QLatin1String(name));
        auto* lb = new QLabel(caption, strip);
        lb->setObjectName(QLatin1String(labelName));
        lb->setBuddy(r);
        // The clicked signal comes only from the user. Setting the button from code, as
        // setChecked(true) does further down, therefore does not start a review act.
        connect(r, &QRadioButton::clicked, this, [this, act] { review(act); });
        top->addWidget(r);
        top->addWidget(lb);
        return std::pair(r, lb);
    };
    std::tie(Rbt_BKFirst, LblRbt_BKFirst) =
        radio("Rbt_BKFirst", "LblRbt_BKFirst", l.CAP_STDOPE_BKFIRST, Act::BlackFirst);
    std::tie(Rbt_WTFirst, LblRbt_WTFirst) =
        radio("Rbt_WTFirst", "LblRbt_WTFirst", l.CAP_STDOPE_WTFIRST, Act::WhiteFirst);
    Rbt_BKFirst->setChecked(true);
    top->addSpacing(8);
    Btn_DiscussOver = review_Button("Btn_DiscussOver", l.CAP_OVDISCUSS, Act::End);
    top->addWidget(Btn_DiscussOver);
    top->addStretch();
    v->addLayout(top);

    // Second row: the record's navigation, the try-out and the mark tools.
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addStretch();
    using Step = KQNavStrip::Step;
    // Makes a navigation button that runs its step on the manager and then calls set_ButtonOpe, so
    // the buttons are set again for the position just reached. The step is captured by copy
    // because the lambda outlives this function.
    auto nav = [&](Step s, auto step) {
        QPushButton* b = KQNavStrip::pushButton(strip, s, KQNavStrip::symbol(s), &l);
        b->setFixedSize(30, 26);
        connect(b, &QPushButton::clicked, this, [this, step] {
            step(*Mng_GamePlay);
            set_ButtonOpe();
        });
        row->addWidget(b);
        return b;
    };
    Btn_goStart = nav(Step::Start, [](TKQGoGamePlayManager& m) { m.go_Start(true); });
    Btn_goPres5 = nav(Step::Pres5, [](TKQGoGamePlayManager& m) { m.go_Pres5(); });
    Btn_goPres = nav(Step::Pres, [](TKQGoGamePlayManager& m) { m.go_Pres(true); });
    Btn_goNext = nav(Step::Next, [](TKQGoGamePlayManager& m) { m.go_Next(true); });
    Btn_goNext5 = nav(Step::Next5, [](TKQGoGamePlayManager& m) { m.go_Next5(); });
    Btn_goEnd = nav(Step::End, [](TKQGoGamePlayManager& m) { m.go_End(); });
    Edit_GoJump = new QLineEdit(strip);
    Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
    // Lets the user type nothing or up to four digits. The largest number is thus 9999, which
    // toInt always converts; the empty case stays possible and is tested before the jump.
    Edit_GoJump->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), Edit_GoJump));
    Edit_GoJump->setFixedSize(40, 26);
    row->addSpacing(4);
    row->addWidget(Edit_GoJump);
    Btn_goJump = nav(Step::Jump, [this](TKQGoGamePlayManager& m) {
        if (!Edit_GoJump->text().isEmpty())
            m.go_ToNum(Edit_GoJump->text().toInt());
    });
    row->addSpacing(10);
    Btn_Study = review_Button("Btn_Study", l.CAP_STUDYPAUSE, Act::Study);
    Btn_Restore = review_Button("Btn_Restore", l.CAP_STUDYRESTORE, Act::Restore);
    Btn_ClearMark = new QPushButton(l.CAP_CLEARMARK, strip);
    Btn_ClearMark->setObjectName(QStringLiteral("Btn_ClearMark"));
    Btn_ClearMark->setMinimumHeight(28);
    // Goes straight to the board manager instead of through review(), so it works without parts
    // too.
    connect(Btn_ClearMark, &QPushButton::clicked, this, [this] { Mng_GamePlay->clear_Marks(true); });
    for (QPushButton* b : {Btn_Study, Btn_Restore, Btn_ClearMark})
        row->addWidget(b);
    row->addSpacing(10);
    // The tools are checkable but belong to no exclusive group, so a click by itself would leave
    // two of them down. Which one looks pressed is settled by show_ReviewButtons from the board's
    // mark mode.
    auto tool = [&](const char* name, const QString& text, const QString& hint, Act act) {
        auto* b = new QPushButton(text, strip);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setCheckable(true);
        b->setFixedSize(30, 26);
        connect(b, &QPushButton::clicked, this, [this, act] { review(act); });
        row->addWidget(b);
        return b;
    };
    Btn_BKWTTrs = tool("Btn_BKWTTrs", QStringLiteral("\u25d0"), l.HINT_BKWTTRS, Act::MarkAlternate);
    Btn_AddBlack = tool("Btn_AddBlack", QStringLiteral("\u25cf"), l.HINT_ADDBKSTONE, Act::MarkBlack);
    Btn_AddWhite = tool("Btn_AddWhite", QStringLiteral("\u25cb"), l.HINT_ADDWTSTONE, Act::MarkWhite);
    Btn_AddCht = tool("Btn_AddCht", QStringLiteral("A"), l.HINT_ADDCHT, Act::MarkLetter);
    Btn_AddNum = tool("Btn_AddNum", QStringLiteral("1"), l.HINT_ADDNUM, Act::MarkNumber);
    row->addStretch();
    v->addLayout(row);
    return strip;
}

QWidget* TFramePlayGoRoom::build_RightSide()
{
    const TKQGOLangDic& l = lang();
    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("Panel_RightBase"));
    // The right side keeps its width whatever the size of the room, so all extra width goes to the
    // board side.
    right->setFixedWidth(340);
    auto* v = new QVBoxLayout(right);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(3);

    ListView_RoomUser = new QTreeWidget(right);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    ListView_RoomUser->setColumnCount(5);
    ListView_RoomUser->setHeaderLabels({l.USER_ROOMUSER, l.USER_LEVEL, l.USER_WINCT, l.USER_FAILCT, QString()});
    // The fifth column is hidden and carries the user's id. The context menu reads it from there,
    // so code that fills the list must put the id in column 4, and sorting moves it along with its
    // row.
    ListView_RoomUser->setColumnHidden(4, true);
    ListView_RoomUser->setRootIsDecorated(false);
    ListView_RoomUser->setColumnWidth(0, 120);
    ListView_RoomUser->setColumnWidth(1, 60);
    ListView_RoomUser->setColumnWidth(2, 35);
    ListView_RoomUser->setColumnWidth(3, 35);
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView_RoomUser->setMinimumHeight(120);
    // A header reports sectionClicked only when its sections are clickable, and a tree's header is
    // not by default. Without this line sort_UserList would never be called.
    ListView_RoomUser->header()->setSectionsClickable(true);
    connect(ListView_RoomUser->header(), &QHeaderView::sectionClicked, this, &TFramePlayGoRoom::sort_UserList);
    connect(ListView_RoomUser, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pt) {
        if (QTreeWidgetItem* row = ListView_RoomUser->itemAt(pt)) {
            // The id is stored before the menu opens, so the menu works on the row under the mouse
            // and not on the selected one. A click below the last row finds no item and opens
            // nothing.
            USID_SHOW = row->text(4);
            // The signal gives the point in the coordinates of the viewport, which starts below
            // the header. Mapping it from the tree itself would open the menu too high.
            popup_UserMenu(ListView_RoomUser->viewport()->mapToGlobal(pt));
        }
    });
    v->addWidget(ListView_RoomUser, 2);

    Memo_ResultInfo = new QTextEdit(right);
    Memo_ResultInfo->setObjectName(QStringLiteral("Memo_ResultInfo"));
    Memo_ResultInfo->setReadOnly(true);
    Memo_ResultInfo->setStyleSheet(QStringLiteral("background:#2d3a4a;color:white"));
    v->addWidget(Memo_ResultInfo, 2);

    Panel_Bet = new QFrame(right);
    Panel_Bet->setObjectName(QStringLiteral("Panel_Bet"));
    Panel_Bet->setStyleSheet(QStringLiteral("#Panel_Bet{background:#f4efe2;border:1px solid #b9a77a}"));
    auto* bg = new QGridLayout(Panel_Bet);
    bg->setContentsMargins(4, 3, 4, 3);
    bg->setVerticalSpacing(2);
    // Builds the stone, the bar and the percentage for one colour in the given grid row and stores
    // them in that colour's members, which the conditional expressions at the end select as
    // assignment targets.
    auto bar = [&](bool black, int row) {
        auto* stone = new QLabel(Panel_Bet);
        stone->setObjectName(black ? QStringLiteral("ImgBet_F") : QStringLiteral("ImgBet_S"));
        stone->setFixedSize(14, 14);
        stone->setScaledContents(true);
        if (TKQGoResourceMIX* r = resMix(); r && r->StoneIconList_GO.size() > 1)
            stone->setPixmap(QPixmap::fromImage(r->StoneIconList_GO[black ? 0 : 1]));
        auto* base = new QFrame(Panel_Bet);
        base->setObjectName(black ? QStringLiteral("Shape_BkBetBase") : QStringLiteral("Shape_WtBetBase"));
        base->setFixedSize(150, 12);
        base->setStyleSheet(QStringLiteral("background:#d8d0bc;border:1px solid #8a7a55"));
        auto* fill = new QFrame(base);
        fill->setObjectName(black ? QStringLiteral("Shape_BkBet") : QStringLiteral("Shape_WtBet"));
        // The fill has no layout: its width inside the 150 pixel base is the displayed value. It
        // starts as a strip of 2 pixels, so the bar can be seen at 0% as well.
        fill->setGeometry(0, 0, 2, 12);
        fill->setStyleSheet(black ? QStringLiteral("background:#202020") : QStringLiteral("background:#f8f8f8"));
        auto* pct = new QLabel(QStringLiteral("0%"), Panel_Bet);
        pct->setObjectName(black ? QStringLiteral("Label_BkBet") : QStringLiteral("Label_WtBet"));
        pct->setMinimumWidth(34);
        bg->addWidget(stone, row, 0);
        bg->addWidget(base, row, 1);
        bg->addWidget(pct, row, 2);
        (black ? Shape_BkBetBase : Shape_WtBetBase) = base;
        (black ? Shape_BkBet : Shape_WtBet) = fill;
        (black ? Label_BkBet : Label_WtBet) = pct;
    };
    bar(true, 0);
    bar(false, 1);
    auto* bets = new QHBoxLayout;
    Btn_ToBet = new QPushButton(l.BET_GODLGCAP, Panel_Bet);
    Btn_ToBet->setObjectName(QStringLiteral("Btn_ToBet"));
    Btn_BetInfo = new QPushButton(l.BET_BETCLRINFO, Panel_Bet);
    Btn_BetInfo->setObjectName(QStringLiteral("Btn_BetInfo"));
    Btn_Cheer = new QPushButton(QStringLiteral("\u2764"), Panel_Bet);
    Btn_Cheer->setObjectName(QStringLiteral("Btn_Cheer"));
    Btn_Cheer->setFixedWidth(28);
    connect(Btn_ToBet, &QPushButton::clicked, this, &TFramePlayGoRoom::on_ToBet);
    connect(Btn_BetInfo, &QPushButton::clicked, this, &TFramePlayGoRoom::on_BetInfo);
    bets->addWidget(Btn_ToBet);
    bets->addWidget(Btn_BetInfo);
    bets->addWidget(Btn_Cheer);
    // Starts in row 0, column 3 and spans two rows, so the buttons stand beside both bars.
    bg->addLayout(bets, 0, 3, 2, 1);
    Panel_Bet->setVisible(false);
    v->addWidget(Panel_Bet);

    WBsw_ChatInfo = new TKQWebPane(right);
    WBsw_ChatInfo->setObjectName(QStringLiteral("WBsw_ChatInfo"));
    SWebBws_ChatInfo = new TKQWebBSUtil(this, WBsw_ChatInfo);
    // This is the menu that belongs to the chat helper, not a new one. The member is only a
    // shortcut to it.
    PopMenu_WBOpe = SWebBws_ChatInfo->menu();
    PopMenu_WBOpe->setObjectName(QStringLiteral("PopMenu_WBOpe"));
    SWebBws_ChatInfo->add_UserHook([this](const QString& usid) { on_ChatUserClick(usid); });
    SWebBws_ChatInfo->add_DgmHook([this](const QString& dgmid) { Show_UsScmDgmDlg(dgmid); });
    SWebBws_ChatInfo->add_CmimHookToHost();
    v->addWidget(WBsw_ChatInfo, 3);

    auto* input = new QHBoxLayout;
    Edit_Chat = new QLineEdit(right);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    connect(Edit_Chat, &QLineEdit::returnPressed, this, &TFramePlayGoRoom::send_ChatInput);
    // The filter is what lets eventFilter see the double click that sends the text.
    Edit_Chat->installEventFilter(this);
    Btn_ChatImgs = new QPushButton(QStringLiteral("\u263a"), right);
    Btn_ChatImgs->setObjectName(QStringLiteral("Btn_ChatImgs"));
    Btn_ChatImgs->setFixedWidth(28);
    Btn_PreChatMsg = new QPushButton(l.PRECHAT_TITLE, right);
    Btn_PreChatMsg->setObjectName(QStringLiteral("Btn_PreChatMsg"));
    input->addWidget(Edit_Chat, 1);
    input->addWidget(Btn_ChatImgs);
    input->addWidget(Btn_PreChatMsg);
    v->addLayout(input);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(3);
    Btn_RStudy = game_Button("Btn_RStudy", l.CAP_STUDYGO, &TFramePlayGoRoom::on_Study);
    Btn_RShowNum = game_Button("Btn_RShowNum", l.CAP_SHOWNUM, &TFramePlayGoRoom::on_ShowNum);
    Btn_ROrbit = game_Button("Btn_ROrbit", l.CAP_ORBITJUDGE, &TFramePlayGoRoom::on_Orbit);
    Btn_RMenu = new QPushButton(l.CAP_MENU, right);
    Btn_RMenu->setObjectName(QStringLiteral("Btn_RMenu"));
    Btn_RExtRoom = game_Button("Btn_RExtRoom", l.CAP_EXITROOM, &TFramePlayGoRoom::on_ExitRoom);
    int at = 0;
    // Fills the grid three to a row: the button at 2 goes to row 0, column 2, and the one at 4 to
    // row 1, column 1 (4 / 3 = 1, 4 % 3 = 1). The order in the braces is the order on screen.
    for (QPushButton* b : {Btn_RStudy, Btn_RShowNum, Btn_ROrbit, Btn_RMenu, Btn_RExtRoom}) {
        b->setToolTip(b->text());
        buttons->addWidget(b, at / 3, at % 3);
        ++at;
    }
    v->addLayout(buttons);
    return right;
}

void TFramePlayGoRoom::ini_RoomControls()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xe8, 0xe2, 0xd0));
    setPalette(pal);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(3, 3, 3, 3);
    h->setSpacing(4);
    h->addWidget(build_BoardSide(), 1);
    h->addWidget(build_RightSide());
    PopMenu_User = new QMenu(this);
    PopMenu_User->setObjectName(QStringLiteral("PopMenu_User"));
    R_UsOptMenu = new QMenu(this);
    R_UsOptMenu->setObjectName(QStringLiteral("R_UsOptMenu"));
    // Both menus must exist before this call, and both sides must be built before the connections
    // below, which use Btn_RMenu, Btn_ChatImgs and Btn_PreChatMsg.
    ini_Menus();
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] {
        // The items are brought up to date just before they are looked at. The menu opens only if
        // at least one of the two manager items is visible, so an empty menu never pops up. Both
        // names are used without a null test and must exist.
        set_MenuOpe();
        if (menu_Item("Menu_CallMng")->isVisible() || menu_Item("Menu_MngJdgGmRes")->isVisible())
            R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
    });
    connect(Btn_ChatImgs, &QPushButton::clicked, this, [this] { playHost().pickInto(Btn_ChatImgs, Edit_Chat); });
    connect(Btn_PreChatMsg, &QPushButton::clicked, this,
            [this] { playHost().popup_PreChatMsg(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2))); });
}

// Shared by Enter and the double click. The text is copied before the field is cleared; an empty
// field sends nothing, while blanks are not trimmed and count as text.
void TFramePlayGoRoom::send_ChatInput()
{
    const QString t = Edit_Chat->text();
    if (t.isEmpty())
        return;
    send_ChatMsg(t);
    Edit_Chat->clear();
}

bool TFramePlayGoRoom::eventFilter(QObject* watched, QEvent* e)
{
    // A double click on the chat input sends it like Enter.
    if (watched == Edit_Chat && e->type() == QEvent::MouseButtonDblClick) {
        send_ChatInput();
        // Returning true ends the event here, so the input does not also select the word under the
        // mouse. The resize cases below do not return, and the watched widget still gets its
        // event.
        return true;
    }
    if (Panel_GMUsBase && watched == Panel_GMUsBase->parentWidget() && e->type() == QEvent::Resize)
        layout_Players();
    // Panel_Top can be resized while the controls are being built, when the manager is still null.
    // The board takes its new size first, then the buttons are placed and raised above it.
    if (watched == Panel_Top && e->type() == QEvent::Resize && Mng_GamePlay) {
        Mng_GamePlay->set_Resize();
        place_BoardButtons();
    }
    return TKQGoFrameInterface::eventFilter(watched, e);
}

void TFramePlayGoRoom::resizeEvent(QResizeEvent* e)
{
    TKQGoFrameInterface::resizeEvent(e);
    layout_Players();
}

// Puts the buttons at the right edge: for a panel of 320 by 320 they land at (300, 3), (300, 300)
// and (300, 275). As they are 18 pixels wide, 2 pixels stay free. Raising them keeps other
// children of the panel from covering them.
void TFramePlayGoRoom::place_BoardButtons()
{
    const int w = Panel_Top->width(), h = Panel_Top->height();
    Btn_FullScreenP->move(w - 20, 3);
    Btn_ShowTools->move(w - 20, h - 20);
    Btn_ShowCodP->move(w - 20, h - 45);
    for (QPushButton* b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP})
        b->raise();
}

void TFramePlayGoRoom::switch_ToolPanel()
{
    // Asks whether the strip would be visible if the room were, so the switch also works while the
    // room itself is hidden; isVisible would then report false in either state.
    const bool show = !Panel_Bottom->isVisibleTo(this);
    Panel_Bottom->setVisible(show);
    Btn_ShowTools->setText(show ? QStringLiteral("\u25be") : QStringLiteral("\u25b4"));
    Btn_ShowTools->setToolTip(show ? lang().HINT_HIDETOOLBAR : lang().HINT_SHOWTOOLBAR);
    set_PanelBtmSkin();
}

void TFramePlayGoRoom::set_PanelBtmSkin()
{
    // Without parts there can be no review, so the game strip is chosen.
    const bool review = m_parts && m_parts->is_Discussing(*this);
    Panel_LeftBtomTools->setVisible(!review);
    Panel_ToDiscussBase->setVisible(review);
}

// Applies the flags it is given and decides nothing about the rules itself. Btn_BgDiscuss stands
// on the game strip and the other two owner buttons on the review strip, yet all three share the
// ownerTools flag.
void TFramePlayGoRoom::show_ReviewButtons(const TKQGoRoomReGame::Buttons& b)
{
    for (QPushButton* o : {Btn_BgDiscuss, Btn_DiscussOver, Btn_RecPower})
        o->setVisible(b.ownerTools);
    Btn_BgDiscuss->setEnabled(b.bgDiscuss);
    Btn_DiscussOver->setEnabled(b.discussOver);
    Btn_RecPower->setEnabled(b.recPower);
    for (QPushButton* o : {Btn_goStart, Btn_goPres5, Btn_goPres})
        o->setEnabled(b.goBack);
    for (QPushButton* o : {Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump})
        o->setEnabled(b.goForward);
    Edit_GoJump->setEnabled(b.goForward);
    Btn_Study->setEnabled(b.study);
    // The list type is written out because buttons, radio buttons and labels have no common type
    // the compiler could deduce.
    for (QWidget* o : std::initializer_list<QWidget*>{Btn_Restore, Btn_ClearMark, Btn_BKWTTrs, Btn_AddBlack,
                                                      Btn_AddWhite, Btn_AddNum, Btn_AddCht, Rbt_BKFirst, Rbt_WTFirst,
                                                      LblRbt_BKFirst, LblRbt_WTFirst})
        o->setEnabled(b.tryTools);
    // The tool held down follows the board's mark mode (alternating stones outside a try-out).
    QPushButton* const held[] = {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht};
    // The array order must follow the mark modes, which count up from MarkTurn: with MarkTurn + 3
    // the number tool is held down. On the strip the letter tool comes before the number tool, so
    // the screen order must not be copied here. setChecked emits no clicked signal, so no review
    // act is started.
    for (int i = 0; i < 5; ++i)
        held[i]->setChecked(Mng_GamePlay && Mng_GamePlay->Mark_Mode == TKQGoShowManager::MarkTurn + i);
}

// Shows the operating tips once per room, and only if the user's setting allows it. When it
// returns early the flag stays false, so a later call can still show them.
void TFramePlayGoRoom::add_RoomTips()
{
    const TKQGOSettingInfoDic* st = KQRoomHost() ? KQRoomHost()->SETTING_DIC() : nullptr;
    if (is_AddSystpInfo || !st || !st->INFO_USER_IsRmOpeTips)
        return;
    const QStringList tips = playHost().get_SysOpeTipInfo_RmOpe();
    // At most three tips are added: of five the first three, of two both. The type is spelled out
    // because the literal 3 and qsizetype differ.
    for (qsizetype i = 0; i < std::min<qsizetype>(3, tips.size()); ++i)
        add_ChatMsg(tips.at(i));
    is_AddSystpInfo = true;
}

TDialogGameLookOn* TFramePlayGoRoom::get_FollowingStudyDlg() const
{
    // The cast gives null both when there is no study window and when it is of another class. The
    // window counts as following only if it is visible and shows this room and this very game; one
    // left open from an earlier game does not.
    auto* dlg = qobject_cast<TDialogGameLookOn*>(playHost().get_StudyDlg());
    if (!dlg || dlg->room_num != get_RoomNum() || dlg->Now_QPNumID != Now_QPNumID || !dlg->isVisible())
        return nullptr;
    return dlg;
}

void TFramePlayGoRoom::layout_Players()
{
    // The players column grows with the room's spare width beside a square board.
    QWidget* base = Panel_GMUsBase->parentWidget();
    const int w = base->width(), hgt = base->height();
    const int column = players_ColumnWidth(w, hgt);
    Panel_GMUsBase->setFixedWidth(column);
    // The clocks are as large as the column lets "00:00:00" be, at most 9 points above the
    // room's font.
    QFont tf = font();
    tf.setBold(true);
    const int largest = font().pointSize() + 9;
    // Tries the sizes from large to small and stops at the first that fits. With a room font of 10
    // points that is 19 down to 10; if even 10 is too wide the loop ends and 10 is used. The font
    // is made bold beforehand because the width is measured with it.
    for (int size = largest; size >= font().pointSize(); --size) {
        tf.setPointSize(size);
        if (QFontMetrics(tf).horizontalAdvance(QStringLiteral("00:00:00")) <= column - 20)
            break;
    }
    // A font that has not changed is not set again, which spares a new layout pass on every resize
    // step.
    for (QLabel* clock : {Label_BlackTime, Label_WhiteTime})
        if (clock && clock->font() != tf)
            clock->setFont(tf);
}

// A third of the width left beside a square board of side h goes to the column, never less than
// 112. For 1000 by 600 the spare is 1000 - 112 - 600 - 22 = 266, so the column is 88 + 112 = 200;
// for 700 by 600 the spare is -34 and it stays 112.
int TFramePlayGoRoom::players_ColumnWidth(int w, int h)
{
    const int spare = w - 112 - h - 22;
    return spare - 1 < 0 ? 112 : spare / 3 + 112;
}

// ---- frame operations ----

QString TFramePlayGoRoom::get_FrameTitleInfo() const
{
    // The title is put together from pieces that each bring their own trailing blanks, so a piece
    // can be left out without a gap. It reads the names from the player labels and the mode and
    // rules from the manager.
    const TKQGOLangDic& l = lang();
    // "8 room, Go game": the room and the kind of game are two words apart.
    QString t = QString::number(get_RoomNum()) + l.USPOS_ROOMHD + QStringLiteral(", ") + l.CAP_CPGO_AB + l.USPOS_RMGM +
                QStringLiteral("   ");
    const qint32 mod = Mng_GamePlay->Now_Mod;
    if (mod == TKQGoGamePlayManager::ModeReview || mod == TKQGoGamePlayManager::ModeStudy)
        t += l.FMT_FUPAN + QStringLiteral("   ");
    // The pair appears only when both seats have a name, white first. With one player seated the
    // title shows neither.
    if (!Label_BlackName->text().isEmpty() && !Label_WhiteName->text().isEmpty())
        t += Label_WhiteName->text() + QStringLiteral("【") + l.CAP_WHITE + QStringLiteral("】") +
             QStringLiteral(" VS  ") + Label_BlackName->text() + QStringLiteral("【") + l.CAP_BLACK +
             QStringLiteral("】   ");
    const TKQGOGameRuleInfo& r = *Mng_GamePlay->Game_Rule;
    // Rules of another type add nothing to the title. The result is added only when it has at
    // least two characters, so an empty or one-character text is left out.
    if (r.game_type == 1 || r.game_type == 2) {
        t += (r.game_type == 2 ? l.FMT_GMFD : l.FMT_GMCT) + QStringLiteral("   ") +
             KQGoPlayTexts::get_YieldInfoStr(l, r.yield_count) + QStringLiteral("   ") +
             KQGoPlayTexts::get_KomiInfoStr(l, r) + QStringLiteral("   ");
        if (LastResultText.size() > 1)
            t += LastResultText;
    }
    return t;
}

// Refused while the disconnect countdown runs, even if the game still counts as being played.
bool TFramePlayGoRoom::can_CallManager() const
{
    return !Timer_DisCt.isActive() && is_InGaming();
}

void TFramePlayGoRoom::set_StoneSoundAffect(bool issd)
{
    // The room and the manager each keep a copy of this flag, so it should be changed only through
    // here.
    IS_SDPLAY = issd;
    Mng_GamePlay->Is_SoundPlay = issd;
}

void TFramePlayGoRoom::reset_GoImg()
{
    Mng_GamePlay->reset_GoImg(resMix());
}

void TFramePlayGoRoom::set_RoomNum(qint32 roomnum)
{
    // The frame's number is given at creation; the board follows the room number.
    Mng_GamePlay->Room_ID = roomnum;
    const TKQGoUserInfo* own = playHost().own_UserInfo();
    // The user who is USER_ROOM keeps his present right to chat; for everyone else it is set from
    // the list of rooms where chat is forbidden. If either user is unknown the list decides as
    // well.
    if (!USER_ROOM || !own || USER_ROOM->user_id != own->user_id)
        set_CanChat(!playHost().is_InForbitChatRm(roomnum));
}

// ---- the board manager's host ----

void TFramePlayGoRoom::play_Wave(const QByteArray& wave)
{
    playHost().play_Wave(wave);
}

// Takes the manager's message for a stone and passes it on to the room host. Any other message, or
// having no host, ends here without effect.
void TFramePlayGoRoom::send_WndMessage(quint32 msg, qint32 wparam, qint32 lparam)
{
    if (msg != TKQGoShowManager::MSG_ROOMSTONE || !KQRoomHost())
        return;
    // One number carries three bytes: x, then y, then the colour in the lowest. For example
    // 0x030FFF gives x = 3, y = 15 and colour byte 0xFF.
    const qint32 x = (lparam >> 16) & 0xFF, y = (lparam >> 8) & 0xFF;
    // The colour is signed, so the byte must go through qint8: 0xFF becomes -1, where a plain mask
    // would give 255.
    const qint32 col = qint8(lparam & 0xFF);
    KQRoomHost()->post_GoStone(wparam, x, y, col);
}

// Passes the texts on unchanged. send_Trs is the variant that puts the room number in front, so a
// caller using this one must include whatever fields the message needs.
void TFramePlayGoRoom::do_SendTrs(KQTrs trs, const QStringList& texts)
{
    playHost().do_SendTrs(trs, texts);
}

bool TFramePlayGoRoom::get_BsTimeAndSctCt(qint32, qint32& bstime, qint32& sctcount)
{
    // The first argument is ignored: the answer is always the clock of the side the local user
    // plays, whichever player the manager asks about.
    const auto& s = Clocks.side(is_LocalBlack());
    bstime = s.base;
    sctcount = s.ct;
    return true;
}

QString TFramePlayGoRoom::own_UserId() const
{
    return KQRoomHost() ? KQRoomHost()->get_OwnUserId() : QString();
}

void TFramePlayGoRoom::send_Trs(KQTrs trs, const QStringList& texts)
{
    // The room number becomes the first field: in room 8 the texts {"a"} are sent as {"8", "a"}.
    // Callers must not add it themselves.
    playHost().do_SendTrs(trs, QStringList{QString::number(get_RoomNum())} + texts);
}

// Returns 1 for yes, 0 for no or when there is no host to ask, and -1 when the question no longer
// applies. After -1 the room may be gone, so the caller must return without touching its members.
int TFramePlayGoRoom::ask(const QString& text)
{
    if (!KQRoomHost())
        return 0;
    // The room can be closed or a new game can begin while the question is open. The guarded
    // pointer and the game number are taken beforehand to notice both.
    const QPointer<TFramePlayGoRoom> self(this);
    const qint32 game = Now_QPNumID;
    const bool yes = KQRoomHost()->Show_KQFMsgDlg_UsSure(text, 20) == 1;
    // The pointer is tested first, since reading the game number of a deleted room would be
    // invalid. An answer given for an earlier game is dropped, even a yes.
    if (!self || self->Now_QPNumID != game)
        return -1;
    return yes ? 1 : 0;
}

// ---- info box ----

void TFramePlayGoRoom::add_GameInfo(const QString& info)
{
    // Goes through the list version, so a single line gets its own separator too. Lines that
    // belong together should be passed as one list.
    add_GameInfo(QStringList{info});
}

void TFramePlayGoRoom::add_GameInfo(const QStringList& infos)
{
    if (infos.isEmpty())
        return;
    Memo_ResultInfo->append(QStringLiteral("----------"));
    for (const QString& s : infos)
        Memo_ResultInfo->append(s);
    // Moves to the newest line even if the user had scrolled up; append by itself follows the text
    // only when the view is already at the end.
    Memo_ResultInfo->verticalScrollBar()->setValue(Memo_ResultInfo->verticalScrollBar()->maximum());
}

QString TFramePlayGoRoom::get_GameInfoText() const
{
    // The text includes the separator lines that add_GameInfo wrote between the entries.
    return Memo_ResultInfo->toPlainText();
}

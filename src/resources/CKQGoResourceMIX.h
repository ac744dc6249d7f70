#pragma once
// The resource holder of the client: opens every resource pack beside the program at
// start, keeps the decoded pictures, sounds and texts for the whole run, writes the
// files that other parts read (ini texts, faces, animations, group data), binds the
// territory engine and the voice codec, and removes what it wrote when destroyed.
//
// Pictures are QImage whatever the pack stored (PNG, JPEG, bitmap); the large ones that
// no window needs at start (the Go boards, the dialog and contest backgrounds) and the
// chess pieces are TKQLazyImage, read as a QImage and decoded when first used; GIF animations
// are kept as their encoded bytes (play them with QMovie over a QBuffer); sounds are
// complete WAVE files in memory. A null QImage or an empty byte array is "nothing".
#include "platform/CKQIniFile.h"
#include "resources/CKQGoJudgeLib.h"
#include "resources/CKQLazyImage.h"

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QLibrary>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TKQResPack;

// Folders and files below the program folder (file_path) that the holder writes.
inline const QString RESDIR_OTHER = QStringLiteral("other/");
inline const QString RESDIR_FACES = QStringLiteral("other/faces/");
inline const QString RESDIR_USFACES = QStringLiteral("other/usfaces/");
inline const QString RESDIR_SKIMG = QStringLiteral("other/skimg/");
inline const QString RESDIR_FLASH = QStringLiteral("other/flash/");
inline const QString RESDIR_USICON = QStringLiteral("other/usicon/");
inline const QString RESFILE_GRPDSC = QStringLiteral("other/grpdsc_temp.ini");
inline const QString RESFILE_USGRP = QStringLiteral("ZRUsGrp.dat");
inline const QString RESFILE_CODEC = QStringLiteral("KQGOSR.dat");
inline const QString RESFILE_CODECSRC = QStringLiteral("KQGONBM.dat");
// End-of-game animations, chosen by the codes 1 ... 7 (their position + 1).
inline const QStringList FLASH_FILES = {QStringLiteral("bkwin.swf"),  QStringLiteral("wtwin.swf"),
                                        QStringLiteral("rdwin.swf"),  QStringLiteral("bkfail.swf"),
                                        QStringLiteral("wtfail.swf"), QStringLiteral("rdfail.swf"),
                                        QStringLiteral("he.swf")};
inline const QStringList TOOLBTN_FILES = {QStringLiteral("bt_stp.png"), QStringLiteral("bt_htp.png"),
                                          QStringLiteral("bt_cod.png"), QStringLiteral("bt_max.png")};
inline const QStringList GMRUNT_FILES = {QStringLiteral("gmnt_1.gif"), QStringLiteral("gmnt_2.gif"),
                                         QStringLiteral("gmnt_3.gif")};

// The pack files, in the program folder.
namespace KQPacks {
inline const QString GoBoards = QStringLiteral("KQGOA.rcc");
inline const QString GoStones = QStringLiteral("KQGOB.rcc");
inline const QString ButtonBacks = QStringLiteral("KQGOBN.rcc");
inline const QString Flags = QStringLiteral("KQMGP.rcc");
inline const QString Icons = QStringLiteral("KQGOC.rcc");
inline const QString Sounds = QStringLiteral("KQGOD.rcc");
inline const QString StartTexts = QStringLiteral("KQGOL.rcc");
inline const QString ChatFaces = QStringLiteral("KQGOF.rcc");
inline const QString Animations = QStringLiteral("KQGOK.rcc");
inline const QString UserFaces = QStringLiteral("KQGOP.rcc");
inline const QString ChineseChess = QStringLiteral("KQCCS.rcc");
inline const QString Chess = QStringLiteral("KQICS.rcc");
inline const QString GroupIcons = QStringLiteral("KQGPC.rcc");
inline const QString Skins = QStringLiteral("KQGOS.rcc");
// The client's own pictures (tab buttons, title picture, cursors).
inline const QString Own = QStringLiteral("KQGo.rcc");
} // namespace KQPacks

// What load_bkimgs needs of the main window: its background picture and how it is drawn.
class IKQMainSkin
{
public:
    enum DrawStyle { spfdws_stretch, spfdws_title };
    // How a background picture is drawn: a narrow one tiled, a wide one stretched.
    static DrawStyle styleFor(const QImage& picture) { return picture.width() < 348 ? spfdws_title : spfdws_stretch; }
    virtual ~IKQMainSkin() = default;
    virtual void set_SkinBkImgDwStyle(DrawStyle style) = 0;
    virtual void set_MFormSkinPic(const QImage& picture) = 0;
};

// Entry points of the voice codec library.
using TKQIlbcInit = unsigned char (*)();
using TKQIlbcEncoder = qint32 (*)(const qint16* pcm160, quint8* frame38);
using TKQIlbcDecoder = void (*)(const quint8* frame38, qint16* pcm160);

class TKQGoResourceMIX
{
public:
    // Shows one start-up failure text (the main window puts it in a message box).
    using Reporter = std::function<void(const QString& text)>;

    // Where the load runs: the GUI thread makes everything at once; another thread leaves
    // what only the GUI thread may make (the board cursors) to finish_Load.
    enum class LoadThread { Gui, Other };

    // Loads everything from the program folder (with trailing separator). res_OK tells
    // whether it all worked; nothing is thrown. A failure with a text of its own has been
    // reported through report (or the log when none is given); a missing or broken item
    // only clears res_OK, and the caller's fatal message follows. report is called on the
    // loading thread.
    explicit TKQGoResourceMIX(const QString& folder, Reporter report = {}, LoadThread thread = LoadThread::Gui);
    // On the GUI thread, once, after a load on another thread: makes the board cursors.
    void finish_Load();
    // Where later failures (load_bkimgs) are reported.
    void set_Reporter(Reporter report) { m_report = std::move(report); }
    ~TKQGoResourceMIX();
    TKQGoResourceMIX(const TKQGoResourceMIX&) = delete;
    TKQGoResourceMIX& operator=(const TKQGoResourceMIX&) = delete;

    const QImage& get_BoardImg() const { return img_showbg.image(); }
    const QImage& get_BKStoneImg() const { return img_showbkstone; }
    const QImage& get_WTStoneImg() const { return img_showwtstone; }
    // Current Go board / stones := element index of the lists; false (nothing
    // changed) for an index outside the lists.
    bool set_BoardImg(int index);
    bool set_StoneImg(int index);
    void set_CCHsSkinBD3D(int bd3didx) { CC_Board3D = bd3didx * 15; }
    void set_CCHsSkinShadow(int shdidx) { CC_NowShaDow = shdidx < 1 ? 0 : shdidx + 7; }
    // User face of that id; a null image when there is none.
    QImage get_UsFace(const QString& faceid) const;
    QImage get_UsFace() const { return get_UsFace(first_facekey); }
    // File name (in RESDIR_SKIMG) of background skin imgidx, from 0.
    static QString get_SkinBkImgFName(int imgidx);

    bool do_DllJudge(const qint32* board, qint32 size, qint32* result)
    {
        return trtJudge.do_DllJudge(board, size, result);
    }

    // Makes sure that the codec library exists, made from its package when needed.
    bool chk_SdDtFExists();
    // Prepares, loads and binds the codec library; true when it is ready.
    bool ini_IlbcDll();
    // The skin pack read for skin skidx (0 when out of range), on any thread: the skins'
    // files written where they could be, the chosen one decoded, the dialogs' backgrounds
    // kept to be decoded. What failed is kept for load_bkimgs to report.
    struct TSkinRead
    {
        // NoPack and ItemMissing have texts of their own; Broken (an item missing or no
        // picture) only fails the load.
        enum Failure { None, NoPack, ItemMissing, Broken };
        QString folder;
        int skidx = -1;
        Failure failure = NoPack;
        int count = 0;
        std::vector<QByteArray> skins; // up to the first missing one
        std::vector<char> written;
        QImage picture; // the chosen skin (RGB32), null when it is missing
        TKQLazyImage invite, contest[6];
    };
    static TSkinRead read_Skins(const QString& folder, int skidx);
    // Reads the skin pack (or takes ahead, read before for the same folder and skin); skin
    // skidx (0 when out of range) becomes the main window's background. Clears res_OK on
    // failure.
    void load_bkimgs(int skidx, IKQMainSkin* mainSkin, std::optional<TSkinRead> ahead = std::nullopt);

    // The group-data file: its description text and the 24x24 group logos cut from its
    // logo sheet, colour key made transparent.
    struct TGroupData
    {
        QByteArray description;
        std::optional<QList<QImage>> logos; // nothing when the sheet is damaged or too small
    };
    // Reads the group-data file; nothing when it is too short or its text length is wrong.
    static std::optional<TGroupData> read_GroupData(const QByteArray& data);

    // Copies for painting (null in, null out).
    static QImage trsTPngToGdipGrpcs(const QImage& png);
    static QImage trsTPicToGdipGrpcs(const QImage& picture);
    static QImage trsTBmpToGdipGrpcs(const QImage& bitmap);

    // ---- fields, in the order of their description --------------------------------
    QImage img_showwtstone, img_showbkstone; // current Go stones
    TKQLazyImage img_showbg;                 // current Go board
    QString first_facekey;                   // id of the first (default) user face
    std::unique_ptr<QLibrary> ilbc_DllHd;    // voice codec while bound
    TKQIlbcInit ilbc_ini = nullptr;
    TKQIlbcEncoder ilbc_encoder = nullptr;
    TKQIlbcDecoder ilbc_decoder = nullptr;
    quint32 ImgList_ImgSize = 18;                        // side of the small menu pieces
    TKQGoJudgeLib trtJudge;                              // territory engine (trtDll, first_DllJudge)
    QString file_path;                                   // program folder with trailing separator
    bool res_OK = true;                                  // false after the first failure
    QList<TKQLazyImage> img_bg;                          // Go boards
    QList<QImage> imgstone_bk, imgstone_wt;              // Go stone sets
    QImage listbmp_rmic;                                 // sheet of 18-pixel list icons
    QImage pngimg_orgtxt;                                // title picture of the client
    QByteArray atimg_wait, gmrunt_1, gmrunt_2, gmrunt_3; // GIF animations

    // sounds: complete WAVE files
    QByteArray WAVEHANDLE_GO, WAVEHANDLE_PASS, WAVEHANDLE_EATONE, WAVEHANDLE_EATMORE;
    QByteArray WAVEHANDLE_REQ, WAVEHANDLE_CCREQ, WAVEHANDLE_ICREQ, WAVEHANDLE_GMBEGIN;
    QByteArray WAVEHANDLE_BGSCT, WAVEHANDLE_QZY, WAVEHANDLE_CSPF;
    QByteArray WAVEHANDLE_CT4, WAVEHANDLE_CT3, WAVEHANDLE_CT2, WAVEHANDLE_CT1;
    QByteArray WAVEHANDLE_S58M, WAVEHANDLE_S55M, WAVEHANDLE_S28M, WAVEHANDLE_S25M, WAVEHANDLE_S8M, WAVEHANDLE_S5M;
    QByteArray WAVEHANDLE_S10M, WAVEHANDLE_S20M, WAVEHANDLE_S30M, WAVEHANDLE_S40M, WAVEHANDLE_S50M;
    QByteArray WAVEHANDLE_S9, WAVEHANDLE_S8, WAVEHANDLE_S7, WAVEHANDLE_S6, WAVEHANDLE_S5;
    QByteArray WAVEHANDLE_S4, WAVEHANDLE_S3, WAVEHANDLE_S2, WAVEHANDLE_S1;
    QByteArray WAVEHANDLE_CC_SEL, WAVEHANDLE_CC_GO, WAVEHANDLE_CC_EAT, WAVEHANDLE_CC_CHK;
    QByteArray WAVEHANDLE_IC_SEL, WAVEHANDLE_IC_GO, WAVEHANDLE_IC_EAT, WAVEHANDLE_IC_CHK;
    QByteArray WAVEHANDLE_ATTENTION;

    QCursor CURSOR_BK, CURSOR_WT, CURSOR_KQ; // board cursors
    qint32 now_shadow = 0, now_board3d = 0;  // Go stone shadow offset, board edge depth
    bool is_mouseCrt = false;
    QImage bmp_OK, bmp_NO;   // 56 x 28 glyphs of the OK and No buttons
    QStringList face_names;  // chat-face groups: names
    QList<int> face_counts;  //   and numbers of faces
    qint32 zrskin_count = 0; // number of background skins
    TKQLazyImage bkimg_ivtdlg, bgimg_gocstvs, bgimg_gocstbase, bgimg_cccstvs, bgimg_cccstbase, bgimg_iccstvs,
        bgimg_iccstbase;
    QImage uscrimg_win, uscrimg_fail, uscrimg_stdoff; // result marks
    QList<QImage> bak_bmpList;                        // 12 background pictures
    QMap<QString, QImage> User_FaceImg;               // user faces by face id
    QList<QImage> ListBmp_UsCountry, ListBmp_UsGrpLogo, ZRGrpTvBmp_List;
    QList<QImage> ZRGrpOpeBtnIc_List, ZRGrpOpeBtnIc_List_A;
    QString ZRUSLoginJmp_Html, ZRUSFaceSel_Html; // HTML templates
    // The start-up ini texts as the pack holds them ("lang.ini", "servnet.ini",
    // "wordshield.ini", "lgntur.ini", "cntrule.ini", "usrgsif.ini"). Nothing is written to
    // the program folder: the dictionaries read these copies, which no other client started
    // from the same folder can remove. iniText makes one readable.
    QByteArray Lang_Ini, ServList_Ini, WordShield_Ini, LgnUrl_Ini, CntRule_Ini, UsrGsIf_Ini;
    static TKQIniFile iniText(const QByteArray& bytes);
    QList<QImage> bet_clrinfo_vscp;
    QImage Invate_Go, Invate_CChs, Invate_IChs;
    QImage InvGPImg_GO, InvGPImg_CC, InvGPImg_IC;
    QImage SelStBk_SrcPng, RwdPng_Box, RwdPng_Ok, RwdPng_No, WHOLE_TRSPNG;
    QImage BTNBKIMG_DSB, BTNBKDARK_NM, BTNBKDARK_HOT, BTNBKDARK_PRS, BTNBKLGTA_NM, BTNBKLGTA_HOT, BTNBKLGTA_PRS,
        BTNBKLGTB_NM, BTNBKLGTB_HOT, BTNBKLGTB_PRS, BTNTABRP_NM, BTNTABRP_HOT, BTNTABRP_PRS, BTNTABRP_HOT_2,
        BTNTABRP_HOT_3;
    QList<QImage> SMBTNList_A, SMBTNList_B, SclWvBtnList, SclWvBtnAList, DirectBtnList, DirectBtnAList,
        NormToolsBtnList, NormToolsBtnAList, UsMailIcnList, UsMailIcnList_A, SBtnIcnList, SBtnIcnAList, SMenuIconList;
    QList<QImage> SMenuIconList_GDImg;
    QImage SPgCtrlTabSelBk_Png, SPgCtrlTabSelBk_Bmp;
    QList<QImage> StoneIconList_GO, StoneIconList_CC, StoneIconList_IC, ZRCntGuess_GO, ZRCntGuess_CC, ZRCntGuess_IC;
    QImage CC_ChuHe, CC_HanJie; // river inscriptions
    // Chinese-chess piece sets, 14 each (the pictures decoded when first drawn)
    QList<QList<TKQLazyImage>> CC_StoneList;
    quint32 CC_NowBdImgIdx = 0, CC_NowStImgIdx = 0;
    qint32 CC_NowShaDow = 0, CC_Board3D = 0;
    QList<QImage> CC_MenuStoneList;            // 14 small pieces (18 x 18)
    QList<QList<QImage>> IC_BoardList;         // boards: background tile, light square, dark square
    QList<QList<TKQLazyImage>> IC_PtStoneList; // flat sets, 12 each (decoded when first drawn)
    QList<QList<TKQLazyImage>> IC_3DStoneList; // raised sets, 12 each (the same)
    QList<QImage> IC_NMStoneList;              // 12 plain pieces
    QList<QImage> IC_MenuStoneList;            // 12 small pieces (18 x 18)
    QImage IC_3DSHADOW;
    quint32 IC_NowBdImgIdx = 0, IC_NowStImg3DIdx = 0, IC_NowStImg2DIdx = 0;
    bool IC_IsStone3D = true;
    QImage IC_MOVMARK, IC_MOVMARKSRC;
    bool IC_StoneMove = false;

private:
    bool openPack(TKQResPack& pack, const QString& name, const QString& notFound);
    void report(const QString& text) const;
    void loadAll();
    void load_GoBoards();
    void load_GoStones();
    void load_ButtonBacks();
    void load_GroupData();
    void load_Flags();
    void load_Icons();
    void load_Sounds();
    void load_StartTexts();
    void load_ChatFaces();
    void load_Animations();
    void load_UserFaces();
    void load_ChineseChess();
    void load_Chess();
    void load_GroupIcons();
    void write_AfterLoad();
    // The client's own pack, opened on first use.
    const TKQResPack& ownPack();
    // Writes bytes to file_path + rel, readable and writable by the user only; a failure
    // is reported and ends the load step.
    void writeFile(const QString& rel, const QByteArray& bytes);

    // A cursor as the pack holds it, made into a QCursor by finish_Load.
    struct TCursorPicture
    {
        QImage image;
        int hx = -1, hy = -1;
    };
    static TCursorPicture cursorPicture(const TKQResPack& pack, int id);
    void makeCursors();

    Reporter m_report;
    std::unique_ptr<TKQResPack> m_own;
    TCursorPicture m_cursorPictures[3]; // black, white, plain
};

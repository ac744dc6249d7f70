#pragma once
// The user's local settings, kept in the program's path with ".INI" beside the
// program. Saving keeps every other line and unknown key of the file.
#include <QString>

class TKQGOSettingInfoDic
{
public:
    // Every member at its "created" value; nothing is read (the settings dialog's copy).
    TKQGOSettingInfoDic();
    // As above, then reads the file when readFile is true. fileName empty: the
    // default settings file (settings_FilePath). A missing or damaged file gives the
    // missing-key defaults and writes nothing.
    explicit TKQGOSettingInfoDic(bool readFile, const QString& fileName = QString());

    // The program's own path with its extension replaced by ".INI".
    static QString settings_FilePath();
    QString fileName() const { return m_fileName; }
    // The most a settings file may hold: far more than the program ever writes. A
    // larger file is not read (the settings take their defaults) and is written over
    // when the settings are saved.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 20;
    // Whether the file was too large to be read.
    bool fileTooLarge() const { return m_fileTooLarge; }

    // Writes every stored member; false when the file cannot be written.
    bool saveSettingInfo();
    // Copies every member of from except INFO_SYS_AUTOUSPWD, then saves.
    bool saveSettingInfo(const TKQGOSettingInfoDic& from);
    // Deletes the file, sets the factory values and saves them. The eight
    // invitation and message flags that are not stored keep their values.
    bool doSet_DefaultSetting();

    // Go board, stones, shadow, edge depth; mouse marker (3 standard, 2 rectangle, 1 none).
    qint32 INFO_SKIN_BOARD = -1, INFO_SKIN_STONE = -1, INFO_SKIN_SHADOW = -1, INFO_SKIN_BOARD3D = -1;
    qint32 INFO_SKIN_MOUSEDTIMG = 3;
    // Chinese chess: board, pieces, shadow, edge depth.
    qint32 INFO_CCSKIN_BOARD = -1, INFO_CCSKIN_STONE = -1, INFO_CCSKIN_SHADOW = -1, INFO_CCSKIN_BOARD3D = -1;
    // International chess: pieces in relief, piece set, board, visible moves.
    bool INFO_ICSKIN_STONE3D = false;
    qint32 INFO_ICSKIN_STONE = -1, INFO_ICSKIN_BOARD = -1;
    bool INFO_ICSKIN_STMVAVI = false;
    bool INFO_SYS_MOUSECRT = true;  // precise mouse positioning
    bool INFO_SYS_AUTOUSPWD = true; // take over the old saved login at start
    qint32 INFO_SYS_AUTOAPPGM = 0;  // automatic requests: 0 all, 1 same level, 2 one level apart
    // Held in memory only; the server keeps them.
    bool INFO_USER_IsGmInvate = true, INFO_USER_CCHSInvate = true, INFO_USER_ICHSInvate = true;
    bool INFO_USER_IsRMInvate = true, INFO_USER_IsRMInvate_CChs = true, INFO_USER_IsRMInvate_IChs = true;
    bool INFO_USER_IsDrtMsg = true, INFO_USER_IsRcBetMsg = true;
    bool INFO_USER_IsFdMsg = true;            // messages from friends
    bool INFO_USER_IsOverFlash = false;       // animation at the end of a contest game
    bool INFO_USER_IsWebFontEqPrgFont = true; // web panes use the program font
    bool INFO_USER_IsRmOpeTips = true;        // operation tips in rooms
    bool INFO_USER_IsAcGrpCt = true;          // accept group contests
    bool INFO_USER_IsGrpCtRmd = true;         // remind of group contests
    QString INFO_FONT_NAME;                   // program font (system menu font at creation)
    qint32 INFO_FONT_CHARSET = 1;
    qint32 INFO_FONT_SIZE = 9;     // points
    qint32 INFO_FONT_HEIGHT = -12; // pixels, negative: character height
    qint32 INFO_STSDAFFECT = 3;    // room sounds: 3 all rooms, 2 one room, 1 none
    bool INFO_CLOSESNDSD = false;  // silence the clocks' second counts
    qint32 INFO_APPSKIN_BKIMG = 0; // main window background picture
    bool INFO_HTKEY_ISSET = false, INFO_HTKEY_CTRL = false, INFO_HTKEY_ALT = false, INFO_HTKEY_SHIFT = false;
    qint32 INFO_HTKEY_KECHR = 18;        // the hot key's character
    bool INFO_SYS_CNTSTARTREMIND = true; // remind when a contest starts
    bool INFO_SYS_HDRGSREMIND = false;   // suggest registering this computer
    bool INFO_SYS_CGRuNtDlg_CC = true;   // rule dialog at the start of a Chinese-chess game
    bool INFO_SYS_CGRuNtDlg_IC = true;   // the same for international chess
    bool INFO_SYS_NMAILADLG = true;      // dialog when new mail arrives

private:
    void read_SettingInfo();
    void set_FactorySetting();
    static QString systemFontName();

    QString m_fileName;
    bool m_fileTooLarge = false;
};

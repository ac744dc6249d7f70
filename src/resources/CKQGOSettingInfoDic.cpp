/*
 * Keeps the user's settings in an INI file by way of one table, kStored, that ties a section and
 * key to a member of the settings object. Reading, saving and resetting are loops over that table,
 * so a new stored setting needs a member and a row but no further code. Construction first gives
 * the members their created values and only then reads the file, because some rows fall back on
 * those values. Saving opens the file again and lays the members over what it holds.
 */
#include "resources/CKQGOSettingInfoDic.h"

#include "platform/CKQIniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <limits>

namespace {

using Dic = TKQGOSettingInfoDic;

// Stands for no limit. Its negative serves as the lower bound and cannot overflow, as negating the
// smallest qint32 would.
constexpr qint32 kAny = std::numeric_limits<qint32>::max();

// One stored member. The missing-key default is also the factory value; entries
// marked keepCreated default to (and reset to) their created value instead. A number
// read outside lo..hi is taken as missing. The skin indexes are checked against the
// packs' counts once these are loaded.
struct Stored
{
    const char* section;
    const char* key;
    // A row sets exactly one of the three member pointers. The loops test intMember, then
    // boolMember, and take the rest as text, so a row with none set would go through a null
    // textMember.
    qint32 Dic::*intMember;
    bool Dic::*boolMember;
    QString Dic::*textMember;
    qint32 def;
    // Looked at for numbers only: switches take def, and texts fall back on a created or present
    // value whatever this says.
    bool keepCreated;
    qint32 lo = -kAny, hi = kAny;
};

constexpr Stored I(const char* s, const char* k, qint32 Dic::*m, qint32 def, qint32 lo = -kAny, qint32 hi = kAny)
{
    return {s, k, m, nullptr, nullptr, def, false, lo, hi};
}
constexpr Stored B(const char* s, const char* k, bool Dic::*m, bool def)
{
    return {s, k, nullptr, m, nullptr, def, false};
}
constexpr Stored C(const char* s, const char* k, qint32 Dic::*m, qint32 lo, qint32 hi)
{
    return {s, k, m, nullptr, nullptr, 0, true, lo, hi};
}

// In reading and writing order.
const Stored kStored[] = {
    I("SKIN", "BOARD", &Dic::INFO_SKIN_BOARD, 3),
    I("SKIN", "STONE", &Dic::INFO_SKIN_STONE, 1),
    I("SKIN", "SHADOW", &Dic::INFO_SKIN_SHADOW, 3),
    I("SKIN", "BOARD3D", &Dic::INFO_SKIN_BOARD3D, 3),
    I("SKIN", "MOUSEDTIMG", &Dic::INFO_SKIN_MOUSEDTIMG, 3, 1, 3),
    I("CCHSSKIN", "BOARD", &Dic::INFO_CCSKIN_BOARD, 11),
    I("CCHSSKIN", "STONE", &Dic::INFO_CCSKIN_STONE, 0),
    I("CCHSSKIN", "SHADOW", &Dic::INFO_CCSKIN_SHADOW, 4),
    I("CCHSSKIN", "BOARD3D", &Dic::INFO_CCSKIN_BOARD3D, 7),
    B("ICHSSKIN", "STONE3D", &Dic::INFO_ICSKIN_STONE3D, true),
    I("ICHSSKIN", "STONE", &Dic::INFO_ICSKIN_STONE, 0),
    I("ICHSSKIN", "BOARD", &Dic::INFO_ICSKIN_BOARD, 2),
    B("ICHSSKIN", "STMVAVI", &Dic::INFO_ICSKIN_STMVAVI, true),
    B("SYS", "MOUSECRT", &Dic::INFO_SYS_MOUSECRT, true),
    B("SYS", "ATUP", &Dic::INFO_SYS_AUTOUSPWD, true),
    I("SYS", "ATAPGM", &Dic::INFO_SYS_AUTOAPPGM, 0, 0, 2),
    B("SYS", "CNTSTRMD", &Dic::INFO_SYS_CNTSTARTREMIND, true),
    B("SYS", "SHDRGRMD", &Dic::INFO_SYS_HDRGSREMIND, false),
    B("SYS", "NMAILADLG", &Dic::INFO_SYS_NMAILADLG, true),
    B("SYS", "RUNTDLGCC", &Dic::INFO_SYS_CGRuNtDlg_CC, true),
    B("SYS", "RUNTDLGIC", &Dic::INFO_SYS_CGRuNtDlg_IC, true),
    B("USER", "FGMSG", &Dic::INFO_USER_IsFdMsg, true),
    B("USER", "OVFLASH", &Dic::INFO_USER_IsOverFlash, false),
    B("USER", "WEBFONT", &Dic::INFO_USER_IsWebFontEqPrgFont, true),
    B("USER", "RMOPTIP", &Dic::INFO_USER_IsRmOpeTips, true),
    B("USER", "ACGPCT", &Dic::INFO_USER_IsAcGrpCt, true),
    B("USER", "GPCTNT", &Dic::INFO_USER_IsGrpCtRmd, true),
    {"SYS", "FNT_NAME", nullptr, nullptr, &Dic::INFO_FONT_NAME, 0, true},
    C("SYS", "FNT_CHRST", &Dic::INFO_FONT_CHARSET, 0, 255),
    C("SYS", "FNT_SIZE", &Dic::INFO_FONT_SIZE, 1, 96),
    C("SYS", "FNT_HEIGHT", &Dic::INFO_FONT_HEIGHT, -128, 128),
    I("SYS", "RMSD_AFFECT", &Dic::INFO_STSDAFFECT, 3, 1, 3),
    B("SYS", "RMSD_HDSDSD", &Dic::INFO_CLOSESNDSD, false),
    I("APPSKIN", "APSKIN_BKIMGIDX", &Dic::INFO_APPSKIN_BKIMG, 0, 0, kAny),
    B("HTKEY", "INFO_HTKEY_ISSET", &Dic::INFO_HTKEY_ISSET, false),
    B("HTKEY", "INFO_HTKEY_CTRL", &Dic::INFO_HTKEY_CTRL, false),
    B("HTKEY", "INFO_HTKEY_ALT", &Dic::INFO_HTKEY_ALT, false),
    B("HTKEY", "INFO_HTKEY_SHIFT", &Dic::INFO_HTKEY_SHIFT, false),
    I("HTKEY", "INFO_HTKEY_KECHR", &Dic::INFO_HTKEY_KECHR, 18, 0, 255),
};

} // namespace

QString TKQGOSettingInfoDic::systemFontName()
{
    // The font database needs a QGuiApplication; under a plain core application, or none at all,
    // the fixed name is used instead.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return QStringLiteral("Sans Serif");
}

QString TKQGOSettingInfoDic::settings_FilePath()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // Only the last extension is dropped: kq.v2.exe gives kq.v2.INI, and a program without one,
    // such as kq, gives kq.INI.
    const QString name = program.suffix().isEmpty() ? program.fileName() : program.completeBaseName();
    return program.absoluteDir().filePath(name + QStringLiteral(".INI"));
}

TKQGOSettingInfoDic::TKQGOSettingInfoDic() : INFO_FONT_NAME(systemFontName()), m_fileName(settings_FilePath()) {}

// Delegates first, so that the font values are in place before read_SettingInfo uses them as
// defaults.
TKQGOSettingInfoDic::TKQGOSettingInfoDic(bool readFile, const QString& fileName) : TKQGOSettingInfoDic()
{
    if (!fileName.isEmpty())
        m_fileName = fileName;
    if (readFile)
        read_SettingInfo();
}

void TKQGOSettingInfoDic::read_SettingInfo()
{
    const TKQIniFile ini(m_fileName, kMaxFileBytes);
    m_fileTooLarge = ini.tooLarge();
    for (const Stored& s : kStored) {
        const QString sect = QString::fromLatin1(s.section), key = QString::fromLatin1(s.key);
        if (s.intMember) {
            // For a keepCreated row the member still holds its created value here. A stored
            // FNT_SIZE of 200 lies outside 1..96 and gives 9; a stored RMSD_AFFECT of 7 lies
            // outside 1..3 and gives 3.
            const qint32 def = s.keepCreated ? this->*s.intMember : s.def;
            const qint32 v = ini.ReadInteger(sect, key, def);
            this->*s.intMember = v < s.lo || v > s.hi ? def : v;
        } else if (s.boolMember)
            this->*s.boolMember = ini.ReadBool(sect, key, s.def != 0);
        else
            this->*s.textMember = ini.ReadString(sect, key, this->*s.textMember);
    }
}

bool TKQGOSettingInfoDic::saveSettingInfo()
{
    // A file too large to be read is written over: its lines are not kept.
    TKQIniFile ini(m_fileName, kMaxFileBytes);
    for (const Stored& s : kStored) {
        const QString sect = QString::fromLatin1(s.section), key = QString::fromLatin1(s.key);
        if (s.intMember)
            ini.WriteInteger(sect, key, this->*s.intMember);
        else if (s.boolMember)
            ini.WriteBool(sect, key, this->*s.boolMember);
        else
            ini.WriteString(sect, key, this->*s.textMember);
    }
    return ini.UpdateFile();
}

bool TKQGOSettingInfoDic::saveSettingInfo(const TKQGOSettingInfoDic& from)
{
    const bool autoUsPwd = INFO_SYS_AUTOUSPWD;
    // The assignment below overwrites the whole object, file name included; without this copy the
    // save would go to the file of from.
    const QString fileName = m_fileName;
    *this = from;
    INFO_SYS_AUTOUSPWD = autoUsPwd;
    m_fileName = fileName;
    return saveSettingInfo();
}

void TKQGOSettingInfoDic::set_FactorySetting()
{
    // Built without reading a file, so it supplies the font values, with the system font as it is
    // at this moment.
    const TKQGOSettingInfoDic created;
    for (const Stored& s : kStored) {
        if (s.intMember)
            this->*s.intMember = s.keepCreated ? created.*s.intMember : s.def;
        else if (s.boolMember)
            this->*s.boolMember = s.def != 0;
        else
            this->*s.textMember = created.*s.textMember;
    }
}

bool TKQGOSettingInfoDic::doSet_DefaultSetting()
{
    // Removing the file first drops the unknown lines that a save would otherwise carry over.
    QFile::remove(m_fileName); // a failure is ignored: the values are written over it
    set_FactorySetting();
    return saveSettingInfo();
}

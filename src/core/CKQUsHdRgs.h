#pragma once
// The machine identifier sent with every login: the serial of the computer's first
// fixed disk or, when that is not usable, the identifier that the registration
// program "KQGoSRgs" writes into "zerinusrs.dat" beside the client.
//
// "zerinusrs.dat": the UTF-8 identifier, the character 13 and the MD5 digest text of
// the identifier (32 lower-case hexadecimal digits); every byte after the first is
// combined by exclusive or with the key byte (a setting, KQ_HRGS_DEFAULT_KEYBYTE
// unless the main window sets another). The digest covers n bytes of the identifier's
// UTF-16LE form for n characters (see HRgs_GetMd5Val); stored files rely on it.

#include <QByteArray>
#include <QString>
#include <memory>

class QWidget;
class TGetDiskSerial;

constexpr int KQ_HRGS_READ_OK = 0;     // the identifier was read and its digest matches
constexpr int KQ_HRGS_READ_NOFILE = 1; // no file, or 9 characters or fewer
constexpr int KQ_HRGS_READ_BADDIGEST = 2;

class TKQHRgsDataUtil
{
public:
    // The program's folder followed by "zerinusrs.dat".
    static QString HRgs_GetHdRgsFileName();
    // False and an empty text when the file does not exist; otherwise its bytes
    // unscrambled and decoded as UTF-8.
    static bool HRgs_LoadFromFile(const QString& filename, QString& filecont);
    // The text before the first character 13 and the text after it; without one an
    // empty identifier and the whole text as digest.
    static void to_GetIdAndMd5(const QString& orgstr, QString& idval, QString& md5val);
    // Reads the identifier file: KQ_HRGS_READ_*; oriseqid is set only on success.
    static int HRgs_ToLoadIdFmFile(QString& oriseqid);
    // The digest text of an identifier of n characters: MD5 of n bytes of its UTF-16LE
    // form (below 64 the first n bytes; from 64 on the first 64 bytes, then groups of 64
    // from byte 2i while i + 63 < n, then n - i bytes from byte 2i, i counting the
    // characters consumed).
    static QString HRgs_GetMd5Val(const QString& inputstr);
    // Writes the file for an identifier, replacing an existing one.
    static bool HRgs_CrtSeqIdFile(const QString& hdseqid);
    // Scrambles or unscrambles file bytes (the same operation).
    static QByteArray HRgs_Scramble(const QByteArray& data, quint8 key);
};

class TKQUsHdRgs
{
public:
    std::unique_ptr<TGetDiskSerial> GetDis_Obj; // the disk-serial reader
    int rgs_stus = 1; // 1 none pending, 2 the user refused, 3 the registration program was started
    QString rgs_id;   // the identifier once found

    TKQUsHdRgs();
    // With another disk-serial reader; superXP false plays an older system (tests).
    explicit TKQUsHdRgs(std::unique_ptr<TGetDiskSerial> serial, bool superXP = true);
    ~TKQUsHdRgs();

    // A valid identifier has at least 5 characters.
    static bool is_ValidId(const QString& id) { return id.size() >= 5; }

    // Finds the identifier (remembered, disk serial, identifier file).
    bool HdRgs_GetRgsSysId_Dct(QString& rgshdid);
    // 0 known (sent to the server when it has none on record); 1 with errmsg to show;
    // 2 with errmsg asking to register.
    int chk_HasHdRgs(QString& errmsg);
    // Starts "KQGoSRgs" from the program folder (winhnd: the owner window, not needed
    // here); when it is missing or does not start, shows MSG_SFILE_LOSE and opens the
    // home page.
    void to_DoSetRgs(QWidget* winhnd = nullptr);
    // Whether "KQGoSRgs" stands in the program folder.
    static bool rgsProgramPresent();
    void usRejct_ToRgs() { rgs_stus = 2; }
    // After login: suggests registering when no identifier is known.
    void HdRgs_ToSugsApId_AftLogin();

private:
    bool m_superXP = true;
};

#pragma once
// Remembered accounts: for each login kind ("alias" by nickname, "rured" by account)
// the accounts the user logged in with, newest first, at most 9. The file "VAVa.dat"
// beside the program keeps the account names, kinds and keep-password flags only; a
// kept password lives in the desktop's keyring. Where no keyring answers, passwords
// are not remembered. Older files (plain passwords in "VAVa.dat", the single saved
// login of "atuswd.dat") are read once: their passwords move into the keyring and
// leave the files.
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The place kept passwords go to.
class IKQKeyring
{
public:
    virtual ~IKQKeyring() = default;
    virtual bool write(const QString& key, const QString& password) = 0;
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual void remove(const QString& key) = 0;
    // Why the last write or read failed (empty when unknown).
    virtual QString lastError() const = 0;
};

// One keychain job as QtKeychain runs it: a write, a read or a deletion of the
// password under a key; the answer is the job's error code (QKeychain::Error, 0 none),
// its error text and, for a read, the password.
enum class TKQKeychainJobKind { Write, Read, Delete };
struct TKQKeychainReply
{
    int error = 0;
    QString errorString;
    QString text;
};
using TKQKeychainJobs = std::function<TKQKeychainReply(TKQKeychainJobKind kind, const QString& service,
                                                       const QString& key, const QString& text)>;

// The desktop's keyring (Secret Service) through QtKeychain's jobs (or a stand-in).
class TKQDesktopKeyring : public IKQKeyring
{
public:
    explicit TKQDesktopKeyring(QString service, TKQKeychainJobs jobs = {});
    // A keyring when the desktop session has a bus (busAddress: the session bus's
    // address, by default the environment's), else none.
    static std::unique_ptr<IKQKeyring> open(const QString& service, TKQKeychainJobs jobs = {},
                                            std::optional<QString> busAddress = std::nullopt);
    // QtKeychain's own jobs, each run to its end (at most a few seconds).
    static TKQKeychainReply runQtKeychainJob(TKQKeychainJobKind kind, const QString& service, const QString& key,
                                             const QString& text);
    bool write(const QString& key, const QString& password) override;
    std::optional<QString> read(const QString& key) override;
    void remove(const QString& key) override;
    QString lastError() const override { return m_lastError; }

private:
    TKQKeychainReply run(TKQKeychainJobKind kind, const QString& key, const QString& text);
    QString m_service;
    TKQKeychainJobs m_jobs;
    QString m_lastError;
};

class TUsActInfo
{
public:
    TUsActInfo() = default;
    TUsActInfo(QString id, bool keep, const QString& pwd)
        : usact_id(std::move(id))
        , usact_pwd(keep ? pwd : QString())
        , usact_svpwd(keep)
    {}
    QString usact_id;
    QString usact_pwd; // empty unless kept
    bool usact_svpwd = false;
};

class TUsActMng
{
public:
    static constexpr int MaxAccounts = 9;
    explicit TUsActMng(QString setid) : usact_setid(std::move(setid)) {}
    // Moves or inserts the account at the front.
    void add_OneActObj(const QString& id, const QString& pwd, bool keep);
    TUsActInfo* get_OneUsAct(const QString& id, int* index = nullptr) const;
    TUsActInfo* get_OneUsAct(int index) const;
    void del_OneUsAct(int index);
    void do_PackActCtSave();
    int count() const { return int(usact_lst.size()); }

    QString usact_setid;
    QList<std::shared_ptr<TUsActInfo>> usact_lst; // newest first
};

class TUsActSetMng
{
public:
    struct TSetup
    {
        QString folder;                                           // the program folder, with trailing "/"
        IKQKeyring* keyring = nullptr;                            // none: passwords are not remembered
        bool importOldLogin = true;                               // the setting that lets "atuswd.dat" be taken over
        quint8 scrambleByte = 0x5A;                               // of the older files
        QString oldLoginMarker = QStringLiteral("KQGOAUTOUSPWD"); // head of "atuswd.dat"
    };
    explicit TUsActSetMng(TSetup setup);

    // Whether passwords can be kept: there is a keyring and its last check or write
    // did not fail.
    bool canKeepPasswords() const { return m_setup.keyring != nullptr && !m_keyringFailed; }
    // Checks the keyring by a real write, read and removal of a test entry (when the
    // user ticks the keep-password box). After a failure passwords are not kept until
    // a later check succeeds.
    struct TKeyringCheck
    {
        bool ok = false;
        QString reason; // why not, for the user
    };
    TKeyringCheck check_Keyring();
    // What the user is told when a password cannot be kept, with the reason.
    static QString get_KeyringRefusalText(const QString& reason);
    // Records a login; writes the file when anything changed. When the password was
    // to be kept and the keyring did not take it, the account is kept without it and
    // the text to tell the user is returned; otherwise an empty text.
    QString set_LstLoginAct(const QString& key, const QString& account, bool keep, const QString& password);
    TUsActMng* get_OneActSet(const QString& key) const;
    // The account at an index of the current set.
    TUsActInfo* get_OneActObj(int index) const;
    // Deletes the account at an index of the current set (and its kept password).
    void del_OneUsAct(int index);
    void setCurrentKey(const QString& key) { uslg_seqid = key; }
    QString currentKey() const { return uslg_seqid; }

    void ini_UsActFrmFile();
    void ini_UsActFrmString(const QString& text);
    QString crt_SvFileString();
    void save_UsActFile();
    // The older single saved login: by-id flag, name, password.
    struct TOldLogin
    {
        bool byId = false;
        QString name, password;
    };
    TOldLogin auto_GetUsPwd() const;

    // The file's scrambling (the first byte stays, the others are XORed).
    static QByteArray auto_desbytes(QByteArray bytes, quint8 key);

private:
    QString keyOf(const QString& set, const QString& id) const;
    void importOldFiles();

    TSetup m_setup;
    QString uslg_seqid = QStringLiteral("rured");
    QMap<QString, std::shared_ptr<TUsActMng>> UsAct_ListMap;
    bool m_hadPlainPasswords = false;
    bool m_keyringFailed = false;
};

/*
 * Keeps the remembered logins in memory, one list per login kind, and mirrors them to a scrambled
 * file while the passwords go to a keyring. Constructing TUsActSetMng loads the file, asks the
 * keyring for each password marked as kept, and then takes over an older saved login. Index-based
 * calls work on the set named by uslg_seqid, which a recorded login switches to its own kind. A
 * refused write sets m_keyringFailed, and no password is kept from then on until check_Keyring()
 * succeeds. QtKeychain jobs run in a nested event loop, so a keyring call can block its caller for
 * seconds while other events are still handled.
 */
#include "lobby/CKQUsActMng.h"

#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {
// kSep1 ends the current key and each set, kSep6 ends the set id and each account, and kSep7
// divides an account into name, password field and flag.
const QChar kSep1(0x0001), kSep6(0x0006), kSep7(0x0007);
const QString kFile = QStringLiteral("VAVa.dat");
const QString kOldFile = QStringLiteral("atuswd.dat");

// Splits at sep; parts stay exactly as they were (blanks belong to accounts and
// passwords); an empty part after the last separator is dropped.
QStringList splitExact(const QString& text, QChar sep)
{
    // Splitting "a", sep, "b", sep gives a, b and an empty part, which goes. Only one such part is
    // dropped, and an empty text still gives one empty part.
    QStringList parts = text.split(sep);
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

// Runs a keychain job to its end (at most a few seconds) and gives its answer; read
// receives the job when it finished. A job that does not answer in time is left to
// delete itself when it ends, so that its late answer finds it still there.
TKQKeychainReply runJob(QKeychain::Job* job, const std::function<void(QKeychain::Job&)>& read = {})
{
    // The job must outlive its finished signal, because its error and password are read after the
    // loop has ended.
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The loop is the timer's context, so a timer still pending when this function returns dies
    // with it.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(). Its quit() then reaches a loop that is not running and has
    // no effect, so exec() would wait for the timer.
    if (!finished)
        loop.exec();
    if (!finished) {
        // The connected lambda refers to local variables here, so it must be cut off before a late
        // answer can call it.
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        return {QKeychain::OtherError, KQLang().ERR_KEYRING_TIMEOUT, QString()};
    }
    TKQKeychainReply reply{int(job->error()), job->errorString(), QString()};
    // Runs while the job still exists, and not after an error, so a failed read leaves the
    // caller's text empty.
    if (read && reply.error == QKeychain::NoError)
        read(*job);
    delete job;
    return reply;
}

// Has no "/", which keyOf() puts into every account key, so the test entry cannot overwrite a
// password.
const QString kCheckKey = QStringLiteral("keyring-check");

// A reason for the user, with the keyring's own words when it gave any.
QString because(const QString& what, const QString& error)
{
    return error.isEmpty() ? what : what + QStringLiteral(" (") + error + QLatin1Char(')');
}
} // namespace

// ---------------------------------------------------------------- keyring

TKQDesktopKeyring::TKQDesktopKeyring(QString service, TKQKeychainJobs jobs)
    : m_service(std::move(service))
    , m_jobs(jobs ? std::move(jobs) : TKQKeychainJobs(&TKQDesktopKeyring::runQtKeychainJob))
{}

// A given busAddress wins over the environment even when it is empty, which yields no keyring. An
// address alone does not prove that a keyring answers; check_Keyring() finds that out.
std::unique_ptr<IKQKeyring> TKQDesktopKeyring::open(const QString& service, TKQKeychainJobs jobs,
                                                    std::optional<QString> busAddress)
{
    // The Secret Service is reached over the session bus; without one there is none.
    const QString bus = busAddress ? *busAddress : qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (bus.isEmpty())
        return nullptr;
    return std::make_unique<TKQDesktopKeyring>(service, std::move(jobs));
}

TKQKeychainReply TKQDesktopKeyring::runQtKeychainJob(TKQKeychainJobKind kind, const QString& service,
                                                     const QString& key, const QString& text)
{
    switch (kind) {
    case TKQKeychainJobKind::Write: {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(text);
        return runJob(job);
    }
    case TKQKeychainJobKind::Read: {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        QString password;
        TKQKeychainReply reply =
            runJob(job, [&](QKeychain::Job& j) { password = static_cast<QKeychain::ReadPasswordJob&>(j).textData(); });
        reply.text = password;
        return reply;
    }
    case TKQKeychainJobKind::Delete:
    default: {
        auto* job = new QKeychain::DeletePasswordJob(service);
        job->setKey(key);
        return runJob(job);
    }
    }
}

// m_lastError changes on failure only, a failed deletion included. After a success it still holds
// the older text, so it has meaning directly after a failed call.
TKQKeychainReply TKQDesktopKeyring::run(TKQKeychainJobKind kind, const QString& key, const QString& text)
{
    TKQKeychainReply reply = m_jobs(kind, m_service, key, text);
    if (reply.error != QKeychain::NoError)
        m_lastError =
            reply.errorString.isEmpty() ? QStringLiteral("keyring error %1").arg(reply.error) : reply.errorString;
    return reply;
}

bool TKQDesktopKeyring::write(const QString& key, const QString& password)
{
    return run(TKQKeychainJobKind::Write, key, password).error == QKeychain::NoError;
}

// An entry with an empty password gives an empty text, while nullopt means an error, which
// includes an entry that does not exist.
std::optional<QString> TKQDesktopKeyring::read(const QString& key)
{
    const TKQKeychainReply reply = run(TKQKeychainJobKind::Read, key, QString());
    if (reply.error != QKeychain::NoError)
        return std::nullopt;
    return reply.text;
}

void TKQDesktopKeyring::remove(const QString& key)
{
    run(TKQKeychainJobKind::Delete, key, QString());
}

// ---------------------------------------------------------------- one set

void TUsActMng::add_OneActObj(const QString& id, const QString& pwd, bool keep)
{
    // Taking a known account out before the prepend keeps each id once in the list: adding c to a,
    // b, c gives c, a, b. The entry object is reused, so pointers to it stay valid. The list may
    // grow past MaxAccounts here; it is cut when the file text is built.
    int idx = -1;
    std::shared_ptr<TUsActInfo> entry;
    if (get_OneUsAct(id, &idx)) {
        entry = usact_lst.takeAt(idx);
        entry->usact_svpwd = keep;
        entry->usact_pwd = keep ? pwd : QString();
    } else {
        entry = std::make_shared<TUsActInfo>(id, keep, pwd);
    }
    usact_lst.prepend(entry);
}

// Compares ids exactly, including case. The list keeps ownership, so the pointer is good only
// while the entry stays in it.
TUsActInfo* TUsActMng::get_OneUsAct(const QString& id, int* index) const
{
    for (int i = 0; i < usact_lst.size(); ++i)
        if (usact_lst[i]->usact_id == id) {
            if (index)
                *index = i;
            return usact_lst[i].get();
        }
    if (index)
        *index = -1;
    return nullptr;
}

TUsActInfo* TUsActMng::get_OneUsAct(int index) const
{
    return index >= 0 && index < usact_lst.size() ? usact_lst[index].get() : nullptr;
}

void TUsActMng::del_OneUsAct(int index)
{
    if (index >= 0 && index < usact_lst.size())
        usact_lst.removeAt(index);
}

// The newest stand first, so cutting from the end drops the oldest: of 11 accounts the last two
// go.
void TUsActMng::do_PackActCtSave()
{
    while (usact_lst.size() > MaxAccounts)
        usact_lst.removeLast();
}

// ---------------------------------------------------------------- all sets

TUsActSetMng::TUsActSetMng(TSetup setup) : m_setup(std::move(setup))
{
    // The file must be loaded first: loading clears the map, and the import adds its login to the
    // loaded sets and saves them all together.
    ini_UsActFrmFile();
    importOldFiles();
}

// Account "tom" under "rured" becomes "rured/tom", so the same name under "alias" has a password
// of its own.
QString TUsActSetMng::keyOf(const QString& set, const QString& id) const
{
    return set + QLatin1Char('/') + id;
}

// XOR undoes itself, so loading and saving share this function. With key 0x5A the bytes 41 42
// become 41 18, and a second pass restores them. It works on the UTF-8 bytes, so loading must call
// it before decoding and saving after encoding.
QByteArray TUsActSetMng::auto_desbytes(QByteArray bytes, quint8 key)
{
    for (qsizetype i = 1; i < bytes.size(); ++i)
        bytes[i] = char(quint8(bytes[i]) ^ key);
    return bytes;
}

// Gives null for an unknown key without adding a set. The map owns the set, so the pointer dies
// when ini_UsActFrmFile() clears it.
TUsActMng* TUsActSetMng::get_OneActSet(const QString& key) const
{
    return UsAct_ListMap.value(key).get();
}

TUsActInfo* TUsActSetMng::get_OneActObj(int index) const
{
    const TUsActMng* set = get_OneActSet(uslg_seqid);
    return set ? set->get_OneUsAct(index) : nullptr;
}

void TUsActSetMng::del_OneUsAct(int index)
{
    TUsActMng* set = get_OneActSet(uslg_seqid);
    const TUsActInfo* a = set ? set->get_OneUsAct(index) : nullptr;
    if (!a)
        return;
    // Comes before the list deletion, which frees the entry that a points to. The file is not
    // written here; that takes a call of save_UsActFile().
    if (a->usact_svpwd && m_setup.keyring)
        m_setup.keyring->remove(keyOf(set->usact_setid, a->usact_id));
    set->del_OneUsAct(index);
}

TUsActSetMng::TKeyringCheck TUsActSetMng::check_Keyring()
{
    if (!m_setup.keyring)
        return {false, KQLang().ERR_KEYRING_NOBUS};
    // A real write, read back and removed: a keyring that only seems to be there fails.
    const QString probe = QStringLiteral("check %1").arg(QDateTime::currentMSecsSinceEpoch());
    // The probe contains the current time, so an entry left from an earlier check does not pass as
    // this one.
    TKeyringCheck r;
    if (!m_setup.keyring->write(kCheckKey, probe)) {
        r.reason = because(KQLang().ERR_KEYRING_NOTEST, m_setup.keyring->lastError());
    } else {
        const std::optional<QString> back = m_setup.keyring->read(kCheckKey);
        // Removed before the comparison, so the test entry is cleared away on a mismatch as well.
        m_setup.keyring->remove(kCheckKey);
        if (back && *back == probe)
            r.ok = true;
        else
            r.reason = because(KQLang().ERR_KEYRING_NOBACK, m_setup.keyring->lastError());
    }
    // Set on success too, which lifts an earlier failure and lets passwords be kept again.
    m_keyringFailed = !r.ok;
    return r;
}

QString TUsActSetMng::get_KeyringRefusalText(const QString& reason)
{
    // arg() would fill in %1 and leave the second percent sign standing, so the whole mark is
    // replaced.
    return QString(KQLang().ERR_KEYRING_REFUSED).replace(QLatin1String("%1%"), reason);
}

QString TUsActSetMng::set_LstLoginAct(const QString& key, const QString& account, bool keep, const QString& password)
{
    if (account.isEmpty() || key.isEmpty())
        return QString();
    // Without a keyring a password is not remembered.
    keep = keep && canKeepPasswords();
    bool changed = false;
    if (key != uslg_seqid) {
        uslg_seqid = key;
        changed = true;
    }
    TUsActMng* set = get_OneActSet(key);
    if (!set) {
        UsAct_ListMap.insert(key, std::make_shared<TUsActMng>(key));
        set = get_OneActSet(key);
        changed = true;
    }
    int idx = -1;
    TUsActInfo* a = set->get_OneUsAct(account, &idx);
    // Entries hold an empty password unless it is kept, so the comparison below needs the same
    // form.
    const QString stored = keep ? password : QString();
    // A known account that is not at the front also counts as a change, because the order is part
    // of what the file stores.
    if (!a || idx != 0) {
        set->add_OneActObj(account, password, keep);
        changed = true;
    } else if (a->usact_svpwd != keep || a->usact_pwd != stored) {
        a->usact_svpwd = keep;
        a->usact_pwd = stored;
        changed = true;
    }
    // Repeating the same login with the same choice ends here and touches neither the keyring nor
    // the file.
    if (!changed)
        return QString();
    QString refusal;
    if (m_setup.keyring) {
        if (!keep) {
            m_setup.keyring->remove(keyOf(key, account));
        } else if (!m_setup.keyring->write(keyOf(key, account), password)) {
            // The file must not claim a password the keyring does not hold.
            m_keyringFailed = true;
            refusal = get_KeyringRefusalText(because(KQLang().ERR_KEYRING_NOKEEP, m_setup.keyring->lastError()));
            if (TUsActInfo* kept = set->get_OneUsAct(account)) {
                kept->usact_svpwd = false;
                kept->usact_pwd.clear();
            }
        }
    }
    // Saved after the keyring has answered, so that a refused password is already unmarked in the
    // file text.
    save_UsActFile();
    return refusal;
}

void TUsActSetMng::ini_UsActFrmFile()
{
    // Reset before opening, so a missing file leaves no sets and "rured" as the current key.
    UsAct_ListMap.clear();
    uslg_seqid = QStringLiteral("rured");
    QFile f(m_setup.folder + kFile);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = auto_desbytes(f.readAll(), m_setup.scrambleByte);
    f.close();
    ini_UsActFrmString(QString::fromUtf8(bytes));
    // Passwords of the older plain form move into the keyring and leave the file.
    if (m_hadPlainPasswords && m_setup.keyring)
        save_UsActFile();
}

void TUsActSetMng::ini_UsActFrmString(const QString& text)
{
    // The shortest text crt_SvFileString() can build with one-letter names has ten characters:
    // key, separator, set id, separator, account, two separators, flag and two closing separators.
    if (text.size() <= 9)
        return;
    const QStringList parts = splitExact(text, kSep1);
    if (parts.size() < 2)
        return;
    uslg_seqid = parts[0];
    for (qsizetype p = 1; p < parts.size(); ++p) {
        QString settext = parts[p];
        if (settext.size() <= 6)
            continue;
        settext.remove(kSep1);
        const QStringList fields = splitExact(settext, kSep6);
        if (fields.size() < 2)
            continue;
        auto set = std::make_shared<TUsActMng>(fields[0]);
        for (qsizetype i = 1; i < fields.size(); ++i) {
            QString acc = fields[i];
            // A name, two separators and a flag need at least four characters. Unusable entries
            // are skipped one by one, and the rest of the file still loads.
            if (acc.size() <= 3)
                continue;
            acc.remove(kSep6);
            const QStringList v = acc.split(kSep7);
            if (v.size() != 3 || v[0].isEmpty())
                continue;
            bool keep = v[2] == QLatin1String("1");
            QString pwd;
            if (keep && !v[1].isEmpty()) {
                // The older form: the password in the file.
                m_hadPlainPasswords = true;
                pwd = v[1];
                // If the keyring refuses, the account stays in the list without its password,
                // since TUsActInfo drops the text when keep is false.
                if (m_setup.keyring && !m_setup.keyring->write(keyOf(set->usact_setid, v[0]), pwd))
                    keep = false;
            } else if (keep) {
                // An empty password field with flag 1 is the present form. Without a keyring, or
                // when the read fails, the flag is cleared and the account remains.
                const std::optional<QString> kept =
                    m_setup.keyring ? m_setup.keyring->read(keyOf(set->usact_setid, v[0])) : std::nullopt;
                keep = kept.has_value();
                pwd = kept.value_or(QString());
            }
            set->usact_lst.append(std::make_shared<TUsActInfo>(v[0], keep, pwd));
        }
        // A set without usable accounts is left out, and a later set with the same id replaces an
        // earlier one.
        if (set->count() > 0)
            UsAct_ListMap.insert(set->usact_setid, set);
    }
    // The map is sorted, so with both kinds present an unknown current key falls back to "alias".
    if (!UsAct_ListMap.contains(uslg_seqid) && !UsAct_ListMap.isEmpty())
        uslg_seqid = UsAct_ListMap.firstKey();
}

// Also shortens the lists in memory to MaxAccounts. One kept account "tom" under "rured" gives
// rured, kSep1, rured, kSep6, tom, kSep7, kSep7, 1, kSep6, kSep1; with no accounts the text is
// empty.
QString TUsActSetMng::crt_SvFileString()
{
    QString sets;
    for (const auto& set : std::as_const(UsAct_ListMap)) {
        set->do_PackActCtSave();
        QString accounts;
        for (const auto& a : std::as_const(set->usact_lst))
            if (!a->usact_id.isEmpty())
                // The password itself stays in the keyring.
                accounts += a->usact_id + kSep7 + kSep7 + (a->usact_svpwd ? u'1' : u'0') + kSep6;
        if (!accounts.isEmpty())
            sets += set->usact_setid + kSep6 + accounts + kSep1;
    }
    return sets.size() > 1 ? uslg_seqid + kSep1 + sets : QString();
}

void TUsActSetMng::save_UsActFile()
{
    const QString path = m_setup.folder + kFile;
    // Removed first, so that no old file stays behind when there is nothing left to store.
    QFile::remove(path);
    const QString text = crt_SvFileString();
    if (text.isEmpty())
        return;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(auto_desbytes(text.toUtf8(), m_setup.scrambleByte));
}

TUsActSetMng::TOldLogin TUsActSetMng::auto_GetUsPwd() const
{
    TOldLogin r;
    QFile f(m_setup.folder + kOldFile);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QString text = QString::fromUtf8(auto_desbytes(f.readAll(), m_setup.scrambleByte));
    r.byId = true;
    const QStringList fields = text.split(QChar(0x000D));
    // Fewer than four fields are the short layout, name then password, and byId stays true. Longer
    // ones must begin with the marker, otherwise name and password stay empty.
    if (fields.size() < 4) {
        r.name = fields.value(0);
        r.password = fields.value(1);
    } else if (fields[0] == m_setup.oldLoginMarker) {
        r.byId = fields[1] == QLatin1String("1");
        r.name = fields[2];
        r.password = fields[3];
    }
    return r;
}

void TUsActSetMng::importOldFiles()
{
    const QString path = m_setup.folder + kOldFile;
    if (!QFile::exists(path))
        return;
    if (m_setup.importOldLogin) {
        // Only nickname logins are taken over, so the short layout never is. The call makes
        // "alias" the current set and puts the account at its front; without a keyring the name is
        // kept and the password is not.
        const TOldLogin old = auto_GetUsPwd();
        if (!old.byId && !old.name.isEmpty())
            set_LstLoginAct(QStringLiteral("alias"), old.name, true, old.password);
    }
    // Deleted even when the import is switched off or finds nothing to take, so the old file is
    // handled once.
    QFile::remove(path);
}

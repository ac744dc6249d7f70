// What the lobby tests share: core services that record messages, a hall host that
// records the requests, and record makers.
#pragma once

#include "core/CKQCoreServices.h"
#include "lobby/CKQHallSink.h"
#include "lobby/CKQUsActMng.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <QStringList>
#include <memory>

class TKQLobbyServices : public TKQCoreDefaults
{
public:
    explicit TKQLobbyServices(const QString& langIni = QString())
        : m_lang(std::make_unique<TKQGOLangDic>(TKQIniFile::fromText(langIni)))
    {
        KQSetCoreServices(this);
    }
    ~TKQLobbyServices() override { KQSetCoreServices(nullptr); }
    const TKQGOLangDic& LANG_DIC() const override { return *m_lang; }
    void Show_KQFMsgDlg(const QString& showstr) override { messages << showstr; }

    QStringList messages;

private:
    std::unique_ptr<TKQGOLangDic> m_lang;
};

class TKQLobbyHost : public IKQHallHost
{
public:
    TKQLobbyHost()
    {
        own.user_id = QStringLiteral("me");
        own.user_nickname = QStringLiteral("Me");
    }
    const TKQGoUserInfo* hallOwnUser() const override { return &own; }
    void hallUpdateOwnUser(const TKQGoUserInfo& user) override { own.update_User(&user); }
    bool hallSendTrs(KQTrs trs, const QStringList& params) override
    {
        sent << QString::number(qint32(trs)) + QLatin1Char(':') + params.join(QLatin1Char('|'));
        return true;
    }
    bool hallChatForbidden() const override { return forbidden; }
    qint32 hallAutoAppSetting() const override { return autoApp; }
    bool hallWordFiltered(const QString& text) const override
    {
        return !filteredWord.isEmpty() && text.contains(filteredWord);
    }
    QStringList hallServiceUrls() const override { return serviceUrls; }
    void hallLogAndJump(const QString& url) override { jumps << url; }
    void hallShowDiagram(const TKQZerinSmcDgm& dgm) override { diagrams << dgm.sdgm_id; }
    // The room-tab limit: canOpenRoom false refuses (and counts the refusal).
    bool hallCanOpenNewRoom() override
    {
        if (!canOpenRoom)
            ++roomRefusals;
        return canOpenRoom;
    }
    // The hall sends its own requests (as without a main window).
    bool hallEnterRoom(qint32) override { return false; }
    bool hallCreateRoom(KQTrs, const QStringList&) override { return false; }
    bool hallApplyGame(qint32, const QString&) override { return false; }
    qint32 hallChatBanSeconds() const override { return 0; }
    QString hallWebPaneUrl() const override { return {}; }
    QString hallNetBocUrl(qint32 chesstype) const override
    {
        return QStringLiteral("https://boc.example/%1").arg(chesstype);
    }
    bool hallIsActivePage() const override { return true; }
    // Icon idx is an 18-pixel square whose red value is idx (none below 0 or above 255).
    QImage hallListIcon(int idx) const override
    {
        if (idx < 0 || idx > 255)
            return QImage();
        QImage img(18, 18, QImage::Format_RGB32);
        img.fill(qRgb(idx, 0, 0));
        return img;
    }
    IKQChatFacePicker* hallFacePicker() override { return nullptr; }
    void hallPopupPreChat(qint32, const QPoint&) override {}
    void hallShowSelfMoney() override {}
    void hallShowManagerTools(qint32, const QString&) override {}
    void hallShowUserSearch() override {}
    QWidget* hallRegisteredDialog(qint32 id) const override { return dialogs.value(id); }
    void hallRegisterDialog(qint32 id, QWidget* dlg) override { dialogs[id] = dlg; }
    void hallShowShortMsg(const QString&) override {}
    void hallSendMoney(const QString&) override {}
    void hallReqUserRecords(qint32 chesstype, const QString& usid, const QString&) override
    {
        records << QStringLiteral("%1:%2").arg(chesstype).arg(usid);
    }
    QStringList records; // "chesstype:usid" asked for
    void hallCreateCsmContest(qint32) override {}
    void hallManageCsmContests() override {}
    void hallShowCsmContest(const QString& cntid) override { csmShown << cntid; }
    void hallCsmListActivated(int row) override { csmRows << row; }
    QStringList hallOwnStagedNotices() const override { return stagedNotices; }
    void hallRgsOrCnlPsCnt(qint32) override {}
    void hallRgsOrCnlDBScrCnt(qint32) override {}

    QMap<qint32, QPointer<QWidget>> dialogs; // the registered dialogs (their parents free them)
    QStringList csmShown;                    // the custom contests the pane's links asked for
    QStringList stagedNotices;
    QList<int> csmRows; // the rows of the custom-contest page double-clicked
    bool canOpenRoom = true;
    int roomRefusals = 0;
    TKQGoUserInfo own;
    QString filteredWord;
    QStringList serviceUrls, jumps, diagrams;
    QStringList sent;
    bool forbidden = false;
    qint32 autoApp = 1;
};

inline TKQGoRoomInfo kqRoom(qint32 num, qint32 type, qint32 chess = 0, qint32 status = 1)
{
    TKQGoRoomInfo r;
    r.room_num = num;
    r.room_type = TKQGoRoomInfo::Type(type); // the number the server sends
    r.chess_type = chess;
    r.room_status = status;
    return r;
}

inline TKQGoUserInfo kqUser(const QString& id, const QString& nick, qint32 golevel = 10, qint32 act = 1)
{
    TKQGoUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    u.user_level = golevel;
    u.user_act = act;
    return u;
}

// A stand-in of QtKeychain's jobs, answering as they do on a machine whose keyring
// works, or whose session bus has no Secret Service on it.
class TStandInKeychainJobs
{
public:
    enum Situation { Working, BusWithoutService };
    explicit TStandInKeychainJobs(Situation s) : situation(s) {}
    TKQKeychainJobs jobs()
    {
        return [this](TKQKeychainJobKind kind, const QString& service, const QString& key, const QString& text) {
            ++runs;
            if (situation == BusWithoutService) // QKeychain::OtherError with the bus's words
                return TKQKeychainReply{7,
                                        QStringLiteral("The name org.freedesktop.secrets was not provided by "
                                                       "any .service files"),
                                        QString()};
            const QString k = service + QLatin1Char('/') + key;
            switch (kind) {
            case TKQKeychainJobKind::Write:
                store[k] = text;
                return TKQKeychainReply{};
            case TKQKeychainJobKind::Read:
                if (!store.contains(k))
                    return TKQKeychainReply{1, QStringLiteral("Entry not found"), QString()};
                return TKQKeychainReply{0, QString(), store.value(k)};
            case TKQKeychainJobKind::Delete:
            default:
                store.remove(k);
                return TKQKeychainReply{};
            }
        };
    }
    Situation situation;
    QMap<QString, QString> store;
    int runs = 0;
};

// A keyring in memory.
class TStandInKeyring : public IKQKeyring
{
public:
    bool write(const QString& key, const QString& password) override
    {
        ++writes;
        kept[key] = password;
        return true;
    }
    std::optional<QString> read(const QString& key) override
    {
        if (!kept.contains(key))
            return std::nullopt;
        return kept.value(key);
    }
    void remove(const QString& key) override { kept.remove(key); }
    QString lastError() const override { return {}; }
    QMap<QString, QString> kept;
    int writes = 0;
};

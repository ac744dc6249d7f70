#pragma once
// For the tests of the custom-contest information dialogs: the services with the
// signed-in user, a stand-in host that takes the records from a contest model of its
// own and writes every request down, and the fixture that holds them and the dialog.
#include "KQAreaDialogKit.h"
#include "area/custom/CDlgCsmCtIfInterface.h"
#include "area/custom/CKQCsmInfoHost.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoUserInfo.h"

#include <QImage>
#include <QStringList>
#include <memory>

class TKQCsmInfoServices : public TKQAreaDialogServices
{
public:
    const TKQGoUserInfo* USER_INFO() const override { return &user; }
    TKQGoUserInfo user;
};

// The rooms of games "gN" are 100 + N; groups from 400 on are known by name.
class TKQCsmInfoStandIn : public IKQCsmInfoHost
{
public:
    TKQCsmInfoStandIn(const TKQGOLangDic& lang, const TKQGoUserInfo& user)
        : m_lang(lang)
        , m_user(user)
        , rules(QString())
    {}
    const TKQGOLangDic& info_Lang() const override { return m_lang; }
    const TKQZRContestDftRuleObj* info_Rules() const override { return &rules; }
    const TKQGoUserInfo* info_User() const override { return &m_user; }
    const TKQZRCsmCntClrInfo* info_Full(const QString& id) const override
    {
        return model.ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(id);
    }
    const TKQZRContestInfo* info_Base(const QString& id) const override
    {
        return model.ZRCnt_Mng.cntlistmng.get_CsmContestInfo(id);
    }
    void info_Register(const QString& id, qint32 side) override
    {
        registered = id;
        sent << QStringLiteral("register %1").arg(side);
    }
    void info_Inject(const QString&, qint64 amount, qint32 side) override
    {
        sent << QStringLiteral("inject %1 %2").arg(amount).arg(side);
    }
    void info_PreDelete(const QString&, const QString& reason) override { sent << "predelete " + reason; }
    void info_Destroy(const QString&) override { sent << "destroy"; }
    void info_DeleteRooms(const QString&, const QList<qint32>& rooms) override
    {
        QStringList r;
        for (qint32 n : rooms)
            r << QString::number(n);
        sent << "rooms " + r.join(',');
    }
    void info_RegisterUsers(const QString&, qint32 side, const QStringList& nicks) override
    {
        sent << QStringLiteral("behalf %1 %2").arg(side).arg(nicks.join(','));
    }
    bool info_RoomsOfGames(const QStringList& gmids, QList<qint32>& rooms) const override
    {
        for (const QString& g : gmids)
            rooms << 100 + g.right(1).toInt();
        return !rooms.isEmpty();
    }
    bool info_Group(qint32 gpid, QString& name, qint32& logo) const override
    {
        if (gpid < 400)
            return false;
        name = QStringLiteral("Group %1").arg(gpid);
        logo = -1;
        return true;
    }
    QImage info_ListIcon(qint32) const override { return QImage(); }
    QImage info_ChessIcon(qint32) const override { return QImage(); }
    void info_Closed(qint32 dlgid) override { closed << dlgid; }

    const TKQGOLangDic& m_lang;
    const TKQGoUserInfo& m_user;
    TKQZRCntAreaModel model;
    TKQZRContestDftRuleObj rules;
    QStringList sent;
    // The contest of the latest registration.
    QString registered;
    QList<qint32> closed;
};

// Meg ("me", a million copper) signed in as a plain user, the message boxes taken over,
// and injections from 10,000 to 2,000,000,000 in steps of 10,000.
template <class Host>
class TKQCsmInfoFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kqTakeBoxes();
        signIn("000000");
        host = std::make_unique<Host>(svc.LANG_DIC(), svc.user);
        host->rules.csmijt_min = 10000;
        host->rules.csmijt_max = 2000000000;
        host->rules.csmijt_unt = 10000;
    }
    void TearDown() override
    {
        dlg.reset();
        TKQDlgRpSkinIntface::setBoxRunner(nullptr);
    }
    void signIn(const char* type)
    {
        svc.user.user_id = QStringLiteral("me");
        svc.user.user_nickname = QStringLiteral("Meg");
        svc.user.user_typestr = QLatin1String(type);
        svc.user.omny_copp = 1000000;
    }

    TKQCsmInfoServices svc;
    std::unique_ptr<Host> host;
    std::unique_ptr<TDlgCsmCtIfInterface> dlg;
};

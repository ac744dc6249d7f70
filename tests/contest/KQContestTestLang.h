#pragma once
// Core services for the contest tests: every dictionary text is its own key, except
// the templates given, so that a test reads which text was chosen and how it was
// filled. A current user may be set.
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQTestLang.h"

#include <QMap>
#include <QStringList>
#include <memory>

class TKQContestTestServices : public TKQCoreDefaults
{
public:
    explicit TKQContestTestServices(const QMap<QString, QString>& templates = {})
    {
        const QString ini = kqTestLangIni([&](const QString& key) { return templates.value(key, key); });
        m_lang = std::make_unique<TKQGOLangDic>(TKQIniFile::fromText(ini));
        KQSetCoreServices(this);
    }
    ~TKQContestTestServices() override { KQSetCoreServices(nullptr); }

    const TKQGOLangDic& LANG_DIC() const override { return *m_lang; }
    const TKQGoUserInfo* USER_INFO() const override { return user.user_id.isEmpty() ? nullptr : &user; }
    int get_GroupLogoImgidx(int grpid) const override { return 1000 + grpid; }

    TKQGoUserInfo user;

private:
    std::unique_ptr<TKQGOLangDic> m_lang;
};

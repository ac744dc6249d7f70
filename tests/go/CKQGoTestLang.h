#pragma once
// Core services for the Go tests: a language dictionary made of chosen texts, and a
// record of the messages shown.

#include "core/CKQCoreServices.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQTestLang.h"

#include <QMap>
#include <QStringList>
#include <memory>

class TKQGoTestServices : public TKQCoreDefaults
{
public:
    // texts: dictionary key -> text; every other key is empty.
    explicit TKQGoTestServices(const QMap<QString, QString>& texts)
    {
        const QString ini = kqTestLangIni([&](const QString& key) -> std::optional<QString> {
            if (texts.contains(key))
                return texts.value(key);
            return std::nullopt;
        });
        m_lang = std::make_unique<TKQGOLangDic>(TKQIniFile::fromText(ini));
        KQSetCoreServices(this);
    }
    ~TKQGoTestServices() override { KQSetCoreServices(nullptr); }

    const TKQGOLangDic& LANG_DIC() const override { return *m_lang; }
    void Show_KQFMsgDlg(const QString& showstr) override { shown << showstr; }

    QStringList shown; // messages shown, in order

private:
    std::unique_ptr<TKQGOLangDic> m_lang;
};

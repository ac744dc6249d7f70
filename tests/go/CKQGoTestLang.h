#pragma once
// Core services for the Go tests: a language dictionary made of chosen texts, and a
// record of the messages shown.

#include "core/CKQCoreServices.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

#include <QMap>
#include <QStringList>
#include <memory>

class TKQGoTestServices : public TKQCoreDefaults
{
public:
    // texts: dictionary key -> text; every other key is empty.
    explicit TKQGoTestServices(const QMap<QString, QString>& texts)
    {
        QMap<QString, QStringList> sections;
        for (const auto& [section, key] : TKQGOLangDic::all_Keys())
            if (texts.contains(key))
                sections[section] << key + QLatin1Char('=') + texts.value(key);
        QString ini;
        for (auto it = sections.cbegin(); it != sections.cend(); ++it)
            ini += QLatin1Char('[') + it.key() + QStringLiteral("]\n") + it.value().join(QLatin1Char('\n')) +
                   QLatin1Char('\n');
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

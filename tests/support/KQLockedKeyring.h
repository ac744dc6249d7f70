#pragma once
// A keyring that answers its check but keeps no password, as a desktop keyring that is
// locked (or has no login collection) while the user logs in.
#include "lobby/CKQUsActMng.h"

#include <QHash>

class TKQLockedKeyring : public IKQKeyring
{
public:
    bool write(const QString& key, const QString& password) override
    {
        if (!key.startsWith(QLatin1String("keyring-check")))
            return false;
        m_kept.insert(key, password);
        return true;
    }
    std::optional<QString> read(const QString& key) override
    {
        if (!m_kept.contains(key))
            return std::nullopt;
        return m_kept.value(key);
    }
    void remove(const QString& key) override { m_kept.remove(key); }
    QString lastError() const override { return QStringLiteral("the collection is locked"); }

private:
    QHash<QString, QString> m_kept;
};

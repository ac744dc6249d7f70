#pragma once
// The tests' own language dictionaries: the text of a language file that holds the
// dictionary's keys, each in its section.
#include "resources/CKQGOLangDic.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// text(key) gives a key's text; a key it gives none is left out of the file (it reads empty).
inline QString kqTestLangIni(const std::function<std::optional<QString>(const QString& key)>& text)
{
    QMap<QString, QStringList> sections;
    for (const auto& [section, key] : TKQGOLangDic::all_Keys())
        if (const std::optional<QString> t = text(key))
            sections[section] << key + QLatin1Char('=') + *t;
    QString ini;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        ini += QLatin1Char('[') + it.key() + QStringLiteral("]\n") + it.value().join(QLatin1Char('\n')) +
               QLatin1Char('\n');
    return ini;
}

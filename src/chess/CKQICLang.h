#pragma once
// Where the chess rules and records read their user-interface texts: the language
// dictionary of the main window, reached through one hook so that the rules stay free of it.

#include <QString>
#include <functional>

using TKQICTextSource = std::function<QString(const QString& key)>;

// Sets the source of the texts (the main window hands over its dictionary); none clears it.
void set_ICLangSource(TKQICTextSource src);
// The text of a key; empty when no source is set or the key is missing.
QString ic_LangText(const QString& key);

#pragma once
// The chat word filter: banned words read once from "wordshield.ini".
#include <QString>
#include <QStringList>
#include <memory>

class TKQIniFile;

class TKQWordShield
{
public:
    // Reads folder + "wordshield.ini" and deletes it; a missing file gives no words.
    explicit TKQWordShield(const QString& folder);
    explicit TKQWordShield(const TKQIniFile& ini);
    ~TKQWordShield();

    // True when the text contains a banned word, compared without regard to case
    // after dropping every space and every "-", "_", "*", "~" and ".". Only U+0020 is
    // a space here; tabs and other separators stay. Empty banned words never match.
    bool Is_InWordShield(const QString& text) const;

    std::unique_ptr<TKQIniFile> lang_res; // open only while loading
    QStringList wdshd_list;               // banned words in file order (empty ones kept)

    static constexpr int MaxWords = 100000;

private:
    void read_WordShield();
};

#pragma once
// The language dictionary: every text the client shows, read once from "lang.ini".
//
// Texts are public members named as their keys (langDic->APP_TITLE); the list of them
// is generated into CKQGOLangKeys.h. Every text also has a position number (counted
// from 1 in member order, array elements row by row), readable with get_TextByPos.
// Texts may hold the markers "%1%" ... "%5%", kept as they stand: the code that
// shows a text replaces them.
#include "resources/CKQGOLangKeys.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

class TKQIniFile;

class TKQGOLangDic
{
public:
    // Reads folder + "lang.ini" and deletes the file. A missing file, section or key
    // gives empty texts, except for the texts with an English text of their own
    // (KQ_LANG_BUILTIN), which a missing or empty key leaves in English.
    explicit TKQGOLangDic(const QString& folder);
    // Reads an INI held in memory (nothing is deleted).
    explicit TKQGOLangDic(const TKQIniFile& ini);
    ~TKQGOLangDic();
    TKQGOLangDic(const TKQGOLangDic&) = delete;
    TKQGOLangDic& operator=(const TKQGOLangDic&) = delete;

    static constexpr int GoLevels = 7;    // record levels of Go
    static constexpr int ChessLevels = 5; // record levels of each chess game
    static constexpr int SubTypes = 8;    // sub-types of every level

    // Position 1: the reader, open only while loading; always empty afterwards.
    std::unique_ptr<TKQIniFile> lang_res;
    // Positions 2-57: quick-chat phrases [group 1..8][0..6]; [g][0] is the group's
    // caption, [g][1..6] its phrases. Row 0 is unused.
    QString CHAT_PRMSG[9][7];
    // Positions 58-193: record-type codes [level][sub-type 1..8]; column 0 is unused.
    // Code = base + 100 * level + sub-type, base 10000 / 20000 / 30000.
    qint32 GORCUN_TPKEYLIST[GoLevels][SubTypes + 1] = {};
    qint32 CCRCUN_TPKEYLIST[ChessLevels][SubTypes + 1] = {};
    qint32 ICRCUN_TPKEYLIST[ChessLevels][SubTypes + 1] = {};
    // Per level: the level caption, then the eight sub-type captions.
    QList<QStringList> GORCUN_TPTEXTLIST;
    // Type key (head string + decimal code) -> "level caption-sub-type caption".
    QHash<QString, QString> GORCUN_TPCAP;
    QList<QStringList> CCRCUN_TPTEXTLIST;
    QHash<QString, QString> CCRCUN_TPCAP;
    QList<QStringList> ICRCUN_TPTEXTLIST;
    QHash<QString, QString> ICRCUN_TPCAP;
    // Positions 203-208: head strings of the record-type keys (record, collection).
    QString HDSTR_KQGOREC, HDSTR_KQGOQPUN, HDSTR_KQCCREC, HDSTR_KQCCQPUN, HDSTR_KQICREC, HDSTR_KQICQPUN;

    // Positions 200-202 (APP_TITLE, APP_CAP, APP_LV) and 209-2630: one text per key.
    // APP_LV "1" or "2" marks a Chinese-language edition.
#define KQ_LANG_DECLARE(section, member, key) QString member;
    KQ_LANG_TEXTS(KQ_LANG_DECLARE)
#undef KQ_LANG_DECLARE

    // Caption of a type key of each game; empty when the map has no such key.
    QString get_RecUNTypeCaption(const QString& typeKey) const;
    QString get_CCRecUNTypeCaption(const QString& typeKey) const;
    QString get_ICRecUNTypeCaption(const QString& typeKey) const;

    // The text at a position (2-57, 200-208, 209-2630); empty for any other position.
    QString get_TextByPos(int pos) const;
    // The text member by its key or its member name (case-insensitive); empty for
    // a name that is neither.
    QString get_TextByKey(const QString& key) const;

    // Every (section, key) the dictionary reads, in reading order: the text members,
    // the quick-chat phrases, then the record-type keys.
    static QList<std::pair<QString, QString>> all_Keys();

private:
    void load(const TKQIniFile& ini);
    QString read_LangStr(const QString& section, const QString& key) const;
    void ini_LangTexts();
    void ini_ChatPrMsg();
    void ini_RecUNTypeCaps();
    void free_RecUNTypeLists();
};

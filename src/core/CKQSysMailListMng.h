#pragma once
// System mails: the server sends a six-character command ("%" four digits "%")
// followed by parameters separated by the character 1; the command selects a
// language template whose placeholders "%1%" ... "%5%" the parameters fill (money
// with thousands separators). TKQSysMailListMng turns a mail into its title and text
// and keeps the system mails of the contest area by id.

#include <QString>
#include <QStringList>
#include <map>

struct KQZRSysMail_Info
{
    QString smail_id;
    QString smail_date;
    QString smail_cont;
};

class TKQSysMailListMng
{
public:
    std::map<QString, KQZRSysMail_Info> SMail_Map;

    // Adds a mail; false when its id is present.
    bool add_SysMail(const KQZRSysMail_Info& mail);
    bool del_SysMail(const QString& smailid);
    void clr_AllSysMail() { SMail_Map.clear(); }
    int get_size() const { return int(SMail_Map.size()); }

    // The first six characters when they are "%nnnn%" and the text is longer; else "-1".
    static QString SMail_MCommand(const QString& mailcont);
    // The text of a mail, its command taken from the mail itself.
    static QString SMail_MCont(const QString& mailcont);
    // The text of a mail: the template of the command filled from the parameters; the
    // mail unchanged for "-1", a text of 7 characters or fewer, an unknown command or a
    // failure; empty when the mail has fewer parameters than the command needs.
    static QString SMail_MCont(const QString& mailcommand, const QString& mailcont);
    // The title of "%0001%" ... "%0025%"; any other command unchanged.
    static QString SMail_MTitle(const QString& mailcommand);

    // One operation per command: ct parts p0, p1, ... of the mail.
    static QString SMail_MCont_001(int ct, const QStringList& p);
    static QString SMail_MCont_002(int ct, const QStringList& p);
    static QString SMail_MCont_003(int ct, const QStringList& p);
    static QString SMail_MCont_004(int ct, const QStringList& p);
    static QString SMail_MCont_005(int ct, const QStringList& p);
    static QString SMail_MCont_006(int ct, const QStringList& p);
    static QString SMail_MCont_007(int ct, const QStringList& p);
    static QString SMail_MCont_008(int ct, const QStringList& p);
    static QString SMail_MCont_009(int ct, const QStringList& p);
    static QString SMail_MCont_010(int ct, const QStringList& p);
    static QString SMail_MCont_011(int ct, const QStringList& p);
    static QString SMail_MCont_015(int ct, const QStringList& p);
    static QString SMail_MCont_020(int ct, const QStringList& p);
    static QString SMail_MCont_021(int ct, const QStringList& p);
    static QString SMail_MCont_022(int ct, const QStringList& p);
    static QString SMail_MCont_023(int ct, const QStringList& p);
    static QString SMail_MCont_024(int ct, const QStringList& p);
    static QString SMail_MCont_025(int ct, const QStringList& p);
};

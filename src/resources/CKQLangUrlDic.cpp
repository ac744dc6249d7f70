/*
 * Fills the address fields from an ini in two passes over one table of keys and members: the first
 * reads the raw texts, the second turns their dashes into dots. The folder constructor delegates
 * to the ini constructor, which does the work.
 */
#include "resources/CKQLangUrlDic.h"

#include "resources/CKQDicFile.h"

TKQLangUrlDic::TKQLangUrlDic(const QString& folder)
    : TKQLangUrlDic(TKQDicFile::take(folder, QStringLiteral("lgntur.ini")))
{}

// lang_res holds a copy of ini just for this body; read_LangUrls dereferences it, so it can't be
// called again after the reset.
TKQLangUrlDic::TKQLangUrlDic(const TKQIniFile& ini) : lang_res(std::make_unique<TKQIniFile>(ini))
{
    read_LangUrls();
    lang_res.reset();
}

TKQLangUrlDic::~TKQLangUrlDic() = default;

void TKQLangUrlDic::read_LangUrls()
{
    // Pairs an ini key with the member it fills; a new address needs one row here to get both
    // passes.
    struct Url
    {
        const char* key;
        QString TKQLangUrlDic::*member;
    };
    static const Url urls[] = {
        {"NTURL_HOME", &TKQLangUrlDic::NTURL_HOME},         {"NTURL_HOMEQP", &TKQLangUrlDic::NTURL_HOMEQP},
        {"NTURL_USREG", &TKQLangUrlDic::NTURL_USREG},       {"NTURL_USFDPWD", &TKQLangUrlDic::NTURL_USFDPWD},
        {"NTURL_USBBS", &TKQLangUrlDic::NTURL_USBBS},       {"NTURL_WBBOC", &TKQLangUrlDic::NTURL_WBBOC},
        {"NTURL_WBADV", &TKQLangUrlDic::NTURL_WBADV},       {"NTURL_WBHELP", &TKQLangUrlDic::NTURL_WBHELP},
        {"NTURL_USUPSGN", &TKQLangUrlDic::NTURL_USUPSGN},   {"NTURL_USBUYMNY", &TKQLangUrlDic::NTURL_USBUYMNY},
        {"NTURL_USBUYDMD", &TKQLangUrlDic::NTURL_USBUYDMD}, {"NTURL_NTBCGO", &TKQLangUrlDic::NTURL_NTBCGO},
        {"NTURL_NTBCCC", &TKQLangUrlDic::NTURL_NTBCCC},     {"NTURL_NTBCIC", &TKQLangUrlDic::NTURL_NTBCIC},
        {"NTURL_LGFMPG", &TKQLangUrlDic::NTURL_LGFMPG},
    };
    for (const Url& u : urls)
        this->*u.member = lang_res->ReadString(QStringLiteral("NETURL"), QString::fromLatin1(u.key), QString());
    lgsz_w = lang_res->ReadInteger(QStringLiteral("PGSZ"), QStringLiteral("PGSZ_W_LGFMPG"), 0);
    UPSGN_KEY = lang_res->ReadString(QStringLiteral("UPSGN"), QStringLiteral("UPSGN_KEY"), QString());
    // UPSGN_KEY is not in the table, so its dashes stay as read.
    for (const Url& u : urls)
        this->*u.member = TKQDicFile::dashesToDots(this->*u.member);
}

#pragma once
// The web addresses of the service, read once from "lgntur.ini".
#include <QString>
#include <memory>

class TKQIniFile;

class TKQLangUrlDic
{
public:
    // Reads folder + "lgntur.ini" and deletes the file; missing keys give empty
    // addresses and a width of 0.
    explicit TKQLangUrlDic(const QString& folder);
    explicit TKQLangUrlDic(const TKQIniFile& ini);
    ~TKQLangUrlDic();

    std::unique_ptr<TKQIniFile> lang_res; // open only while loading
    QString NTURL_HOME;                   // home page of the service
    QString NTURL_HOMEQP;                 // home page of the game-record site
    QString NTURL_USREG;                  // account registration
    QString NTURL_USFDPWD;                // password recovery
    QString NTURL_USBBS;                  // forum
    QString NTURL_WBBOC;                  // broadcast page embedded in the hall
    QString NTURL_WBADV;                  // advertisement page at the top of the hall
    QString NTURL_WBHELP;                 // help page
    QString NTURL_USUPSGN;                // where the video-upload dialog sends files
    QString NTURL_USBUYMNY;               // buying virtual money
    QString NTURL_USBUYDMD;               // buying diamonds
    QString NTURL_NTBCGO;                 // proposed web-broadcast address, Go
    QString NTURL_NTBCCC;                 // the same, Chinese chess
    QString NTURL_NTBCIC;                 // the same, international chess
    QString NTURL_LGFMPG;                 // page beside the login form
    qint32 lgsz_w = 0;                    // width of that panel in pixels; shown only when > 0
    QString UPSGN_KEY;                    // the upload service's access text (section UPSGN)

private:
    void read_LangUrls();
};

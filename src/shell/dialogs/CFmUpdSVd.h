#pragma once
// The upload form: game, kind, access class, level and type, title, speaker and file;
// it checks the file and sends it with its description as multipart form data,
// asynchronously, showing the progress and then the server's answer.
#include <QNetworkReply>
#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TKQGOLangDic;
class TKQGoUserInfo;

class TFmUpdSVd : public QWidget
{
    Q_OBJECT
public:
    struct THost
    {
        std::function<const TKQGoUserInfo*()> self;
        std::function<void(const QString& text)> notify; // the main window's message box
        QString uploadUrl;                               // NTURL_USUPSGN
        QString accessKey;                               // the upload service's access text
        QString startFolder;                             // "self" below the program's folder
        // Asks for a file (filter in "caption(*.ext)|*.ext" form); empty when none.
        std::function<QString(const QString& filter, const QString& folder)> chooseFile;
        // The dialog's stay-on-top while the file dialog is up (false) and after (true).
        std::function<void(bool onTop)> setOnTop;
    };
    TFmUpdSVd(const TKQGOLangDic& lang, THost host, QWidget* parent = nullptr);
    ~TFmUpdSVd() override;

    void ini_UpVidPage();
    void reDraw_BkImg();
    void to_UpLoadVDFileToServer();
    // The game now chosen (1 Go, 2 Chinese chess, 3 international chess).
    int chosenGame() const;
    // Whether an upload is running.
    bool uploading() const { return m_reply != nullptr; }

    QRadioButton *RdBtn_GO = nullptr, *RdBtn_CC = nullptr, *RdBtn_IC = nullptr;
    QLabel *LblChs_GO = nullptr, *LblChs_CC = nullptr, *LblChs_IC = nullptr;
    QComboBox *CBox_GdorGn = nullptr, *CBox_UsType = nullptr, *CBox_FileLV = nullptr, *CBox_FileTP = nullptr;
    QLineEdit *Edit_VdName = nullptr, *Edit_LGSD = nullptr, *Edit_FileSel = nullptr;
    QPushButton *Btn_FileSel = nullptr, *Btn_SureUpLoad = nullptr;
    QLabel *Label_UpAttention = nullptr, *Label_UpDesc = nullptr, *Label_RestShow = nullptr, *Label_SucNum = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseGame(int game);
    void fillTypes();
    void Btn_FileSelClick();
    void onProgress(qint64 sent, qint64 total);
    void onFinished();
    void toIdle();

    const TKQGOLangDic& m_lang;
    THost m_host;
    QNetworkAccessManager* m_net = nullptr;
    QPointer<QNetworkReply> m_reply;
    qint64 upmaxsz = 0, upnowsz = 0;
};

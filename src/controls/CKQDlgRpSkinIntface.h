#pragma once
// The base of the larger modeless dialogs: a top-level skinned window of its own with
// the main window's skin, that knows whether it is shown, repaints its inner
// backgrounds when the main window re-skins it, and offers message, question and
// file-name dialogs.

#include "controls/CSPanelSkinForm.h"

class TDialogSysInfoQuery;

class TKQDlgRpSkinIntface : public TSPanelSkinForm
{
    Q_OBJECT
public:
    explicit TKQDlgRpSkinIntface(QWidget* parent = nullptr);

    // Repaints the inner background images from the form's background (and lets
    // image buttons redraw theirs when rpttsbtns).
    virtual void to_PaintInnerBkImg(bool rpttsbtns) = 0;

    // Message with only the quit button and a 20-second countdown.
    void Show_NPMsgDlg(const QString& showstr);
    // Questions: 1 for OK, 2 for Cancel or the end of the countdown. An empty text or
    // a hidden dialog asks nothing and gives 2.
    int Show_NPSelDlg(const QString& showstr);
    int Show_NPSelDlg(const QString& scapstr, const QString& showstr);
    int Show_NPSelDlg(const QString& scapstr, const QString& showstr, const QString& okbtncap,
                      const QString& cancalcap);
    // Suggests buying money (30 seconds); on 1 the shop page opens.
    int Show_SugBuyMnyDlg(const QString& showstr);
    // Save-file dialogs in the program's data folder: the chosen path or empty.
    QString get_SaveTXTFileName(const QString& sgsname);
    QString get_SaveXLSFileName(const QString& sgsname);
    // False for an empty name, or when an existing spreadsheet of that name may not be
    // (or cannot be) replaced.
    bool Is_CanDoSvXLSFile(const QString& fname);

    // The main window's skin changed: this dialog takes its drawing style and picture and
    // repaints its inner backgrounds.
    void set_MainSkin(TSPnlSkFmImgDwStyle style, const TKQSkinPicture& skin);

    // Stay-on-top on or off, keeping the window shown when it was.
    void setStayOnTop(bool on);

    bool self_show = false;

    // Runs a question box modally and returns its result; tests replace it.
    using BoxRunner = int (*)(TDialogSysInfoQuery* box);
    static void setBoxRunner(BoxRunner runner);

protected:
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    QString saveFileName(const QString& filter, const QString& defext, const QString& sgsname);
};

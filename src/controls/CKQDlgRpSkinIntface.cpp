#include "controls/CKQDlgRpSkinIntface.h"

#include "controls/CDialogSysInfoQuery.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace {
int runModal(TDialogSysInfoQuery* box)
{
    return box->exec();
}
TKQDlgRpSkinIntface::BoxRunner g_runner = &runModal;

int askBox(const QString& title, const QString& text, int showtm, bool onlyQuit, const QString& okcap = QString(),
           const QString& cancelcap = QString())
{
    TDialogSysInfoQuery2 box;
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.set_S_Title(title);
    box.set_ShowInfo(text);
    if (showtm >= 0)
        box.set_ShowTime(showtm);
    if (!okcap.isEmpty())
        box.set_OkBtnCaption(okcap);
    if (!cancelcap.isEmpty())
        box.set_CancelBtnCaption(cancelcap);
    if (onlyQuit)
        box.set_OnlyShowQuitBtn(true);
    TSPanelSkinForm::set_DlgInScreenCenter(&box);
    return g_runner(&box);
}
} // namespace

void TKQDlgRpSkinIntface::setBoxRunner(BoxRunner runner)
{
    g_runner = runner ? runner : &runModal;
}

TKQDlgRpSkinIntface::TKQDlgRpSkinIntface(QWidget* parent) : TSPanelSkinForm(parent)
{
    // every such dialog is a top-level window of its own
    self_isactive = true;
    set_S_SBkImgDwStyle(KQCtrlHost().mainSkinStyle());
    set_S_SkinBakImg(KQCtrlHost().mainSkin());
}

void TKQDlgRpSkinIntface::set_MainSkin(TSPnlSkFmImgDwStyle style, const TKQSkinPicture& skin)
{
    set_S_SBkImgDwStyle(style);
    set_S_SkinBakImg(skin);
    to_PaintInnerBkImg(true);
}

void TKQDlgRpSkinIntface::showEvent(QShowEvent* e)
{
    TSPanelSkinForm::showEvent(e);
    self_show = true;
    reset_CapTitlePos();
}

void TKQDlgRpSkinIntface::hideEvent(QHideEvent* e)
{
    TSPanelSkinForm::hideEvent(e);
    self_show = false;
}

void TKQDlgRpSkinIntface::closeEvent(QCloseEvent* e)
{
    TSPanelSkinForm::closeEvent(e);
    self_show = false;
}

void TKQDlgRpSkinIntface::Show_NPMsgDlg(const QString& showstr)
{
    if (showstr.isEmpty() || !isVisible())
        return;
    askBox(KQLang().APP_TITLE, showstr, 20, true);
}

int TKQDlgRpSkinIntface::Show_NPSelDlg(const QString& showstr)
{
    return Show_NPSelDlg(KQLang().APP_TITLE, showstr);
}

int TKQDlgRpSkinIntface::Show_NPSelDlg(const QString& scapstr, const QString& showstr)
{
    if (showstr.isEmpty() || !isVisible())
        return 2;
    return askBox(scapstr, showstr, -1, false);
}

int TKQDlgRpSkinIntface::Show_NPSelDlg(const QString& scapstr, const QString& showstr, const QString& okbtncap,
                                       const QString& cancalcap)
{
    if (showstr.isEmpty() || !isVisible())
        return 2;
    return askBox(scapstr, showstr, 24, false, okbtncap, cancalcap);
}

int TKQDlgRpSkinIntface::Show_SugBuyMnyDlg(const QString& showstr)
{
    if (!isVisible())
        return 2;
    const TKQGOLangDic& lang = KQLang();
    const int r = askBox(lang.MSG_SUGS_BUYMNY, showstr, 30, false, lang.ZRCNT_USCNTMNY_BUYVIRMNY);
    if (r == 1)
        KQCoreSvc().doPageUrl_BuyGold();
    return r;
}

void TKQDlgRpSkinIntface::setStayOnTop(bool on)
{
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == on)
        return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        show();
}

QString TKQDlgRpSkinIntface::saveFileName(const QString& filter, const QString& defext, const QString& sgsname)
{
    const QString folder = KQCoreSvc().programDir() + KQLang().DTT_DIRN + QLatin1Char('/');
    QDir().mkpath(folder); // a folder that cannot be made does not stop the dialog
    // A window on top steps back for the file dialog and comes back on top; any other
    // stays as it is (a change of the flag would make its window anew).
    const bool wasOnTop = windowFlags() & Qt::WindowStaysOnTopHint;
    setStayOnTop(false);
    QString chosen;
    {
        QFileDialog dlg(this);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDirectory(folder);
        dlg.setNameFilter(filter);
        if (!defext.isEmpty())
            dlg.setDefaultSuffix(defext);
        dlg.selectFile(sgsname);
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            chosen = dlg.selectedFiles().constFirst();
    }
    setStayOnTop(wasOnTop);
    return chosen;
}

QString TKQDlgRpSkinIntface::get_SaveTXTFileName(const QString& sgsname)
{
    return saveFileName(KQLang().DTT_TXTF_FT + QStringLiteral(" (*.txt)"), QStringLiteral("txt"), sgsname);
}

QString TKQDlgRpSkinIntface::get_SaveXLSFileName(const QString& sgsname)
{
    return saveFileName(KQLang().DTT_XLSF_FT + QStringLiteral(" (*.xls *.xlsx)"), QString(), sgsname);
}

bool TKQDlgRpSkinIntface::Is_CanDoSvXLSFile(const QString& fname)
{
    if (fname.isEmpty())
        return false;
    QString fn1, fn2;
    if (!TKQGoUtils::Is_XLSOXFileExist(fname, fn1, fn2))
        return true;
    const bool wasOnTop = windowFlags() & Qt::WindowStaysOnTopHint;
    setStayOnTop(false);
    const int r = Show_NPSelDlg(KQLang().DTT_MSG_FRPSE);
    setStayOnTop(wasOnTop);
    if (r != 1)
        return false;
    for (const QString& f : {fn1, fn2})
        if (!f.isEmpty() && QFile::exists(f) && !QFile::remove(f))
            return false;
    return true;
}

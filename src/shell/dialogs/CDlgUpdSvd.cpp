/*
 * Wraps the upload form in a skinned window and ties the form's life to the window's events. Each
 * show event repaints and resets the form, and each close event reports through the closed
 * callback.
 */
#include "shell/dialogs/CDlgUpdSvd.h"

#include "resources/CKQGOLangDic.h"

#include <QVBoxLayout>

TDlgUpdSvd::TDlgUpdSvd(const TKQGOLangDic& lang, TFmUpdSVd::THost host, std::function<void()> closed, QWidget* parent)
    : TKQDlgRpSkinIntface(parent)
    , m_closed(std::move(closed))
{
    setObjectName(QStringLiteral("DlgUpdSvd"));
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.CAP_UPLDVID);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // This must come before host is moved into the form. A callback supplied by the caller is
    // kept.
    if (!host.setOnTop)
        host.setOnTop = [this](bool on) { setStayOnTop(on); };
    updfm = new TFmUpdSVd(lang, std::move(host), Panel_SPF_ContBase);
    Panel_SPF_ContBase->setStyleSheet(
        QStringLiteral("QWidget#%1 { background: rgba(255,252,244,215); }").arg(Panel_SPF_ContBase->objectName()));
    auto* box = new QVBoxLayout(Panel_SPF_ContBase);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(updfm);
    resize(560, 440);
}

void TDlgUpdSvd::to_PaintInnerBkImg(bool)
{
    updfm->reDraw_BkImg();
}

void TDlgUpdSvd::showEvent(QShowEvent* event)
{
    TKQDlgRpSkinIntface::showEvent(event);
    to_PaintInnerBkImg(true);
    // Done on each show, so the permitted games are read again from the current user.
    updfm->ini_UpVidPage();
}

void TDlgUpdSvd::closeEvent(QCloseEvent* event)
{
    // The base class finishes its close handling before the callback runs, since the callback's
    // receiver may arrange for the dialog to be freed.
    TKQDlgRpSkinIntface::closeEvent(event);
    if (m_closed)
        m_closed();
}

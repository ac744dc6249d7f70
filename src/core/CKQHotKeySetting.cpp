#include "core/CKQHotKeySetting.h"

#include "core/CKQCoreServices.h"
#include "core/CKQStrUtils.h"
#include "platform/CKQGlobalHotKey.h"
#include "resources/CKQGOLangDic.h"

namespace {
const QLatin1String kAtomName("FVEP158KEOGQTX923177BISZH");
}

TKQHotKeySetting::TKQHotKeySetting() : hkey_showstr(KQLang().CAP_HKNULL)
{
    gbatom_hkey = qint32(KQGlobalHotKeys().addAtom(kAtomName));
    FHotKeyId = gbatom_hkey - 0xC000;
}

void TKQHotKeySetting::set_ShowStr()
{
    if (!hky_issetted) {
        hkey_showstr = KQLang().CAP_HKNULL;
        hky_setass = 0;
        hky_setchr = kNoKey;
        return;
    }
    hky_setass = (hkyis_ctrl ? KQ_HKMOD_CTRL : 0) | (hkyis_alt ? KQ_HKMOD_ALT : 0) | (hkyis_shift ? KQ_HKMOD_SHIFT : 0);
    QString s;
    if (hkyis_ctrl)
        s += QStringLiteral("Ctrl + ");
    if (hkyis_alt)
        s += QStringLiteral("Alt + ");
    if (hkyis_shift)
        s += QStringLiteral("Shift + ");
    if (hky_setchr >= 112 && hky_setchr <= 123)
        s += QLatin1Char('F') + QString::number(hky_setchr - 111);
    else if (hky_setchr != kNoKey)
        s += QChar(char16_t(hky_setchr));
    hkey_showstr = s;
}

void TKQHotKeySetting::do_RgsHotkey()
{
    if (!hky_issetted)
        return;
    if (KQGlobalHotKeys().registerHotKey(FHotKeyId, hky_setass, hky_setchr))
        return;
    KQCoreSvc().Show_KQFMsgDlg(
        KQFillTemplate(KQLang().CAP_HOTKEYRGSNO, {QStringLiteral("【") + hkey_showstr + QStringLiteral("】")}));
    hky_issetted = false;
}

void TKQHotKeySetting::do_UnRgsHotKey()
{
    KQGlobalHotKeys().unregisterHotKey(FHotKeyId);
    hky_issetted = false;
    set_ShowStr();
}

void TKQHotKeySetting::do_DelHtkeyAtom()
{
    KQGlobalHotKeys().unregisterHotKey(FHotKeyId);
    KQGlobalHotKeys().deleteAtom(quint32(gbatom_hkey));
}

void TKQHotKeySetting::ini_HtKeyObj(bool dosethtkey, bool isctrl, quint32 htkey, bool issft, bool isalt)
{
    if (!dosethtkey) {
        hky_issetted = false;
        return;
    }
    KQGlobalHotKeys().unregisterHotKey(FHotKeyId);
    hkyis_ctrl = isctrl;
    hkyis_alt = isalt;
    hkyis_shift = issft;
    hky_setchr = htkey;
    hky_issetted = true;
    set_ShowStr();
    do_RgsHotkey();
}

void TKQHotKeySetting::set_HtKeyObj(const TKQHotKeySetting* hkobj)
{
    do_UnRgsHotKey();
    if (!hkobj)
        return;
    hkyis_ctrl = hkobj->hkyis_ctrl;
    hkyis_alt = hkobj->hkyis_alt;
    hkyis_shift = hkobj->hkyis_shift;
    hky_issetted = hkobj->hky_issetted;
    hky_setchr = hkobj->hky_setchr;
    set_ShowStr();
    do_RgsHotkey();
    // The chosen key is stored even when this desktop refused it.
    KQCoreSvc().saveHotKeySetting(hkobj->hky_issetted, hkyis_ctrl, hkyis_alt, hkyis_shift, hkobj->hky_setchr);
}

std::unique_ptr<TKQHotKeySetting> TKQHotKeySetting::get_HtKeyObj_ByEditDown(quint32 Key, Qt::KeyboardModifiers Shift)
{
    auto hk = std::make_unique<TKQHotKeySetting>();
    hk->hkyis_ctrl = Shift.testFlag(Qt::ControlModifier);
    hk->hkyis_alt = Shift.testFlag(Qt::AltModifier);
    hk->hkyis_shift = Shift.testFlag(Qt::ShiftModifier);
    hk->hky_setchr = Key;
    const bool clears =
        (Key == kKeyDelete || Key == kKeyBackspace) && !hk->hkyis_ctrl && !hk->hkyis_alt && !hk->hkyis_shift;
    hk->hky_issetted = !clears;
    if (clears) {
        hk->hkyis_ctrl = hk->hkyis_alt = hk->hkyis_shift = false;
    }
    hk->set_ShowStr();
    return hk;
}

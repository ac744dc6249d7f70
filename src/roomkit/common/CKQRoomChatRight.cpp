#include "roomkit/common/CKQRoomChatRight.h"

#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QWidget>

QString KQRoomChatRight::apply(bool canchat, bool chatAll, bool& canChat, bool* canDgm,
                               std::initializer_list<QWidget*> inputs, const TKQGOLangDic& lang)
{
    const bool allowed = canchat && chatAll;
    const bool changed = allowed != canChat;
    canChat = allowed;
    if (canDgm)
        *canDgm = allowed;
    for (QWidget* w : inputs)
        if (w)
            w->setEnabled(allowed);
    if (!changed)
        return {};
    return TKQGoUtils::get_HtmlSystemTipsString(lang.CAP_SYSTIPSHEAD,
                                                allowed ? lang.MSG_PERMITMSG_SHOW : lang.MSG_FORBIDMSG_SHOW);
}

#include "roomkit/common/CKQNavStrip.h"

#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QPushButton>

namespace KQNavStrip {

namespace {

struct Row
{
    const char* name;
    const char* symbol; // UTF-8
    const char* plain;
    QString TKQGOLangDic::*hint;
};

const Row kRows[StepCount] = {
    {"Btn_goStart", "|\u25c0", "|<", &TKQGOLangDic::HINT_GOSTART},
    {"Btn_goPres5", "\u25c0\u25c0", "<<", &TKQGOLangDic::HINT_GOPRES5},
    {"Btn_goPres", "\u25c0", "<", &TKQGOLangDic::HINT_GOPRES},
    {"Btn_goNext", "\u25b6", ">", &TKQGOLangDic::HINT_GONEXT},
    {"Btn_goNext5", "\u25b6\u25b6", ">>", &TKQGOLangDic::HINT_GONEXT5},
    {"Btn_goEnd", "\u25b6|", ">|", &TKQGOLangDic::HINT_GOEND},
    {"Btn_goJump", "\u21b5", "Go", &TKQGOLangDic::HINT_GOJUMP},
};

} // namespace

const char* objectName(Step s)
{
    return kRows[s].name;
}

QString symbol(Step s)
{
    return QString::fromUtf8(kRows[s].symbol);
}

QString plainSymbol(Step s)
{
    return QString::fromLatin1(kRows[s].plain);
}

QString hint(const TKQGOLangDic& lang, Step s)
{
    return lang.*kRows[s].hint;
}

QPushButton* pushButton(QWidget* parent, Step s, const QString& caption, const TKQGOLangDic* lang)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(objectName(s)));
    if (lang)
        b->setToolTip(hint(*lang, s));
    return b;
}

TKQImgGdiBitBtn* pictureButton(QWidget* parent, Step s, TKQImgGdiBitBtn* (*make)(QWidget*, const char*))
{
    TKQImgGdiBitBtn* b = make(parent, objectName(s));
    b->set_Caption(plainSymbol(s));
    b->setMinimumSize(40, 28);
    return b;
}

void dress(TKQImgGdiBitBtn* const* buttons, int count, const QFont& font, const TKQGOLangDic& lang,
           const TKQGoResourceMIX* res)
{
    for (int i = 0; i < count; ++i) {
        TKQGoDrawUtil::set_GdiBtnSkin_SmBtnA(buttons[i], font, false);
        buttons[i]->setToolTip(hint(lang, Step(i)));
    }
    if (!res)
        return;
    for (int i = 0; i < count && i < res->DirectBtnList.size(); ++i) {
        TKQImgGdiBitBtn* b = buttons[i];
        if (i != Jump)
            b->set_Caption(QString());
        b->set_S_ShowPic(res->DirectBtnList.at(i));
        if (i < res->DirectBtnAList.size())
            b->set_S_DisableShowPic(res->DirectBtnAList.at(i));
    }
}

} // namespace KQNavStrip

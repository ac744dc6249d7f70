#include "beans/CKQChsTrsBeanBase.h"

qint32 TKQChsTrsBeanBase::drawColour(qint32 stoneCol, int randomBit)
{
    if (stoneCol == 1 || stoneCol == 2)
        return stoneCol;
    return randomBit == 1 ? 2 : 1;
}

void TKQChsTrsBeanBase::answerRematch(bool owner, bool continued, qint32 rmid, bool isok)
{
    const KQTrs trs = owner ? (continued ? m_codes.ownerReGmCT : m_codes.ownerReGm)
                            : (continued ? m_codes.rivalReGmCT : m_codes.rivalReGm);
    send(trs, {num(rmid), flag(isok)});
}

void TKQChsTrsBeanBase::lesson(KQScl::Op op, qint32 rmid, const QStringList& values)
{
    const int i = int(op);
    if (i < 0 || i >= KQScl::OpCount)
        return;
    send(m_codes.lesson[i], QStringList{num(rmid)} + values);
}

// Exports of a custom contest's lists: the blocks of a text file, the column groups of
// a spreadsheet, the writes with their reasons of failure, and the window's sequence.
#include "contest/CKQZRCsmExport.h"

#include "contest/CKQZRContestOBJ.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "core/CKQXlsxWorkbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using L = TKQZRCsmExportList;
using F = TKQZRCsmExportForm;

namespace {

// The text file's frame has blanks inside and behind the brackets, the spreadsheet's has none, so
// the two are not interchangeable.
QString textFrame(const QString& name)
{
    return QStringLiteral("『 ") + name + QStringLiteral(" 』 ");
}

QString sheetFrame(const QString& name)
{
    return QStringLiteral("『") + name + QStringLiteral("』");
}

// The number of teams of a form: two, the relay's 3 or 4, or the one list.
qint32 blockCount(const TKQZRCsmCntClrInfo& c, F form)
{
    if (form == F::List)
        return 1;
    if (form == F::TwoSide)
        return 2;
    // Adds one team above 2 and another at exactly 4: a setcount of 2 gives 2, 3 gives 3 and 4
    // gives 4.
    return 2 + (c.zrcsmct_setcount > 2 ? 1 : 0) + (c.zrcsmct_setcount == 4 ? 1 : 0);
}

// The lists hold plain pointers to user records that nothing here deletes, so the record c has to
// stay alive and unchanged while they are in use.
QList<QList<const TKQZRCsmCntUserInfo*>> userBlocks(const TKQZRCsmCntClrInfo& c, F form)
{
    if (form == F::List)
        return {c.get_AllRgsUsLst()};
    // Four lists are made at once so that the relay call has a target for each team; the surplus
    // is cut off at the end. A side without users still yields its own empty block.
    QList<QList<const TKQZRCsmCntUserInfo*>> b(4);
    if (form == F::TwoSide)
        c.get_RgsUsLst(b[0], b[1]);
    else
        c.get_RgsUsLst(b[0], b[1], b[2], b[3]);
    return b.mid(0, blockCount(c, form));
}

// Works as userBlocks() does, except that the single list is also filled through an out parameter.
QList<QList<const TKQZRCsmCntJnVntInfo*>> injectionBlocks(const TKQZRCsmCntClrInfo& c, F form)
{
    QList<QList<const TKQZRCsmCntJnVntInfo*>> b(4);
    if (form == F::List)
        c.get_JtMnyLst(b[0]);
    else if (form == F::TwoSide)
        c.get_JtMnyLst(b[0], b[1]);
    else
        c.get_JtMnyLst(b[0], b[1], b[2], b[3]);
    return b.mid(0, blockCount(c, form));
}

// The fields of one row.
QStringList userFields(const TKQZRCsmCntUserInfo& u, L list, const TKQZRCsmExport::TGroupName& groupName)
{
    // The order of the fields must match the columns of groupColumns(), since captions and values
    // are paired by position alone.
    QStringList f{u.csmctuser_nick, u.get_UserBeInStr(groupName)};
    if (list == L::ContestUsers)
        f << QString::number(u.csmctuser_score) << QString::number(u.csmctuser_seqnum);
    return f;
}

QStringList injectionFields(const TKQZRCsmCntJnVntInfo& j, bool backed)
{
    QStringList f{j.csmctjvt_usernick, TKQGoUtils::to_splitMoneyStr(j.csmctjvt_count)};
    // The backed side is written in the list form, where no block tells which side the money was
    // put on.
    if (backed)
        f << j.csmctjvt_asgnwin;
    return f;
}

// The rows of every block, as field lists.
QList<QList<QStringList>> rowsOf(const TKQZRCsmCntClrInfo& c, L list, F form,
                                 const TKQZRCsmExport::TGroupName& groupName, const QString* selfid,
                                 const QString* selfnick)
{
    QList<QList<QStringList>> rows;
    if (list == L::Injections) {
        for (const auto& block : injectionBlocks(c, form)) {
            // A block is added even when it has no rows, so the index of a block stays the index
            // of its side. textOf() and sheetOf() use that index to find the team's name and
            // colour.
            QList<QStringList>& r = rows.emplace_back();
            for (const TKQZRCsmCntJnVntInfo* j : block)
                r << injectionFields(*j, form == F::List);
        }
        return rows;
    }
    // The block is taken by value, so sorting it leaves the record's own order alone.
    for (auto block : userBlocks(c, form)) {
        // Without selfid the record's order is kept. When selfid is given, selfnick must be given
        // too, as both are dereferenced. The sort is stable, so users that compare as equal stay
        // in the record's order.
        if (selfid)
            std::stable_sort(block.begin(), block.end(), [&](const auto* a, const auto* b) {
                return TKQZRCsmUsSort::Compare(*a, *b, *selfid, *selfnick) < 0;
            });
        QList<QStringList>& r = rows.emplace_back();
        for (const TKQZRCsmCntUserInfo* u : block)
            r << userFields(*u, list, groupName);
    }
    return rows;
}

// Describes one column of a side's group. The caption is a text key that is looked up when the
// export is built, and the width is used by the spreadsheet alone.
struct TColumn
{
    const char* caption;
    int width;
    bool number = false; // scores, ranks and amounts: numbers in a spreadsheet
};

QList<TColumn> groupColumns(L list, F form)
{
    switch (list) {
    case L::Registrants:
        return {{"CAP_USNICK", 14}, {"CAP_GROUP", 12}};
    case L::ContestUsers:
        return {{"CAP_USNICK", 14}, {"CAP_GROUP", 12}, {"ZRCNT_LVCLM_SCORE", 5, true}, {"ZRCNT_LVCLM_JSSEQC", 3, true}};
    case L::Injections:
        // Leaves the switch because the injection columns depend on the form: two of them for
        // sides and teams, three for the single list.
        break;
    }
    QList<TColumn> c{{"ZRCSMCT_LVM_JTUSER", 14}, {"ZRCSMCT_LVM_JTCUNT", 14, true}};
    if (form == F::List)
        c << TColumn{"ZRCSMCT_SEFMNYCHG_N", 14};
    return c;
}

// A title of list built from a framed name: "%1%" of the list's key, or the framed
// name before the contest users' word.
QString titleWith(L list, const QString& framed)
{
    switch (list) {
    case L::Registrants:
        return kqCntFill("ZRCSMCT_RGSSOME", {framed});
    case L::ContestUsers:
        return framed + kqCntText("ZRCSMCT_UIF_USER");
    case L::Injections:
        break;
    }
    return kqCntFill("ZRCSMCT_JTMNYIF_CAP", {framed});
}

// Indexed by block number; blockCount() never gives more than four blocks, so the index stays
// inside the table.
const TKQColor kSideColours[4] = {255, 16711680, 32768, 8388736};

QString selfValue(bool nick)
{
    const TKQGoUserInfo* me = KQCoreSvc().USER_INFO();
    // Without a current user both values are empty texts, and the export still goes ahead.
    return me ? (nick ? me->user_nickname : me->user_id) : QString();
}

// The shared way from a record to a file, used by run() and by the record's own operations. The
// user's id and nickname are handed to the spreadsheet alone, as text files are not sorted.
bool exportList(const TKQZRCsmCntClrInfo& c, L list, F form, bool sheet, const QString& filename, QString& errmsg,
                const TKQZRCsmExport::TGroupName& groupName)
{
    if (sheet)
        return TKQZRCsmExport::writeSheet(
            filename, TKQZRCsmExport::sheetOf(c, list, form, groupName, selfValue(false), selfValue(true)), errmsg);
    return TKQZRCsmExport::writeText(filename, TKQZRCsmExport::textOf(c, list, form, groupName), errmsg);
}

} // namespace

// The relay type is tested first and keeps its teams for each list. KQ_CNTKIND_CSM_PLG is split:
// its users go out as one list, its injections by two sides. Types not named here fall to two
// sides.
TKQZRCsmExportForm TKQZRCsmExport::formOf(TKQZRCsmExportList list, qint32 cttype)
{
    if (cttype == KQ_CNTKIND_CSM_GPG)
        return F::Relay;
    if (cttype == KQ_CNTKIND_CSM_PRT || (cttype == KQ_CNTKIND_CSM_PLG && list != L::Injections))
        return F::List;
    return F::TwoSide;
}

// Builds the data without touching a file; writeText() does the writing. Captions are listed once
// and shared by the blocks, and each row is already joined into one line.
TKQZRCsmTxtExport TKQZRCsmExport::textOf(const TKQZRCsmCntClrInfo& c, TKQZRCsmExportList list, TKQZRCsmExportForm form,
                                         const TGroupName& groupName)
{
    TKQZRCsmTxtExport e;
    for (const TColumn& col : groupColumns(list, form))
        e.captions << kqCntText(col.caption);
    const QList<QList<QStringList>> rows = rowsOf(c, list, form, groupName, nullptr, nullptr);
    for (int i = 0; i < rows.size(); ++i) {
        TDbListStrPkg& pkg = e.blocks.emplace_back();
        for (const QStringList& r : rows.at(i))
            pkg.str_list << TLstvwToXLSUtil::txtRow(r);
        if (form == F::List) {
            // The single table is titled by the contest; contest users as registrants.
            e.titles << titleWith(list == L::Injections ? list : L::Registrants, textFrame(c.zrcsmct_name));
        } else {
            // A block without a team name gets an empty title instead of none, which keeps titles
            // and blocks the same length.
            e.titles << (i < c.zrcsmct_gpnmlist.size() ? titleWith(list, textFrame(c.zrcsmct_gpnmlist.at(i)))
                                                       : QString());
        }
    }
    e.single = form == F::List;
    return e;
}

TKQZRCsmXlsExport TKQZRCsmExport::sheetOf(const TKQZRCsmCntClrInfo& c, TKQZRCsmExportList list, TKQZRCsmExportForm form,
                                          const TGroupName& groupName, const QString& selfid, const QString& selfnick)
{
    TKQZRCsmXlsExport e;
    const QList<TColumn> group = groupColumns(list, form);
    // Just the contest users shown by side or team are sorted; the other exports keep the record's
    // order.
    const bool sorted = list == L::ContestUsers && form != F::List;
    const QList<QList<QStringList>> rows =
        rowsOf(c, list, form, groupName, sorted ? &selfid : nullptr, sorted ? &selfnick : nullptr);
    for (int i = 0; i < rows.size(); ++i) {
        // Captions, widths and columns run in parallel, so the separator has to add one entry to
        // each of them. Leaving one out would shift the columns that follow.
        if (i > 0) { // the empty column between two sides
            e.captions << QString();
            e.widths << 2;
            e.columns.emplace_back();
        }
        // Remembers where this block's columns begin. With two columns per side, the first side
        // fills 0 and 1, the separator is 2 and the second side starts at 3.
        const qsizetype first = e.columns.size();
        for (const TColumn& col : group) {
            e.captions << kqCntText(col.caption);
            e.widths << col.width;
            e.columns.emplace_back().numbers = col.number;
        }
        // Spreads each row over the block's columns, one cell per column. value() gives an empty
        // text for a field that is not there, so the columns of a block stay equally long;
        // different blocks may differ in length.
        for (const QStringList& r : rows.at(i))
            for (int k = 0; k < group.size(); ++k)
                e.columns[first + k].str_list << r.value(k);
        if (form == F::List)
            continue;
        TLvXlsMergeDscObj m;
        // The merged caption counts columns from 1 and includes both ends. For a second side with
        // first = 3 and two columns it spans 4 to 5.
        m.clm_1 = qint32(first) + 1;
        m.clm_2 = qint32(first + group.size());
        m.mgcaption = titleWith(list, i < c.zrcsmct_gpnmlist.size() ? sheetFrame(c.zrcsmct_gpnmlist.at(i)) : QString());
        m.txtcolor = kSideColours[i];
        e.merges << m;
    }
    // The list form leaves the title empty and has no merged captions, so its sheet carries column
    // captions alone.
    if (form != F::List)
        e.title = titleWith(list, sheetFrame(c.zrcsmct_name));
    return e;
}

QString TKQZRCsmExport::textResultMsg(int result)
{
    switch (result) {
    case 0:
        return QString();
    case 1:
        return kqCntText("DTT_MSG_TXTFNM");
    // Any other result gets the general write error, so a failure always asks for some text.
    default:
        return kqCntText("DTT_MSG_TXTWRT");
    }
}

QString TKQZRCsmExport::sheetResultMsg(int result)
{
    // The results are the exporter's named ones here; a failure other than a missing application
    // shares one general text.
    switch (result) {
    case TLstvwToXLSUtil::kDone:
        return QString();
    case TLstvwToXLSUtil::kNoApplication:
        return kqCntText("DTT_MSG_NOXLS");
    default:
        return kqCntText("DTT_MSG_XLSET");
    }
}

bool TKQZRCsmExport::writeText(const QString& filename, const TKQZRCsmTxtExport& e, QString& errmsg)
{
    int result = 1;
    if (e.single) {
        // Stands in when there is no block at all, so the exporter still receives a valid table
        // and writes the captions with no rows.
        const TDbListStrPkg empty;
        result = TLstvwToXLSUtil::LstvwDataToTxtFile(filename, &e.captions, e.blocks.isEmpty() ? &empty : &e.blocks[0],
                                                     e.titles.value(0));
    } else {
        // The pointers refer into e.blocks and serve for this one call, so nothing is copied or
        // owned here.
        QList<const TDbListStrPkg*> blocks;
        for (const TDbListStrPkg& b : e.blocks)
            blocks << &b;
        result = TLstvwToXLSUtil::LstvwDataToTxtFile(filename, &e.captions, &blocks, &e.titles);
    }
    errmsg = textResultMsg(result);
    return result == 0;
}

bool TKQZRCsmExport::writeSheet(const QString& filename, const TKQZRCsmXlsExport& e, QString& errmsg)
{
    QList<const TDbListStrPkg*> columns;
    for (const TDbListStrPkg& col : e.columns)
        columns << &col;
    // Having no merged captions is passed as a null pointer rather than as an empty list.
    const int result = TLstvwToXLSUtil::LstvwDataToXLSFile(filename, e.title, e.merges.isEmpty() ? nullptr : &e.merges,
                                                           &columns, &e.captions, &e.widths);
    errmsg = sheetResultMsg(result);
    return result == TLstvwToXLSUtil::kDone;
}

QString TKQZRCsmExport::suggestedFileName(const QString& title, bool sheet)
{
    // The extension is added after the title has been made safe, so that step cannot change it or
    // cut it off.
    return KQSafeFileName(title.trimmed(), QLatin1Char('_'), 120) +
           (sheet ? QStringLiteral(".xlsx") : QStringLiteral(".txt"));
}

bool TKQZRCsmExport::run(const TKQZRCsmCntClrInfo& c, TKQZRCsmExportList list, bool sheet, const QString& folder,
                         const TGroupName& groupName, const TAsk& ask)
{
    QString title;
    // title has two uses: it receives the suggested title when the export is possible and the
    // reason when it is not. That is why the refusal below tells title.
    const bool can = list == L::Registrants    ? c.canDtOut_RgsUsLst(title)
                     : list == L::ContestUsers ? c.canDtOut_CntUsLst(title)
                                               : c.canDtOut_IjtInfoLst(title);
    if (!can) {
        ask.tell(title);
        return false;
    }
    // The lambda captures by reference, which holds because runFile() calls it before returning
    // and does not store it.
    return runFile(title, sheet, folder, ask, [&](const QString& path, QString& errmsg) {
        return exportList(c, list, formOf(list, c.zrcsmct_cttype), sheet, path, errmsg, groupName);
    });
}

bool TKQZRCsmExport::runFile(const QString& title, bool sheet, const QString& folder, const TAsk& ask,
                             const std::function<bool(const QString& path, QString& errmsg)>& write)
{
    const QString path = ask.chooseFile(QDir(folder).filePath(suggestedFileName(title, sheet)), sheet);
    // Cancelling the dialog, like declining the replacement below, ends with false and without a
    // message; tell is kept for a refusal or the outcome of a write.
    if (path.isEmpty())
        return false;
    // The question about replacing is asked for the name KQXlsxFileName() gives, which can differ
    // from the chosen one. write() still receives the path as chosen.
    const QString written = sheet ? KQXlsxFileName(path) : path;
    // The old file is replaced only by a whole new one (a failed export keeps it).
    if (QFileInfo::exists(written) && !ask.confirmReplace(written))
        return false;
    QString errmsg;
    const bool ok = write(path, errmsg);
    // By now write() has finished, so the user hears of success after the file is done, or else
    // gets the reason left in errmsg.
    ask.tell(ok ? kqCntText("MSG_OPE_OK") : errmsg);
    return ok;
}

// ---- the record's operations ----

#define KQ_CSM_EXPORT(op, list, form, sheet)                                                                           \
    bool TKQZRCsmCntClrInfo::op(const QString& filename, QString& errmsg, const TGroupName& groupName) const           \
    {                                                                                                                  \
        return exportList(*this, list, form, sheet, filename, errmsg, groupName);                                      \
    }

// Operations without a suffix derive the form from the contest type, while _Gpg and _Prt fix it.
// The macro places its arguments inside the member function, so zrcsmct_cttype is read from the
// record being exported at the time of the call.
KQ_CSM_EXPORT(doDtOut_Txt_RgsUs, L::Registrants, TKQZRCsmExport::formOf(L::Registrants, zrcsmct_cttype), false)
KQ_CSM_EXPORT(doDtOut_Txt_RgsUs_Gpg, L::Registrants, F::Relay, false)
KQ_CSM_EXPORT(doDtOut_Txt_RgsUs_Prt, L::Registrants, F::List, false)
KQ_CSM_EXPORT(doDtOut_XLS_RgsUs, L::Registrants, TKQZRCsmExport::formOf(L::Registrants, zrcsmct_cttype), true)
KQ_CSM_EXPORT(doDtOut_XLS_RgsUs_Gpg, L::Registrants, F::Relay, true)
KQ_CSM_EXPORT(doDtOut_XLS_RgsUs_Prt, L::Registrants, F::List, true)
KQ_CSM_EXPORT(doDtOut_Txt_CntUs, L::ContestUsers, TKQZRCsmExport::formOf(L::ContestUsers, zrcsmct_cttype), false)
KQ_CSM_EXPORT(doDtOut_Txt_CntUs_Gpg, L::ContestUsers, F::Relay, false)
KQ_CSM_EXPORT(doDtOut_Txt_CntUs_Prt, L::ContestUsers, F::List, false)
KQ_CSM_EXPORT(doDtOut_XLS_CntUs, L::ContestUsers, TKQZRCsmExport::formOf(L::ContestUsers, zrcsmct_cttype), true)
KQ_CSM_EXPORT(doDtOut_XLS_CntUs_Gpg, L::ContestUsers, F::Relay, true)
KQ_CSM_EXPORT(doDtOut_XLS_CntUs_Prt, L::ContestUsers, F::List, true)
KQ_CSM_EXPORT(doDtOut_Txt_IjtInfo, L::Injections, TKQZRCsmExport::formOf(L::Injections, zrcsmct_cttype), false)
KQ_CSM_EXPORT(doDtOut_Txt_IjtInfo_Gpg, L::Injections, F::Relay, false)
KQ_CSM_EXPORT(doDtOut_Txt_IjtInfo_Prt, L::Injections, F::List, false)
KQ_CSM_EXPORT(doDtOut_XLS_IjtInfo, L::Injections, TKQZRCsmExport::formOf(L::Injections, zrcsmct_cttype), true)
KQ_CSM_EXPORT(doDtOut_XLS_IjtInfo_Gpg, L::Injections, F::Relay, true)
KQ_CSM_EXPORT(doDtOut_XLS_IjtInfo_Prt, L::Injections, F::List, true)

#undef KQ_CSM_EXPORT

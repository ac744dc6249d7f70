#pragma once
// The paging of a server record list, without a window: which page to ask for when the
// list is scrolled to its end, what a page that arrives does to the rows, and when the
// list is complete. A page of fewer than PageEntries records is the last one; so is an
// empty page. The first page replaces the rows shown, whoever they belonged to.
#include <QString>
#include <QtGlobal>

// What a record list tells when the server did not answer in time.
QString KQRecordListNoAnswerText();
// What a list of recorded lessons tells of a recording of bytes too long to be received:
// its size and the limit in MiB, as the limit is set, the size to a tenth, rounded up
// (so that it reads more than the limit however little it is over).
QString KQRecordingTooLongText(qint64 bytes);

class TKQRecordPaging
{
public:
    // Records of a full page.
    static constexpr int PageEntries = 28;

    // The first page is asked for (the list starts again).
    void start()
    {
        m_page = 0;
        m_enough = false;
        m_inreq = true;
        m_retry = false;
    }
    // Whether scrolling to the end asks for another page.
    bool wantsMore() const { return !m_enough && !m_inreq; }
    // The next page is asked for: its index (again the one that did not come in time).
    qint32 askNext()
    {
        m_inreq = true;
        if (m_retry) {
            m_retry = false;
            return m_page;
        }
        return ++m_page;
    }
    // A page of count records arrived: true when it replaces the rows (the first page).
    bool arrived(qsizetype count)
    {
        m_inreq = false;
        m_retry = false;
        if (count < PageEntries)
            m_enough = true;
        return m_page == 0;
    }
    // The asked-for page did not come in time: scrolling may ask for it again.
    void timedOut()
    {
        m_inreq = false;
        m_retry = m_page > 0;
    }

    qint32 page() const { return m_page; }
    bool enough() const { return m_enough; }
    bool inRequest() const { return m_inreq; }

private:
    qint32 m_page = 0;
    bool m_enough = false;
    bool m_inreq = false;
    bool m_retry = false;
};

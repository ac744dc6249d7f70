#pragma once
// The money notices of the contest area: the user's new holdings (a holding only
// changes to a readable amount that is not negative), the texts of money sent and
// received, and the texts of refused money operations with the own-money dialog's
// part they concern.
#include <QString>

class TKQGoUserInfo;

class TKQZRAreaMoney
{
public:
    TKQZRAreaMoney() = delete;

    // Gold, silver and copper in that order; an empty, unreadable or negative text
    // leaves its holding as it was.
    static void applyHoldings(TKQGoUserInfo& user, const QString& gold, const QString& silver, const QString& copper);

    // The text of money sent to usid and of money received from usid, dated now, the
    // amount and the commission grouped for display.
    static QString sentText(const QString& now, const QString& usid, qint32 kind, const QString& amount,
                            const QString& commission);
    static QString receivedText(const QString& now, const QString& usid, qint32 kind, const QString& amount,
                                const QString& commission);
    // The own-money dialog's line of a successful exchange, dated now.
    static QString exchangedLine(const QString& now);

    // A refused money operation: its text and which of the own-money dialog's
    // operations it ends; codes outside the table show nothing.
    enum TOperation { opNone, opExchange, opSend };
    struct TRefusal
    {
        TOperation op = opNone;
        QString text;
    };
    static TRefusal refusal(qint32 errcode);
};

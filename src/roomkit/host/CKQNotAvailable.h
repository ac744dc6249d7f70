#pragma once
// The one place for an operation of a host or service interface that the program does not
// serve yet (its window comes later): the user is told that the function is not available
// and the log names the operation. An implementation of an interface calls
// TKQNotAvailable::tell instead of leaving the operation's body empty, so that nothing a
// user can click does nothing without a word.
#include <QString>
#include <QStringList>

class TKQNotAvailable
{
public:
    // Tells the user (the main window's message box with text()) and logs operation.
    static void tell(const char* operation);
    // The same without the message box, for operations the program calls by itself (a
    // message from the server, a timer) where a box would surprise the user: only logged.
    static void log(const char* operation);
    // The operations told or logged since the start, oldest first (kept for the tests and
    // the diagnostics; at most the last 100).
    static QStringList history();
    // The message the user reads (the language file has no text of its own for it).
    static QString text();
};

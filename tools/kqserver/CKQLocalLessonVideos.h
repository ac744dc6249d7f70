// The local server's recorded lessons of the three games: a sample recording of each game
// and the recording files (*.sgd, *.cgd, *.igd) of a folder, read again at every request so
// that a lesson saved there while the server runs is offered at once; the pages that the
// recorded-lesson lists ask for and the data of one recording.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct TKQLocalLessonVideo
{
    QString id, owner, name, type, language, uploaded; // language: the speaker the list shows
    qint32 access = 1;                                 // 1 free, 2 paid, any other private
    qint32 price = 0;
    qint32 seconds = 0;
    QString password; // of a private recording
    QByteArray data;  // the recording file as stored
};

class TKQLocalLessonVideos
{
public:
    // Entries of one page; a shorter page is the last one.
    static constexpr qint32 PageEntries = 28;

    // game: 1 Go, 2 Chinese chess, 3 chess (the recording's game byte); folder may be empty.
    TKQLocalLessonVideos(qint32 game, QString folder);

    // Page pgidx (from 0) for a search key: 1000 by type (the type key), 1002 by id,
    // 1003 all, 1004 by uploader; empty past the end.
    QList<TKQLocalLessonVideo> page(qint32 key, const QString& text, qint32 pgidx) const;
    // The recording of that id when the password fits (private recordings), or none.
    const TKQLocalLessonVideo* find(const QString& id, const QString& password) const;
    // Every recording offered now.
    QList<TKQLocalLessonVideo> all() const;

    // The sample recording of a game: the opening position set up, then a line of text.
    // sound: the recording's sound part (none by default).
    static QByteArray sampleRecording(qint32 game, const QByteArray& sound = QByteArray());
    // The total seconds of a recording file, or -1 when it is none.
    static qint32 secondsOf(const QByteArray& file);

private:
    qint32 m_game;
    QString m_folder;
    TKQLocalLessonVideo m_sample;
    mutable QList<TKQLocalLessonVideo> m_last; // what the last listing offered
};

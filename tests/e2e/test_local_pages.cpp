// The local server's web pages: what the client's web addresses on this machine answer.
#include "kqserver/CKQLocalPages.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <gtest/gtest.h>

// The tests check the local pages at three levels: the text of single answers, a real HTTP
// exchange, and the addresses in the shipped settings. The first and last call static functions
// and need no running service. Only the second opens a listening port and reads a page through
// Qt's own network client.
TEST(LocalPages, EveryAddressOfTheClientAnswersAShortLocalPage)
{
    struct Case
    {
        const char* head;
        const char* status;
        const char* contains; // in the answer; nullptr: no body
    };
    // Beside the plain pages, the rows cover a query after the path, a path holding markup that
    // must come back escaped, HEAD without a body, a method that is refused, and text that is no
    // request at all.
    const Case cases[] = {
        {"GET /help HTTP/1.1\r\nHost: x\r\n", "HTTP/1.1 200 OK", "<h3>Help</h3>"},
        {"GET /register HTTP/1.1\r\n", "HTTP/1.1 200 OK", "<h3>Sign up</h3>"},
        {"POST /hall HTTP/1.1\r\nContent-Length: 9\r\n", "HTTP/1.1 200 OK", "<h3>Hall news</h3>"},
        {"GET /welcome?lang=3 HTTP/1.0\r\n", "HTTP/1.1 200 OK", "local server for trying the client"},
        {"GET /a<script> HTTP/1.1\r\n", "HTTP/1.1 200 OK", "/a&lt;script&gt;"},
        {"HEAD /help HTTP/1.1\r\n", "HTTP/1.1 200 OK", nullptr},
        {"DELETE /help HTTP/1.1\r\n", "HTTP/1.1 405 Method Not Allowed", "can only be read"},
        {"hello\r\n", "HTTP/1.1 400 Bad Request", "Not an HTTP request"},
    };
    for (const Case& c : cases) {
        const QByteArray a = TKQLocalPages::answer(c.head);
        EXPECT_TRUE(a.startsWith(c.status)) << c.head << a.constData();
        // Without a body the answer must stop at the blank line that ends the headers, so even one
        // byte after it fails the row.
        if (c.contains)
            EXPECT_TRUE(a.contains(c.contains)) << c.head << a.constData();
        else
            EXPECT_TRUE(a.endsWith("\r\n\r\n")) << c.head;
        EXPECT_FALSE(a.contains("<script>")) << c.head;
    }
}

TEST(LocalPages, ABrowserReadsThePagesOverHttp)
{
    TKQLocalPages pages;
    QString error;
    // Port 0 lets the system pick a free port, so the request below has to ask port() for the real
    // one.
    ASSERT_TRUE(pages.start(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
    QNetworkAccessManager net;
    QNetworkReply* reply =
        net.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/password").arg(pages.port()))));
    QSignalSpy done(reply, &QNetworkReply::finished);
    // Waiting runs the event loop, without which the request would not proceed.
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QByteArray body = reply->readAll();
    EXPECT_TRUE(body.contains("<h3>Forgotten password</h3>")) << body.constData();
    reply->deleteLater();
}

// The program's web addresses (dots written as hyphens) and the updater's welcome page
// point to these pages on this machine, each to a page the service knows by name.
TEST(LocalPages, TheProgramsWebAddressesPointHere)
{
    QStringList urls;
    for (const char* file : {"/assets/lgntur.ini", "/assets/uplang.ini"}) {
        QFile f(QStringLiteral(KQ_SOURCE_DIR) + QLatin1String(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("NTURL_"))
                urls << QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed().replace(u'-', u'.');
            else if (line.startsWith("UP_WELCURL="))
                urls << QString::fromUtf8(line.mid(11)).trimmed();
    }
    // The fixed count makes a lost or renamed key fail here; otherwise the loop below would just
    // check fewer addresses.
    ASSERT_EQ(urls.size(), 16);
    for (const QString& u : urls) {
        const QUrl url(u);
        EXPECT_EQ(url.host(), "127.0.0.1") << u.toStdString();
        EXPECT_EQ(url.port(), 7730) << u.toStdString();
        EXPECT_FALSE(TKQLocalPages::titleOf(url.path()).isEmpty()) << u.toStdString();
    }
}

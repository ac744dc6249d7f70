// kqserver: the local server for trying the client on this machine. It is a test
// peer with sample data, not the service.
#include "CKQLocalPages.h"
#include "CKQLocalServer.h"
#include "CKQLocalUpdateService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Reads a whole number option into out. An option that was not given counts as success and leaves
// out as it was, so the value the caller put there beforehand is the default. Text that is no
// number, or a number outside lowest to highest (both allowed), prints the range and returns
// false, again without touching out: --port 70000 with the bounds 0 and 65535 is refused this way.
bool readNumber(const QCommandLineParser& p, const QString& name, int lowest, int highest, int* out)
{
    if (!p.isSet(name))
        return true;
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    if (!ok || v < lowest || v > highest) {
        QTextStream(stderr) << "kqserver: --" << name << " takes a number from " << lowest << " to " << highest << "\n";
        return false;
    }
    *out = v;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the parser's process() and applicationDirPath() below, which both need the
    // application object.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kqserver"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Local server for trying the client on this machine (not the service): logs in any account, shows a "
        "sample hall, relays chat, rooms, games and lessons between the clients connected to it, and serves "
        "updates. Its contest area always holds a score contest of each game and a custom contest of each type; "
        "register from the area's score buttons or the hall's double-score buttons, and two players waiting in "
        "the same game's score contest are paired. A contest game to play is started with --contest."));
    p.addHelpOption();
    // An entry with a value name takes a value; one without is a switch that is only asked with
    // isSet. Where a fourth text is given, value() returns it when the option is absent, while
    // isSet stays false. For the other options value() is then empty, so a default named only in
    // their help text has to come from the code below or from TKQLocalServerOptions and must be
    // kept in step by hand.
    const QList<QCommandLineOption> options = {
        {QStringLiteral("address"), QStringLiteral("Address to listen on (default 127.0.0.1)."), QStringLiteral("ip"),
         QStringLiteral("127.0.0.1")},
        {QStringLiteral("port"), QStringLiteral("Game port (default 7710)."), QStringLiteral("n")},
        {QStringLiteral("udp-port"), QStringLiteral("UDP keep-alive port (default 7711)."), QStringLiteral("n")},
        {QStringLiteral("update-port"), QStringLiteral("Update service port (default 7720; 0 turns it off)."),
         QStringLiteral("n")},
        {QStringLiteral("web-port"),
         QStringLiteral("Port of the local web pages the client's web addresses point to (default 7730; 0 turns "
                        "them off)."),
         QStringLiteral("n")},
        {QStringLiteral("program-dir"),
         QStringLiteral("Folder whose files the update service lists (default: this program's folder)."),
         QStringLiteral("dir")},
        {QStringLiteral("release"),
         QStringLiteral("Offer the signed files of this release folder (made by scripts/release) instead."),
         QStringLiteral("dir")},
        {QStringLiteral("list-offered"),
         QStringLiteral("Print the names of the files the update service would offer from the folder, one a line, "
                        "and end (scripts/release signs these).")},
        {QStringLiteral("users"), QStringLiteral("Add N sample users to the hall."), QStringLiteral("n")},
        {QStringLiteral("rooms"), QStringLiteral("Add M sample rooms to the hall."), QStringLiteral("m")},
        {QStringLiteral("refused"),
         QStringLiteral("Ini file of refused accounts: section [REFUSED], lines account=login result code."),
         QStringLiteral("file")},
        {QStringLiteral("log"), QStringLiteral("Log each message received and sent, one line each.")},
        {QStringLiteral("drop-at"), QStringLiteral("Close the connection when this operation arrives."),
         QStringLiteral("op")},
        {QStringLiteral("garble-at"), QStringLiteral("Send a garbled frame when this operation arrives."),
         QStringLiteral("op")},
        {QStringLiteral("hostile"),
         QStringLiteral(
             "Put HTML and script into nicknames, chat, room, contest, league, group, mail and short-message texts.")},
        {QStringLiteral("silent"), QStringLiteral("Accept connections and never answer.")},
        {QStringLiteral("stall-at"),
         QStringLiteral("When this operation arrives, keep reading that connection and never answer it again."),
         QStringLiteral("op")},
        {QStringLiteral("contest"),
         QStringLiteral(
             "Run one contest game (see --contest-game) between the first two of these comma-separated accounts, the "
             "others watching, once all of them are logged in."),
         QStringLiteral("ids")},
        {QStringLiteral("group-outsiders"),
         QStringLiteral(
             "These comma-separated accounts stay out of the sample group at login; they may apply to join."),
         QStringLiteral("ids")},
        {QStringLiteral("group-contest"),
         QStringLiteral("Four more sample members in the group's North branch, so that it can enter the group "
                        "score contest with five.")},
        {QStringLiteral("group-score-round"),
         QStringLiteral("The group score contest's first round starts as soon as a branch is entered: each of "
                        "its five players meets a rival group's, and the members online get the round's table.")},
        {QStringLiteral("contest-managers"),
         QStringLiteral("These comma-separated accounts log in as contest managers, who run the leagues from "
                        "the contest button (e.g. --contest-managers boss, then log in as boss); every other "
                        "account's contest button opens the league window of participants."),
         QStringLiteral("ids")},
        {QStringLiteral("managers"),
         QStringLiteral("These comma-separated accounts log in as the service's managers: they remove users from "
                        "rooms and from the service, forbid chat everywhere, send system messages, decide games "
                        "and are called into rooms (e.g. --managers admin)."),
         QStringLiteral("ids")},
        {QStringLiteral("sample-custom"),
         QStringLiteral("Holds the contest area's sample custom contests in full, so that their information "
                        "dialogs open and users register, put money in and contest managers run them.")},
        {QStringLiteral("sample-league"),
         QStringLiteral("Holds a personal Go league whose levels are open for registration; the contest area's "
                        "league button registers for it.")},
        {QStringLiteral("sample-series"),
         QStringLiteral("Holds a Go series match that the first account runs, in its first round: the others "
                        "registered on its two sides in turn and paired side against side."),
         QStringLiteral("owner,a,b")},
        {QStringLiteral("contest-game"), QStringLiteral("The game of the --contest game: go, cchess or ichess."),
         QStringLiteral("go|cchess|ichess"), QStringLiteral("go")},
        {QStringLiteral("prize-rooms"),
         QStringLiteral("Holds a lottery room and a reward room in the hall: stones bought with copper and drawn "
                        "every --prize-interval milliseconds, boxes opened for a random amount.")},
        {QStringLiteral("prize-interval"), QStringLiteral("Milliseconds between two draws of the lottery."),
         QStringLiteral("ms"), QStringLiteral("60000")},
        {QStringLiteral("absence-wait"),
         QStringLiteral("Seconds a game in a play room waits for a player whose connection dropped; after them "
                        "his rival's claim ends it, before them his return to the game."),
         QStringLiteral("seconds"), QStringLiteral("300")},
        {QStringLiteral("regame"),
         QStringLiteral("What the players of a finished game are offered: another game with the colours "
                        "exchanged (default), the same colours, a handicap game (the winner gives odds), or off."),
         QStringLiteral("exchanged|same|handicap|off"), QStringLiteral("exchanged")},
        {QStringLiteral("broadcast"),
         QStringLiteral("Hold a broadcast in the hall commented by this account, its live game played out step by "
                        "step: a stored Go record, or the sample game --broadcast-game chooses."),
         QStringLiteral("id")},
        {QStringLiteral("lesson-recorders"),
         QStringLiteral("Accounts (comma-separated) whose chess levels let them record chess lessons."),
         QStringLiteral("accounts")},
        {QStringLiteral("lesson-videos"),
         QStringLiteral("Folder whose recorded chess lessons (*.cgd, *.igd) the recorded-lesson lists offer."),
         QStringLiteral("dir")},
        {QStringLiteral("broadcast-game"),
         QStringLiteral(
             "The broadcast's game: go (the stored record, default), cchess (a sample Chinese-chess game) or "
             "ichess (a sample chess game)."),
         QStringLiteral("game"), QStringLiteral("go")},
        {QStringLiteral("broadcast-record"), QStringLiteral("The stored record the broadcast plays out (default S1)."),
         QStringLiteral("record")},
        {QStringLiteral("broadcast-interval"),
         QStringLiteral("Milliseconds between two steps of the broadcast's live game (default 3000)."),
         QStringLiteral("ms")},
        {QStringLiteral("relay-game"),
         QStringLiteral("Hold a running relayed game of this game in the hall, for its operator to enter: cchess "
                        "or ichess."),
         QStringLiteral("game")},
    };
    p.addOptions(options);
    // Ends the program by itself for --help, an unknown option or a missing value, so the code
    // below only has to check what the values say.
    p.process(app);

    // Handled before the other options are checked and before anything is started: a wrong --port
    // does not matter here, and a server already running is not disturbed. Standard output gets
    // nothing but the names, so that a script can read it line by line.
    if (p.isSet(QStringLiteral("list-offered"))) {
        // --release wins over --program-dir when both are given. The update service below picks
        // its folder by the same rule; the two must stay alike, or this list would name other
        // files than the service offers.
        const QString folder = p.isSet(QStringLiteral("release"))       ? p.value(QStringLiteral("release"))
                               : p.isSet(QStringLiteral("program-dir")) ? p.value(QStringLiteral("program-dir"))
                                                                        : QCoreApplication::applicationDirPath();
        QTextStream out(stdout);
        // files() returns its list by value, so the loop keeps the list although the service
        // object made for it is gone before the first pass. That service is never started.
        for (const TKQLocalUpdateService::TFile& f : TKQLocalUpdateService(folder).files())
            out << f.name << "\n";
        return 0;
    }

    TKQLocalServerOptions opt;
    opt.address = QHostAddress(p.value(QStringLiteral("address")));
    // Only a written IP address is parsed, IPv4 or IPv6; a host name such as localhost gives a
    // null address and ends here. Exit code 2 stands for an unusable argument here and below, 1
    // for a service that does not start.
    if (opt.address.isNull()) {
        QTextStream(stderr) << "kqserver: --address is no IP address\n";
        return 2;
    }
    // These presets are the defaults, as readNumber leaves them alone when an option is absent.
    // The two ports from opt pass through int because readNumber writes an int, and so that a
    // number too large for a port is refused instead of being cut to 16 bits.
    int port = opt.gamePort, udpPort = opt.udpPort, updatePort = 7720, webPort = 7730, dropAt = -1, garbleAt = -1,
        stallAt = -1;
    // The chain stops at the first bad option, so one message is printed for one run. The counts
    // and the broadcast interval are written straight into opt, whose own values are their
    // defaults. The interval starts at 1, so 0 is refused there, while 0 is a valid port number
    // here and turns the update service or the web pages off.
    if (!readNumber(p, QStringLiteral("port"), 0, 65535, &port) ||
        !readNumber(p, QStringLiteral("udp-port"), 0, 65535, &udpPort) ||
        !readNumber(p, QStringLiteral("update-port"), 0, 65535, &updatePort) ||
        !readNumber(p, QStringLiteral("web-port"), 0, 65535, &webPort) ||
        !readNumber(p, QStringLiteral("users"), 0, 1000000, &opt.extraUsers) ||
        !readNumber(p, QStringLiteral("rooms"), 0, 50000, &opt.extraRooms) ||
        !readNumber(p, QStringLiteral("drop-at"), -1, 99999, &dropAt) ||
        !readNumber(p, QStringLiteral("garble-at"), -1, 99999, &garbleAt) ||
        !readNumber(p, QStringLiteral("stall-at"), -1, 99999, &stallAt) ||
        !readNumber(p, QStringLiteral("broadcast-interval"), 1, 3600000, &opt.broadcastInterval))
        return 2;
    // The casts lose nothing, since readNumber has kept both numbers within 0 to 65535.
    opt.gamePort = quint16(port);
    opt.udpPort = quint16(udpPort);
    opt.dropAtOperation = dropAt;
    opt.garbleAtOperation = garbleAt;
    opt.stallAtOperation = stallAt;
    opt.hostileTexts = p.isSet(QStringLiteral("hostile"));
    opt.silent = p.isSet(QStringLiteral("silent"));
    opt.groupContest = p.isSet(QStringLiteral("group-contest"));
    opt.groupScoreRound = p.isSet(QStringLiteral("group-score-round"));
    // No isSet is needed: an absent option gives an empty text, and skipping empty parts makes
    // that an empty list instead of a list with one empty account. "a,,b" gives a and b. Spaces
    // are kept, so "a, b" names the account " b".
    opt.groupOutsiders = p.value(QStringLiteral("group-outsiders")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (p.isSet(QStringLiteral("contest"))) {
        opt.contest = p.value(QStringLiteral("contest")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // removeDuplicates changes the list and returns how many entries it took out. "a,b,a"
        // passes the size test with 3, then loses one entry and is refused, so a list that gets
        // through still has the order and the entries that were typed.
        if (opt.contest.size() < 2 || opt.contest.removeDuplicates() > 0) {
            QTextStream(stderr) << "kqserver: --contest takes two or more different accounts\n";
            return 2;
        }
    }
    opt.sampleLeague = p.isSet(QStringLiteral("sample-league"));
    opt.sampleCustom = p.isSet(QStringLiteral("sample-custom"));
    opt.sampleSeries = p.value(QStringLiteral("sample-series")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    opt.managers = p.value(QStringLiteral("managers")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Assigned only when the option is given, so that otherwise the list already in
    // TKQLocalServerOptions stays. The plain managers list above is replaced in either case.
    if (p.isSet(QStringLiteral("contest-managers")))
        opt.contestManagers = p.value(QStringLiteral("contest-managers")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // An absent option yields its default "go", which matches no storing branch and leaves
    // opt.contestGame at its initial value. The words are compared exactly, so "Go" is refused,
    // and the check also runs when --contest is not given.
    if (const QString g = p.value(QStringLiteral("contest-game")); g == QLatin1String("cchess")) {
        opt.contestGame = 1;
    } else if (g == QLatin1String("ichess")) {
        opt.contestGame = 2;
    } else if (g != QLatin1String("go")) {
        QTextStream(stderr) << "kqserver: --contest-game takes go, cchess or ichess\n";
        return 2;
    }
    opt.lessonVideoDir = p.value(QStringLiteral("lesson-videos"));
    opt.lessonRecorders = p.value(QStringLiteral("lesson-recorders")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Chosen like the contest's game: cchess stores 1, ichess stores 2, and go keeps the initial
    // value.
    if (const QString g = p.value(QStringLiteral("broadcast-game")); g == QLatin1String("cchess")) {
        opt.broadcastGame = 1;
    } else if (g == QLatin1String("ichess")) {
        opt.broadcastGame = 2;
    } else if (g != QLatin1String("go")) {
        QTextStream(stderr) << "kqserver: --broadcast-game takes go, cchess or ichess\n";
        return 2;
    }
    // This option has no default, so an empty text means that no relayed game was asked for and
    // opt.relayGame stays as it is. Unlike the two choices above, "go" is an error here.
    if (const QString g = p.value(QStringLiteral("relay-game")); g == QLatin1String("cchess")) {
        opt.relayGame = 1;
    } else if (g == QLatin1String("ichess")) {
        opt.relayGame = 2;
    } else if (!g.isEmpty()) {
        QTextStream(stderr) << "kqserver: --relay-game takes cchess or ichess\n";
        return 2;
    }
    opt.prizeRooms = p.isSet(QStringLiteral("prize-rooms"));
    {
        bool ok = false;
        // The default "60000" takes the same way through toInt as a typed value, so no isSet is
        // needed. toInt returns 0 for text that is no number, and 0 is an accepted interval; only
        // ok tells the two apart.
        opt.prizeInterval = p.value(QStringLiteral("prize-interval")).toInt(&ok);
        if (!ok || opt.prizeInterval < 0) {
            QTextStream(stderr) << "kqserver: --prize-interval takes milliseconds\n";
            return 2;
        }
    }
    {
        bool ok = false;
        // Read like the prize interval, but in seconds: the default is 300, 0 is accepted, and
        // negative numbers or other text end the run.
        opt.absenceWait = p.value(QStringLiteral("absence-wait")).toInt(&ok);
        if (!ok || opt.absenceWait < 0) {
            QTextStream(stderr) << "kqserver: --absence-wait takes a number of seconds\n";
            return 2;
        }
    }
    // parseTerms both judges the word and stores the terms in opt.reGame. Without the option it
    // gets the default "exchanged".
    if (!TKQLocalReGames::parseTerms(p.value(QStringLiteral("regame")), &opt.reGame)) {
        QTextStream(stderr) << "kqserver: --regame takes exchanged, same, handicap or off\n";
        return 2;
    }
    if (p.isSet(QStringLiteral("broadcast"))) {
        opt.broadcast = p.value(QStringLiteral("broadcast")).trimmed();
        // An empty opt.broadcast means further down that no broadcast was asked for. A blank
        // account is therefore refused here, or the option would be ignored without a word.
        if (opt.broadcast.isEmpty()) {
            QTextStream(stderr) << "kqserver: --broadcast takes an account\n";
            return 2;
        }
    }
    if (p.isSet(QStringLiteral("broadcast-record")))
        opt.broadcastRecord = p.value(QStringLiteral("broadcast-record"));
    // The file is read only when the option is given, as && stops at the first false part. A file
    // that cannot be read ends the run instead of starting a server that refuses nobody.
    if (p.isSet(QStringLiteral("refused")) && !opt.readRefused(p.value(QStringLiteral("refused")))) {
        QTextStream(stderr) << "kqserver: cannot read " << p.value(QStringLiteral("refused")) << "\n";
        return 2;
    }

    // The log function holds this stream by reference, and so does each copy handed to a service.
    // It has to stay declared before server, update and pages: locals are destroyed in reverse
    // order, so the stream outlives them all.
    QTextStream err(stderr);
    auto log = [&err](const QString& line) {
        err << line << "\n";
        // Flushed line by line, so that a line shows at once and is not lost when the program is
        // stopped from outside.
        err.flush();
    };
    // Decides only whether the services get the log function. The start errors and the closing
    // start line call log directly and appear without --log too.
    const bool logAll = p.isSet(QStringLiteral("log"));

    TKQLocalServer server(opt);
    // Asked between construction and start(), so a wrong --broadcast-record ends the run before
    // the server is started.
    if (!opt.broadcast.isEmpty() && !server.broadcast()) {
        QTextStream(stderr) << "kqserver: no stored record " << opt.broadcastRecord << " for the broadcast\n";
        return 2;
    }
    // Set before start(), so that the log function is in place from the first connection on. The
    // update service and the pages keep the same order.
    if (logAll)
        server.setLog(log);
    QString error;
    if (!server.start(&error)) {
        log(QStringLiteral("kqserver: ") + error);
        return 1;
    }
    // Declared outside the if, as the service must live until app.exec() returns; inside the block
    // it would be destroyed before the event loop began. The same goes for pages.
    std::unique_ptr<TKQLocalUpdateService> update;
    if (updatePort != 0) {
        QString folder = p.isSet(QStringLiteral("release"))       ? p.value(QStringLiteral("release"))
                         : p.isSet(QStringLiteral("program-dir")) ? p.value(QStringLiteral("program-dir"))
                                                                  : QCoreApplication::applicationDirPath();
        // The game server has already been started here, so this return, like the ones after it,
        // also ends that server through its destructor. A relative folder is taken from the
        // working directory, not from the program's own folder.
        if (!QDir(folder).exists()) {
            log(QStringLiteral("kqserver: no folder ") + folder);
            return 2;
        }
        update = std::make_unique<TKQLocalUpdateService>(folder);
        if (logAll)
            update->setLog(log);
        // One service that cannot start ends the whole program, even though the game server could
        // run alone. A second kqserver with other game ports thus needs its own --update-port and
        // --web-port too, or 0 for them.
        if (!update->start(opt.address, quint16(updatePort), &error)) {
            log(QStringLiteral("kqserver: ") + error);
            return 1;
        }
    }
    std::unique_ptr<TKQLocalPages> pages;
    if (webPort != 0) {
        pages = std::make_unique<TKQLocalPages>();
        if (logAll)
            pages->setLog(log);
        if (!pages->start(opt.address, quint16(webPort), &error)) {
            log(QStringLiteral("kqserver: ") + error);
            return 1;
        }
    }
    // Printed once everything asked for has started, so a script can wait for this line. The port
    // is taken from the server itself and not from opt.
    log(QStringLiteral("kqserver: local server for trying the client (not the service) on %1, game port %2")
            .arg(opt.address.toString())
            .arg(server.gamePort()));
    // Connections are served only from here on, since Qt's sockets and timers need the running
    // event loop.
    return app.exec();
}

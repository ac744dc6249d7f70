// kqassetgen <out-dir>: draws every generated picture, animation and sound of the
// resource packs into <out-dir>. The packs' manifests (assets/packs/) name the files.
// Runs headless: QT_QPA_PLATFORM=offscreen.
#include "gen.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kqassetgen <out-dir>\n");
        return 2;
    }
    if (!QDir().mkpath(args[1])) {
        std::fprintf(stderr, "kqassetgen: cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    gen::Out out(args[1]);
    gen::makeGoBoards(out);
    gen::makeGoStones(out);
    gen::makeChineseChess(out);
    gen::makeChess(out);
    gen::makeSkins(out);
    gen::makeButtons(out);
    gen::makeIcons(out);
    gen::makeFlags(out);
    gen::makeGroupImages(out);
    gen::makeAnimations(out);
    gen::makeFaces(out);
    gen::makeSounds(out);
    std::printf("kqassetgen: %d files\n", out.written());
    return 0;
}

// The resource holder loaded on a thread of its own: it is the holder a load on the GUI
// thread makes, its failure texts come when it is taken, on the taking thread and in
// order, and what only the GUI thread may own ends up there.
#include "CKQPackTestFolder.h"
#include "resources/CKQResourceLoad.h"

#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Taken
{
    std::unique_ptr<TKQGoResourceMIX> res;
    QStringList messages;
    QList<QThread*> threads; // where each message was given
};

Taken takeLoad(TKQResourceLoad& load)
{
    Taken t;
    t.res = load.take([&t](const QString& m) {
        t.messages << m;
        t.threads << QThread::currentThread();
    });
    return t;
}

QStringList loadOnGuiThread(const TKQPackTestFolder& dir, std::unique_ptr<TKQGoResourceMIX>* kept = nullptr)
{
    QStringList messages;
    auto res = std::make_unique<TKQGoResourceMIX>(dir.folder(), [&messages](const QString& m) { messages << m; });
    if (kept)
        *kept = std::move(res);
    return messages;
}

} // namespace

TEST(ResourceLoad, GivesTheHolderAGuiThreadLoadMakes)
{
    TKQPackTestFolder dir;
    TKQResourceLoad load(dir.folder());
    EXPECT_EQ(load.folder(), dir.folder());
    Taken t = takeLoad(load);
    ASSERT_TRUE(t.res);
    EXPECT_TRUE(t.res->res_OK);
    EXPECT_TRUE(t.messages.isEmpty()) << t.messages.join(u'\n').toStdString();

    TKQPackTestFolder other;
    std::unique_ptr<TKQGoResourceMIX> gui;
    ASSERT_TRUE(loadOnGuiThread(other, &gui).isEmpty());
    EXPECT_EQ(t.res->img_bg.size(), gui->img_bg.size());
    EXPECT_EQ(t.res->SBtnIcnList.size(), gui->SBtnIcnList.size());
    EXPECT_EQ(t.res->CC_MenuStoneList.size(), gui->CC_MenuStoneList.size());
    EXPECT_EQ(t.res->User_FaceImg.keys(), gui->User_FaceImg.keys());
    EXPECT_EQ(t.res->bmp_OK, gui->bmp_OK);
    // the cursors are made when the holder is taken, as the GUI thread's load makes them
    const QCursor* ours[3] = {&t.res->CURSOR_BK, &t.res->CURSOR_WT, &t.res->CURSOR_KQ};
    const QCursor* theirs[3] = {&gui->CURSOR_BK, &gui->CURSOR_WT, &gui->CURSOR_KQ};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ours[i]->shape(), Qt::BitmapCursor) << i;
        EXPECT_EQ(ours[i]->pixmap().size(), QSize(32, 32)) << i;
        EXPECT_EQ(ours[i]->pixmap().toImage(), theirs[i]->pixmap().toImage()) << i;
        EXPECT_EQ(ours[i]->hotSpot(), theirs[i]->hotSpot()) << i;
    }
    // the territory engine is bound, its library object on the taking thread
    EXPECT_TRUE(t.res->trtJudge.isLoaded());
    EXPECT_EQ(t.res->trtJudge.trtDll.thread(), QThread::currentThread());
    // and a second take gives nothing
    EXPECT_FALSE(load.take({}));
}

// A load that fails gives the texts a GUI-thread load shows, at the take, on its thread.
TEST(ResourceLoad, FailureTextsComeWhenTakenAndInOrder)
{
    struct Case
    {
        const char* what;
        std::function<void(TKQPackTestFolder&)> spoil;
    };
    const Case cases[] = {
        {"missing pack", [](TKQPackTestFolder& d) { d.remove(QStringLiteral("KQGOC.rcc")); }},
        {"damaged pack", [](TKQPackTestFolder& d) { d.write(QStringLiteral("KQGOD.rcc"), QByteArray(4096, 'x')); }},
        {"missing engine", [](TKQPackTestFolder& d) { d.remove(QStringLiteral("GoStar5M.so")); }},
        {"missing group data", [](TKQPackTestFolder& d) { d.remove(QStringLiteral("ZRUsGrp.dat")); }},
    };
    for (const Case& c : cases) {
        TKQPackTestFolder dir, same;
        c.spoil(dir);
        c.spoil(same);
        const QStringList expected = loadOnGuiThread(same);
        ASSERT_FALSE(expected.isEmpty()) << c.what;
        TKQResourceLoad load(dir.folder());
        Taken t = takeLoad(load);
        ASSERT_TRUE(t.res) << c.what;
        EXPECT_FALSE(t.res->res_OK) << c.what;
        // the same texts, with the folder of this load
        QStringList texts = expected;
        texts.replaceInStrings(same.folder(), dir.folder());
        EXPECT_EQ(t.messages, texts) << c.what;
        for (QThread* th : t.threads)
            EXPECT_EQ(th, QThread::currentThread()) << c.what;
    }
}

// After the take, the holder's later failures reach the reporter it was taken with.
TEST(ResourceLoad, LaterFailuresReachTheTakersReporter)
{
    TKQPackTestFolder dir;
    TKQResourceLoad load(dir.folder());
    Taken t = takeLoad(load);
    ASSERT_TRUE(t.res && t.res->res_OK);
    dir.remove(QStringLiteral("KQGOS.rcc"));
    t.res->load_bkimgs(0, nullptr);
    EXPECT_FALSE(t.res->res_OK);
    EXPECT_EQ(t.messages, QStringList{dir.folder() + QStringLiteral("KQGOS.rcc  Not Found!")});
}

// A load that is dropped untaken ends before its object and leaves nothing behind it running.
TEST(ResourceLoad, DroppedUntakenWaitsForTheLoad)
{
    TKQPackTestFolder dir;
    {
        TKQResourceLoad load(dir.folder());
    }
    // the holder made and destroyed removes the files it wrote
    EXPECT_FALSE(dir.exists(RESDIR_FACES + TOOLBTN_FILES[0]));
    EXPECT_TRUE(dir.exists(QStringLiteral("KQGOC.rcc")));
}

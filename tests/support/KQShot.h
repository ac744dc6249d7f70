#pragma once
// The tests' pictures, written only when asked: with KQ_SHOT_DIR set a picture goes to
// KQ_SHOT_DIR/name (a name may start with subfolders, made as needed); an ordinary run
// writes none. A widget is rendered either way, so what a test checks after a picture (or
// on the picture, in memory) does not depend on whether it was asked for.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// The folder pictures are asked into; empty when none are.
inline QString kqShotDir()
{
    return qEnvironmentVariable("KQ_SHOT_DIR");
}

namespace KQShotDetail {
template <class Picture>
::testing::AssertionResult save(const Picture& picture, const QString& name)
{
    const QString dir = kqShotDir();
    if (dir.isEmpty())
        return ::testing::AssertionSuccess();
    const QString path = QDir(dir).filePath(name);
    if (QDir().mkpath(QFileInfo(path).absolutePath()) && picture.save(path))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "could not write the picture " << qPrintable(path);
}
} // namespace KQShotDetail

// Saves a picture as KQ_SHOT_DIR/name when asked. Succeeds when none was asked or the file
// was written (use it in EXPECT_TRUE / ASSERT_TRUE: a failure names the file).
[[nodiscard]] inline ::testing::AssertionResult kqShotIfAsked(const QImage& img, const QString& name)
{
    return KQShotDetail::save(img, name);
}
[[nodiscard]] inline ::testing::AssertionResult kqShotIfAsked(const QPixmap& pix, const QString& name)
{
    return KQShotDetail::save(pix, name);
}
[[nodiscard]] inline ::testing::AssertionResult kqShotIfAsked(QWidget& w, const QString& name)
{
    return KQShotDetail::save(w.grab(), name);
}

// Whether the machine draws OpenGL in software only, from its graphics devices and the
// driver's switch: a wrong "yes" takes OpenGL from a machine that has it, a wrong "no"
// loads a software driver and makes every window with a web page anew.
#include "platform/CKQGlShareContext.h"

#include <gmock/gmock.h>

namespace {

TEST(GlSoftwareOnly, FromTheDevicesAndTheDriversSwitch)
{
    const struct
    {
        QStringList devices;
        QByteArray alwaysSoftware;
        bool software;
    } cases[] = {
        {{}, {}, true},                              // a virtual machine, a container
        {{"by-path"}, {}, true},                     // only the folder of links
        {{"renderD128"}, {}, false},                 // a render node
        {{"card0", "by-path"}, {}, false},           // a card without render node
        {{"nvidia0", "nvidiactl"}, {}, false},       // the NVIDIA driver's own devices
        {{"nvidiactl", "nvidia-modeset"}, {}, true}, // its control devices alone are no card
        {{"renderD128"}, "1", true},                 // the driver told to draw in software
        {{"renderD128"}, "true", true},
        {{"renderD128"}, "0", false}, // told not to
        {{"renderD128"}, "false", false},
        {{}, "0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQGlSoftwareOnly(c.devices, c.alwaysSoftware), c.software)
            << c.devices.join(',').toStdString() << " / " << c.alwaysSoftware.toStdString();
}

} // namespace

namespace {

// The updater draws its page in software where OpenGL is only drawn in software; the
// client it starts keeps its own choice (OpenGL), so the updater's is not handed on,
// while the switches the updater had before (the sandbox's) are.
TEST(WebDrawing, ThePageDrawnInSoftwareIsNotHandedToProgramsStarted)
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray backend = qgetenv("QT_QUICK_BACKEND");
    const QByteArray software = qgetenv("LIBGL_ALWAYS_SOFTWARE");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    qunsetenv("QT_QUICK_BACKEND");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    KQChooseWebDrawing();
    EXPECT_EQ(qgetenv("QT_QUICK_BACKEND"), "software");
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), "--no-sandbox --disable-gpu");
    const QProcessEnvironment env = KQEnvironmentForPrograms();
    EXPECT_FALSE(env.contains(QStringLiteral("QT_QUICK_BACKEND")));
    EXPECT_EQ(env.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")), QStringLiteral("--no-sandbox"));
    EXPECT_EQ(env.value(QStringLiteral("LIBGL_ALWAYS_SOFTWARE")), QStringLiteral("1")) << "the user's own";
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    restore("QT_QUICK_BACKEND", backend);
    restore("LIBGL_ALWAYS_SOFTWARE", software);
}

} // namespace

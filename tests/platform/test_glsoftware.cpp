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

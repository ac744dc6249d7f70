// The group-data file (description text, then the logo sheet). Promise: a damaged file
// is refused; a read one has its text inside the file and 24x24 logos.
#include "KQFuzz.h"
#include "resources/CKQGoResourceMIX.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kqFuzzApp();
    const QByteArray bytes = kqFuzzBytes(data, size);
    const auto group = TKQGoResourceMIX::read_GroupData(bytes);
    if (!group)
        return 0;
    KQ_FUZZ_CHECK(group->description.size() <= bytes.size() - 12);
    if (group->logos)
        for (const QImage& logo : *group->logos)
            KQ_FUZZ_CHECK(logo.width() == 24 && logo.height() == 24);
    return 0;
}

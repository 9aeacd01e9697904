/*
 * libFuzzer entry: each input goes, as bytes, to the celldraw case.
 */
#include "case_celldraw.h"

DAYLOOM_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dayloom::fuzz::celldrawCase(dayloom::fuzz::bytes(data, size));
    return 0;
}

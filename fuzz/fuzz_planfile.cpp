/*
 * libFuzzer entry: each input goes, as bytes, to the planfile case.
 */
#include "case_planfile.h"

DAYLOOM_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dayloom::fuzz::planfileCase(dayloom::fuzz::bytes(data, size));
    return 0;
}

/*
 * libFuzzer entry: each input goes, as bytes, to the sealedpage case.
 */
#include "case_sealedpage.h"

DAYLOOM_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dayloom::fuzz::sealedpageCase(dayloom::fuzz::bytes(data, size));
    return 0;
}

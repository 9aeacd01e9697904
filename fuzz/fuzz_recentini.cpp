/*
 * libFuzzer entry: each input goes, as bytes, to the recentini case.
 */
#include "case_recentini.h"

DAYLOOM_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dayloom::fuzz::recentiniCase(dayloom::fuzz::bytes(data, size));
    return 0;
}

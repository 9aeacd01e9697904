/*
 * libFuzzer entry: each input goes, as bytes, to the chartseries case.
 */
#include "case_chartseries.h"

DAYLOOM_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dayloom::fuzz::chartseriesCase(dayloom::fuzz::bytes(data, size));
    return 0;
}

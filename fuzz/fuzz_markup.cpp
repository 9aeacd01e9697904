/*
 * libFuzzer entry: each input goes, as bytes, to the markup case.
 */
#include "case_markup.h"

DAYLOOM_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dayloom::fuzz::markupCase(dayloom::fuzz::bytes(data, size));
    return 0;
}

// The payload: the RAR 4.x archive of the installed product, carried whole in
// setup.exe and written out as it stands.
#pragma once

#include <cstddef>

extern "C" {
extern const unsigned char kPayload[];
extern const size_t kPayloadSize;
}

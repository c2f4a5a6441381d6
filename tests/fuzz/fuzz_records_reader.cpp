// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// libFuzzer target: the records file's reader on arbitrary bytes. It never
// fails but by saying why; what it reads, written again and read back, is
// the same store, and written once more, the same bytes.
#include <cstdlib>
#include <string>

#include "records/records_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const RecordsRead read = readRecords(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.ok) {
        if (read.problem.empty()) std::abort();
        return 0;
    }
    const std::string written = writeRecords(read.store);
    const RecordsRead again = readRecords(written);
    if (!again.ok || !(again.store == read.store) || writeRecords(again.store) != written) std::abort();
    return 0;
}

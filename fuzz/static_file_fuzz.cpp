// Static measurement file reader: any bytes give a file whose counts add up
// to the points it holds (at most ten), which writes back in the current
// layout, and whose points the viewer's texts and the delete list take.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "static/static_file.h"
#include "static/static_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qv::StaticFile file = qv::DecodeStaticFile(std::span<const std::uint8_t>(data, size));
    int total = 0;
    for (const auto c : file.counts) {
        if (c < 0) __builtin_trap();
        total += c;
    }
    if (total != file.Total() || total > qv::kStaticPointsPerFile) __builtin_trap();
    const qv::Bytes written = qv::EncodeStaticFile(file);
    if (written.size() != 28 + qv::kStaticPointBytes * static_cast<std::size_t>(total))
        __builtin_trap();
    if (qv::EncodeStaticFile(qv::DecodeStaticFile(written)) != written) __builtin_trap();
    const auto width = [](std::string_view s) { return static_cast<int>(s.size()) * 5; };
    for (int i = 0; i < total; ++i) {
        const qv::StaticPoint& p = file.points[static_cast<std::size_t>(i)];
        for (const bool metric : {false, true}) {
            qv::PointTexts(p, metric);
            qv::DeleteListRow(p, qv::PositionOfPoint(file, i), metric, width);
        }
    }
    return 0;
}

// Feeds any argument list to candy-render's argument reader (arguments separated by NUL bytes).
// The reader either gives options that keep its own promises or an error text; anything else
// is a finding.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "render_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList arguments;
    const char* const text = reinterpret_cast<const char*>(data);
    std::size_t start = 0;
    for (std::size_t at = 0; at <= size; ++at) {
        if (at == size || text[at] == '\0') {
            arguments << QString::fromUtf8(text + start, static_cast<qsizetype>(at - start));
            start = at + 1;
        }
    }
    const candy::render::ParseResult result = candy::render::parseArguments(arguments);
    if (result.options.has_value() == !result.error.isEmpty()) std::abort();
    if (const auto& options = result.options) {
        // A parsed size is a real face and an output was named.
        if (options->width <= 0 || options->height <= 0) std::abort();
        if (options->output != candy::render::OutputKind::Region && options->outFile.isEmpty()) {
            std::abort();
        }
        if (options->style < 0 || options->style > 6) std::abort();
    }
    return 0;
}

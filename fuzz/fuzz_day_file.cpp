// Day-file reader against the slow reference reader, with the scalar rule and
// with each vector parser this processor runs: the same header and the same
// count in every channel of every half hour, whatever the bytes.
#include "data/day_file.h"
#include "data/day_file_parser.h"
#include "tests/day_file_reference.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The input is a file in memory, read through its path as any day file is.
    static const int fd = memfd_create("day-file", MFD_CLOEXEC);
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();

    static telvo::Model model;
    static const QStringList parsers = telvo::Day_File_Parsers();
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const telvo::test::Reference_Day expected = telvo::test::Reference_Read(bytes);
    for (const QString &parser : parsers) {
        telvo::Use_Day_File_Parser(parser);
        telvo::Read_Day_File(model, path);
        if (model.Day_File_Header != expected.Header) {
            std::fprintf(stderr, "%s: header differs\n", qPrintable(parser));
            std::abort();
        }
        for (int slot = 1; slot <= telvo::Half_Hour_Slots; ++slot) {
            for (int channel = 1; channel <= telvo::Channel_Count; ++channel) {
                if (model.Half_Hour_Table[slot].Counts[channel] != expected.Table[slot].Counts[channel]) {
                    std::fprintf(stderr, "%s: slot %d channel %d: %u, expected %u\n", qPrintable(parser),
                                 slot, channel, model.Half_Hour_Table[slot].Counts[channel],
                                 expected.Table[slot].Counts[channel]);
                    std::abort();
                }
            }
        }
    }
    return 0;
}

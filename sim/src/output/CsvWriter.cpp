/*
 * Writes samples as comma-separated text through an OutputFile. The header and the rows walk the
 * Column values in the same order, which is what puts each cell under its name, so open comes
 * before the first row.
 */
#include "output/CsvWriter.h"

namespace sim
{

bool CsvWriter::open(const std::string &path, std::string &error)
{
    if (!file_.open(path, "the timeline", error)) {
        return false;
    }
    std::FILE *f = file_.get();
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        std::fprintf(f, i ? ",%s" : "%s", columnInfo(static_cast<Column>(i)).name);
    }
    std::fputc('\n', f);
    return true;
}

void CsvWriter::row(const Sample &s)
{
    std::FILE *f = file_.get();
    if (!f) {
        // Without an open file a row is dropped without a message.
        return;
    }
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        const Column c = static_cast<Column>(i);
        if (i) {
            std::fputc(',', f);
        }
        // The comma is already out, so skipping the value leaves an empty cell and later values
        // keep their columns.
        if (!s.has(c)) {
            continue;
        }
        if (columnInfo(c).kind == ColumnKind::Integer) {
            std::fprintf(f, "%d", s.code(c));
        } else {
            // Nine significant digits: 1234.5678912 is written as 1234.56789.
            std::fprintf(f, "%.9g", s[c]);
        }
    }
    std::fputc('\n', f);
}

bool CsvWriter::close(std::string &error)
{
    return file_.close(error);
}

} // namespace sim

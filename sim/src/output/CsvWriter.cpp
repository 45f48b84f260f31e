#include "output/CsvWriter.h"

#include "output/OutputFile.h"

namespace sim
{

CsvWriter::~CsvWriter()
{
    if (file_) {
        std::fclose(file_);
    }
}

bool CsvWriter::open(const std::string &path, std::string &error)
{
    file_ = createFile(path, "the timeline", error);
    if (!file_) {
        return false;
    }
    path_ = path;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        std::fprintf(file_, i ? ",%s" : "%s", columnInfo(static_cast<Column>(i)).name);
    }
    std::fputc('\n', file_);
    return true;
}

void CsvWriter::row(const Sample &s)
{
    if (!file_) {
        return;
    }
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        const Column c = static_cast<Column>(i);
        if (i) {
            std::fputc(',', file_);
        }
        if (!s.has(c)) {
            continue;
        }
        if (columnInfo(c).kind == ColumnKind::Integer) {
            std::fprintf(file_, "%d", s.code(c));
        } else {
            std::fprintf(file_, "%.9g", s[c]);
        }
    }
    std::fputc('\n', file_);
}

bool CsvWriter::close(std::string &error)
{
    return finishFile(file_, path_, "the timeline", error);
}

} // namespace sim

#include "meshes/StreamText.h"

#include <cstring>
#include <istream>

namespace standin
{
namespace
{

constexpr std::size_t kChunkBytes = 64 * 1024; // the first read, and the least growth

// What is left of the stream when it can tell (files and strings can); 0 when it cannot.
std::size_t bytesLeft(std::istream &in)
{
    const std::streampos here = in.tellg();
    if (here == std::streampos(-1))
        return 0;
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    in.seekg(here);
    if (!in || end == std::streampos(-1) || end < here) {
        in.clear();
        return 0;
    }
    return static_cast<std::size_t>(end - here);
}

} // namespace

StreamText::StreamText(std::istream &in)
{
    if (!in.good())
        return;
    const std::size_t told = bytesLeft(in);
    capacity_ = kChunkBytes;
    bytes_.reset(new char[capacity_]);
    // Reading through the stream, not its buffer, turns a read error into the end of the
    // text (a directory opened as a file reads as empty), as reading line by line does.
    for (;;) {
        const std::streamsize room = static_cast<std::streamsize>(capacity_ - size_);
        in.read(bytes_.get() + size_, room);
        const std::streamsize got = in.gcount();
        size_ += static_cast<std::size_t>(got);
        // A short read is the end; a full one may be, which a look at the next byte tells.
        if (got < room || in.peek() == std::istream::traits_type::eof())
            break;
        // The told length is taken only from a stream that has given a full chunk: a
        // directory opened as a file tells any length at all but gives nothing.
        grow(told > capacity_ ? told : 2 * capacity_);
    }
}

void StreamText::grow(std::size_t capacity)
{
    std::unique_ptr<char[]> bigger(new char[capacity]);
    std::memcpy(bigger.get(), bytes_.get(), size_);
    bytes_ = std::move(bigger);
    capacity_ = capacity;
}

} // namespace standin

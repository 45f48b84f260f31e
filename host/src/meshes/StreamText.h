// The rest of a stream, read into memory in one piece.
#ifndef STANDIN_MESHES_STREAMTEXT_H
#define STANDIN_MESHES_STREAMTEXT_H

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace standin
{

class StreamText
{
public:
    // Nothing from a stream that has already failed or ended, as reading it line by line
    // would find nothing there either. The stream is at its end afterwards.
    explicit StreamText(std::istream &in);

    std::string_view text() const { return std::string_view(bytes_.get(), size_); }

private:
    void grow(std::size_t capacity);

    // Space is not cleared before it is read into, so it is no std::string.
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace standin

#endif

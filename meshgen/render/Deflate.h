// A zlib stream of one deflate block with the fixed Huffman codes and greedy LZ77 matching:
// small enough to write here, and it shrinks flat-shaded pictures many times over.
#ifndef MESHGEN_RENDER_DEFLATE_H
#define MESHGEN_RENDER_DEFLATE_H

#include <cstdint>
#include <vector>

namespace towerrender
{

std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t> &data);

} // namespace towerrender

#endif

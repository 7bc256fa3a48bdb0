// Archives written byte by byte for the Windows tests (there is no ZIP
// writer among the Windows build's libraries), with the offsets of their
// parts for the cases that forge them.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velton::testing {

struct Item {
  std::string name;
  std::string data;
  bool deflate = true;
  uint32_t unixMode = 0;  // file type and permissions; 0 for none (made on DOS)
};

inline void put(std::string& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline void set(std::string& b, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::string rawDeflate(const std::string& data) {
  z_stream s{};
  deflateInit2(&s, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&s, data.size()), '\0');
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  s.avail_in = static_cast<uInt>(data.size());
  s.next_out = reinterpret_cast<Bytef*>(out.data());
  s.avail_out = static_cast<uInt>(out.size());
  deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// Where the parts of a written archive start, for the cases that forge them.
struct Layout {
  std::vector<size_t> local, central;
  size_t end = 0;
};

inline std::string writeZip(const std::vector<Item>& items, Layout* layout = nullptr) {
  std::string b, cd;
  Layout l;
  for (const Item& it : items) {
    const bool dir = it.name.back() == '/';
    const bool deflated = it.deflate && !dir;
    const std::string body = deflated ? rawDeflate(it.data) : it.data;
    const uint32_t crc = static_cast<uint32_t>(crc32(
        0, reinterpret_cast<const Bytef*>(it.data.data()), static_cast<uInt>(it.data.size())));
    const size_t offset = b.size();
    l.local.push_back(offset);
    put(b, 0x04034b50, 4);
    put(b, 20, 2);
    put(b, 0x800, 2);  // UTF-8 name
    put(b, deflated ? 8 : 0, 2);
    put(b, 0, 4);  // time and date
    put(b, crc, 4);
    put(b, static_cast<uint32_t>(body.size()), 4);
    put(b, static_cast<uint32_t>(it.data.size()), 4);
    put(b, static_cast<uint32_t>(it.name.size()), 2);
    put(b, 0, 2);
    b += it.name + body;

    l.central.push_back(cd.size());
    put(cd, 0x02014b50, 4);
    put(cd, it.unixMode != 0 ? (3 << 8) | 20 : 20, 2);
    put(cd, 20, 2);
    put(cd, 0x800, 2);
    put(cd, deflated ? 8 : 0, 2);
    put(cd, 0, 4);
    put(cd, crc, 4);
    put(cd, static_cast<uint32_t>(body.size()), 4);
    put(cd, static_cast<uint32_t>(it.data.size()), 4);
    put(cd, static_cast<uint32_t>(it.name.size()), 2);
    put(cd, 0, 2);
    put(cd, 0, 2);
    put(cd, 0, 2);
    put(cd, 0, 2);
    put(cd, it.unixMode << 16 | (dir ? 0x10 : 0), 4);
    put(cd, static_cast<uint32_t>(offset), 4);
    cd += it.name;
  }
  const size_t cdOffset = b.size();
  for (size_t& c : l.central)
    c += cdOffset;
  b += cd;
  l.end = b.size();
  put(b, 0x06054b50, 4);
  put(b, 0, 2);
  put(b, 0, 2);
  put(b, static_cast<uint32_t>(items.size()), 2);
  put(b, static_cast<uint32_t>(items.size()), 2);
  put(b, static_cast<uint32_t>(cd.size()), 4);
  put(b, static_cast<uint32_t>(cdOffset), 4);
  put(b, 0, 2);
  if (layout != nullptr) *layout = l;
  return b;
}

}  // namespace velton::testing

#include "platform/foundation/IcuData.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include <unicode/utypes.h>

#include "platform/foundation/MappedFilePages.h"

// The entry point of ICU's common data, wherever it is linked from.
extern "C" const char U_ICUDATA_ENTRY_POINT[];

namespace platform::foundation {
namespace {

template <class T>
T readAt(const std::uint8_t* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// ICU's common data as laid out: a header, a table of items (each a name's and its data's
// offset from the table), and the items. The table does not give the last item's length, so
// the extent ends where the last item begins. Empty when the data is not laid out so.
std::span<const std::byte> icuCommonData() {
  const auto* data = reinterpret_cast<const std::uint8_t*>(U_ICUDATA_ENTRY_POINT);
  const auto headerSize = readAt<std::uint16_t>(data);
  const std::uint8_t* info = data + 4;
  if (data[2] != 0xda || data[3] != 0x27 || info[4] != U_IS_BIG_ENDIAN ||
      std::memcmp(info + 8, "CmnD", 4) != 0) {
    return {};
  }
  const std::uint8_t* table = data + headerSize;
  const auto count = readAt<std::uint32_t>(table);
  std::uint32_t lastItem = 0;
  for (std::uint32_t k = 0; k < count; ++k) {
    lastItem = std::max(lastItem, readAt<std::uint32_t>(table + 4 + 8 * std::size_t{k} + 4));
  }
  return {reinterpret_cast<const std::byte*>(data), headerSize + std::size_t{lastItem}};
}

}  // namespace

std::size_t releaseIcuDataPages() { return releaseMappedFilePages(icuCommonData()); }

}  // namespace platform::foundation

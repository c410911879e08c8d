// The localization CSV source: GBK decoding, records over several lines, quoted fields, look-ups.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/KwCSVLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = fuzz_support::Text(data, size);
  std::vector<size_t> bad;
  std::string text = QvGame::KwCSVLoader::DecodeGbk(bytes, bad);
  QvGame::KwCSVLoader loader;
  loader.ReadMultiLine(text);
  if (!loader.table() || loader.table()->empty()) return 0;  // the look-ups refuse an empty table
  int rows = loader.GetRow(), cols = loader.GetCol();
  // Rows may be shorter than the first: a look-up past a row's end is refused with KwCSVError.
  for (int row = 0; row < rows && row < 8; ++row)
    for (int col = 0; col < cols && col < 8; ++col) try {
        loader.GetIndexsAtCol(loader.GetValueAt(col, row), col);
      } catch (const QvGame::KwCSVError&) {
      }
  return 0;
}

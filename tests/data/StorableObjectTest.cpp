// The record file of objects that are not table rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/StorableObject.h"
#include "platform/engine/Files.h"
#include "support/EngineFixture.h"

namespace {

// A settings object that keeps a version and a name in its file.
class Stored final : public QvGame::StorableObject {
 public:
  std::string name = "fresh";
  // The JSON library keeps object keys sorted, so "name" is dumped before "version" whatever the
  // order here, and the exact texts below depend on that.
  void Save() override { SaveToPersistent(nlohmann::json{{"version", version}, {"name", name}}.dump()); }
  void Read() override {
    // Text that does not parse throws here, before either field is assigned, so a failed read
    // leaves the defaults in place.
    auto j = nlohmann::json::parse(ReadFromPersistent());
    version = j.at("version").get<int>();
    name = j.at("name").get<std::string>();
  }
};

}  // namespace

class StorableObjectTest : public testing_support::EngineFixture {};

TEST_F(StorableObjectTest, SavesWhenAbsentReadsWhenPresentAndReplacesWhatItCannotRead) {
  auto file = dataDir / "json" / "StorableObject_options";
  Stored first;
  first.Init("options");
  EXPECT_EQ(platform::Files::ReadText(file), R"({"name":"fresh","version":0})");

  platform::Files::WriteAtomic(file, R"({"name":"kept","version":3})");
  Stored second;
  second.Init("options");
  // A new object starts with "fresh" and 0, so these values can only have come from the file.
  EXPECT_EQ(second.name, "kept");
  EXPECT_EQ(second.version, 3);

  platform::Files::WriteAtomic(file, "garbage");
  Stored third;
  // Init() must survive the parse error from Read() and write the defaults over the bad text.
  third.Init("options");
  EXPECT_EQ(third.name, "fresh");
  EXPECT_EQ(platform::Files::ReadText(file), R"({"name":"fresh","version":0})");
}

#pragma once
// An engine with a table package of its own: the source tables of the repository, with any
// section replaced by a test, encrypted into a temporary asset folder searched first.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "data/GameData.h"
#include "data/TablePackage.h"
#include "data/Utility.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "support/ScratchAssets.h"
#include "platform/net/HttpClient.h"
#include "support/EngineFixture.h"

namespace testing_support {

class DataFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    assetsDir.dir();
    for (const char* table : TablePackage::kTableNames) sections[table] = SourceSection(table);
    // Every record file is synced to disk when written; twenty release rows keep starts quick.
    std::string& release = sections["ReleaseData"];
    size_t end = 0;
    for (int row = 0; row < 20; ++row) end = release.find('\n', end) + 1;
    release.erase(end);
  }
  void TearDown() override {
    // Time-outs that tests shorten are not in the shipped settings; put the defaults back.
    platform::Settings::Instance().Apply({{"serverTimeoutMs", 30000}, {"timeServerTimeoutMs", 5000}});
    EngineFixture::TearDown();
  }

  // The rows of a table as the repository's source file has them (header line removed).
  static std::string SourceSection(const std::string& table) {
    std::ifstream in(std::filesystem::path(PEGDROP_SOURCE_DIR) / "tables" / (table + ".tsv"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    return all.substr(all.find('\n') + 1);
  }

  void WritePackage() {
    std::vector<std::string> tables;
    for (const char* table : TablePackage::kTableNames) tables.push_back(sections[table]);
    std::string cipher = QvGame::Utility::RijndaelEncrypt(TablePackage::Join(tables), QvGame::Utility::DataKey());
    platform::Files::WriteAtomic(assetsDir / TablePackage::kResourcePath, cipher);
  }

  // A start of the data layer: a new registry over the current package and data folder.
  GameData& Start() {
    WritePackage();
    data = std::make_unique<GameData>();
    data->Init();
    return *data;
  }

  // Steps frames until no transfer is in flight (at most ten seconds of real time).
  void Settle();

  std::filesystem::path RecordFile(const std::string& name) const { return dataDir / "json" / name; }

  ScratchAssets assetsDir;
  std::map<std::string, std::string> sections;
  std::unique_ptr<GameData> data;
};

inline void DataFixture::Settle() {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (platform::HttpClient::Instance().active() > 0 && std::chrono::steady_clock::now() < end) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Step();
}

}  // namespace testing_support

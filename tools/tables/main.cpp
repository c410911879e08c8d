// pegdrop-tables: the designers' table tool. Packs the source tables into the encrypted package
// the game reads, unpacks a package back into source tables, checks the tables as the game parses
// them, and writes the override files a table server hosts.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "SourceTable.h"
#include "TableCheck.h"
#include "TableTypes.h"
#include "data/Utility.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace fs = std::filesystem;

namespace {

// Prints what is wrong; true when the tables are fit to pack.
bool Check(TableCheck& check) {
  check.Load();
  if (check.problems().empty()) check.CheckRules();
  for (const std::string& problem : check.problems()) std::cerr << problem << "\n";
  return check.problems().empty();
}

int Pack(const fs::path& tables, const fs::path& out) {
  TableCheck check(tables);
  if (!Check(check)) {
    std::cerr << "not packed: " << check.problems().size() << " problems\n";
    return 1;
  }
  std::string cipher = QvGame::Utility::RijndaelEncrypt(TablePackage::Join(check.sections()), QvGame::Utility::DataKey());
  return platform::Files::WriteAtomic(out, cipher) ? 0 : 1;
}

int Unpack(const fs::path& package, const fs::path& out) {
  auto text = platform::Files::ReadText(package);
  if (!text) {
    std::cerr << package.string() << ": cannot be read\n";
    return 1;
  }
  std::vector<std::string> sections;
  try {
    sections = TablePackage::Split(QvGame::Utility::RijndaelDecrypt(*text, QvGame::Utility::DataKey()));
  } catch (const std::exception& e) {
    std::cerr << package.string() << ": cannot be decrypted with the data key: " << e.what() << "\n";
    return 1;
  }
  if (static_cast<int>(sections.size()) < TablePackage::kSectionCount) {
    std::cerr << package.string() << ": has " << sections.size() << " sections, not " << TablePackage::kSectionCount
              << "\n";
    return 1;
  }
  bool ok = true;
  int section = TablePackage::kFirstTableSection;
  ForEachTable([&]<class R>() {
    std::string text = SourceTable::Text(ColumnsOf<R>(), sections[section++]);
    ok = platform::Files::WriteAtomic(SourceTable::FileOf(out, R::kClassName), text) && ok;
  });
  return ok ? 0 : 1;
}

int ExportOverrides(const fs::path& tables, const fs::path& out) {
  TableCheck check(tables);
  if (!Check(check)) return 1;
  GameData& rows = check.rows();
  auto write = [&out](const char* table, auto& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (auto& row : list) array.push_back(row.ToListJson());
    return platform::Files::WriteAtomic(out / (std::string(table) + ".json"), array.dump(2) + "\n");
  };
  bool ok = write("GiftOnShopData", rows.giftOnShopDataList);
  ok = write("GlobalConfigData", rows.globalConfigDataList) && ok;
  ok = write("NotificationData", rows.notificationDataList) && ok;
  ok = write("ReleaseData", rows.releaseDataList) && ok;
  ok = write("SlotData", rows.slotDataList) && ok;
  ok = write("WheelData", rows.wheelDataList) && ok;
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"pegdrop-tables: pack, unpack and check the game's tables"};
  std::string settings = std::string(PEGDROP_ASSETS_DIR) + "/Settings.json";
  cli.add_option("--settings", settings, "settings file holding the data key (\"dataKey\")")
      ->check(CLI::ExistingFile)
      ->capture_default_str();
  cli.require_subcommand(1);

  std::string tables, out, package;
  auto* pack = cli.add_subcommand("pack", "source tables to the encrypted package");
  pack->add_option("tables", tables, "folder of the source tables")->required()->check(CLI::ExistingDirectory);
  pack->add_option("package", out, "package file to write")->required();
  auto* unpack = cli.add_subcommand("unpack", "an encrypted package to source tables");
  unpack->add_option("package", package, "package file")->required()->check(CLI::ExistingFile);
  unpack->add_option("tables", out, "folder to write the source tables to")->required();
  auto* check = cli.add_subcommand("check", "parse every table as the game does and check the rules between tables");
  check->add_option("tables", tables, "folder of the source tables")->required()->check(CLI::ExistingDirectory);
  auto* exportOverrides = cli.add_subcommand("export-overrides", "write the six override files a table server hosts");
  exportOverrides->add_option("out", out, "folder to write the JSON files to")->required();
  exportOverrides->add_option("--tables", tables, "folder of the source tables")
      ->check(CLI::ExistingDirectory)
      ->default_val(std::string(PEGDROP_SOURCE_DIR) + "/tables");
  CLI11_PARSE(cli, argc, argv);

  platform::Log::Init();
  if (!platform::Settings::Instance().Load(settings, {})) return 2;
  if (*pack) return Pack(tables, out);
  if (*unpack) return Unpack(package, out);
  if (*check) {
    TableCheck tableCheck(tables);
    if (!Check(tableCheck)) return 1;
    std::cout << "tables in " << tables << " are fine\n";
    return 0;
  }
  return ExportOverrides(tables, out);
}

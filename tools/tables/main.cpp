// pegdrop-tables: the designers' table tool. Packs the source tables into the encrypted package
// the game reads, unpacks a package back into source tables, checks the tables as the game parses
// them, and writes the override files a table server hosts.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "Reachability.h"
#include "RecordReset.h"
#include "SourceTable.h"
#include "TableCheck.h"
#include "TableSnapshot.h"
#include "TableTypes.h"
#include "data/Utility.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Files.h"
#include "platform/engine/InstallLayout.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace fs = std::filesystem;

namespace {

// Names the tool in its error messages and to the command-line parser, so both show the same name.
constexpr const char* kProgram = "pegdrop-tables";

// A file of the tool's output, written now or not at all; the failure names the file.
bool Write(const fs::path& file, const std::string& text) {
  // Filled by WriteFileNow on failure and printed here, so callers only have to turn the result
  // into an exit code.
  std::string error;
  if (platform::Files::WriteFileNow(file, text, error)) return true;
  std::cerr << kProgram << ": not written: " << error << "\n";
  return false;
}

// Prints what is wrong; true when the tables are fit to pack.
bool Check(TableCheck& check) {
  check.Load();
  // The rules between tables need rows that all parsed. While a cell is malformed only the load
  // problems are printed, and broken rules show up in a later run once the cells are right.
  if (check.problems().empty()) check.CheckRules();
  for (const std::string& problem : check.problems()) std::cerr << problem << "\n";
  return check.problems().empty();
}

int Pack(const fs::path& tables, const fs::path& out) {
  TableCheck check(tables);
  // Nothing is written before the tables pass, so a package already at out stays as it was when
  // they do not.
  if (!Check(check)) {
    std::cerr << kProgram << ": not packed: " << check.problems().size() << " problems\n";
    return 1;
  }
  // Joins the sections that Load kept, not text rebuilt from the parsed rows. Check must therefore
  // have run first, or there would be nothing to join.
  std::string cipher = QvGame::Utility::RijndaelEncrypt(TablePackage::Join(check.sections()), QvGame::Utility::DataKey());
  return Write(out, cipher) ? 0 : 1;
}

// The reverse of Pack, but without its checks: the cells are not parsed here, so a package that
// breaks a rule between tables can still be unpacked and edited.
int Unpack(const fs::path& package, const fs::path& out) {
  std::string error;
  auto text = platform::Files::ReadRegularFile(package, SourceTable::kMaxFileBytes, error);
  if (!text) {
    std::cerr << kProgram << ": " << error << "\n";
    return 1;
  }
  std::vector<std::string> sections;
  try {
    sections = TablePackage::Split(QvGame::Utility::RijndaelDecrypt(*text, QvGame::Utility::DataKey()));
  } catch (const std::exception& e) {
    std::cerr << kProgram << ": " << package.string() << ": cannot be decrypted with the data key: " << e.what() << "\n";
    return 1;
  }
  // Must come before the loop below, which indexes the sections without a test of its own.
  if (static_cast<int>(sections.size()) < TablePackage::kSectionCount) {
    std::cerr << kProgram << ": " << package.string() << ": has " << sections.size() << " sections, not " << TablePackage::kSectionCount
              << "\n";
    return 1;
  }
  bool ok = true;
  // Sections ahead of the first table have no source table and are not written out. From here the
  // index moves in step with ForEachTable, which visits the types in package order.
  int section = TablePackage::kFirstTableSection;
  ForEachTable([&]<class R>() {
    std::string text = SourceTable::Text(ColumnsOf<R>(), sections[section++]);
    // Write stands before ok so that it runs even after a failure. With the operands swapped, the
    // first file that failed would keep the later ones from being written.
    ok = Write(SourceTable::FileOf(out, R::kClassName), text) && ok;
  });
  return ok ? 0 : 1;
}

int ExportOverrides(const fs::path& tables, const fs::path& out) {
  TableCheck check(tables);
  // Override files are held to the same checks as a package, and nothing is written when one
  // fails.
  if (!Check(check)) return 1;
  GameData& rows = check.rows();
  auto write = [&out](const char* table, auto& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    // The elements keep the order of the table's rows. Diff relies on it, as it matches override
    // elements by position.
    for (auto& row : list) array.push_back(row.ToListJson());
    return Write(out / (std::string(table) + ".json"), array.dump(2) + "\n");
  };
  // The same six tables as kTuningTables, spelled out because each name goes with its own typed
  // list. A change to one place must be made in the other too. As in Unpack, a failed file does
  // not stop the rest.
  bool ok = write("GiftOnShopData", rows.giftOnShopDataList);
  ok = write("GlobalConfigData", rows.globalConfigDataList) && ok;
  ok = write("NotificationData", rows.notificationDataList) && ok;
  ok = write("ReleaseData", rows.releaseDataList) && ok;
  ok = write("SlotData", rows.slotDataList) && ok;
  ok = write("WheelData", rows.wheelDataList) && ok;
  return ok ? 0 : 1;
}

// Prints the differences table by table; 0 when there are none, 1 when there are, 2 on an error.
int Diff(const fs::path& a, const fs::path& b) {
  std::string error;
  auto left = TableSnapshot::Load(a, error);
  // The second place is read only if the first succeeded, so error still holds the message of the
  // one that failed, and testing right covers both.
  auto right = left ? TableSnapshot::Load(b, error) : std::nullopt;
  if (!right) {
    std::cerr << kProgram << ": " << error << "\n";
    return platform::kBadInputExitCode;
  }
  std::cout << "A: " << left->origin << " (" << TableSnapshot::KindName(left->kind) << ")\n"
            << "B: " << right->origin << " (" << TableSnapshot::KindName(right->kind) << ")\n";
  std::vector<TableDifference> differences = DiffSnapshots(*left, *right);
  std::string table;
  for (const TableDifference& d : differences) {
    // Prints a heading when the table changes and remembers it in the same step. This works
    // because DiffSnapshots returns the differences grouped by table; a table without any gets no
    // heading.
    if (d.table != table) std::cout << (table = d.table) << "\n";
    // An empty field means a whole row, and "(none)" in a means that B is the side that has it.
    if (d.field.empty())
      std::cout << "  row " << d.row << ": only in " << (d.a == "(none)" ? "B" : "A") << "\n";
    else
      std::cout << "  row " << d.row << " " << d.field << ": " << d.a << " -> " << d.b << "\n";
  }
  std::cout << differences.size() << (differences.size() == 1 ? " difference\n" : " differences\n");
  return differences.empty() ? 0 : 1;
}

// The six tables a table server tunes: what a designer usually means by "the tables".
const std::vector<std::string> kTuningTables = {"GiftOnShopData", "GlobalConfigData", "NotificationData",
                                                "ReleaseData",    "SlotData",         "WheelData"};

int Reset(const fs::path& dataFolder, std::vector<std::string> tables, bool tuning, bool all) {
  // --all replaces the tables named on the command line, while --tuning adds its six to whatever
  // is in the list, so a name may occur twice.
  if (all) tables.assign(TablePackage::kTableNames.begin(), TablePackage::kTableNames.end());
  if (tuning) tables.insert(tables.end(), kTuningTables.begin(), kTuningTables.end());
  // Without any choice nothing is removed: there is no default, because a reset deletes record
  // files.
  if (tables.empty()) {
    std::cerr << kProgram << ": reset: name the tables, or give --tuning or --all\n";
    return platform::kBadInputExitCode;
  }
  std::vector<std::string> problems;
  // A reset can succeed in part. The files already removed are listed even when there are
  // problems, and the exit code is then 1.
  std::vector<fs::path> removed = RecordReset::Reset(dataFolder, tables, problems);
  for (const fs::path& file : removed) std::cout << "removed " << file.string() << "\n";
  for (const std::string& problem : problems) std::cerr << problem << "\n";
  std::cout << removed.size() << " record files removed; the game writes them from the package at its next start\n";
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"pegdrop-tables: pack, unpack and check the game's tables", kProgram};
  std::string settings = (platform::InstallLayout::ShippedAssets() / "Settings.json").string();
  cli.add_option("--settings", settings, "settings file holding the data key (\"dataKey\")")
      ->check(CLI::ExistingFile)
      ->capture_default_str();
  // Exactly one subcommand must be given; the dispatch at the end of main relies on it.
  cli.require_subcommand(1);
  cli.fallthrough();  // the tool's options may follow the subcommand
  cli.set_version_flag("--version", std::string("pegdrop-tables ") + PEGDROP_VERSION);

  // Shared between subcommands, which is possible as only one runs. For pack, out is the package
  // file; for unpack and export-overrides it is a folder.
  std::string tables, out, package;
  auto* pack = cli.add_subcommand("pack", "source tables to the encrypted package");
  pack->add_option("tables", tables, "folder of the source tables")->required()->check(CLI::ExistingDirectory);
  // Output paths carry no existence check, unlike the inputs, since the tool may be about to
  // create them.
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
      ->default_val(platform::InstallLayout::SourceTables().string());
  std::string left, right;
  auto* diff = cli.add_subcommand("diff", "compare two of: source tables, a package, override files, a data folder");
  diff->add_option("a", left, "first place (folder or package file)")->required()->check(CLI::ExistingPath);
  diff->add_option("b", right, "second place (folder or package file)")->required()->check(CLI::ExistingPath);
  std::string dataDir;
  std::vector<std::string> resetTables;
  bool tuning = false, all = false;
  auto* reset = cli.add_subcommand("reset", "put tables of a data folder back on the package values");
  reset->add_option("data-dir", dataDir, "the game's data folder (--data-dir of the game)")
      ->required()
      ->check(CLI::ExistingDirectory);
  reset->add_option("tables", resetTables, "tables to reset, by record class name");
  reset->add_flag("--tuning", tuning, "the six tables a table server tunes");
  reset->add_flag("--all", all, "every table, the player's record (Profile) and collection included");
  // A returned value is an exit code that ends the run here, before any settings are read or files
  // touched.
  if (auto stop = platform::ParseCommandLine(cli, argc, argv)) return *stop;

  // Comes before the work because reading override and record files for diff reports skipped files
  // through the log.
  platform::Log::Init();
  if (!platform::Settings::Instance().Load(settings, {})) return platform::kBadInputExitCode;
  // Packing and unpacking encrypt with the data key; without one there is nothing to do.
  bool needsKey = *pack || *unpack || *diff;
  // diff asks for the key even when neither place turns out to be a package, because the kinds are
  // only found out in TableSnapshot::Load. check, export-overrides and reset run without one.
  if (needsKey && platform::Settings::Instance().GetString(QvGame::Utility::kDataKeySetting).empty()) {
    std::cerr << kProgram << ": " << settings << " has no data key (\"" << QvGame::Utility::kDataKeySetting
              << "\"); give --settings a file that holds it\n";
    return platform::kBadInputExitCode;
  }
  if (*diff) return Diff(left, right);
  if (*reset) return Reset(dataDir, resetTables, tuning, all);
  if (*pack) return Pack(tables, out);
  if (*unpack) return Unpack(package, out);
  if (*check) {
    TableCheck tableCheck(tables);
    if (!Check(tableCheck)) return 1;
    // Fit to pack, but a goal the player is shown cannot be reached with them.
    for (const std::string& warning : ReachabilityWarnings(tableCheck.rows()))
      std::cerr << kProgram << ": warning: " << warning << "\n";
    // Also reached when there were warnings: they go to the error stream and leave the exit code
    // at 0, so a script that tests the code sees only problems that would stop pack.
    std::cout << "tables in " << tables << " are fine\n";
    return 0;
  }
  // Only export-overrides is left, as the parser let exactly one subcommand through and the others
  // have returned.
  return ExportOverrides(tables, out);
}

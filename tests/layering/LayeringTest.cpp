// Reads every include line of the game's sources and fails on one that points up a layer or is
// not written from the source root. The ranks, lowest first; a folder includes its own files and
// folders of lower ranks, and folders of one rank include each other only where the rank says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rank {
  std::vector<std::string> folders;
  // The middle layer's folders use each other (the framework reads the records, the records
  // raise events on the bus); the platform folders of one rank and the game folders do not.
  bool siblingsShare = false;
};

const std::vector<Rank>& Ranks() {
  static const std::vector<Rank> ranks = {
      {{"platform/engine"}},
      {{"platform/audio", "platform/input", "platform/net", "platform/physics", "platform/render"}},
      {{"platform/ui"}},
      {{"platform/anim", "platform/sdk", "platform/tween"}},
      {{"core", "data", "services", "widgets"}, true},
      {{"board"}},
      {{"bonus", "views"}},
      {{"app", "tools/sim"}},
  };
  return ranks;
}

// The rank of a folder ("platform/ui", "core"), or -1.
int RankOf(const std::string& folder) {
  const auto& ranks = Ranks();
  for (size_t i = 0; i < ranks.size(); ++i)
    if (std::ranges::find(ranks[i].folders, folder) != ranks[i].folders.end()) return static_cast<int>(i);
  return -1;
}

// The layer folder of a path below the source root: "platform/ui/Text.h" -> "platform/ui",
// "core/contexts/X.h" -> "core", "tools/sim/SimPlayer.h" -> "tools/sim"; empty for a bare name.
std::string FolderOf(const std::string& path) {
  size_t first = path.find('/');
  if (first == std::string::npos) return "";
  std::string top = path.substr(0, first);
  if (top != "platform" && top != "tools") return top;
  size_t second = path.find('/', first + 1);
  return second == std::string::npos ? "" : path.substr(0, second);
}

// What is wrong with `include` written in a file of `folder`, or nothing.
std::optional<std::string> Fault(const std::string& folder, const std::string& include) {
  if (include.starts_with("./") || include.starts_with("../"))
    return "is relative; write it from the source root (\"platform/engine/Log.h\")";
  std::string target = FolderOf(include);
  // The simulator's own files sit beside it, outside the source root.
  if (target.empty() && folder == "tools/sim") return std::nullopt;
  int to = RankOf(target);
  if (to < 0) return "names no layer folder; write it from the source root (\"platform/engine/Log.h\")";
  if (target == folder) return std::nullopt;
  int from = RankOf(folder);
  if (to < from) return std::nullopt;
  if (to == from && Ranks()[from].siblingsShare) return std::nullopt;
  return "points " + std::string(to == from ? "sideways" : "up") + ": " + folder + " may not include " + target;
}

struct Include {
  std::string file;
  int line;
  std::string text;
};

// Every quoted include of the sources under `root` (a folder of the source tree), with the file's
// path from the tree's top.
std::vector<Include> QuotedIncludes(const fs::path& top, const fs::path& root) {
  static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(top / root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      std::smatch m;
      if (std::regex_search(text, m, includeLine))
        out.push_back({fs::relative(entry.path(), top).generic_string(), number, m[1].str()});
    }
  }
  std::ranges::sort(out, {}, [](const Include& i) { return std::make_pair(i.file, i.line); });
  return out;
}

TEST(LayeringTest, TheRuleTellsDownFromUpAndRootedFromRelative) {
  struct Case {
    const char* folder;
    const char* include;
    bool allowed;
  };
  const Case cases[] = {
      {"core", "platform/engine/Log.h", true},
      {"core", "data/Profile.h", true},
      {"data", "core/QvEventManager.h", true},
      {"core", "core/contexts/ExitViewContext.h", true},
      {"views", "board/GameWindow.h", true},
      {"app", "views/ExitView.h", true},
      {"platform/ui", "platform/render/Sprite.h", true},
      {"tools/sim", "SimPlayer.h", true},
      {"tools/sim", "board/Ball.h", true},
      {"core", "views/SimpleDialogView.h", false},
      {"platform/render", "platform/anim/ParticleRenderer.h", false},
      {"platform/engine", "platform/physics/Physics2D.h", false},
      {"platform/sdk", "platform/tween/Tween.h", false},
      {"platform/ui", "core/BaseView.h", false},
      {"board", "bonus/Egg.h", false},
      {"bonus", "views/TipsView.h", false},
      {"platform/input", "../engine/Log.h", false},
      {"platform/engine", "Log.h", false},
      {"core", "support/EngineFixture.h", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!Fault(c.folder, c.include).has_value(), c.allowed) << c.folder << " including " << c.include;
}

TEST(LayeringTest, EveryIncludePointsDown) {
  const fs::path top = PEGDROP_SOURCE_DIR;
  size_t read = 0;
  for (const fs::path root : {fs::path("src"), fs::path("tools/sim")}) {
    for (const Include& include : QuotedIncludes(top, root)) {
      ++read;
      std::string below = root == "src" ? fs::relative(include.file, "src").generic_string() : include.file;
      if (auto fault = Fault(FolderOf(below), include.text))
        ADD_FAILURE() << include.file << ":" << include.line << ": #include \"" << include.text << "\" " << *fault;
    }
  }
  // A wrong source root would read nothing and pass.
  EXPECT_GT(read, 1000u);
}

}  // namespace

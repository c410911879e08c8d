#pragma once
// The command line of every program of the project, one convention for all: --help and --version
// print and exit 0; any other fault prints the program's name and the fault on standard error and
// exits 2, the game's code for bad input.
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

namespace platform {

inline constexpr int kBadInputExitCode = 2;

// Parses into cli (named after the program); an exit code when the program is to stop now.
inline std::optional<int> ParseCommandLine(CLI::App& cli, int argc, char** argv) {
  try {
    cli.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << cli.get_name() << ": " << e.what() << "\nRun " << cli.get_name() << " --help for the options."
              << std::endl;
    return kBadInputExitCode;
  }
}

}  // namespace platform

#pragma once
// The command line of `rwk`: the registered commands on one parser with
// German help, the usual conventions (--opt=value, --, -h/--help, --version)
// and German messages for wrong use.

#include <CLI/CLI.hpp>
#include <string>

// Global switches that apply to every command.
struct GlobaleOptionen {
  bool ausfuehrlich = false;  // --verbose: messages of the libraries underneath too
};

// Parses argv and runs the chosen command. Returns the exit code; help and
// version go to stdout with 0, wrong use gives "rwk: ..." on stderr and 2.
// `vor_dem_befehl` runs after parsing, before the command's work.
int befehlszeile_ausfuehren(int argc, char** argv, GlobaleOptionen& global,
                            const std::function<void(const GlobaleOptionen&)>& vor_dem_befehl);

// The German line for a parse error of the option parser.
std::string aufruf_fehler_text(const CLI::Error& fehler);

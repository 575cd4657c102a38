/*
 * Turns argv into one run of a registered command and its exit code. Commands enter themselves in
 * the table behind befehle(); befehlszeile_ausfuehren gives each a subparser, lets it add its
 * options and keeps the function it returns. A first pass over argv catches unknown commands and
 * switches, then the parser reads everything, the caller's hook runs, and the chosen command's
 * function is called. Parser exceptions end here: help and version become a normal exit, other
 * parse errors a German line on stderr.
 */
#include "cli/befehlszeile.h"

#include <iostream>
#include <memory>
#include <string_view>

#include "cli/befehl.h"
#include "rwk_version.h"

// The table is a local static, so it is built on first use. Commands that register during static
// initialization find it ready, whichever source file is initialized first. Being a std::map, it
// also yields the commands sorted by name.
std::map<std::string, Befehl>& befehle() {
  static std::map<std::string, Befehl> tabelle;
  return tabelle;
}

void fehler_melden(const std::string& text) { std::cerr << "rwk: " << text << "\n"; }

// The parser keeps a reference to `pfad`, so the string must outlive the parsing. The empty type
// name keeps a type word out of the help.
CLI::Option* eingabe_argument(CLI::App& befehl, std::string& pfad, const std::string& name,
                              const std::string& beschreibung) {
  return befehl.add_option(name, pfad, beschreibung)->required()->type_name("");
}

namespace {

// substr cuts at the end of the text, so a text shorter than `anfang` simply compares unequal.
bool beginnt_mit(std::string_view text, std::string_view anfang) { return text.substr(0, anfang.size()) == anfang; }
template <class Art>
bool ist(const CLI::Error& fehler) {
  // The pointer form of dynamic_cast gives null on a mismatch instead of throwing; classes derived
  // from Art match as well.
  return dynamic_cast<const Art*>(&fehler) != nullptr;
}

bool endet_mit(std::string_view text, std::string_view ende) {
  // The size must be checked first: the unsigned difference would wrap for a shorter text and
  // substr would throw.
  return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

// The parser's words in German; the help's layout stays the parser's own.
std::shared_ptr<CLI::Formatter> deutsche_hilfe() {
  auto f = std::make_shared<CLI::Formatter>();
  f->label("Usage", "Aufruf");
  f->label("OPTIONS", "OPTIONEN");
  f->label("SUBCOMMAND", "BEFEHL");
  f->label("SUBCOMMANDS", "BEFEHLE");
  f->label("Positionals", "Argumente");
  f->label("Subcommands", "Befehle");
  f->label("REQUIRED", "(Pflicht)");
  f->label("TEXT", "TEXT");
  f->label("Needs", "braucht");
  f->label("Excludes", "schließt aus");
  f->column_width(34);
  return f;
}

const char* const fussnote =
    "Exit-Codes: 0 erledigt, 1 Datei nicht lesbar, abgelehnt oder nicht schreibbar,\n"
    "2 falscher Aufruf (bei download: keine Verbindung; bei publish: Host-Schlüssel,\n"
    "Zertifikat oder ~/.netrc nicht vertrauenswürdig), 3 bei download --if-changed: nichts Neues.\n"
    "Mehr zu einem Befehl: rwk BEFEHL --help";

// Must run before a parser gets its own options, because option defaults apply only to options
// added afterwards. That is also why the help flag is set last.
void gemeinsam_einrichten(CLI::App& app) {
  app.formatter(deutsche_hilfe());
  app.option_defaults()->group("Optionen");
  // A switch takes no value: "--schnitt=0" would otherwise still count as given.
  app.option_defaults()->disable_flag_override();
  app.set_help_flag("-h,--help", "diese Hilfe zeigen und beenden");
}

}  // namespace

// Sorts by exception type first, then by the parser's English wording. A wording that matches
// nothing falls through to the last line, which passes the original text on, so a changed message
// loses its translation but not its content.
std::string aufruf_fehler_text(const CLI::Error& fehler) {
  const std::string text = fehler.what();
  // If the separator is absent, both helpers return the whole text.
  const auto vor = [&](std::string_view trenner) { return text.substr(0, text.find(trenner)); };
  const auto nach = [&](std::string_view trenner) {
    const auto pos = text.find(trenner);
    return pos == std::string::npos ? text : text.substr(pos + trenner.size());
  };
  if (ist<CLI::RequiredError>(fehler)) {
    if (beginnt_mit(text, "A subcommand")) return "Befehl fehlt";
    if (endet_mit(text, " is required")) return "Argument fehlt: " + vor(" is required");
  } else if (ist<CLI::ExtrasError>(fehler)) {
    const std::string rest = nach(": ");
    // "--foo" becomes an unknown option. A lone "-" is an argument, as it stands for standard
    // input, and a rest with a blank in it holds several words, so both get the other message.
    if (rest.find(' ') == std::string::npos && rest.size() > 1 && rest[0] == '-') return "Unbekannte Option: " + rest;
    return "Überzähliges Argument: " + rest;
  } else if (ist<CLI::ArgumentMismatch>(fehler)) {
    const std::string option = vor(":");
    if (text.find("At Most") != std::string::npos) return "Option doppelt angegeben: " + option;
    if (endet_mit(text, " missing")) return "Wert fehlt: " + option;
    if (text.find("flag override") != std::string::npos) {
      std::string name = vor(" was given");
      // The parser may name the flag without dashes: "v" becomes "-v" and "ops" becomes "--ops".
      if (!name.empty() && name[0] != '-') name = (name.size() == 1 ? "-" : "--") + name;
      return "Die Option " + name + " nimmt keinen Wert";
    }
  } else if (ist<CLI::ExcludesError>(fehler)) {
    return vor(" excludes ") + " und " + nach(" excludes ") + " schließen einander aus";
  } else if (ist<CLI::ConversionError>(fehler) ||
             ist<CLI::ValidationError>(fehler)) {
    return "Ungültiger Wert: " + text;
  }
  return "Falscher Aufruf: " + text;
}

int befehlszeile_ausfuehren(int argc, char** argv, GlobaleOptionen& global,
                            const std::function<void(const GlobaleOptionen&)>& vor_dem_befehl) {
  CLI::App app{"rwk: Ergebnisse eines Rundenwettkampfs ohne Fenster zeigen, drucken, umwandeln und laden.", "rwk"};
  gemeinsam_einrichten(app);
  app.footer(fussnote);
  app.set_version_flag("--version", std::string("rwk ") + rwk_version, "Version zeigen und beenden");
  app.add_flag("-v,--verbose", global.ausfuehrlich, "auch Meldungen der Bibliotheken darunter zeigen");
  app.require_subcommand(1);

  // Every command sets up its options, but only the function of the chosen one is called; the
  // subparser's address is the key that finds it again.
  std::map<const CLI::App*, Ausfuehrung> ausfuehrungen;
  for (auto& [name, befehl] : befehle()) {
    CLI::App* unter = app.add_subcommand(name, befehl.beschreibung);
    unter->group("Befehle");
    gemeinsam_einrichten(*unter);
    unter->fallthrough();  // --verbose may stand after the command too
    ausfuehrungen[unter] = befehl.einrichten(*unter);
  }

  // Before the command: only the program's own switches; then a word that is
  // no command. The parser would only say that the command is missing.
  for (int i = 1; i < argc; ++i) {
    const std::string wort = argv[i];
    if (wort.empty() || wort[0] != '-') {
      // From a known command on, the rest of the line belongs to the parser.
      if (befehle().count(wort) != 0) break;
      fehler_melden("Unbekannter Befehl: " + wort + " (rwk --help zeigt alle Befehle)");
      return rwk_falscher_aufruf;
    }
    // Cuts off a value, so "--verbose=1" passes here as "--verbose" and the parser judges the
    // value.
    const std::string name = wort.substr(0, wort.find('='));
    if (name != "-h" && name != "--help" && name != "--version" && name != "-v" && name != "--verbose") {
      fehler_melden("Unbekannte Option: " + wort + " (Hilfe: rwk --help)");
      return rwk_falscher_aufruf;
    }
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& erfolg) {
    // --help of the program or of a command, --version: to stdout, exit 0.
    app.exit(erfolg, std::cout, std::cout);
    // Flushing first makes a failed write visible in the stream's state, so help that did not
    // arrive does not exit with 0.
    std::cout.flush();
    return std::cout ? rwk_ok : rwk_datei_fehler;
  } catch (const CLI::ParseError& fehler) {
    std::string name = "rwk";
    // Subcommands recognized before the error extend the hint, for example to "rwk show --help".
    for (const CLI::App* unter : app.get_subcommands()) name += " " + unter->get_name();
    fehler_melden(aufruf_fehler_text(fehler) + " (Hilfe: " + name + " --help)");
    return rwk_falscher_aufruf;
  }
  vor_dem_befehl(global);
  // require_subcommand(1) ensures that a successful parse leaves exactly one entry here.
  const CLI::App* gewaehlt = app.get_subcommands().front();
  return ausfuehrungen.at(gewaehlt)();
}

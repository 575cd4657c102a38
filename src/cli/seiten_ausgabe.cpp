#include "cli/seiten_ausgabe.h"

#include <cstdlib>

bool seite_lesen(const std::string& text, int& breite, int& hoehe) {
  const auto x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size() || x > 6 || text.size() - x - 1 > 6) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != x && (text[i] < '0' || text[i] > '9')) return false;
  breite = std::stoi(text.substr(0, x));
  hoehe = std::stoi(text.substr(x + 1));
  return breite > 0 && hoehe > 0;
}

std::unique_ptr<QGuiApplication> gui_anwendung() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "rwk";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

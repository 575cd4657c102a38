/*
 * Hands callers a list they can use without a null test: a null pointer yields one shared static
 * list whose operations do nothing.
 */
#include "views/tab_hilfen.h"

namespace tab_hilfen {
namespace {

class LeereListe : public Liste {
 public:
  void zeichnen_sperren() override {}
  void zeichnen_freigeben() override {}
  void alle_loeschen() override {}
  void zeile_anhaengen(const std::vector<std::string>&, int) override {}
  void spalte_setzen(int, const std::string&, int) override {}
};

}  // namespace

Liste& liste_oder_leer(Liste* liste) {
  static LeereListe leer;
  return liste != nullptr ? *liste : leer;
}

}  // namespace tab_hilfen

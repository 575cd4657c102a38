#pragma once
// What an export announces beside its pages: the feed of newly shot rounds
// (neu.xml) and the calendar of every round's date (termine.ics), built from
// the views' own rows and from the comparison with the previous export.

#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "data/tav_win_daten.h"
#include "export/atom_feed.h"
#include "export/termine_kalender.h"
#include "vergleich/liga_vergleich.h"

class Zeilenquelle;

// The league of a previous export in `ordner`: the first results file found
// at its root or one folder below; nothing when there is none.
std::optional<LigaStand> frueherer_stand(const std::string& ordner);

struct AnkuendigungsDisziplin {
  int slot = 0;
  std::string name, saison;
  std::string seite;             // address of the page with the round's team results
  std::vector<int> runden;       // rounds with results
  std::array<std::string, anzahl_kaempfe> kampf_daten;  // the rounds' dates as the file has them, UTF-8
};

class Ankuendigung {
 public:
  // `vergleich` with the previous export's league; without one, or for another
  // league, every round with results counts as new.
  Ankuendigung(std::string liga, std::time_t jetzt, std::optional<LigaVergleich> vergleich,
               std::string frueherer_feed);
  // Takes the discipline the source shows; the source's selections change.
  void disziplin(const AnkuendigungsDisziplin& dz, Zeilenquelle& quelle);

  std::string feed() const;
  std::string kalender() const { return icalendar(termine_, jetzt_); }
  // Round dates that are no readable day and are missing from the calendar.
  int unlesbare_termine() const { return unlesbar_; }

 private:
  std::string liga_;
  std::time_t jetzt_;
  std::optional<LigaVergleich> vergleich_;
  std::string frueherer_feed_;
  std::vector<FeedEintrag> eintraege_;
  std::vector<Kalendertermin> termine_;
  int unlesbar_ = 0;
};

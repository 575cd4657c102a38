#pragma once
// Publishing to a local or mounted folder (file:///path): plain file
// operations, with rename(2) replacing each file in one step.

#include <string>

#include "net/veroeffentlichung.h"

class OrdnerUebertragung : public Uebertragung {
 public:
  explicit OrdnerUebertragung(std::string wurzel) : wurzel_(std::move(wurzel)) {}
  bool holen(const std::string& relativ, std::string& inhalt, bool& vorhanden) override;
  bool senden(const std::string& lokal, const std::string& relativ) override;
  bool umbenennen(const std::string& von, const std::string& nach) override;
  bool entfernen(const std::string& relativ) override;
  Uebertragungsfehler fehlerart() const override { return fehler_.empty() ? Uebertragungsfehler::keiner : Uebertragungsfehler::uebertragung; }
  std::string fehlertext() const override { return fehler_; }

 private:
  bool fehlschlag(const std::string& text);
  std::string wurzel_;
  std::string fehler_;
};

#include "export/xlsx_mappe.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "export/tabellen_formate.h"

struct XlsxMappe::Formate {
  lxw_format* kopf = nullptr;
  lxw_format* eine_stelle = nullptr;
  lxw_format* zwei_stellen = nullptr;
};

namespace {

std::size_t zeichen_zahl(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The first `n` characters of a UTF-8 text.
std::string zeichen_anfang(const std::string& utf8, std::size_t n) {
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && zeichen++ == n) return utf8.substr(0, i);
  }
  return utf8;
}

// A whole number as it would be read back: no leading zero, no "-0", fits a double exactly.
bool ist_ganzzahl(std::string_view text) {
  std::string_view ziffern = text;
  if (!ziffern.empty() && ziffern.front() == '-') ziffern.remove_prefix(1);
  if (ziffern.empty() || ziffern.size() > 15) return false;
  if (!std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  if (ziffern.size() > 1 && ziffern.front() == '0') return false;
  return !(text.front() == '-' && ziffern == "0");
}

// Independent of the C locale, which a desktop program may have set to German.
double zahl(const std::string& text) {
  double wert = 0;
  std::from_chars(text.data(), text.data() + text.size(), wert);
  return wert;
}

}  // namespace

std::string blattname(const std::string& wunsch) {
  std::string name;
  for (const char c : wunsch) name += std::string_view("[]:*?/\\").find(c) == std::string_view::npos ? c : '_';
  while (!name.empty() && name.front() == '\'') name.erase(0, 1);
  name = zeichen_anfang(name, 31);
  while (!name.empty() && (name.back() == '\'' || name.back() == ' ')) name.pop_back();
  return name.empty() ? "Blatt" : name;
}

XlsxMappe::XlsxMappe(const std::string& pfad) : formate_(new Formate) {
  lxw_workbook_options optionen{};
  optionen.constant_memory = LXW_TRUE;  // rows are written once, in order: the memory stays small
  mappe_ = workbook_new_opt(pfad.c_str(), &optionen);
  if (mappe_ == nullptr) {
    gut_ = false;
    return;
  }
  formate_->kopf = workbook_add_format(mappe_);
  format_set_bold(formate_->kopf);
  formate_->eine_stelle = workbook_add_format(mappe_);
  format_set_num_format(formate_->eine_stelle, "0.0");
  formate_->zwei_stellen = workbook_add_format(mappe_);
  format_set_num_format(formate_->zwei_stellen, "0.00");
}

XlsxMappe::~XlsxMappe() {
  if (mappe_ != nullptr) workbook_close(mappe_);
  delete formate_;
}

bool XlsxMappe::blatt(const std::string& wunsch, const Tabelle& t) {
  if (mappe_ == nullptr) return false;
  std::string name = blattname(wunsch);
  for (int n = 2; namen_.count(name) != 0; ++n) {
    const std::string zusatz = " (" + std::to_string(n) + ")";
    name = blattname(zeichen_anfang(blattname(wunsch), 31 - zusatz.size()) + zusatz);
  }
  namen_.insert(name);
  lxw_worksheet* blatt = workbook_add_worksheet(mappe_, name.c_str());
  if (blatt == nullptr) return gut_ = false;

  std::vector<std::size_t> breiten(t.spalten.size(), 4);
  const auto breite_merken = [&](std::size_t s, std::string_view text) {
    if (s < breiten.size()) breiten[s] = std::max(breiten[s], zeichen_zahl(text) + 1);
  };
  for (std::size_t s = 0; s < t.spalten.size(); ++s) breite_merken(s, getrimmt(t.spalten[s]));
  for (const auto& zeile : t.zeilen)
    for (std::size_t s = 0; s < zeile.zellen.size(); ++s) breite_merken(s, getrimmt(zeile.zellen[s]));
  // Widths and the frozen row must be set before the first row in constant-memory mode.
  for (std::size_t s = 0; s < breiten.size(); ++s)
    worksheet_set_column(blatt, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s),
                         static_cast<double>(std::min<std::size_t>(breiten[s], 60)), nullptr);
  worksheet_freeze_panes(blatt, 1, 0);

  for (std::size_t s = 0; s < t.spalten.size(); ++s) {
    const std::string text(getrimmt(t.spalten[s]));
    if (worksheet_write_string(blatt, 0, static_cast<lxw_col_t>(s), text.c_str(), formate_->kopf) != LXW_NO_ERROR)
      gut_ = false;
  }
  lxw_row_t r = 1;
  for (const auto& zeile : t.zeilen) {
    for (std::size_t s = 0; s < zeile.zellen.size(); ++s) {
      const std::string text(getrimmt(zeile.zellen[s]));
      if (text.empty()) continue;
      const auto spalte = static_cast<lxw_col_t>(s);
      lxw_error e;
      if (ist_ganzzahl(text)) {
        e = worksheet_write_number(blatt, r, spalte, zahl(text), nullptr);
      } else if (ist_dezimalzahl(text)) {
        const auto stellen = text.size() - text.find('.') - 1;
        e = worksheet_write_number(blatt, r, spalte, zahl(text),
                                   stellen == 1 ? formate_->eine_stelle : formate_->zwei_stellen);
      } else {
        e = worksheet_write_string(blatt, r, spalte, text.c_str(), nullptr);
      }
      if (e != LXW_NO_ERROR) gut_ = false;
    }
    ++r;
  }
  return gut_;
}

bool XlsxMappe::schliessen() {
  if (mappe_ == nullptr) return false;
  const lxw_error e = workbook_close(mappe_);
  mappe_ = nullptr;
  return gut_ && e == LXW_NO_ERROR;
}

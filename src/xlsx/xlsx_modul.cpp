/*
 * Writes a workbook to a path through libxlsxwriter and offers it twice: as a factory that reports
 * a reason, and as a module entry that hands out a raw pointer. Sheets are added one after
 * another, and cells go to the sheet added last. Any failed write is remembered, so a caller that
 * ignores single results still learns of it from closing.
 */
#include "xlsx/xlsx_modul.h"

#include <xlsxwriter.h>

#include "module/modul.h"

namespace {

class LxwMappe final : public XlsxMappe {
 public:
  explicit LxwMappe(const std::string& pfad) {
    lxw_workbook_options optionen{};
    optionen.constant_memory = LXW_TRUE;  // rows are written once, in order: the memory stays small
    mappe_ = workbook_new_opt(pfad.c_str(), &optionen);
    if (mappe_ == nullptr) return;
    // The formats belong to the workbook and are released with it; nothing here frees them.
    kopf_ = workbook_add_format(mappe_);
    format_set_bold(kopf_);
    eine_stelle_ = workbook_add_format(mappe_);
    format_set_num_format(eine_stelle_, "0.0");
    zwei_stellen_ = workbook_add_format(mappe_);
    format_set_num_format(zwei_stellen_, "0.00");
  }
  ~LxwMappe() override {
    // Reached only for a workbook that schliessen() has not closed; the result of closing is lost
    // here.
    if (mappe_ != nullptr) workbook_close(mappe_);
  }

  bool offen() const { return mappe_ != nullptr; }

  bool schliessen() override {
    if (mappe_ == nullptr) return false;
    const lxw_error e = workbook_close(mappe_);
    // workbook_close() frees the workbook even when it fails, so the pointer is cleared to keep
    // the destructor from closing it again.
    mappe_ = nullptr;
    return gut_ && e == LXW_NO_ERROR;
  }

 protected:
  bool blatt_anlegen(const std::string& name, const std::vector<double>& breiten) override {
    blatt_ = mappe_ != nullptr ? workbook_add_worksheet(mappe_, name.c_str()) : nullptr;
    if (blatt_ == nullptr) return gut_ = false;
    // In constant-memory mode widths and the frozen row come before the first row.
    for (std::size_t s = 0; s < breiten.size(); ++s)
      worksheet_set_column(blatt_, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s), breiten[s], nullptr);
    worksheet_freeze_panes(blatt_, 1, 0);
    return true;
  }

  bool text(unsigned zeile, unsigned spalte, const std::string& text) override {
    if (blatt_ == nullptr) return gut_ = false;
    // Row 0 is the header: its texts are bold, and blatt_anlegen() keeps it frozen.
    return gelungen(worksheet_write_string(blatt_, zeile, static_cast<lxw_col_t>(spalte), text.c_str(),
                                           zeile == 0 ? kopf_ : nullptr));
  }

  bool zahl(unsigned zeile, unsigned spalte, double wert, int stellen) override {
    if (blatt_ == nullptr) return gut_ = false;
    // The format changes only the display: 12.34 shows as 12.3 with stellen 1 and as 12.34 with 2.
    // Other counts use the default format.
    lxw_format* format = stellen == 1 ? eine_stelle_ : stellen == 2 ? zwei_stellen_ : nullptr;
    return gelungen(worksheet_write_number(blatt_, zeile, static_cast<lxw_col_t>(spalte), wert, format));
  }

 private:
  bool gelungen(lxw_error e) {
    // Never set back to true, so one failed cell makes schliessen() return false.
    if (e != LXW_NO_ERROR) gut_ = false;
    return e == LXW_NO_ERROR;
  }

  lxw_workbook* mappe_ = nullptr;
  lxw_worksheet* blatt_ = nullptr;
  lxw_format* kopf_ = nullptr;
  lxw_format* eine_stelle_ = nullptr;
  lxw_format* zwei_stellen_ = nullptr;
  bool gut_ = true;
};

}  // namespace

std::unique_ptr<XlsxMappe> xlsx_mappe_anlegen(const std::string& pfad, std::string& fehler) {
  auto mappe = std::make_unique<LxwMappe>(pfad);
  if (mappe->offen()) return mappe;
  fehler = "Die Arbeitsmappe lässt sich nicht anlegen: " + pfad;
  return nullptr;
}

RWK_MODUL_EINTRAG XlsxMappe* rwk_xlsx_mappe_erzeugen(const char* pfad_utf8) {
  std::string fehler;
  // The reason is dropped here; the caller gets only nullptr, or a workbook it must delete.
  return xlsx_mappe_anlegen(pfad_utf8, fehler).release();
}

#pragma once
// A window that grows: controls placed at fixed positions keep their left
// and top edge, and those registered here take the extra width and height
// of their parent as it grows beyond the size it was laid out for.

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

class Mitwachsen : public QObject {
 public:
  // `eltern` was laid out for `grundgroesse`.
  Mitwachsen(QWidget* eltern, QSize grundgroesse);
  // The parent grows as `bezug` does beyond `grundgroesse`: a tab's page
  // grows with its tab control, whose size at the default is known.
  Mitwachsen(QWidget* eltern, QWidget* bezug, QSize grundgroesse);

  // Grows with the parent's extra width.
  void in_der_breite(QWidget* w);
  // Grows with the parent's extra width and height.
  void in_breite_und_hoehe(QWidget* w);
  // Grows with the parent's extra width; its bottom stays `rand` above the
  // parent's bottom at every size, the laid-out size too.
  void mit_rand_unten(QWidget* w, int rand);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  struct Eintrag {
    QWidget* w;
    QRect grund;
    bool hoehe;
    int rand;  // -1: the height grows by the extra height instead
  };
  void anpassen(const Eintrag& e) const;

  QWidget* eltern_;
  QWidget* bezug_;
  QSize grund_;
  std::vector<Eintrag> eintraege_;
};

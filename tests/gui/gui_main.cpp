// The GUI tests run the real windows on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/anwendung.h"
#include "app/drucken.h"

// The print module's own code, linked into the tests: its printer stands in
// for the one the module would bring.
extern "C" Drucker* rwk_drucker();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  anwendung_einrichten(app);
  drucker_einsetzen(rwk_drucker());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

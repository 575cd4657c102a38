// The GUI tests run the real windows on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/anwendung.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  anwendung_einrichten(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

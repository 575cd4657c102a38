#pragma once
// Set-up of the application object shared by the program, the GUI tests and
// the screenshot tool, so that all three show the same windows.

class QApplication;

// Title, style, fonts, German standard dialogs and the window icon.
void anwendung_einrichten(QApplication& app);

#pragma once
// Desktop notifications over the session bus (org.freedesktop.Notifications).
// A desktop without that service or without a bus gets none, and nothing is
// said about it: the status bar carries the same text.

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class QDBusPendingCallWatcher;

class Benachrichtigung : public QObject {
  Q_OBJECT
 public:
  // `geklickt` runs when the user invokes the default action of one of ours.
  Benachrichtigung(std::function<void()> geklickt, QObject* eltern);

  // Sends the text without waiting for the answer; false when there is no bus.
  bool senden(const QString& text);

 private Q_SLOTS:
  void aktion(uint id, const QString& schluessel);

 private:
  std::function<void()> geklickt_;
  QString verbindung_;  // the name of our bus connection; empty without a bus
  QSet<uint> unsere_;   // ids the service gave our notifications
};

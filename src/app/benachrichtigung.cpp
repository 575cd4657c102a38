/*
 * Sends notifications over a private session bus connection and listens for clicks on them. The
 * constructor connects and subscribes; without a bus the connection name stays empty and sending
 * returns false. Each valid reply to a sent message adds an id to a set, and a click counts only
 * if its id is in that set.
 */
#include "app/benachrichtigung.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

namespace {
constexpr const char* dienst = "org.freedesktop.Notifications";
constexpr const char* pfad = "/org/freedesktop/Notifications";
}  // namespace

// A connection of its own, named after the address it goes to: the bus the
// environment names now, not one a library cached earlier.
Benachrichtigung::Benachrichtigung(std::function<void()> geklickt, QObject* eltern)
    : QObject(eltern), geklickt_(std::move(geklickt)) {
  const QString adresse = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  QDBusConnection bus = adresse.isEmpty()
                            ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, "rwk-benachrichtigung")
                            : QDBusConnection::connectToBus(adresse, "rwk-benachrichtigung " + adresse);
  if (!bus.isConnected()) return;
  verbindung_ = bus.name();
  // The signal also arrives for notifications of other programs, which is why aktion() compares
  // ids.
  bus.connect(dienst, pfad, dienst, "ActionInvoked", this, SLOT(aktion(uint, QString)));
}

bool Benachrichtigung::senden(const QString& text) {
  if (verbindung_.isEmpty()) return false;
  QDBusConnection bus(verbindung_);
  if (!bus.isConnected()) return false;
  QDBusMessage aufruf = QDBusMessage::createMethodCall(dienst, pfad, dienst, "Notify");
  const QVariantMap hinweise{{"desktop-entry", QGuiApplication::desktopFileName()}};
  // The message signature follows from the C++ types, hence the explicit uint and int. The 0
  // replaces no earlier notification, and -1 leaves the display time to the service.
  aufruf << QGuiApplication::applicationDisplayName() << uint{0} << QString("io.github.rwk_ergebnisse.RwkErgebnisse")
         << text << QString() << QStringList{"default", "Was ist neu?"} << hinweise << int{-1};
  auto* warten = new QDBusPendingCallWatcher(bus.asyncCall(aufruf), this);
  connect(warten, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<uint> antwort = *w;
    // The id is known only once the reply is in; an error reply adds nothing. True from senden()
    // therefore means sent, not shown.
    if (antwort.isValid()) unsere_.insert(antwort.value());
    w->deleteLater();
  });
  return true;
}

void Benachrichtigung::aktion(uint id, const QString& schluessel) {
  if (schluessel == "default" && unsere_.contains(id) && geklickt_) geklickt_();
}

#pragma once
// The download of the installation's own e-shop's new orders (layout 4),
// without widgets. The e-shop is reached at its order endpoint
// "/service/is/get_orders.php" with the password it issued to the installation
// as the query value "heslo"; the address always goes over https, so the
// password never crosses the network in clear, and every text that names the
// address (a message, the log, the change log) shows the password as "*****".
// Host and password are the installation's, kept in its stored values (the
// password sealed under the installation key), so every workstation reaches
// the same e-shop.
#include <QString>
#include <QStringList>
#include "stock/objednavky/importobjednavek.h"

namespace stock::objednavky {

struct SpojeniEshopu {
    QString host;    // "obchod.cz" or "obchod.cz:8443"
    QString heslo;   // in clear, in memory only
};

// The installation's connection; a password that does not open (no
// installation key on this workstation) is left empty.
SpojeniEshopu NactiSpojeniEshopu();
// Stores the connection; an empty password removes the stored one. Throws
// secrets::KeyError when the password cannot be sealed (nothing stored then).
void UlozSpojeniEshopu(const QString& host, const QString& heslo);

// The host as it goes into the address, without a scheme or a closing slash;
// empty when it is no host name (with an optional port).
QString HostEshopu(const QString& zadany);
// The endpoint's address with the password; empty without a valid host.
QString UrlObjednavekEshopu(const SpojeniEshopu& s);
// The same address as messages and logs show it.
QString UrlObjednavekBezHesla(const SpojeniEshopu& s);
// `text` with the password, as typed and as the address carries it, hidden.
QString BezHesla(const QString& text, const SpojeniEshopu& s);

// What a download gave: the orders read, the names and values the reader met.
struct StazeniEshopu {
    QList<ObjednavkaImportu> objednavky;
    QStringList stopa;
};

// Fetches the e-shop's order list, keeps the answer as received as
// "orders2.txt" in `slozka` and reads it (layout 4). A failed download is
// written to the log and the change log and thrown as ChybaImportu with the
// message for the user; nothing is kept of it. An answer that is no XML is
// refused, naming "orders2.txt".
StazeniEshopu StahniObjednavkyEshopu(const SpojeniEshopu& s, const NastaveniImportu& n, const QString& slozka);

// After a successful run: the trace as "orders3.txt" in `slozka`, whole or as
// it was. False with `chyba` when it cannot be written.
bool UlozStopuImportu(const QStringList& stopa, const QString& slozka, QString* chyba = nullptr);

} // namespace stock::objednavky

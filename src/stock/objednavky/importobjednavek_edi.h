#pragma once
// Customer orders that trading partners send as EDI order messages (XML),
// without widgets. Each supplier data definition of type 10 names a partner
// of the address book with its GLNs and where its message files are: an FTP
// folder fetched into a local folder, or a local folder. A message is read
// whole first (a file that is no XML, a GLN that is no GLN, a quantity or a
// date that is none refuse the run, naming the file and the order); the
// piece of work then takes each document that is an order or a rush order,
// new for the partner's buyer GLN and addressed by the partner's GLNs, and
// writes it as the e-shop orders are written. The files are moved into the
// folder's "zprac" only after the commit; the definition's processing stamp
// names the last file written, so a file whose move a kill cut short is
// recognised and moved on the next run instead of being read again.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include "stock/objednavky/importobjednavek.h"

class QDomElement;

namespace stock::objednavky {

// A definition of type 10 with its partner's GLNs and address.
struct DefiniceEDI {
    int cisDef = 0;
    int zdroj = 0;              // 1 FTP, 2 local folder; other values bring no files
    QString nazevS;             // the file mask on the FTP server
    QString slozka;             // the local folder
    QString prip;               // the extension of the message files
    QString nazevDO;            // the partner (H031.NAZEV)
    QString ftpHost, ftpUser, ftpHesloZapecetene, ftpDDir;
    QString eanOdberatel, eanMistoDod, eanFakturace;
    QVariantHash adresa;        // NAZEV1, NAZEV2, ULICE, MISTO, PSC, ICO, DIC of the partner
    QString zpracSoubor;        // the file its last run wrote
};

// The active definitions of type 10, in the order of their numbers.
QList<DefiniceEDI> NactiDefiniceEDI(db::Transaction& tr);

// One document of a message as read, with the GLNs of its parties.
struct DokladEDI {
    ObjednavkaImportu obj;
    QString eanBY, eanDP, eanIV;
    bool zapsat = false;        // an order (220) or a rush order (224), or a number without a type
};

// NactiObjEDIXml: the documents of a message from its document element.
// Throws ChybaImportu naming the document.
QList<DokladEDI> NactiObjEDIXml(const QDomElement& koren, const NastaveniImportu& n, const DefiniceEDI& d);

// One message file of a definition, read.
struct SouborEDI {
    QString cesta;
    int definice = 0;           // index into the run's definitions
    QList<DokladEDI> doklady;
};
// The message files waiting in the definition's folder ("o*." + its
// extension, letter case ignored), by name.
QStringList SouboryEDI(const DefiniceEDI& d);
// Reads a file; throws ChybaImportu naming it.
SouborEDI NactiSouborEDI(const QString& cesta, int definice, const NastaveniImportu& n, const DefiniceEDI& d);
// Fetches the definition's files matching its mask from its FTP folder into
// its local folder (a server's name is taken by its last part only, a file
// the folder's "zprac" holds already is not fetched again). The paths fetched;
// `chyba` the failure told to the user (the password never in it).
QStringList StahniSouboryEDI(const DefiniceEDI& d, QString& chyba);

struct VysledekEDI {
    int pocet = 0;
    QList<int64_t> cisla;       // the orders written, in order
    QStringList presunout;      // the files to move into "zprac" once committed
    QStringList dokoncit;       // the files a run committed earlier and did not move
};
// The piece of work of one run: the documents decided and written in order,
// the definitions that wrote stamped. Nothing written refuses the run with
// "Načtená EDI zpráva neobsahovala žádnou objednávku !" (nothing recorded).
TUkonKnihy UkonImportuEDI(QList<DefiniceEDI> definice, QList<SouborEDI> soubory, NastaveniImportu n,
                          std::shared_ptr<VysledekEDI> vysledek);
// Moves the files into "zprac" under their folders (made when missing); a
// name taken there already gets a number. The messages of the files that
// could not be moved.
QStringList PresunDoZprac(const QStringList& soubory);

QString ZpravaImportuEDI(int pocet);

} // namespace stock::objednavky

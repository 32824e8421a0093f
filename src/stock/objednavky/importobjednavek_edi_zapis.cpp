// The EDI import's definitions, files and write. The write decides document
// by document in the run's own transaction, so that the same message met
// twice in one run is written once; the files move only after the commit,
// so that a rollback leaves every message where it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/net.h"
#include "platform/programtime.h"
#include "platform/secrets.h"
#include "stock/objednavky/importobjednavek_edi.h"

namespace stock::objednavky {

namespace {

QString txtEZ(const char* t) { return QString::fromUtf8(t); }
// The download looks into this folder and the move fills it. Both must use the same name, or files
// already processed would be fetched again.
const QString kZprac = QStringLiteral("zprac");

// A name the server gives, as a name in our folder: its last part only, so
// that no name of the server reaches outside the folder.
QString jmenoZeServeru(const QString& jmeno)
{
    // Backslashes are turned first so that both kinds of separator are cut alike: "out\o1.xml" and
    // "out/o1.xml" both give "o1.xml". A name ending in a separator gives an empty string, which
    // the download skips.
    QString j = jmeno;
    j.replace(QLatin1Char('\\'), QLatin1Char('/'));
    j = j.mid(j.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    if (j == u"." || j == u"..") return {};
    return j;
}

// Serves one run inside one transaction. The order of calls is zamkni(), then soubor() for each
// file, then razitka(). It refers to the caller's definitions and result, so it must not outlive
// them.
class ZapisEDI {
public:
    ZapisEDI(db::Transaction& tr, const QList<DefiniceEDI>& def, const NastaveniImportu& n, VysledekEDI& v)
        : tr_(tr), def_(def), v_(v), vi_(), z_(tr, n, vi_)
    {
    }
    void zamkni(const QList<SouborEDI>& soubory);
    void soubor(SouborEDI& s);
    void razitka();
    int pocet() const { return vi_.pocet; }
    QList<int64_t> cisla() const { return vi_.cisla; }

private:
    bool duplicitni(const DokladEDI& d);
    static bool prijat(const DokladEDI& d, const DefiniceEDI& def);
    void polozky(ObjednavkaImportu& o);
    void adresa(ObjednavkaImportu& o, const DefiniceEDI& def);

    db::Transaction& tr_;
    const QList<DefiniceEDI>& def_;
    VysledekEDI& v_;
    // Has to stay declared ahead of z_: members are built in the order of declaration, and z_ is
    // constructed with it.
    VysledekImportu vi_;
    ZapisovacImportu z_;
    // An order counts as known when the same number is already stored for a partner with this
    // buyer GLN; the same number from a different buyer is no duplicate. The query runs on tr_,
    // the transaction z_ is given as well.
    db::Query dup_{tr_, QStringLiteral("select count(*) as Pocet\n  from S041 A join H031 F on F.Nazev = A.NazevDO\n"
                                       " where A.CisloObj = :CisloObj\n   and F.EANodberatel = :EANodberatel")};
    db::Query carKod_{tr_, QStringLiteral("select Cislo from S010\n where (CarKod = :CarKod)")};
    // A later file of the same definition replaces the earlier one, and a definition that wrote
    // nothing has no entry and is not stamped.
    QHash<int, QString> posledni_;   // definition → the last file it wrote
};

bool ZapisEDI::duplicitni(const DokladEDI& d)
{
    dup_.ParamByName(QStringLiteral("CisloObj")).setString(d.obj.cisloObj());
    dup_.ParamByName(QStringLiteral("EANodberatel")).setString(d.eanBY);
    dup_.ExecQuery();
    const bool je = dup_.field(0).AsInt64() > 0;
    dup_.Close();
    return je;
}

bool ZapisEDI::prijat(const DokladEDI& d, const DefiniceEDI& def)
{
    // The buyer GLN is required. Without the test for empty, a message naming no buyer would match
    // a partner whose own GLN is not filled in.
    if (d.eanBY.isEmpty() || d.eanBY != def.eanOdberatel.trimmed()) return false;
    // Delivery and invoice GLNs bind only when the message names them: an empty one is let
    // through, a different one refuses the document.
    if (!d.eanDP.isEmpty() && d.eanDP != def.eanMistoDod.trimmed()) return false;
    if (!d.eanIV.isEmpty() && d.eanIV != def.eanFakturace.trimmed()) return false;
    return true;
}

// The item is found by its GTIN first, then by its number (the writer's look-up).
void ZapisEDI::polozky(ObjednavkaImportu& o)
{
    for (RadekImportu& r : o.radky) {
        const QString gtin = r.pole.value(QStringLiteral("_GTIN")).toString().trimmed();
        if (gtin.isEmpty()) continue;
        bool ok = false;
        const qint64 c = gtin.toLongLong(&ok);
        // CISLOVP takes the GTIN as a number, so leading zeros fall away ("00012345678905" becomes
        // 12345678905), while the barcode search below uses the text with its zeros.
        if (ok) r.pole.insert(QStringLiteral("CISLOVP"), c);
        carKod_.ParamByName(QStringLiteral("CarKod")).setString(gtin.left(15));
        carKod_.ExecQuery();
        // A found barcode overrides the supplier's item number from the message; without a hit
        // that number stays for the writer to look up.
        if (!carKod_.Eof()) r.pole.insert(QStringLiteral("CISLO"), carKod_.field(0).AsString());
        carKod_.Close();
    }
}

// A message naming no buyer is the partner's order, under its name and address.
void ZapisEDI::adresa(ObjednavkaImportu& o, const DefiniceEDI& def)
{
    if (!o.hlava.value(QStringLiteral("NAZEVDO")).toString().isEmpty()) return;
    o.hlava.insert(QStringLiteral("NAZEVDO"), def.nazevDO);
    // Only empty header fields are filled, so a town given in the message is kept even when the
    // street comes from the address book.
    for (auto it = def.adresa.begin(); it != def.adresa.end(); ++it)
        if (o.hlava.value(it.key()).toString().isEmpty()) o.hlava.insert(it.key(), it.value());
}

void ZapisEDI::soubor(SouborEDI& s)
{
    // s.definice is an index into the run's list, not the number of the definition, so the list
    // must be the one the files were read with.
    const DefiniceEDI& def = def_.at(s.definice);
    bool posledniZapsan = false, noveho = false;
    for (DokladEDI& d : s.doklady) {
        posledniZapsan = false;
        if (!d.zapsat || !prijat(d, def)) continue;
        if (duplicitni(d)) continue;
        // Set before the write, so a file holding any document not yet stored is not taken below
        // for one that an earlier run finished.
        noveho = true;
        polozky(d.obj);
        adresa(d.obj, def);
        // Whether the writer really stored the order is read from its counter, compared before and
        // after the call.
        const int pred = vi_.pocet;
        z_.objednavka(d.obj);
        posledniZapsan = vi_.pocet > pred;
    }
    // The stamp keeps at most 80 characters of the name, so the comparison below cuts the name the
    // same way; the two lengths must change together.
    const QString jmeno = QFileInfo(s.cesta).fileName();
    if (posledniZapsan) {
        v_.presunout << s.cesta;
        posledni_.insert(s.definice, jmeno);
    } else if (!noveho && !jmeno.isEmpty() && jmeno.left(80) == def.zpracSoubor.trimmed()) {
        // committed by an earlier run whose move was cut short: moved, not read again
        v_.dokoncit << s.cesta;
    }
}

// Two workstations reading the same partner's messages at once would both
// find an order new before either commits: the definition's row is taken
// first, and the second run meets the first on it and writes nothing.
void ZapisEDI::zamkni(const QList<SouborEDI>& soubory)
{
    // Several files may share a definition; the set has each row updated once.
    QSet<int> definice;
    for (const SouborEDI& s : soubory) definice.insert(s.definice);
    // Setting the column to itself changes no value, but the update holds the row until the
    // transaction ends. It must therefore come before the first search for duplicates.
    db::Query q(tr_, QStringLiteral("update S125 set DatZapis = DatZapis where CisDef = :CisDef"));
    for (const int d : std::as_const(definice)) {
        q.ParamByName(QStringLiteral("CisDef")).setInteger(def_.at(d).cisDef);
        q.ExecQuery();
        q.Close();
    }
}

void ZapisEDI::razitka()
{
    // Runs in the transaction of the orders, so a rollback takes the stamp back with them and no
    // file is marked as processed without its orders.
    db::Query q(tr_, QStringLiteral("update S125 set\n  ZpracSoubor = :ZpracSoubor,\n  ZpracDatum = :ZpracDatum,\n"
                                    "  DatZapis = current_timestamp\n where CisDef = :CisDef"));
    for (auto it = posledni_.begin(); it != posledni_.end(); ++it) {
        q.ParamByName(QStringLiteral("ZpracSoubor")).setString(it.value().left(80));
        q.ParamByName(QStringLiteral("ZpracDatum")).setDateTime(programtime::now());
        q.ParamByName(QStringLiteral("CisDef")).setInteger(def_.at(it.key()).cisDef);
        q.ExecQuery();
        q.Close();
    }
}

}   // namespace

QList<DefiniceEDI> NactiDefiniceEDI(db::Transaction& tr)
{
    // The left join keeps a definition whose partner is missing from the address book. Its GLNs
    // then come out empty, and prijat() accepts no document for it.
    db::Query q(tr, QStringLiteral("select A.*, F.EANodberatel, F.EANmisto_dod, F.EANfakturace,\n"
                                   "       F.Nazev1 as F_Nazev1, F.Nazev2 as F_Nazev2, F.Ulice as F_Ulice, F.Misto as F_Misto,\n"
                                   "       F.PSC F_PSC, F.ICO as F_ICO, F.DIC as F_DIC\n"
                                   "  from S125 A left join H031 F on F.Nazev = A.NazevDO\n"
                                   " where A.Typ = 10\n   and A.Zpus > 0\n order by A.CisDef"));
    QList<DefiniceEDI> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        auto t = [&](const char* s) { return q.FieldByName(QLatin1String(s)).AsString().trimmed(); };
        DefiniceEDI d;
        d.cisDef = q.FieldByName(QStringLiteral("CISDEF")).AsInteger();
        d.zdroj = q.FieldByName(QStringLiteral("ZDROJ")).AsInteger();
        d.nazevS = t("NAZEVS");
        d.slozka = t("SLOZKA");
        d.prip = t("PRIP");
        d.nazevDO = t("NAZEVDO");
        d.ftpHost = t("FTP_HOST");
        d.ftpUser = t("FTP_USER");
        // Unlike the other texts, the sealed password is taken exactly as stored, without
        // trimming.
        d.ftpHesloZapecetene = q.FieldByName(QStringLiteral("FTP_PASS")).AsString();
        d.ftpDDir = t("FTP_DDIR");
        d.eanOdberatel = t("EANODBERATEL");
        d.eanMistoDod = t("EANMISTO_DOD");
        d.eanFakturace = t("EANFAKTURACE");
        // The partner's columns are read under their F_ aliases and stored under the plain names,
        // F_PSC as PSC, because adresa() uses these keys directly as order header fields.
        for (const char* p : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ICO", "DIC"})
            d.adresa.insert(QLatin1String(p), t((std::string("F_") + p).c_str()));
        d.zpracSoubor = t("ZPRACSOUBOR");
        r << d;
    }
    return r;
}

// A failure to open the password or list the folder ends with nothing fetched. A failed single
// file is passed over and the rest still come, so the result can hold paths while `chyba` is
// filled; with several failures it tells the last one.
QStringList StahniSouboryEDI(const DefiniceEDI& d, QString& chyba)
{
    chyba.clear();
    if (d.zdroj != 1 || d.slozka.isEmpty()) return {};
    net::FtpServer srv;
    srv.host = d.ftpHost;
    srv.user = d.ftpUser;
    try {
        srv.password = d.ftpHesloZapecetene.isEmpty() ? QString() : secrets::open(d.ftpHesloZapecetene);
    } catch (const std::exception& e) {
        chyba = txtEZ("Heslo k serveru ") + d.ftpHost + txtEZ(" nelze přečíst !\r") + QString::fromUtf8(e.what());
        return {};
    }
    std::vector<net::FtpEntry> seznam;
    const net::Result r = net::ftpList(srv, d.ftpDDir, seznam);
    if (!r.ok) {
        chyba = txtEZ("Soubory EDI ze serveru ") + d.ftpHost + txtEZ(" se nepodařilo stáhnout !\r") + r.error;
        return {};
    }
    // The wildcard has to cover the whole name, letter case ignored: "o*.xml" takes "O12.XML" but
    // not "o12.xml.old". An empty mask takes every file.
    const QRegularExpression maska(QRegularExpression::wildcardToRegularExpression(d.nazevS.isEmpty() ? QStringLiteral("*") : d.nazevS),
                                   QRegularExpression::CaseInsensitiveOption);
    QDir().mkpath(d.slozka);
    const QDir slozka(d.slozka);
    QStringList stazene;
    for (const net::FtpEntry& e : seznam) {
        const QString jmeno = jmenoZeServeru(e.name);
        if (!e.isFile || jmeno.isEmpty() || !maska.match(jmeno).hasMatch()) continue;
        if (QFile::exists(slozka.filePath(kZprac + QLatin1Char('/') + jmeno))) continue;
        // The server is asked for the name it gave, while the local file gets the shortened one.
        const net::Result s = net::ftpDownload(srv, d.ftpDDir, e.name, slozka.filePath(jmeno));
        if (!s.ok) {
            chyba = txtEZ("Soubor ") + jmeno + txtEZ(" ze serveru ") + d.ftpHost + txtEZ(" se nepodařilo stáhnout !\r") + s.error;
            continue;
        }
        stazene << slozka.filePath(jmeno);
    }
    return stazene;
}

// Only prepares the work; nothing is read or written until u.prace is run.
TUkonKnihy UkonImportuEDI(QList<DefiniceEDI> definice, QList<SouborEDI> soubory, NastaveniImportu n,
                          std::shared_ptr<VysledekEDI> vysledek)
{
    n.zdroj = ZdrojImportu::Edi;
    n.zapisAdres = false;
    n.slozNazev = false;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS31.NactiObjEDI");
    u.zprava = txtEZ("Objednávky z EDI se nepodařilo načíst !");
    u.tabulkaChyby = QStringLiteral("S041");
    u.zmena = txtEZ("Import objednávek EDI");
    u.klice = QStringLiteral("Počet souborů = ") + QString::number(soubory.size());
    // Shared by both lambdas, which outlive this function: the work notes the file it is on, and
    // kliceChyby can then name that file when the work fails.
    auto posledni = std::make_shared<QString>();
    u.kliceChyby = [posledni] { return *posledni; };
    u.prace = [definice, soubory, n, vysledek, posledni](TTransakceKnihy& t) mutable {
        VysledekEDI v;
        {
            // The block ends the writer and its queries before the result is handed over or the
            // refusal is thrown.
            ZapisEDI z(t.rok, definice, n, v);
            z.zamkni(soubory);
            // A copy on purpose of the loop: soubor() changes rows and headers, and the captured
            // list keeps the messages as they were read.
            for (SouborEDI s : soubory) {
                *posledni = QFileInfo(s.cesta).fileName();
                z.soubor(s);
            }
            z.razitka();
            v.pocet = z.pocet();
            v.cisla = z.cisla();
        }
        // Handed over before the refusal below, so the caller gets the files left in dokoncit even
        // when the run wrote no order.
        if (vysledek) *vysledek = v;
        if (v.pocet == 0) throw TOdmitnutiUkonu(txtEZ("Načtená EDI zpráva neobsahovala žádnou objednávku !"), false);
    };
    return u;
}

QStringList PresunDoZprac(const QStringList& soubory)
{
    QStringList chyby;
    for (const QString& s : soubory) {
        const QFileInfo fi(s);
        // A file no longer in its place is passed over without a message, so the same list can be
        // given again.
        if (!fi.exists()) continue;
        QDir dir = fi.absoluteDir();
        if (!dir.mkpath(kZprac)) {
            chyby << txtEZ("Složku ") + dir.filePath(kZprac) + txtEZ(" nelze vytvořit !");
            continue;
        }
        QString cil = dir.filePath(kZprac + QLatin1Char('/') + fi.fileName());
        // Counts up until a name is free: with "o1.xml" and "o1_1.xml" taken, the file becomes
        // "o1_2.xml". Only the last suffix is split off, so "o1.a.xml" becomes "o1.a_1.xml".
        for (int i = 1; QFile::exists(cil); ++i)
            cil = dir.filePath(kZprac + QLatin1Char('/') + fi.completeBaseName() + QLatin1Char('_') + QString::number(i)
                               + QLatin1Char('.') + fi.suffix());
        // QFile::rename does not overwrite an existing file. A failed move leaves the file where
        // it was, adds a message, and the remaining files are still tried.
        if (!QFile::rename(s, cil)) chyby << txtEZ("Soubor ") + fi.fileName() + txtEZ(" nelze přesunout do ") + cil + QStringLiteral(" !");
    }
    return chyby;
}

} // namespace stock::objednavky

/*
 * Turns issued invoices into ISDOC documents and puts them on disk, either as loose files or as
 * zip packages with attachments. Exportuj works in two passes: one read-only transaction fills a
 * Pripraveno for each invoice, then the files are written from memory with the transaction already
 * closed. NactiFakturu fills one document from the head row and from a line query of its own, with
 * column values mostly read through Cteni. Failures found here are thrown as ChybaIsdoc and end
 * the run; only ZapisFakturu catches them, logs the reason and returns an empty path.
 */
#include "accounting/edocs/exportisdoc.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <tuple>
#include "documents/pravidladph.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/safefile.h"
#include "platform/zip.h"
#include "platform/programtime.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"

namespace edocs {

namespace {

// The left joins keep an invoice whose user, bank account or partner is not found; those columns
// then come back null. The partner is matched by name and supplies only ICODOPL. Only the first
// row of the result is read.
const char* const kHlava =
    "select A.*, C.UZIVATEL, C.TELEFON as UZTELEFON, C.EMAIL as UZEMAIL,"
    "       D.CISLOUCTU as BANKAUCET, D.SMER as BANKASMER, D.IBAN, D.SWIFTCODE as BIC, D.NAZEVUCTU,"
    "       E.ICODOPL"
    "  from H023 A left join H011 C on C.CU = A.CU"
    "              left join HC03 D on D.KOD = A.KU1"
    "              left join H031 E on E.NAZEV = A.NAZEV"
    " where A.FAKTURA = :FAKTURA";
// The order matters because radky numbers the lines as they arrive. A line without a stock card
// stays, with JK and CARKOD empty.
const char* const kRadky =
    "select B.*, C.JK, C.CARKOD"
    "  from H024 B left join S010 C on C.CISLO = B.CISLO"
    " where B.FAKTURA = :FAKTURA order by B.RADEK";
// The inner join drops a link whose document record is gone. The fixed order decides which of two
// files with the same name keeps it and which gets a number.
const char* const kPrilohy =
    "select B.ID, B.NAZEVDOK, B.CESTADOK"
    "  from H049 A join H017 B on B.ID = A.DOKID"
    " where A.FAKTURA = :FAKTURA order by A.DOKID";

// An amount no invoice of this program reaches: a trillion crowns.
const Currency kMez = Currency::fromInt(1000000000000LL);
// The longest VAT number of the EU: two letters of the country and twelve characters.
constexpr int kMaxDIC = 14;

// The shortest decimal form: no grouping, no trailing zeros, a point.
QString cislo(Currency c)
{
    // Zeros go first and the point after them: 12.5000 becomes 12.5, while 100.0000 becomes "100."
    // and then 100. The trimming relies on the decimals being there; a bare 100 would shrink to 1.
    QString t = c.toString(4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    // A tiny negative value rounded to four places can leave "-0" after the trimming, so the sign
    // is dropped.
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// An invalid date gives an empty text, which the writer takes for the tax point date as "leave it
// out".
QString datum(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

// A view of the row the query stands on, not a copy: the query must outlive it, and moving the
// query changes what it reads. The invoice number is carried for the error messages and for the
// document's own number.
struct Cteni {
    const db::Query& q;
    int64_t faktura;
    QString t(const char* p) const { return q.FieldByName(QLatin1String(p)).AsString(); }
    // Codes, numbers and values to be compared are read trimmed through this one; names and
    // descriptions go through t() as stored.
    QString o(const char* p) const { return t(p).trimmed(); }
    QDate d(const char* p) const
    {
        // A null date comes back invalid, so that callers can choose a fallback with isValid().
        const db::Field f = q.FieldByName(QLatin1String(p));
        return f.isNull() ? QDate() : f.AsDate();
    }
    // An amount of the invoice; one past what an invoice holds stops the export.
    Currency c(const char* p) const
    {
        // Both signs are tested because credit notes carry negative amounts. The limit itself is
        // refused: 1000000000000 throws, 999999999999.99 passes. Quantities, prices and rates read
        // through here obey the same limit.
        const Currency v = q.FieldByName(QLatin1String(p)).AsCurrency();
        if (v >= kMez || -v >= kMez)
            throw ChybaIsdoc(QStringLiteral("Faktura %1: částka %2 (%3) je mimo rozsah souboru ISDOC.")
                                 .arg(faktura).arg(cislo(v), QLatin1String(p))
                                 .toStdString());
        return v;
    }
};

// An empty country code counts as domestic; others are only put in capitals, so "sk" gives "SK".
QString zeme(const QString& kod) { return kod.isEmpty() ? QStringLiteral("CZ") : kod.toUpper(); }

// "court, file reference, date": the register date the program's date form
// reads, today's date when the rest is no date.
std::optional<isdoc::Rejstrik> rejstrik(const QString& zapis, const QDate& dnes)
{
    // No entry at all means no register element in the file, which differs from an entry whose
    // date cannot be read.
    if (zapis.trimmed().isEmpty()) return std::nullopt;
    const QStringList c = zapis.split(QLatin1Char(','));
    isdoc::Rejstrik r;
    QString zbytek;
    // Without a comma the whole text is tried as the date, and court and reference stay empty.
    if (c.size() == 1) {
        zbytek = c[0];
    } else {
        r.vedenU = c[0];
        r.spis = c[1].trimmed();
        // "Soud, C 123, 5.3.2001" gives court "Soud", reference "C 123" and date 2001-03-05.
        // Everything past the second comma is joined again, so a further comma spoils the date and
        // today's is used.
        zbytek = c.mid(2).join(QLatin1Char(','));
    }
    QDate d = QDate::fromString(zbytek.trimmed(), QStringLiteral("d.M.yyyy"));
    r.datum = datum(d.isValid() ? d : dnes);
    return r;
}

// The address comes from the own firm with the country fixed, the contact person from the user
// recorded on the invoice. Telephone and e-mail fall back to the firm's separately, so one may be
// the user's and the other the firm's.
isdoc::Strana dodavatel(const Cteni& h, const FirmaIsdoc& f, const QDate& dnes)
{
    isdoc::Strana s;
    s.id = f.ico;
    s.nazev = f.nazev;
    // The values follow the field order of Adresa; the second, the house number, stays empty
    // because the street text is not split.
    s.adresa = {f.ulice, QString(), f.misto, f.psc, QStringLiteral("CZ"), QStringLiteral("Česká Republika")};
    s.dic = f.dic.trimmed();
    s.rejstrik = rejstrik(f.zapisOR, dnes);
    const QString tel = h.o("UZTELEFON"), mail = h.o("UZEMAIL");
    s.kontakt = isdoc::Kontakt{h.o("UZIVATEL"), tel.isEmpty() ? f.telefon.trimmed() : tel,
                               mail.isEmpty() ? f.email.trimmed() : mail};
    return s;
}

// Fills three roles from the same row: the customer from the plain columns, the buyer from those
// with ADR and the delivery place from those with DOD. All three are built each time; the flags
// decide whether the last two are written.
void strany(isdoc::Faktura& d, const Cteni& h)
{
    const QString kod = zeme(h.o("KODZEME"));
    const QString dic = h.o("DIC");
    if (dic.size() > kMaxDIC)
        throw ChybaIsdoc(QStringLiteral("Faktura %1: DIČ odběratele \"%2\" je delší než %3 znaků.")
                             .arg(h.faktura).arg(dic).arg(kMaxDIC).toStdString());
    const auto strana = [&h, &kod](const QString& id, const char* pre, const QString& dic) {
        // The prefix and the name make the column, "ADR" and "ULICE" giving ADRULICE. The
        // temporary byte array lives until the whole expression ends, so the pointer is valid
        // during the call.
        const auto t = [&h, pre](const char* p) { return h.t((QLatin1String(pre) + QLatin1String(p)).toLatin1().constData()); };
        isdoc::Strana s;
        s.id = id;
        s.nazev = t("NAZEV1");
        // One country code serves all three roles, while the country's name is read per role.
        s.adresa = {t("ULICE"), QString(), t("MISTO"), t("PSC"), kod, t("ZEME")};
        s.dic = dic;
        s.sDani = !dic.isEmpty();
        return s;
    };
    d.odberatel = strana(h.o("ICO"), "", dic);
    d.kupujici = strana(h.o("ICO"), "ADR", dic);
    d.sKupujicim = !h.o("ADRNAZEV1").isEmpty();
    // The delivery place is given no VAT number, which turns its sDani off and keeps the tax
    // scheme out of that role.
    d.dodani = strana(h.o("ICODOPL"), "DOD", QString());
    d.sDodanim = !h.o("DODNAZEV1").isEmpty();
}

// A barcode that reads as the whole number 0 is none.
QString carKod(const QString& t)
{
    const QString k = t.trimmed();
    bool ok = false;
    const qlonglong n = k.toLongLong(&ok);
    // "0" and "000" give an empty code. Text that is not a number, or is too long for 64 bits,
    // fails the conversion and is kept as it is.
    return ok && n == 0 ? QString() : k;
}

void radky(isdoc::Faktura& d, db::Transaction& tr, int64_t faktura)
{
    db::Query q(tr, QLatin1String(kRadky));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    int n = 0;
    for (; !q.Eof(); q.Next()) {
        const Cteni r{q, faktura};
        isdoc::Radek l;
        // Lines are numbered 1, 2, 3 in reading order, whatever RADEK holds, so gaps in it do not
        // reach the file.
        l.id = QString::number(++n);
        const Currency zaklad = r.c("KCBD"), sazba = r.c("SAZBADPH");
        const QString typ = r.o("TYPDPH");
        // Under reverse charge the line carries no tax: a base of 1000 gives tax 0 and 1000 with
        // tax, though the rate is still written as stored. Other lines have their tax computed
        // from base and rate.
        const bool preneseni = typ == QLatin1String("420") || typ == QLatin1String("425");
        const Currency dan = preneseni ? Currency() : doklad::DPHZakladu(zaklad, sazba);
        l.mnozstvi = cislo(r.c("MNOZ"));
        l.jednotka = r.o("MJ");
        l.zaklad = cislo(zaklad);
        l.dan = cislo(dan);
        l.sDani = cislo(zaklad + dan);
        l.cena = cislo(r.c("PCENA"));
        l.cenaSDani = cislo(r.c("PCENAD"));
        l.sazba = cislo(sazba);
        if (preneseni) {
            // A null, zero or negative KODPP falls back to code 13. The quantity is the line's
            // own, but its unit here is KS whatever MJ says.
            const int kodPP = q.FieldByName(QStringLiteral("KODPP")).isNull() ? 0 : q.FieldByName(QStringLiteral("KODPP")).AsInteger();
            l.preneseni = isdoc::PreneseniDane{kodPP > 0 ? QString::number(kodPP) : QStringLiteral("13"), l.mnozstvi,
                                               QStringLiteral("KS")};
            l.poznamkaDPH = QStringLiteral("Daň odvede zákazník dle §92f");
        }
        l.popis = r.t("POPIS");
        l.carKod = carKod(r.t("CARKOD"));
        l.cislo = r.o("CISLO");
        l.jk = r.o("JK");
        d.radky.push_back(std::move(l));
    }
    // Because reading comes before writing in Exportuj, one invoice without lines stops the whole
    // run.
    if (d.radky.empty())
        throw ChybaIsdoc(QStringLiteral("Faktura %1 nemá žádné řádky, soubor ISDOC nelze vytvořit.").arg(faktura).toStdString());
}

// The VAT bands written, each whose base is not zero: the two rates, the
// second reduced rate and the exempt supplies; the rounding is what is left.
void soucty(isdoc::Faktura& d, const Cteni& h)
{
    Currency bez, dan;
    for (const auto& [zb, zd, zs] : {std::tuple{"KCBD1", "KCDPH1", "DPH1"}, std::tuple{"KCBD2", "KCDPH2", "DPH2"},
                                     std::tuple{"KCBD3", "KCDPH3", "DPH3"}}) {
        const Currency b = h.c(zb), v = h.c(zd);
        // A band with a zero base is passed over before the sums, so bez and dan grow only with
        // the bands that get a subtotal here.
        if (b.isZero()) continue;
        d.mezisoucty.push_back({cislo(b), cislo(b + v), cislo(v), cislo(h.c(zs))});
        bez += b;
        dan += v;
    }
    // Five columns are merged into a single subtotal with rate 0 and tax 0.
    const Currency z = h.c("KCBD10") + h.c("KCBD11") + h.c("KCBD12") + h.c("KCBD13") + h.c("KCBD14");
    // the file wants a subtotal at least: an invoice of nothing has one of nothing
    if (!z.isZero() || d.mezisoucty.empty()) d.mezisoucty.push_back({cislo(z), cislo(z), QStringLiteral("0"), QStringLiteral("0")});
    const Currency celk = h.c("FAKTCELK");
    d.danCelkem = cislo(dan);
    d.bezDane = cislo(bez);
    d.sDani = cislo(bez + dan);
    // KCND and z are in neither bez nor dan, so each is taken off by itself. With base 1000.40,
    // tax 210.08, nothing else and a total of 1210, the rounding is 1210 - 1210.48 = -0.48.
    d.zaokrouhleni = cislo(celk - (h.c("KCND") + z + bez + dan));
    d.kUhrade = cislo(celk);
}

void hlava(isdoc::Faktura& d, const Cteni& h, const VolbyIsdoc& volby)
{
    const Currency celk = h.c("FAKTCELK");
    // The form of payment is asked first, so "Z" gives 4 even for a negative total. Otherwise -500
    // gives 2, and a total of zero counts as a plain invoice.
    d.typ = h.o("FORMAUHR") == QLatin1String("Z") ? 4 : (celk < Currency() ? 2 : 1);
    d.prijemce = h.t("NAZEV1");
    d.id = QString::number(h.faktura);
    // Calling an empty std::function would throw, so without a generator the UUID stays empty.
    d.uuid = volby.guid ? volby.guid() : QString();
    const QDate vyst = h.d("DATVYST");
    d.vystaveni = datum(vyst.isValid() ? vyst : volby.dnes);
    // Unlike the issue and due dates this one has no fallback; when it is null the element is left
    // out.
    d.duzp = datum(h.d("DATDPH"));
    // a rate of 0 is an invoice in crowns, as a rate of 1
    Currency kurz = h.c("KURZ");
    if (kurz.isZero()) kurz = Currency::fromInt(1);
    // The currency is taken only when the rate differs from 1; otherwise menaCizi stays empty
    // whatever MENA holds.
    if (kurz != Currency::fromInt(1)) d.menaCizi = h.o("MENA");
    d.kurz = cislo(kurz);
    d.objednavka = h.o("CISLOOBJ");
    d.dodaciList = h.o("DODLIST");
    const QDate splat = h.d("DATSPLAT");
    // The due date falls back to the issue date and then to today. A variable symbol that is empty
    // or "0" is replaced by the invoice number, so d.id must already be set.
    d.platba = {cislo(celk), datum(splat.isValid() ? splat : vyst.isValid() ? vyst : volby.dnes), h.o("BANKAUCET"),
                h.o("BANKASMER"), h.o("NAZEVUCTU"), h.o("IBAN"), h.o("BIC"),
                h.o("VARSYM").isEmpty() || h.o("VARSYM") == QLatin1String("0") ? d.id : h.o("VARSYM"), h.o("KSYM")};
}

// The attachments whose files exist, each with a bare name of its own in the
// package. A file taken away after it was attached (the store may delete the
// original) is found as its copy in the document store.
std::vector<std::pair<QString, QString>> prilohyFaktury(db::Transaction& tr, int64_t faktura, const QString& jmenoIsdoc,
                                                        const QString& sklad)
{
    db::Query q(tr, QLatin1String(kPrilohy));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    // The names are compared in lower case, since some file systems ignore case. The invoice
    // file's own name is reserved first, so no attachment can take its place in the package.
    QSet<QString> jmena{jmenoIsdoc.toLower()};
    std::vector<std::pair<QString, QString>> v;
    for (; !q.Eof(); q.Next()) {
        QString cesta = q.FieldByName(QStringLiteral("CESTADOK")).AsString().trimmed();
        if (cesta.isEmpty()) continue;
        QFileInfo fi(cesta);
        if (!fi.isFile() && !sklad.trimmed().isEmpty()) {
            // The stored copy is named by document ID and the original's extension: ID 57 attached
            // as smlouva.pdf is looked for as dok_57.pdf.
            const QString kopie = QDir(sklad).filePath(QStringLiteral("dok_") + q.FieldByName(QStringLiteral("ID")).AsString().trimmed() +
                                                       (fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix()));
            if (QFileInfo(kopie).isFile()) cesta = kopie;
        }
        // An attachment found in neither place is left out without an error.
        if (!QFileInfo(cesta).isFile()) continue;
        // The name comes from the original path even when the stored copy is used, so the receiver
        // sees smlouva.pdf and not dok_57.pdf. A second foto.jpg becomes "foto (2).jpg", a third
        // "foto (3).jpg".
        QString jmeno = fi.fileName();
        for (int i = 2; jmena.contains(jmeno.toLower()); ++i)
            jmeno = fi.completeBaseName() + QStringLiteral(" (%1)").arg(i) +
                    (fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix());
        jmena.insert(jmeno.toLower());
        v.emplace_back(cesta, jmeno);
    }
    return v;
}

// Carries everything the writing pass needs, so that pass never goes back to the database.
struct Pripraveno {
    int64_t faktura;
    QString cil;
    isdoc::Faktura doklad;
    std::vector<std::pair<QString, QString>> prilohy;   // path, name in the package
};

void zabal(const Pripraveno& p, const QString& jmenoIsdoc)
{
    const auto chyba = [&p](const QString& proc) {
        // The path and the reason are filled in by one call, so a percent sign in the path is not
        // taken for the next placeholder.
        return ChybaIsdoc(QStringLiteral("Faktura %1: balíček %2 nelze zapsat: %3").arg(p.faktura).arg(p.cil, proc).toStdString());
    };
    // The folder and its contents are removed when this object goes out of scope, also when an
    // exception leaves the function.
    QTemporaryDir tmp;
    if (!tmp.isValid()) throw chyba(tmp.errorString());
    QStringList soubory;
    // Works on a copy because the supplements, with their digests, are known only here and p is
    // constant.
    isdoc::Faktura d = p.doklad;
    for (const auto& [cesta, jmeno] : p.prilohy) {
        const QString kopie = tmp.filePath(jmeno);
        if (!QFile::copy(cesta, kopie)) throw chyba(cesta);
        // The digest is taken from the copy that gets packed, not from the original, so it matches
        // the packed bytes even if the original changes meanwhile.
        d.prilohy.push_back({jmeno, VratSHA1Souboru(kopie)});
        soubory << kopie;
    }
    const QString isdocSoubor = tmp.filePath(jmenoIsdoc);
    QString e;
    // Must follow the loop: the invoice file lists each supplement with its digest.
    if (!safefile::writeReplace(isdoc::Zapis(d), isdocSoubor, &e, safefile::NaDisk::Necekat)) throw chyba(e);
    soubory.prepend(isdocSoubor);
    // the package is made whole beside its name and only then takes it
    const QString zip = safefile::siblingTempName(p.cil);
    TDataModule2 zm;
    // On failure here or at the publishing below the temporary package is deleted, and an older
    // package under the target name is not replaced by a partial one.
    if (!zm.Pridej(zip, soubory)) {
        QFile::remove(zip);
        throw chyba(zm.chyba);
    }
    if (!safefile::publishReplace(zip, p.cil, &e)) {
        QFile::remove(zip);
        throw chyba(e);
    }
}

} // namespace

isdoc::Faktura NactiFakturu(db::Transaction& tr, int64_t faktura, const FirmaIsdoc& firma, const VolbyIsdoc& volby,
                            std::vector<isdoc::Priloha> prilohy)
{
    db::Query q(tr, QLatin1String(kHlava));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    if (q.Eof()) throw ChybaIsdoc(QStringLiteral("Faktura %1 neexistuje.").arg(faktura).toStdString());
    // Reads the head row of q, which stays open and unmoved until soucty is done; radky runs a
    // query of its own for that reason.
    const Cteni h{q, faktura};
    isdoc::Faktura d;
    hlava(d, h, volby);
    d.dodavatel = dodavatel(h, firma, volby.dnes);
    strany(d, h);
    radky(d, tr, faktura);
    soucty(d, h);
    d.prilohy = std::move(prilohy);
    return d;
}

QString JmenoSouboru(const VolbyIsdoc& volby, const FirmaIsdoc& firma, int64_t faktura)
{
    // With the default prefix, company number 12345678 and invoice 2024001 the name is
    // FA_12345678_2024001.isdoc.
    return QDir(volby.slozka).filePath(volby.prefix + firma.ico.trimmed() + QLatin1Char('_') + QString::number(faktura) +
                                       (volby.balit ? QStringLiteral(".isdocx") : QStringLiteral(".isdoc")));
}

QStringList Exportuj(db::Database& data, const std::vector<int64_t>& faktury, const FirmaIsdoc& firma,
                     const VolbyIsdoc& volby)
{
    if (!VytvorSlozku(volby.slozka))
        throw ChybaIsdoc(QStringLiteral("Nepodařilo se vytvořit složku:\r%1").arg(volby.slozka).toStdString());
    std::vector<Pripraveno> hotove;
    {
        db::Transaction tr(data, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        for (int64_t f : faktury) {
            Pripraveno p{f, JmenoSouboru(volby, firma, f), {}, {}};
            // The name reserved here must be built the same way as the one given to zabal below,
            // or an attachment could collide with the invoice file.
            if (volby.balit)
                p.prilohy = prilohyFaktury(tr, f, QFileInfo(p.cil).completeBaseName() + QStringLiteral(".isdoc"), volby.skladDokumentu);
            p.doklad = NactiFakturu(tr, f, firma, volby);
            hotove.push_back(std::move(p));
        }
    }
    QStringList jmena;
    // A write that fails here ends the run, while files already written for earlier invoices stay
    // in the folder.
    for (const Pripraveno& p : hotove) {
        if (volby.balit) {
            zabal(p, QFileInfo(p.cil).completeBaseName() + QStringLiteral(".isdoc"));
        } else {
            QString e;
            // an export the user makes again at will: whole or as it was, without waiting for the disk
            if (!safefile::writeReplace(isdoc::Zapis(p.doklad), p.cil, &e, safefile::NaDisk::Necekat))
                throw ChybaIsdoc(QStringLiteral("Faktura %1: soubor %2 nelze zapsat: %3").arg(p.faktura).arg(p.cil, e).toStdString());
        }
        jmena << p.cil;
    }
    return jmena;
}

FirmaIsdoc FirmaPrihlaseni()
{
    // The values are matched to FirmaIsdoc by position. All nine are QString, so a swapped pair
    // would still compile.
    return {TH002.ICO.str().trimmed(), TH002.Nazev.str(), TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str(),
            TH002.DIC.str(), TH002.ZapisOR1.str(), TH002.Telefon1.str(), TH002.AdresaEmail.str()};
}

VolbyIsdoc VolbyDnes(const QString& slozka, bool balit)
{
    VolbyIsdoc v;
    v.slozka = slozka;
    v.balit = balit;
    v.skladDokumentu = TS001.CestaDok;
    // The day is read once, so all invoices of a run share it even across midnight.
    v.dnes = programtime::today();
    v.guid = [] {
        QString g = VratGUID();
        // The braces are removed to leave the plain 8-4-4-4-12 form.
        return g.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    };
    return v;
}

QString ZapisFakturu(int64_t faktura, const QString& slozka)
{
    try {
        const QStringList j = Exportuj(DataModule1->pFIBDBData, {faktura}, FirmaPrihlaseni(), VolbyDnes(slozka, false));
        return j.value(0);
    } catch (const std::exception& e) {
        // Any std::exception ends here, so a caller sending documents goes on and has to test for
        // an empty path. The texts of ChybaIsdoc are UTF-8, hence fromUtf8.
        ZapisLog(QStringLiteral("Soubor ISDOC faktury %1 nebyl vytvořen: %2").arg(faktura).arg(QString::fromUtf8(e.what())));
        return {};
    }
}

} // namespace edocs

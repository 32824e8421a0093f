/*
 * Turns the unsent parcels of one carrier into a batch. PosliData loads them once, passes that
 * list to a KrokDopravce, and after success records the batch, moves the carrier's counter and
 * stamps the same list. Both sides share a DavkaDat: it reaches the step with the time, the
 * carrier and a proposed number, and the step adds counts, file names and contents; the file steps
 * also replace the number with one that restarts each year. VetaPosta and RadkyDPD build text
 * only, the steps encode, write and dispatch it. The selection's order, invoice then parcel code,
 * matters because state is carried from one parcel of an invoice to the next. The closing
 * functions list recorded batches and put a stored file back on disk.
 */
#include "stock/rozvoz/datadopravcu.h"
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/net.h"
#include "platform/zip.h"
#include "shared/text/texts.h"
#include "stock/rozvoz/sluzbabaliku.h"
#include "stock/rozvoz/stitky.h"

namespace stock::baliky {

namespace {

// Said in two cases: the selection is empty, or the step itself answers Nic.
const char* const kNic = "Nebyly nalezeny žádné nové údaje pro výstup dat !";
const char* const kChyba = "Při odesílání dávky zásilek došlo k chybě ! Akci zopakujte !";

// The node's range as a condition on ID, its bounds bound.
QString podminkaRozsahu(const RozsahUzlu& r, const QString& alias)
{
    // The alias comes with its dot: "A." gives "A.ID > :IDOD". The upper condition, and with it
    // the parameter IDDO, exists only when do_ is above 0.
    QString p = QStringLiteral("   and %1ID > :IDOD\n").arg(alias);
    if (r.do_ > 0) p += QStringLiteral("   and %1ID < :IDDO\n").arg(alias);
    return p;
}

// Must follow the same do_ > 0 test as podminkaRozsahu: binding IDDO for an open range would
// address a parameter the statement does not have.
void vazRozsah(db::Query& q, const RozsahUzlu& r)
{
    q.ParamByName(QStringLiteral("IDOD")).setInt64(r.od);
    if (r.do_ > 0) q.ParamByName(QStringLiteral("IDDO")).setInt64(r.do_);
}

// A text left-aligned in `sirka`, padded with blanks and cut.
QString vlevo(const QString& t, int sirka) { return t.left(sirka).leftJustified(sirka, QLatin1Char(' ')); }
QString mezery(int n) { return QString(n, QLatin1Char(' ')); }
// The last argument cuts a text longer than the field, so the width holds for any input; the cut
// takes the end and the leading characters stay.
QString vpravo(const QString& t, int sirka) { return t.rightJustified(sirka, QLatin1Char(' '), true); }
// Zero-padded to the width: nuly(7, 3) gives "007".
QString nuly(int64_t n, int sirka) { return QString::number(n).rightJustified(sirka, QLatin1Char('0'), true); }

// The carrier's file counter, which starts again with the year; the batch
// takes its number.
int dalsiCitacSouboru(db::Transaction& tr, DavkaDat& davka)
{
    // Stays 0, so the batch becomes number 1, when the carrier has no row, its date is missing, or
    // the date lies in a year before the batch's.
    int citac = 0;
    db::Query h(tr, QStringLiteral("select CisDavky, DatDavky from HC12 where (ZpusDopr = :ZpusDopr)"));
    h.ParamByName(QStringLiteral("ZpusDopr")).setString(davka.zpusDopr);
    h.ExecQuery();
    if (!h.Eof()) {
        const int c = h.field(0).AsInteger();
        const QDate d = h.field(1).AsDate();
        // With 57 stored, a date of the batch's year continues with 58, while one of the year
        // before starts again at 1.
        if (c >= 0 && d.isValid() && d.year() >= davka.cas.date().year()) citac = c;
    }
    // Overwrites the number PosliData proposed. Nothing is stored here: PosliData writes it to
    // HC12 after the step succeeds, so a failed run leaves the counter alone and the rerun gets
    // the same number and, at the post, the same file names.
    davka.davka = citac + 1;
    return davka.davka;
}

// Exactly `delka` characters, each from 0 to 9. The comparison by range also refuses the digits of
// other scripts, which QChar::isDigit would accept.
bool samaCisla(const QString& t, int delka)
{
    if (t.size() != delka) return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// DPD reads its records in plain capitals: no diacritics, a-z raised; the
// separator cannot stand inside a field.
QString velkaDPD(const QString& t)
{
    // Diacritics go first, so that an accented small letter is already plain a-z when the loop
    // raises it: "Dvořák;syn" becomes "DVORAK SYN". Line ends turn into blanks as well, since one
    // inside a field would split the record in two.
    QString r = OdstranDiakritiku(t);
    for (QChar& c : r) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
        else if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    }
    return r;
}

// Characters 2 to 11 of the trimmed code: "X1234567890" gives "1234567890". A shorter code gives a
// shorter result without complaint, which is why KrokDPDSoubor checks for ten digits before it
// uses any.
QString kodDPD(const QString& ckod) { return ckod.trimmed().mid(1, 10); }

// The one source of a parcel's number at the post: the record, the first parcel's code repeated in
// the others and the barcode sheet all take it from here and so agree.
QString kodZasilky(const ZasilkaDat& z)
{
    return PodaciCisloPosta(z.typ, z.ckod);
}

} // namespace

RozsahUzlu RozsahUzluVychozi(int uzel)
{
    // An upper bound of 0 means none, so node 2 is open upwards.
    return uzel == 2 ? RozsahUzlu{20000000, 0} : RozsahUzlu{0, 20000000};
}

std::optional<RozsahUzlu> RozsahUzluZNastaveni(const QString& text, int uzel)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return RozsahUzluVychozi(uzel);
    const int pomlcka = t.indexOf(QLatin1Char('-'));
    // Exactly one hyphen is allowed. This is also what refuses a negative bound: "-5-10" has two.
    if (pomlcka < 0 || t.indexOf(QLatin1Char('-'), pomlcka + 1) >= 0) return std::nullopt;
    // Reads one bound. A blank one becomes 0, which sets no upper bound and, as the lower one,
    // lets through every ID above 0.
    auto mez = [](const QString& c, int64_t& n) {
        const QString m = c.trimmed();
        if (m.isEmpty()) {
            n = 0;
            return true;
        }
        // Twelve digits fit easily in 64 bits, so the conversion below cannot overflow.
        if (m.size() > 12) return false;
        for (const QChar ch : m)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
        n = m.toLongLong();
        return true;
    };
    RozsahUzlu r;
    if (!mez(t.left(pomlcka), r.od) || !mez(t.mid(pomlcka + 1), r.do_)) return std::nullopt;
    // Both bounds are exclusive, so a range needs a whole number strictly between them: "5-7"
    // holds 6, while "5-6" holds nothing and is refused. With do_ at 0 there is nothing to
    // compare.
    if (r.do_ > 0 && r.od + 1 >= r.do_) return std::nullopt;
    return r;
}

ZasilkaDat ZasilkaZDotazu(const db::Query& q)
{
    // Texts are trimmed here once, so that later comparisons such as druh == "D" hold even if a
    // column comes padded with blanks.
    auto pole = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString().trimmed(); };
    ZasilkaDat z;
    z.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
    z.ckod = pole("CKOD");
    z.druh = pole("DRUH");
    z.typ = pole("TYP");
    z.zpusDopr = pole("ZPUSDOPR");
    z.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    z.datum = q.FieldByName(QStringLiteral("DATUM")).AsDateTime();
    z.poradiBal = q.FieldByName(QStringLiteral("PORADIBAL")).AsInteger();
    z.pocetBal = q.FieldByName(QStringLiteral("POCETBAL")).AsInteger();
    z.nazevDO = pole("NAZEVDO");
    z.nazev1 = pole("NAZEV1");
    z.nazev2 = pole("NAZEV2");
    z.jmeno = pole("JMENO");
    z.psc = pole("PSC");
    z.misto = pole("MISTO");
    z.ulice = pole("ULICE");
    z.telefon = pole("TELEFON");
    z.email = pole("EMAIL");
    z.vahaCelk = q.FieldByName(QStringLiteral("VAHACELK")).AsCurrency();
    z.pkcd = q.FieldByName(QStringLiteral("PKCD")).AsCurrency();
    z.ico = pole("ICO");
    return z;
}

QList<ZasilkaDat> NactiNeodeslane(db::Transaction& tr, const QString& zpusDopr, const RozsahUzlu& r)
{
    // Every carrier whose name begins with PPL goes in one batch. That statement has no ZpusDopr
    // parameter, hence the condition on the binding below.
    const bool ppl = zpusDopr.startsWith(QLatin1String("PPL"));
    // DATEMAIL is the mark of a sent parcel, set by PosliData. A row with a null Druh fails the <>
    // comparison and is left out with the cancelled ones. Keep the order: RadkyDPD opens a new
    // header when the invoice changes, and KrokPostaSoubor remembers the first parcel's code for
    // those after it.
    db::Query q(tr, QStringLiteral("select A.*, F.ICO\n"
                                   "  from S254 A left join H023 F on F.Faktura = A.Faktura\n"
                                   " where (A.DATEMAIL is null)\n"
                                   "   and (A.Druh <> '-')\n")
                        + (ppl ? QStringLiteral("   and (A.ZpusDopr starting 'PPL')\n")
                               : QStringLiteral("   and (A.ZpusDopr = :ZpusDopr)\n"))
                        + podminkaRozsahu(r, QStringLiteral("A.")) + QStringLiteral(" order by A.Faktura, A.CKod"));
    if (!ppl) q.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    vazRozsah(q, r);
    QList<ZasilkaDat> l;
    for (q.ExecQuery(); !q.Eof(); q.Next()) l << ZasilkaZDotazu(q);
    return l;
}

QList<ZasilkaDat> NactiDnesni(db::Transaction& tr, const QString& zpusDopr, const RozsahUzlu& r)
{
    // The day is the database server's, not this machine's. The carrier is matched exactly here,
    // for PPL too, and DATEMAIL plays no part.
    db::Query q(tr, QStringLiteral("select A.*, F.ICO\n"
                                   "  from S254 A left join H023 F on F.Faktura = A.Faktura\n"
                                   " where (A.DATUM >= current_date)\n"
                                   "   and (A.Druh <> '-')\n"
                                   "   and (A.ZpusDopr = :ZpusDopr)\n")
                        + podminkaRozsahu(r, QStringLiteral("A.")) + QStringLiteral(" order by A.Faktura, A.CKod"));
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    vazRozsah(q, r);
    QList<ZasilkaDat> l;
    for (q.ExecQuery(); !q.Eof(); q.Next()) l << ZasilkaZDotazu(q);
    return l;
}

DavkaDat PosliData(db::Transaction& tr, const QString& zpusDopr, const RozsahUzlu& r, const QDateTime& cas, int cu,
                   KrokDopravce& krok)
{
    // The time is taken once from the caller and used for the record, the parcels' stamps and the
    // steps' file contents, so all of them agree.
    DavkaDat d;
    d.cas = cas;
    d.zpusDopr = zpusDopr;
    {
        // The number must be known before the step runs, because KrokPostaFronta writes it into
        // its change row. A carrier without a row gets 1.
        db::Query h(tr, QStringLiteral("select CisDavky from HC12 where (ZpusDopr = :ZpusDopr)"));
        h.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
        h.ExecQuery();
        d.davka = (h.Eof() ? 0 : h.field(0).AsInteger()) + 1;
    }
    // Read once and used for both the step and the stamping below: a parcel entered in between is
    // not in the list, so it cannot be marked as sent without having gone.
    const QList<ZasilkaDat> zasilky = NactiNeodeslane(tr, zpusDopr, r);
    if (zasilky.isEmpty()) throw TOdmitnutiUkonu(QString::fromUtf8(kNic), false);
    const KrokDopravce::Vysledek v = krok.proved(tr, zasilky, d);
    if (v == KrokDopravce::Vysledek::Nic) throw TOdmitnutiUkonu(QString::fromUtf8(kNic), false);
    // The step's own reason, when it gave one, goes on a second line under the general message.
    // Throwing here comes before the batch record, the counter and the stamps are written.
    if (v != KrokDopravce::Vysledek::Hotovo)
        throw TOdmitnutiUkonu(QString::fromUtf8(kChyba) + (krok.chyba.isEmpty() ? QString() : QStringLiteral("\n") + krok.chyba));

    db::Query ins(tr, QStringLiteral(
        "insert into S256 (DatZapis,ZpusDopr,PocetB,PocetD,Nazev1,Nazev2,Nazev3,Nazev4,Data1,Data2,Data3,Data4,Davka,CU)\n"
        "  values (:DatZapis,:ZpusDopr,:PocetB,:PocetD,:Nazev1,:Nazev2,:Nazev3,:Nazev4,:Data1,:Data2,:Data3,:Data4,:Davka,:CU)"));
    ins.ParamByName(QStringLiteral("DatZapis")).setDateTime(cas);
    ins.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    ins.ParamByName(QStringLiteral("PocetB")).setInteger(d.pocetB);
    ins.ParamByName(QStringLiteral("PocetD")).setInteger(d.pocetD);
    // The table has four pairs of name and contents. Pairs the step did not fill are set to null,
    // so a step without files (the queue, the pickup) leaves all eight empty and NactiSouborDavky
    // later finds no file for it. A fifth file would not be recorded.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        if (i < d.nazvy.size()) ins.ParamByName(QStringLiteral("Nazev") + n).setString(d.nazvy[i].left(255));
        else ins.ParamByName(QStringLiteral("Nazev") + n).setNull();
        if (i < d.data.size()) ins.ParamByName(QStringLiteral("Data") + n).setBytes(d.data[i]);
        else ins.ParamByName(QStringLiteral("Data") + n).setNull();
    }
    ins.ParamByName(QStringLiteral("Davka")).setInteger(d.davka);
    ins.ParamByName(QStringLiteral("CU")).setInteger(cu);
    ins.ExecQuery();

    // Uses the number as the step left it, which may differ from the one proposed above. The date
    // goes with it because dalsiCitacSouboru judges the year by it.
    db::Query c(tr, QStringLiteral("update HC12 set CisDavky = :Davka, DatDavky = current_date where ZpusDopr = :ZpusDopr"));
    c.ParamByName(QStringLiteral("Davka")).setInteger(d.davka);
    c.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    c.ExecQuery();

    // exactly the parcels the step was given, but for those the carrier refused
    db::Query s(tr, QStringLiteral("update S254 set Davka = :Davka, DATEMAIL = :DAT1 where ID = :ID and DATEMAIL is null"));
    for (const ZasilkaDat& z : zasilky) {
        // A refused parcel keeps its empty DATEMAIL, and that alone makes NactiNeodeslane pick it
        // again next time.
        if (d.odmitnute.contains(z.id)) continue;
        s.ParamByName(QStringLiteral("Davka")).setInteger(d.davka);
        s.ParamByName(QStringLiteral("DAT1")).setDateTime(cas);
        s.ParamByName(QStringLiteral("ID")).setInt64(z.id);
        s.ExecQuery();
    }
    return d;
}

KrokDopravce::Vysledek KrokPostaFronta::proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka)
{
    // Parcels of kind D are counted in pocetD, all other kinds in pocetB; the other steps count
    // the same way.
    for (const ZasilkaDat& z : zasilky) (z.druh == QLatin1String("D") ? davka.pocetD : davka.pocetB) += 1;
    db::Query h(tr, QStringLiteral("insert into HP11 (Tabulka,TypZM,IDkod1,IDkod2)\n  values ('S254','I',:IDkod1,:IDkod2)"));
    // The change row names the batch only by number and carrier. The stamps PosliData writes
    // afterwards must carry this same number, so the step must not change davka.davka.
    h.ParamByName(QStringLiteral("IDkod1")).setInt64(davka.davka);
    h.ParamByName(QStringLiteral("IDkod2")).setString(davka.zpusDopr);
    h.ExecQuery();
    return Vysledek::Hotovo;
}

// the same digit the numbers of the post's parcels carry when they are written
int64_t KontrolniCisloS10(int64_t n) { return KontrolniCisloPosta(n); }

QString TelefonPosta(const QString& telefon)
{
    // "00420 123 456 789", "420123456789" and "123 456 789" all end as "+420123456789". An empty
    // number stays empty and does not become a bare prefix.
    QString t = telefon;
    t.remove(QLatin1Char(' '));
    if (t.isEmpty()) return t;
    // The 00 form is turned into + first, so one test below serves both ways of writing a foreign
    // prefix.
    if (t.startsWith(QLatin1String("00"))) t = QLatin1Char('+') + t.mid(2);
    if (t.startsWith(QLatin1Char('+'))) {
        // another country's number keeps its prefix
        if (!t.startsWith(QLatin1String("+420"))) return t;
        t = t.mid(4);
    } else if (t.startsWith(QLatin1String("420")) && t.size() > 9) {
        t = t.mid(3);
    }
    return QStringLiteral("+420") + t;
}

QString SluzbyPosta(const ZasilkaDat& z)
{
    // For an invoice of three parcels, cash on delivery, to a company: the first gets
    // "7+41+40+70", the second and third just "70".
    QString s = QStringLiteral("7");
    if (z.druh == QLatin1String("D")) s += QStringLiteral("+41");
    // An ICO that is empty or not a whole number converts to 0 and does not count as a company.
    if (z.ico.trimmed().toLongLong() > 0) s += QStringLiteral("+40");
    // The later parcels replace the whole string instead of adding to it, so this test has to come
    // last.
    if (z.pocetBal > 1) {
        if (z.poradiBal == 1) s += QStringLiteral("+70");
        else s = QStringLiteral("70");
    }
    return s;
}

bool PlatnyKodZakaznika(const QString& kod)
{
    // isLetter accepts accented letters too; the limit of 127 leaves just A-Z and a-z. The file
    // names are cut from this code by position, so its length and form must hold before they are
    // built.
    if (kod.size() != 5 || !kod[0].isLetter() || kod[0].unicode() > 127) return false;
    for (int i = 1; i < 5; ++i)
        if (kod[i] < QLatin1Char('0') || kod[i] > QLatin1Char('9')) return false;
    return true;
}

namespace {
QString zakladSouboru(const QString& kod, int citac)
{
    // Code "A1234" with counter 7: "n", "a", "007", then the last two digits filled up to "340",
    // together "na007340". The digits 12 go to the extension.
    return QStringLiteral("n") + kod.left(1).toLower() + nuly(citac, 3) + kod.mid(3, 3).leftJustified(3, QLatin1Char('0'));
}
} // namespace

// For "A1234" and counter 7 this is "na007340.t12".
QString SouborDatPosta(const QString& kod, int citac) { return zakladSouboru(kod, citac) + QStringLiteral(".t") + kod.mid(1, 2); }
QString ArchivDatPosta(const QString& kod, int citac)
{
    // The same base with the extension's letter dropped and a 1 added: "na007340.121". The two
    // names differ, so both files can lie in one folder.
    return zakladSouboru(kod, citac) + QStringLiteral(".") + kod.mid(1, 2) + QStringLiteral("1");
}

QString VetaPosta(const ZasilkaDat& z, const QDateTime& cas, const QString& hlavni, const QString& telefonOdesilatele,
                  const QString& emailOdesilatele)
{
    // The record has no separators: a field is known by its position alone. Each piece below
    // therefore has a fixed width, padded or cut, and changing one shifts everything after it. The
    // widths add up to 527.
    const bool dobirka = z.druh == QLatin1String("D");
    // This type takes its name field from nazevDO instead of nazev1.
    const bool np = z.typ.trimmed() == QLatin1String("NP");
    QString v;
    v += vlevo(kodZasilky(z), 13);
    // Date and time run together without a blank, 16 characters in all.
    v += cas.toString(QStringLiteral("yyyyMMddhh:mm:ss"));
    v += vlevo(np ? z.nazevDO : z.nazev1, 30);
    v += vlevo(z.psc, 5);
    v += mezery(2);
    v += vlevo(z.misto, 40);
    v += mezery(40);
    v += vlevo(z.ulice, 40);
    v += mezery(12);
    v += vlevo(TelefonPosta(z.telefon), 20);
    v += vlevo(z.email, 50);
    v += mezery(12);
    v += vpravo(z.vahaCelk.toString(3), 12);
    // The first amount is filled for cash on delivery only and is zero otherwise; the next field
    // carries pkcd for every parcel.
    v += vpravo((dobirka ? z.pkcd : Currency()).toString(2), 12);
    v += vpravo(z.pkcd.toString(2), 12);
    v += vlevo(SluzbyPosta(z), 30);
    v += mezery(2);
    v += mezery(10);
    // The invoice number stands here for cash on delivery only, as ten digits: 20000123 gives
    // "0020000123". Further down it is written for every parcel.
    v += dobirka ? nuly(z.faktura, 10) : mezery(10);
    // A single parcel leaves this field and the next blank. In a set, the second of three carries
    // the first one's code and then "0203".
    v += z.pocetBal > 1 ? vlevo(hlavni, 13) : mezery(13);
    v += z.pocetBal > 1 ? nuly(z.poradiBal, 2) + nuly(z.pocetBal, 2) : mezery(4);
    v += mezery(10);
    v += nuly(z.faktura, 10);
    v += mezery(18);
    v += QStringLiteral("2");
    v += mezery(33);
    v += vlevo(TelefonPosta(telefonOdesilatele), 20);
    v += vlevo(emailOdesilatele, 50);
    return v;
}

KrokDopravce::Vysledek KrokPostaSoubor::proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka)
{
    // Checked before anything is built, since SouborDatPosta and ArchivDatPosta cut the code by
    // position without checking it.
    if (!PlatnyKodZakaznika(kodZakaznika)) {
        chyba = QStringLiteral("Chybně nastavený kód zákazníka České pošty (%1) - písmeno a 4 číslice !").arg(kodZakaznika.left(20));
        return Vysledek::Chyba;
    }
    QStringList vety;
    // Blank until a first parcel has been met.
    QString hlavni = mezery(13);
    for (const ZasilkaDat& z : zasilky) {
        // Set before the record is made, so the first parcel carries its own code as well. The
        // others rely on the first one standing ahead of them in the list.
        if (z.poradiBal == 1) hlavni = kodZasilky(z);
        vety << VetaPosta(z, davka.cas, hlavni, telefonOdesilatele, emailOdesilatele);
        (z.druh == QLatin1String("D") ? davka.pocetD : davka.pocetB) += 1;
    }
    if (vety.isEmpty()) return Vysledek::Nic;
    // the barcode sheet first: when it cannot be made nothing has gone yet
    if (!souborKodu.isEmpty()) {
        QStringList kody;
        for (const ZasilkaDat& z : zasilky) kody << kodZasilky(z);
        const QString c = TiskCarKoduPosta(kody, souborKodu, firma, davka.cas.date());
        if (!c.isEmpty()) {
            chyba = c;
            return Vysledek::Chyba;
        }
    }
    // Taken only after the barcode sheet is done. Both file names below are built from it.
    const int citac = dalsiCitacSouboru(tr, davka);
    if (!SlozkaZasilekExistuje(slozka, chyba)) return Vysledek::Chyba;
    const QDir dir(slozka);
    const QString soubor = dir.filePath(SouborDatPosta(kodZakaznika, citac));
    const QString archiv = dir.filePath(ArchivDatPosta(kodZakaznika, citac));
    if (!ZapisSouborZasilek(soubor, codepage::encode(vety.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), codepage::CP852), chyba))
        return Vysledek::Chyba;
    // A rerun after a failure gets the same counter and so the same name; an archive left from
    // that attempt must not mix with the new contents.
    QFile::remove(archiv);
    TDataModule2 zip;
    if (!zip.Pridej(archiv, {soubor})) {
        chyba = zip.chyba;
        return Vysledek::Chyba;
    }
    QFile a(archiv);
    if (!a.open(QIODevice::ReadOnly)) {
        chyba = QStringLiteral("Archiv %1 nelze přečíst !").arg(archiv);
        return Vysledek::Chyba;
    }
    // The archive is read back so that its bytes go into S256, from where the batch can be mailed
    // again without the folder. The name stored is the full path; UlozSouborDavky takes just its
    // last part.
    davka.nazvy = {archiv};
    davka.data = {a.readAll()};
    // An empty std::function throws when called, so a missing `posli` is tested first and counts
    // as a failed send.
    if (!posli || !posli(adresa, predmet, archiv)) {
        chyba = QStringLiteral("Dávku se nepodařilo odeslat na %1 !").arg(adresa);
        return Vysledek::Chyba;
    }
    if (!souborKodu.isEmpty() && !posli(adresa, predmetKodu, souborKodu)) {
        chyba = QStringLiteral("Čárové kódy zásilek se nepodařilo odeslat na %1 !").arg(adresa);
        return Vysledek::Chyba;
    }
    return Vysledek::Hotovo;
}

QString ChybaNastaveniDPD(const NastaveniDPDDat& n)
{
    // The depot opens every parcel number and is part of each shipment's identifier, where a wrong
    // length would shift the digits after it.
    if (!samaCisla(n.depo, 4)) return QStringLiteral("Chybně nastavené depo DPD (%1) - 4 číslice !").arg(n.depo.left(20));
    if (!samaCisla(n.zakaznik, 11))
        return QStringLiteral("Chybně nastavené číslo zákazníka DPD (%1) - 11 číslic !").arg(n.zakaznik.left(20));
    // The user's name stands both in the file's name and between semicolons in its first line,
    // hence no slash, backslash or semicolon.
    if (n.delis.trimmed().isEmpty() || n.delis.size() > 20 || n.delis.contains(QLatin1Char(';')) || n.delis.contains(QLatin1Char('/'))
        || n.delis.contains(QLatin1Char('\\')))
        return QStringLiteral("Chybně nastavený uživatel DELIS DPD (%1) !").arg(n.delis.left(20));
    return {};
}

QString SouborDatDPD(const NastaveniDPDDat& n, const QDateTime& cas)
{
    // The time is that of the batch, to the second: 9:30:05 ends the name with "T093005".
    return QStringLiteral("MPSEXPDATA_") + n.delis + QStringLiteral("_CUST_") + n.depo + QStringLiteral("_D")
           + cas.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("T") + cas.toString(QStringLiteral("hhmmss"));
}

QStringList RadkyDPD(const QList<ZasilkaDat>& zasilky, const NastaveniDPDDat& n, const OdesilatelDat& o, const QDateTime& cas,
                     int citac)
{
    const QString dnes = cas.toString(QStringLiteral("yyyyMMdd")), ted = cas.toString(QStringLiteral("hhmmss"));
    QStringList r;
    // The first arg call fills %1 to %4 at once, the second the counter in %5. The closing END
    // line repeats the same counter.
    r << QStringLiteral("# FILE;%1;%2;%3;%4;%5;").arg(n.delis, n.depo, dnes, ted).arg(citac);
    // The DEF lines name the columns of each record type in order. The lists given to zaznam below
    // must follow them place by place, with {} holding an unused column, or the values after it
    // land under wrong names.
    r << QStringLiteral(
        "# DEF;MPSEXP:HEADER;MPSID;MPSCOMP;MPSCOMPLBL;MPSCREF1;MPSCREF2;MPSCREF3;MPSCREF4;MPSCOUNT;MPSVOLUME;MPSWEIGHT;SDEPOT;"
        "SCUSTID;SCUSTSUBID;DELISUSR;SNAME1;SNAME2;SSTREET;sHOUSENO;SCOUNTRYN;SPOSTAL;SCITY;SCONTACT;SPHONE;SFAX;SEMAIL;"
        "SCOMMENT;SILN;CDATE;CTIME;CUSER;HARDWARE;RDEPOT;ESORT;RCUSTID;RNAME1;RNAME2;RSTREET;RHOUSENO;RCOUNTRYN;RSTATE;RPOSTAL;"
        "RCITY;RCONTACT;RPHONE;RFAX;REMAIL;RCOMMENT;RILN;MPSSERVICE;MPSSDATE;MPSSTIME;LATEPICKUP;UMVER;UMVERREF;PODMAN;;");
    r << QStringLiteral("# DEF;MPSEXP:PARCEL;MPSID;PARCELNO;CREF1;CREF2;CREF3;CREF4;DELISUSR;SERVICE;VOLUME;WEIGHT;HINSURE;"
                        "HINSAMOUNT;HINSCURRENCY;HINSCONTENT;HAZLQ;;");
    r << QStringLiteral(
        "# DEF;MPSEXP:COD;MPSID;PARCELNO;NAMOUNT;NCURR;NINKASSO;NPURPOSE;SBKCODE;SBKNAME;SACCOUNT;SACCNAME;IBAN;BIC;;");
    r << QStringLiteral("# DEF;MPSEXP:MSG;MPSID;MSGTYPE1;MSGVALUE1;MSGRULE1;MSGLANG1;MSGTYPE2;MSGVALUE2;MSGRULE2;MSGLANG2;"
                        "MSGTYPE3;MSGVALUE3;MSGRULE3;MSGLANG3;MSGTYPE4;MSGVALUE4;MSGRULE4;MSGLANG4;MSGTYPE5;MSGVALUE5;"
                        "MSGRULE5;MSGLANG5;;");
    r << QStringLiteral("# DEF;MPSEXP:PERS;MPSID;PERSDELIVERY;PERSFLOOR;PERSBUILDING;PERSDEPARTMENT;PERSNAME;PERSPHONE;PERSID;"
                        "ODEPOT;ONAME1;ONAME2;OSTREET;OHOUSENO;OCOUNTRYN;OSTATE;OPOSTAL;OCITY;OPHONE;OEMAIL;OILN;;");
    r << QStringLiteral("# DEF;MPSEXP:SWAP;MPSID;PARCELNO;PARCELNOBACK;SERVICEBACK;;");
    // hundredths: of a kilogram for the weight (tens of grams), of a crown for the amount
    auto setiny = [](const Currency& c) { return (c * int64_t(100)).toString(0); };
    // A semicolon follows every field, the last one too. All values pass through velkaDPD here, so
    // no caller needs to clean its texts.
    auto zaznam = [](const QStringList& pole) {
        QString z;
        for (const QString& p : pole) z += velkaDPD(p) + QLatin1Char(';');
        return z;
    };
    // Trimmed before the cut, so that leading blanks do not use up the allowed length.
    auto cut = [](const QString& t, int n) { return t.trimmed().left(n); };
    // Carried from parcel to parcel: the records of one invoice share the identifier and the
    // service of its first parcel.
    QString mpsid, sluzba;
    int64_t faktura = -1;
    for (const ZasilkaDat& z : zasilky) {
        // Relies on an invoice's parcels standing together; apart, they would get two headers. The
        // empty mpsid makes sure the very first parcel opens one whatever its invoice number is.
        if (z.faktura != faktura || mpsid.isEmpty()) {
            faktura = z.faktura;
            // Made of the depot, the ten digits of the invoice's first parcel and the day: depot
            // 1234 and digits 0123456789 give "B2C12340123456789" and then the date.
            mpsid = QStringLiteral("B2C") + n.depo + kodDPD(z.ckod) + dnes;
            sluzba = z.druh == QLatin1String("D") ? QStringLiteral("109") : QStringLiteral("101");
            r << zaznam({QStringLiteral("HEADER"), mpsid, QStringLiteral("2"), QStringLiteral("0"), {}, {}, {}, {},
                         QString::number(z.pocetBal), QStringLiteral("0"), setiny(z.vahaCelk), n.depo, n.zakaznik,
                         QStringLiteral("000"), n.delis, o.nazev.trimmed(), {}, o.ulice, {}, QStringLiteral("203"), o.psc,
                         o.misto, {}, o.telefon, {}, o.email, {}, {}, dnes, ted, {}, QStringLiteral("K"), {}, {}, {},
                         cut(z.nazev1, 35), cut(z.nazev2, 35), cut(z.ulice, 35), {}, QStringLiteral("203"), {}, z.psc,
                         cut(z.misto, 35), cut(z.jmeno, 35), cut(z.telefon, 30), {}, cut(z.email, 50), {}, {}, sluzba, {}, {},
                         {}, {}, {}, {}});
        }
        // The full parcel number has 14 digits: four of the depot, ten of the code.
        const QString cislo = n.depo + kodDPD(z.ckod);
        r << zaznam({QStringLiteral("PARCEL"), mpsid, cislo, {}, {}, {}, {}, n.delis, sluzba, {}, setiny(z.vahaCelk),
                     QStringLiteral("0"), {}, QStringLiteral("CZK"), {}, {}});
        // Decided by each parcel's own kind, while the service in the header comes from the first.
        // An amount of 1234.50 is written as "123450", and the invoice number is given as the
        // purpose.
        if (z.druh == QLatin1String("D"))
            r << zaznam({QStringLiteral("COD"), mpsid, cislo, setiny(z.pkcd), QStringLiteral("CZK"), QStringLiteral("1"),
                         QString::number(z.faktura), {}, {}, {}, {}, {}, {}});
    }
    r << QStringLiteral("# END;%1;").arg(citac);
    return r;
}

KrokDopravce::Vysledek KrokDPDSoubor::proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka)
{
    if (zasilky.isEmpty()) return Vysledek::Nic;
    // The assignment also clears a message left from an earlier run of the same step.
    chyba = ChybaNastaveniDPD(nastaveni);
    if (!chyba.isEmpty()) return Vysledek::Chyba;
    for (const ZasilkaDat& z : zasilky) {
        // All codes are checked before the counter is taken or a file written: one bad code
        // refuses the whole batch, and no file goes out with part of it.
        if (!samaCisla(kodDPD(z.ckod), 10)) {
            chyba = QStringLiteral("Číslo balíku %1 nelze poslat DPD !").arg(z.ckod);
            return Vysledek::Chyba;
        }
    }
    if (!SlozkaZasilekExistuje(slozka, chyba)) return Vysledek::Chyba;
    const QDir dir(slozka);
    const int citac = dalsiCitacSouboru(tr, davka);
    const QString soubor = dir.filePath(SouborDatDPD(nastaveni, davka.cas));
    // The bytes are kept in a variable because the same ones are written to disk and stored with
    // the batch. The join leaves the last line open, so its CR LF is added.
    const QByteArray obsah = codepage::encode(RadkyDPD(zasilky, nastaveni, odesilatel, davka.cas, citac).join(QStringLiteral("\r\n"))
                                                  + QStringLiteral("\r\n"),
                                              "windows-1250");
    const QString znacka = soubor + QStringLiteral(".sem");
    if (!ZapisSouborZasilek(soubor, obsah, chyba) || !ZapisSouborZasilek(znacka, "1\r\n", chyba)) return Vysledek::Chyba;
    // the marker tells DPD the file is whole: it goes only after the file
    for (const QString& f : {soubor, znacka}) {
        // A failed upload of the data file ends the step here, before the marker is tried. An
        // unset `nahraj` counts as a failure as well.
        if (!nahraj || !nahraj(f)) {
            chyba = QStringLiteral("Při odeslání souboru %1 na ftp došlo k chybě !").arg(f);
            return Vysledek::Chyba;
        }
    }
    for (const ZasilkaDat& z : zasilky) (z.druh == QLatin1String("D") ? davka.pocetD : davka.pocetB) += 1;
    // The name is stored without its folder, and the marker is not stored at all.
    davka.nazvy = {QFileInfo(soubor).fileName()};
    davka.data = {obsah};
    return Vysledek::Hotovo;
}

QString ChybaNastaveni123(const Nastaveni123& n)
{
    // The scheme may be written in any case, but it must open the text: a leading blank is refused
    // too.
    if (!n.adresa.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QStringLiteral("Adresa služby 123kurýr (%1) musí začínat https:// !").arg(n.adresa.left(80));
    if (n.uzivatel.trimmed().isEmpty() || n.heslo.isEmpty()) return QStringLiteral("Není nastaven účet služby 123kurýr !");
    return {};
}

KrokDopravce::Vysledek Krok123Svoz::proved(db::Transaction&, const QList<ZasilkaDat>& zasilky, DavkaDat& davka)
{
    if (zasilky.isEmpty()) return Vysledek::Nic;
    chyba = ChybaNastaveni123(nastaveni);
    if (!chyba.isEmpty()) return Vysledek::Chyba;
    // Closing slashes are taken off so that the path joined below does not begin with a double
    // one.
    QString adresa = nastaveni.adresa;
    while (adresa.endsWith(QLatin1Char('/'))) adresa.chop(1);
    net::HttpRequest q;
    q.url = adresa + QStringLiteral("/atol-api/order/request-pickup");
    q.user = nastaveni.uzivatel;
    q.password = nastaveni.heslo;
    q.post = true;
    q.body = "{}";
    q.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    const net::HttpResponse o = net::http(q);
    // The request must have gone through and the answer must be in the 200s; an error status is a
    // failure even though the exchange itself worked.
    if (!o.ok || o.code < 200 || o.code >= 300) {
        chyba = QStringLiteral("Při objednání svozu zásilek 123kurýr došlo k chybě !\n%1")
                    .arg(o.error.isEmpty() ? QStringLiteral("HTTP %1").arg(o.code) : o.error);
        return Vysledek::Chyba;
    }
    // No parcel is named in the request; the list gives just the counts. The batch number stays
    // the one from PosliData, and without files the record's names and contents are null.
    for (const ZasilkaDat& z : zasilky) (z.druh == QLatin1String("D") ? davka.pocetD : davka.pocetB) += 1;
    return Vysledek::Hotovo;
}

QList<OdeslanaDavka> NactiOdeslaneDavky(db::Transaction& tr, const QDate& dnes)
{
    // The stored contents are left out of the selection, so the list does not load every archive;
    // NactiSouborDavky fetches one when it is needed.
    db::Query q(tr, QStringLiteral("select ID, DatZapis, ZpusDopr, PocetB, PocetD, Davka, Nazev1 from S256\n"
                                   " where DatZapis >= :OD\n"
                                   " order by DatZapis desc, ID desc"));
    // From midnight of the day 15 days back, with no upper limit, so the batches of `dnes` itself
    // are in the list too.
    q.ParamByName(QStringLiteral("OD")).setDateTime(QDateTime(dnes.addDays(-15), QTime(0, 0)));
    QList<OdeslanaDavka> l;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        OdeslanaDavka d;
        d.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
        d.cas = q.FieldByName(QStringLiteral("DATZAPIS")).AsDateTime();
        d.zpusDopr = q.FieldByName(QStringLiteral("ZPUSDOPR")).AsString().trimmed();
        d.pocetB = q.FieldByName(QStringLiteral("POCETB")).AsInteger();
        d.pocetD = q.FieldByName(QStringLiteral("POCETD")).AsInteger();
        d.davka = q.FieldByName(QStringLiteral("DAVKA")).AsInteger();
        d.nazev1 = q.FieldByName(QStringLiteral("NAZEV1")).AsString().trimmed();
        l << d;
    }
    return l;
}

bool DavkaKOpakovani(const QString& zpusDopr)
{
    // The comparison is exact, so the name must come trimmed, as NactiOdeslaneDavky and
    // NactiSouborDavky give it.
    return zpusDopr == QLatin1String("POST CZ") || zpusDopr == QLatin1String("POST BAL");
}

std::optional<SouborDavky> NactiSouborDavky(db::Transaction& tr, int64_t id)
{
    db::Query q(tr, QStringLiteral("select ZpusDopr, Nazev1, Data1 from S256 where ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
    // The row is tested before its fields are read. A name without contents, or contents without a
    // name, counts as no file.
    if (q.Eof() || q.field(1).isNull() || q.field(2).isNull()) return std::nullopt;
    return SouborDavky{q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsBytes()};
}

QString UlozSouborDavky(const SouborDavky& s, const QString& slozka, QString& chyba)
{
    // the stored name may be a path of another system: its last part only,
    // never a way out of the folder
    QString jmeno = s.nazev;
    // The later of the two separators decides, whichever system wrote the path:
    // "C:\data\na007340.121" gives "na007340.121". With neither present the result is -1 and the
    // whole name is kept.
    const int lomitko = std::max(jmeno.lastIndexOf(QLatin1Char('/')), jmeno.lastIndexOf(QLatin1Char('\\')));
    jmeno = jmeno.mid(lomitko + 1).trimmed();
    // A colon is refused because on Windows "C:file" names a place on another drive even without a
    // slash.
    if (jmeno.isEmpty() || jmeno == QLatin1String(".") || jmeno == QLatin1String("..") || jmeno.contains(QLatin1Char(':'))) {
        chyba = QStringLiteral("Chybný název souboru dávky (%1) !").arg(s.nazev.left(80));
        return {};
    }
    // Creates missing parent folders too and succeeds when the folder is already there.
    if (!QDir().mkpath(slozka)) {
        chyba = QStringLiteral("Složku %1 nelze vytvořit !").arg(slozka);
        return {};
    }
    const QString cesta = QDir(slozka).filePath(jmeno);
    if (!ZapisSouborZasilek(cesta, s.data, chyba)) return {};
    return cesta;
}

bool SlozkaZasilekExistuje(const QString& slozka, QString& chyba)
{
    // The blank test is needed because an empty path makes QDir mean the working directory, which
    // exists. Unlike UlozSouborDavky, nothing is created: a missing folder is reported.
    if (!slozka.trimmed().isEmpty() && QDir(slozka).exists()) return true;
    chyba = QStringLiteral("Složka souborů zásilek (%1) neexistuje !").arg(slozka);
    return false;
}

bool ZapisSouborZasilek(const QString& soubor, const QByteArray& data, QString& chyba)
{
    QFile f(soubor);
    // An existing file is emptied on opening. Fewer bytes taken than given counts as a failure,
    // and what was written by then stays on disk. On success `chyba` is left untouched.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size()) return true;
    chyba = QStringLiteral("Soubor %1 nelze zapsat !").arg(soubor);
    return false;
}

} // namespace stock::baliky

/*
 * Reads a supplier's invoice file, CSV or XML, into heads with their lines, guided by a map that
 * says which column or element holds which value. The file reader checks type, size and
 * completeness and hands over to one of two readers: the delimited one goes line by line, the XML
 * one walks the tree and feeds names and values into a small state machine. Both look items up
 * through a search function passed in, add the line values into the invoice's total and collect
 * messages. A single message empties the result, so a caller gets whole files or none.
 */
#include "stock/pohyb/fakturadodavatele.h"
#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <libxml/tree.h>
#include "documents/pravidladph.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/xml.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "shared/transfer/polecsv.h"
#include "stock/ceniky/definiceceniku.h"
#include "stock/pohyb/fakturacsv.h"
#include "platform/programtime.h"

namespace stock::pohyb {

namespace {

// The keys a map may use; MapaFakturyZRadku drops a row with a key not listed here, so a new key
// has to be added here before it has an effect.
const QStringList& klice()
{
    static const QStringList k = {
    QStringLiteral("FAKTURA"),   QStringLiteral("VARSYM"),    QStringLiteral("DODLIST"),  QStringLiteral("OBJEDNAVKA"),
    QStringLiteral("DATUM"),     QStringLiteral("DATSPLAT"),  QStringLiteral("FAKTCELK"), QStringLiteral("DATSPLAT2"),
    QStringLiteral("FAKTCELK2"), QStringLiteral("SKONPROC"),  QStringLiteral("KCBD"),     QStringLiteral("KCDPH"),
    QStringLiteral("EVIDCIS"),   QStringLiteral("EAN"),       QStringLiteral("JK"),       QStringLiteral("CISLO"),
    QStringLiteral("VYROBCE"),   QStringLiteral("MNOZ"),      QStringLiteral("CENA"),     QStringLiteral("SLEVA"),
    QStringLiteral("CENAPHE"),   QStringLiteral("MENA"),      QStringLiteral("TEXTPOL"),  QStringLiteral("TEXTPOL2"),
    QStringLiteral("TEXTPOL3"),  QStringLiteral("TEXTPOL4"),  QStringLiteral("TEXTPOL5"), QStringLiteral("POZNAMKA"),
    QStringLiteral("ITEM")};
    return k;
}

// The sizes of the receipt's line columns the file's texts go into.
constexpr int kDelkaCisla = 15, kDelkaKodu = 15, kDelkaPopisu = 40, kDelkaPoznamky = 50;

const Currency kSto = Currency::fromInt(100);

QString chybaRadku(int radek, const QString& co, const QString& text)
{
    // The file's text and `co` go in through one two-argument call, so a "%3" inside the file's
    // text is not taken for a placeholder.
    return QStringLiteral("Řádek %1 souboru: „%2“ není %3.").arg(radek).arg(text.left(40), co);
}

// The fields of a delimited line as written, an empty one after its last
// delimiter counted too; the delimiter is the one the field reader takes.
int pocetPoliCSV(const QString& radek)
{
    // The order decides when several occur: "a;1,5;" is split at the semicolon and has 3 fields,
    // its comma being a decimal one.
    const QChar odd = radek.contains(QLatin1Char('\t')) ? QLatin1Char('\t')
                      : radek.contains(QLatin1Char(';')) ? QLatin1Char(';')
                      : radek.contains(QLatin1Char('|')) ? QLatin1Char('|') : QLatin1Char(',');
    int n = 1;
    bool uvozovky = false;
    for (const QChar ch : radek) {
        // A doubled quote inside a quoted field switches twice and so leaves the state as it was.
        if (ch == QLatin1Char('"')) uvozovky = !uvozovky;
        else if (ch == odd && !uvozovky) ++n;
    }
    return n;
}

// A number of an XML file: "." is the decimal comma.
std::optional<Currency> cisloXML(const QString& text)
{
    // An empty text gives nothing, so an empty number element is reported as a fault, whereas the
    // delimited reader takes an empty quantity or price as zero.
    return MnozZFakturyCSV(text.trimmed());
}

// No delivery holds more than a billion units: a larger quantity is a fault of the file.
const Currency kMaxMnozstvi = Currency::fromInt(1000000000);

// A quantity and a price that make no line value (beyond the largest amount) are refused.
bool hodnotaRadkuJde(Currency mnoz, Currency cena)
{
    // The limit applies to the size without the sign, so negative quantities pass as well.
    const Currency abs = mnoz < Currency() ? Currency() - mnoz : mnoz;
    return abs <= kMaxMnozstvi && doklad::ZakladRadku(mnoz, cena, QString()).has_value();
}

// The candidate chosen for a line: the only one, the first without a maker
// text, else the first whose description holds the maker; -1 for none.
int vyberKandidata(const QList<KandidatFaktury>& k, const QString& vyrobce)
{
    if (k.isEmpty()) return -1;
    // A single candidate is taken even if its description doesn't mention the maker. `vyrobce` has
    // to come in upper case, because only the description is converted below.
    if (k.size() == 1 || vyrobce.isEmpty()) return 0;
    for (int i = 0; i < k.size(); ++i)
        if (k[i].popis.toUpper().contains(vyrobce)) return i;
    return -1;
}

// The item's own number and texts replace what the file gave; `poznamka2` is left alone and keeps
// the supplier's wording. With `carKod` false the line's bar code also stays as read.
void prevezmiKandidata(RadekFaktury& r, const KandidatFaktury& k, bool carKod)
{
    r.znacka = 0;
    r.cislo = k.cislo;
    r.nazev = k.nazev;
    r.popis = k.popis;
    r.mj = k.mj;
    r.druh = k.druh;
    r.sk = k.sk;
    r.typD = k.typD;
    if (carKod) {
        r.carKod = k.carKod;
        r.carKod1 = k.carKod;
    }
}

// The short code as the item master keeps it: cut before a dash that is not
// its first character, without leading zeros ("00123-4" is "123").
QString upravJK(QString jk)
{
    const qsizetype p = jk.indexOf(QLatin1Char('-'));
    // "-5" keeps its dash, since cutting there would leave nothing.
    if (p >= 1) jk = jk.left(p);
    qsizetype i = 0;
    while (i < jk.size() && jk[i] == QLatin1Char('0')) ++i;
    // A code of zeros alone ends up empty, and zvolKandidata then doesn't search for it.
    return jk.mid(i);
}

// The text of a file as the supplier wrote it: by its byte-order mark,
// UTF-8 when it is valid UTF-8, else the Windows code page of Czech.
QString textSouboru(const QByteArray& b)
{
    // The mark is cut off here, otherwise it would stick to the first field of the first line.
    if (b.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(b.mid(3));
    if (b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16, QStringDecoder::Flag::Stateless);
        return d.decode(b);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString t = utf8.decode(b);
    // Text in the Czech code page with accented letters is rarely valid UTF-8, so a decoding error
    // is the sign to fall back; plain ASCII reads the same either way.
    if (!utf8.hasError()) return t;
    return codepage::decode(b, codepage::CP1250);
}

// ---------------------------------------------------------------- XML

class CteniXML {
public:
    // Map and search function are kept as references, so both have to outlive the reader.
    CteniXML(const MapaFaktury& mapa, const HledaniPolozekFaktury& hledej) : m_(mapa), hledej_(hledej)
    {
        // With FAKTURA unmapped `uzelFaktury_` stays empty, and then no element opens an invoice
        // by its name; the first head value does it through hlava().
        const PoleFaktury f = m_.vezmi(QStringLiteral("FAKTURA"));
        // Without a parent the invoice's element is the one that holds its number.
        uzelFaktury_ = m_.ma(QStringLiteral("FAKTURA")) ? (f.uzel.isEmpty() ? f.nazev : f.uzel) : QString();
        uzelPolozek_ = m_.vezmi(QStringLiteral("ITEM")).uzel;
        nazevPolozky_ = m_.vezmi(QStringLiteral("ITEM")).nazev;
    }

    // Visits the tree in document order: the element, its attributes, then its children. The state
    // machine in udaj relies on this, as a value belongs to the invoice and line opened last
    // before it.
    void projdi(const xmlNode* n)
    {
        if (!n || n->type != XML_ELEMENT_NODE) return;
        // Kept for the messages, which name the line of the element being read.
        radekXml_ = int(n->line);
        const QString nazev = xml::name(n).toUpper();
        bool jenText = true;
        // An element with child elements has no value of its own and passes its name instead. That
        // name normally differs from the last invoice number, which lets a container element open
        // a new invoice in udaj.
        for (const xmlNode* c = n->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE) jenText = false;
        const QString rodic = n->parent && n->parent->type == XML_ELEMENT_NODE ? xml::name(n->parent) : QString();
        udaj(nazev, jenText ? xml::text(n) : nazev, rodic);
        // An attribute counts as a child of its element, so the map can name the element as its
        // parent.
        for (const auto& [jmeno, hodnota] : xml::attributes(n)) udaj(jmeno.toUpper(), hodnota.trimmed(), nazev);
        for (const xmlNode* c = n->children; c; c = c->next) projdi(c);
    }

    VysledekFaktury konec()
    {
        // The line goes first, because closing the head stores the total the line still has to be
        // added to.
        dokonciRadek();
        zavriHlavu();
        if (!chyby_.isEmpty()) faktury_.clear();
        return {faktury_, chyby_};
    }

private:
    const MapaFaktury& m_;
    const HledaniPolozekFaktury& hledej_;
    QString uzelFaktury_, uzelPolozek_, nazevPolozky_;
    QList<NactenaFaktura> faktury_;
    QStringList chyby_;
    // An open line belongs to the open head. Both flags are cleared by the closing methods, which
    // makes a repeated close harmless.
    bool hlavaOtevrena_ = false, radekOtevren_ = false;
    NactenaFaktura hlava_;
    RadekFaktury radek_;
    // The items found for the open line and the index of the chosen one, -1 for none; they are
    // applied when the line is finished.
    QList<KandidatFaktury> kandidati_;
    int vybrany_ = -1;
    QString cisDokl_, vyrobce_;
    // The running total of the open invoice, moved into its head by zavriHlavu.
    Currency polCelk_;
    int iRadek_ = 0, radekXml_ = 0;

    // Compares names in upper case, as the map stores them, so the caller has to convert first. An
    // empty parent in the map fits anywhere; `testUzlu` false ignores the parent even if the map
    // names one.
    bool sedi(const char* klic, const QString& nazev, const QString& uzel, bool testUzlu = true) const
    {
        const auto p = m_.pole.constFind(QLatin1String(klic));
        if (p == m_.pole.constEnd() || p->nazev.isEmpty() || p->nazev != nazev) return false;
        return !testUzlu || p->uzel.isEmpty() || p->uzel == uzel;
    }

    std::optional<Currency> cislo(const QString& hodnota, const char* co)
    {
        const auto c = cisloXML(hodnota);
        // The caller skips the assignment on a fault, so the field keeps its earlier value, and
        // the message drops the whole result in the end.
        if (!c) chyby_ << chybaRadku(radekXml_, QStringLiteral("číslo (%1)").arg(QLatin1String(co)), hodnota);
        return c;
    }

    QDate datum(const QString& hodnota, const char* co)
    {
        const auto d = DatumZFaktury(hodnota.trimmed(), m_.maskaData);
        if (!d) chyby_ << chybaRadku(radekXml_, QStringLiteral("datum (%1)").arg(QLatin1String(co)), hodnota);
        return d.value_or(QDate());
    }

    void zavriHlavu()
    {
        if (!hlavaOtevrena_) return;
        hlava_.hlava.kcCelk = polCelk_;
        faktury_ << hlava_;
        hlavaOtevrena_ = false;
    }

    void otevriHlavu()
    {
        // The last line of the invoice before is its own, with its total.
        dokonciRadek();
        zavriHlavu();
        // A fresh head, total and line counter, so that nothing of the previous invoice carries
        // over.
        hlava_ = NactenaFaktura();
        hlavaOtevrena_ = true;
        polCelk_ = Currency();
        iRadek_ = 0;
    }

    NactenaFaktura& hlava()
    {
        // A head value met while no invoice is open starts one, which gives a map without FAKTURA
        // a place for its values.
        if (!hlavaOtevrena_) otevriHlavu();
        return hlava_;
    }

    void dokonciRadek()
    {
        if (!radekOtevren_) return;
        // Cleared first, so the line is finished once although the next item, the next invoice and
        // the end of the file all call this.
        radekOtevren_ = false;
        RadekFaktury& r = radek_;
        // Done at the end so that the item's texts win over the file's, whatever order the
        // elements came in.
        if (vybrany_ >= 0 && vybrany_ < kandidati_.size()) prevezmiKandidata(r, kandidati_[vybrany_], false);
        // With "/MNOZ" the file gives the price of the whole line: 100 for 3 pieces becomes
        // 33.333. A zero quantity leaves the price undivided.
        if (m_.vezmi(QStringLiteral("CENA")).volba.toUpper() == QLatin1String("/MNOZ") && r.mnoz != Currency())
            r.cena = Zaokrouhli(-3, r.cena / r.mnoz);
        // With the choice "1" lines priced at zero or below are left out. The test follows the
        // division, and the number of a dropped line isn't used again.
        if (m_.vezmi(QStringLiteral("ITEM")).volba == QLatin1String("1") && r.cena <= Currency()) return;
        if (!hodnotaRadkuJde(r.mnoz, r.cena)) {
            chyby_ << QStringLiteral("Položka %1 faktury „%2“: množství nebo množství krát cena je příliš velké.")
                          .arg(r.radek)
                          .arg(cisDokl_);
            return;
        }
        // Added just for lines that are kept, so the total matches the rows of the invoice.
        doklad::PrictiKSouctu(polCelk_, doklad::ZakladRadku(r.mnoz, r.cena, QString()));
        hlava().radky << r;
    }

    void zvolKandidata(const QString& kod, bool jk)
    {
        // The first code that finds something decides; a search without a result leaves the way
        // open for the other code of the same line.
        if (!kandidati_.isEmpty() || !hledej_) return;
        // A code too long for the column is not searched at all, since a cut one could hit a
        // different item.
        if (kod.isEmpty() || kod.size() > kDelkaKodu) return;
        kandidati_ = hledej_(kod, jk);
        vybrany_ = vyberKandidata(kandidati_, vyrobce_);
    }

    // The order of the steps matters: open an invoice, fill its head, open a line, fill the line.
    // An element that opens something can thus also carry a value for it, and one element can
    // serve several keys.
    void udaj(const QString& nazev, const QString& hodnota, const QString& uzelPuv)
    {
        const QString uzel = uzelPuv.toUpper();
        // If the number's own element is the opening one, a repeat of the same number stays in the
        // current invoice, and a different number starts the next.
        if (!uzelFaktury_.isEmpty() && nazev == uzelFaktury_ && hodnota != cisDokl_) otevriHlavu();
        if (sedi("FAKTURA", nazev, uzel)) {
            HlavaFaktury& hh = hlava().hlava;
            hh.puvDoklad = hodnota.trimmed();
            // The invoice number serves as variable symbol unless the map has a separate source
            // for it.
            if (!m_.ma(QStringLiteral("VARSYM"))) hh.varSym = hodnota.trimmed();
            cisDokl_ = hodnota;
        }
        if (sedi("VARSYM", nazev, uzel)) hlava().hlava.varSym = hodnota.trimmed();
        if (sedi("DODLIST", nazev, uzel)) hlava().hlava.dodList = hodnota.trimmed();
        if (sedi("OBJEDNAVKA", nazev, uzel)) hlava().hlava.objednavka = hodnota.trimmed();
        if (sedi("DATUM", nazev, uzel)) hlava().hlava.datVyst = datum(hodnota, "DATUM");
        if (sedi("DATSPLAT", nazev, uzel)) hlava().hlava.datSplat = datum(hodnota, "DATSPLAT");
        if (sedi("DATSPLAT2", nazev, uzel)) hlava().hlava.datSplat2 = datum(hodnota, "DATSPLAT2");
        // Pairs the map's keys with the head's amounts, so one loop handles reading and faults
        // alike.
        const std::pair<const char*, Currency HlavaFaktury::*> castky[] = {
            {"FAKTCELK", &HlavaFaktury::faktCelk}, {"FAKTCELK2", &HlavaFaktury::faktCelk2},
            {"SKONPROC", &HlavaFaktury::skonProc}, {"KCBD", &HlavaFaktury::kcBD},
            {"KCDPH", &HlavaFaktury::kcDPH}};
        for (const auto& [klic, clen] : castky)
            if (sedi(klic, nazev, uzel))
                if (const auto c = cislo(hodnota, klic)) hlava().hlava.*clen = *c;
        if (sedi("MENA", nazev, uzel, false)) hlava().hlava.mena = hodnota.trimmed().toUpper();

        if (!nazevPolozky_.isEmpty() && nazev == nazevPolozky_) {
            // Nothing signals the end of an item element; a line is finished by the next item, the
            // next invoice or the end of the file.
            dokonciRadek();
            radekOtevren_ = true;
            radek_ = RadekFaktury();
            // Copied when the line opens, so the symbol has to stand before the items in the file.
            radek_.varSym = hlava().hlava.varSym;
            radek_.radek = ++iRadek_;
            kandidati_.clear();
            vybrany_ = -1;
            vyrobce_.clear();
        }
        // Line values met before the first item have nowhere to go and are ignored.
        if (!radekOtevren_) return;
        RadekFaktury& r = radek_;
        if (sedi("EAN", nazev, uzel, false)) {
            // The stored code is cut to the column, but the search gets it whole and refuses it if
            // it is too long.
            r.carKod = hodnota.trimmed().left(kDelkaKodu);
            zvolKandidata(hodnota.trimmed(), false);
        }
        if (sedi("JK", nazev, uzel, false)) zvolKandidata(upravJK(hodnota.trimmed()), true);
        if (sedi("MNOZ", nazev, uzel))
            if (const auto c = cislo(hodnota, "MNOZ")) r.mnoz = *c;
        if (sedi("CENA", nazev, uzel))
            if (const auto c = cislo(hodnota, "CENA")) r.cena = *c;
        if (sedi("CENAPHE", nazev, uzel, false))
            if (const auto c = cislo(hodnota, "CENAPHE")) r.cenaPHE = *c;
        if (sedi("SLEVA", nazev, uzel, false)) {
            // Lowers the price read so far, so the price has to precede the discount in the file.
            // Zero and negative discounts change nothing.
            if (const auto d = cislo(hodnota, "SLEVA"); d && *d > Currency()) {
                const int kolikrat = m_.vezmi(QStringLiteral("SLEVA")).volba == QLatin1String("1") ? 2 : 1;
                // With the choice "1" the discount is taken twice in sequence, rounded to three
                // decimals after each step: 100 less 10 % is 90, then 81.
                for (int i = 0; i < kolikrat; ++i) r.cena = Zaokrouhli(-3, r.cena * (kSto - *d) / kSto);
            }
        }
        if (sedi("TEXTPOL", nazev, uzel, false)) {
            // The same text goes into two columns of different length; a matched item later
            // replaces the shorter one.
            r.popis = hodnota.trimmed().left(kDelkaPopisu);
            r.poznamka2 = hodnota.trimmed().left(kDelkaPoznamky);
        }
        if (sedi("VYROBCE", nazev, uzel, false)) vyrobce_ = hodnota.trimmed().toUpper();
        if (sedi("EVIDCIS", nazev, uzel)) {
            r.varSymObj = hodnota.trimmed();
            r.evidX = -1;
        }
    }
};

} // namespace

// ---------------------------------------------------------------- the map

MapaFaktury MapaFakturyZRadku(const QList<RadekMapyFaktury>& radky)
{
    // Rows are taken in the given order, and a repeated key replaces the earlier entry.
    MapaFaktury m;
    for (const RadekMapyFaktury& r : radky) {
        const QString klic = r.udajC.trimmed().toUpper();
        if (!klice().contains(klic)) continue;
        PoleFaktury p;
        p.nazev = r.udajD.trimmed().toUpper();
        p.uzel = r.uzelN.trimmed().toUpper();
        bool ok = false;
        const int s = r.udajD.trimmed().toInt(&ok);
        // "3" names the third column directly; a name such as "CENA" gives 0 and has to be found
        // in the header line. The text stays in `nazev` either way, as XML needs it.
        p.sloupec = ok && s > 0 ? s : 0;
        if (klic == QLatin1String("DATUM") || klic == QLatin1String("DATSPLAT")) {
            // Both dates share one mask: the last row with a non-empty one decides, and an empty
            // one leaves the mask as it is.
            m.maskaData = r.klic.trimmed().toUpper().isEmpty() ? m.maskaData : r.klic.trimmed().toUpper();
        } else if (klic == QLatin1String("ITEM")) {
            p.volba = r.klic.trimmed().toUpper();
        } else if (klic == QLatin1String("TEXTPOL")) {
            m.textPol1 = r.klic.toUpper();
        } else {
            p.volba = r.klic;
        }
        m.pole.insert(klic, p);
    }
    return m;
}

MapaFaktury NactiMapuFaktury(db::Database& d, qint64 cisDef)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select UdajC, UdajD, UzelN, Klic from S126 where CisDef = :CisDef order by Radek"));
    q.ParamByName(QStringLiteral("CisDef")).setInt64(cisDef);
    q.ExecQuery();
    QList<RadekMapyFaktury> radky;
    for (; !q.Eof(); q.Next())
        radky << RadekMapyFaktury{q.FieldByName(QStringLiteral("UDAJC")).AsString(),
                                  q.FieldByName(QStringLiteral("UDAJD")).AsString(),
                                  q.FieldByName(QStringLiteral("UZELN")).AsString(),
                                  q.FieldByName(QStringLiteral("KLIC")).AsString()};
    q.Close();
    // Nothing was written, so the read-only transaction is just ended.
    t.rollback();
    return MapaFakturyZRadku(radky);
}

std::vector<stock::ceniky::TDefiniceCeniku> DefiniceFakturDodavatele(db::Database& d, const QString& dodavatel)
{
    std::vector<stock::ceniky::TDefiniceCeniku> v;
    db::Transaction t(d, db::Transaction::ReadOnly);
    QList<int> cisla;
    {
        db::Query q(t, QStringLiteral("select CisDef from S125 where NazevDO = :NazevDO and Typ = 3 and Zpus = 1"));
        // Cut to 40 characters before it is compared with the stored name.
        q.ParamByName(QStringLiteral("NazevDO")).setString(dodavatel.left(40));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) cisla << q.FieldByName(QStringLiteral("CISDEF")).AsInteger();
        q.Close();
    }
    // The numbers were collected first, so the query is closed before NactiDefinici reads in the
    // same transaction. A definition that can't be loaded is left out.
    for (int c : cisla)
        if (auto def = stock::ceniky::NactiDefinici(t, c)) v.push_back(std::move(*def));
    t.rollback();
    return v;
}

MapaFaktury MapaDefinice(const stock::ceniky::TDefiniceCeniku& d)
{
    QList<RadekMapyFaktury> r;
    // A definition already in memory goes through the same builder as one read from S126, so both
    // follow the same rules.
    for (const auto& u : d.mapa) r << RadekMapyFaktury{u.UdajC, u.UdajD, u.UzelN, u.Klic};
    return MapaFakturyZRadku(r);
}

HledaniPolozekFaktury HledaniVDatabazi(db::Database& d, bool carKodyS112)
{
    // The function holds the database by reference and must not be used after it is gone. Each
    // search runs in a short read-only transaction of its own.
    return [&d, carKodyS112](const QString& kod, bool jk) {
        QList<KandidatFaktury> k;
        if (kod.isEmpty() || kod.size() > kDelkaKodu) return k;
        QString sql;
        // With codes kept in S112 an item may have several of them. The left join returns a code
        // even without its item, with the item's texts empty. Short codes are looked up in S010 in
        // either case.
        if (!jk && carKodyS112)
            sql = QStringLiteral("select b.Cislo, s.Nazev, s.Popis, s.MJ, s.SK, s.Druh, s.TypD, b.CarKod, b.JK"
                                 " from S112 b left join S010 s on s.Cislo = b.Cislo where b.CarKod = :Kod order by b.ID");
        else
            sql = QStringLiteral("select Cislo, Nazev, Popis, MJ, SK, Druh, TypD, CarKod, JK from S010 where ") +
                  (jk ? QStringLiteral("JK") : QStringLiteral("CarKod")) + QStringLiteral(" = :Kod order by Cislo");
        db::Transaction t(d, db::Transaction::ReadOnly);
        db::Query q(t, sql);
        q.ParamByName(QStringLiteral("Kod")).setString(kod);
        q.ExecQuery();
        const auto s = [&q](const char* p) { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); };
        for (; !q.Eof(); q.Next())
            k << KandidatFaktury{s("CISLO"), s("NAZEV"), s("POPIS"), s("MJ"), s("SK"), s("DRUH"), s("TYPD"), s("CARKOD"), s("JK")};
        q.Close();
        t.rollback();
        return k;
    };
}

std::optional<QDate> DatumZFaktury(const QString& text, const QString& maska)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const QDate d = PrevedDatum(t, maska);
    const QDate dnes = programtime::today();
    // Any day other than today is a real result of the conversion; the rest of the method deals
    // with today alone.
    if (d != dnes) return d;
    // Today comes also for a text that is no date: today's own date in the mask's form is one.
    QString f = maska;
    // Rewrites the mask in Qt's letters, "DD.MM.YYYY" to "dd.MM.yyyy"; the months stay in capitals
    // because Qt reads "mm" as minutes.
    f.replace(QStringLiteral("YYYY"), QStringLiteral("yyyy")).replace(QStringLiteral("YY"), QStringLiteral("yy"));
    f.replace(QStringLiteral("DD"), QStringLiteral("dd")).replace(QLatin1Char('D'), QLatin1Char('d'));
    if (t == dnes.toString(f)) return d;
    if (maska == QLatin1String("D.M.YYYY") && QDate::fromString(t, QStringLiteral("d.M.yyyy")) == dnes) return d;
    return std::nullopt;
}

CenaVKurzu PrevedCenuKurzem(Currency cenaCM, Currency kurz, int pocDm)
{
    // The number of decimals is kept between 0 and 4. At 2 decimals 10.55 at a rate of 25.125
    // gives 265.07, and the price in the foreign currency is returned beside it unchanged.
    return {Zaokrouhli(int8_t(-std::clamp(pocDm, 0, 4)), cenaCM * kurz), cenaCM};
}

// ---------------------------------------------------------------- delimited text

VysledekFaktury CtiFakturyCSV(const QStringList& radky, const MapaFaktury& mapa, int csvHead, int csvData,
                              const HledaniPolozekFaktury& hledej)
{
    VysledekFaktury v;
    QMap<QString, int> sloupce;
    // Starts with the column numbers from the map; 0 marks a value not read unless the header line
    // supplies its column.
    for (auto p = mapa.pole.constBegin(); p != mapa.pole.constEnd(); ++p) sloupce.insert(p.key(), p->sloupec);
    static const QStringList titulky = {
        QStringLiteral("FAKTURA"), QStringLiteral("DODLIST"), QStringLiteral("OBJEDNAVKA"), QStringLiteral("DATUM"),
        QStringLiteral("DATSPLAT"), QStringLiteral("EVIDCIS"), QStringLiteral("EAN"), QStringLiteral("JK"),
        QStringLiteral("CISLO"), QStringLiteral("VYROBCE"), QStringLiteral("MNOZ"), QStringLiteral("CENA"),
        QStringLiteral("MENA"), QStringLiteral("TEXTPOL"), QStringLiteral("TEXTPOL2"), QStringLiteral("TEXTPOL3"),
        QStringLiteral("TEXTPOL4"), QStringLiteral("TEXTPOL5"), QStringLiteral("POZNAMKA")};
    QMap<QString, int> poHlave;   // the heads by their invoice number, upper case
    // `soucty` and `citace` run parallel to `v.faktury`: the same index gives an invoice's total
    // and its last line number, so all three have to grow together.
    QList<Currency> soucty;
    QList<int> citace;
    QString cisDokl;
    int aktualni = -1;
    for (int n = 1; n <= radky.size(); ++n) {
        QString zbytek = radky[n - 1];
        QStringList pole;
        while (!zbytek.trimmed().isEmpty() && pole.size() < 1000) pole << VezmiPoleCSV(zbytek);
        // Lines count from 1, so a `csvHead` of 0 means no header. A column found by its title
        // replaces the number from the map.
        if (n == csvHead) {
            for (int i = 0; i < pole.size(); ++i)
                for (const QString& k : titulky)
                    if (mapa.ma(k) && pole[i].toUpper() == mapa.vezmi(k).nazev) sloupce[k] = i + 1;
        }
        // Blank lines are skipped, and so is what stands before the first data line; the header
        // was already used above.
        if (n < csvData || pole.isEmpty()) continue;
        {
            // A line cut short (a file cut in its last line) lacks columns
            // the map reads: its values would be taken as nothing.
            const int poli = pocetPoliCSV(radky[n - 1]);
            QString chybi;
            int nejvyssi = 0;
            for (auto s = sloupce.constBegin(); s != sloupce.constEnd(); ++s)
                if (s.value() > poli && s.value() > nejvyssi) nejvyssi = s.value(), chybi = s.key();
            if (nejvyssi > 0) {
                v.chyby << QStringLiteral("Řádek %1 souboru je neúplný: chybí sloupec %2 (%3).").arg(n).arg(nejvyssi).arg(chybi);
                continue;
            }
        }
        const auto vezmi = [&](const char* k) {
            const int s = sloupce.value(QLatin1String(k));
            // An unmapped value has column 0 and reads as an empty text, so optional columns need
            // no test of their own.
            return s >= 1 && s <= pole.size() ? pole[s - 1] : QString();
        };
        const QString faktura = vezmi("FAKTURA");
        // `cisDokl` starts empty, so without the second condition a first line with no invoice
        // number would find no invoice open.
        if (faktura != cisDokl || aktualni < 0) {
            const QString klic = faktura.toUpper();
            if (const auto h = poHlave.constFind(klic); h != poHlave.constEnd()) {
                aktualni = *h;
            } else {
                NactenaFaktura f;
                f.hlava.varSym = faktura;
                f.hlava.dodList = vezmi("DODLIST");
                f.hlava.objednavka = vezmi("OBJEDNAVKA");
                // The head is taken from the invoice's first line alone; differing dates on later
                // lines are not looked at.
                for (const auto& [k, clen] : {std::pair{"DATUM", &HlavaFaktury::datVyst},
                                              std::pair{"DATSPLAT", &HlavaFaktury::datSplat}}) {
                    const QString t = vezmi(k);
                    if (t.isEmpty()) continue;
                    if (const auto d = DatumZFaktury(t, mapa.maskaData)) f.hlava.*clen = *d;
                    else v.chyby << chybaRadku(n, QStringLiteral("datum (%1)").arg(QLatin1String(k)), t);
                }
                f.hlava.mena = vezmi("MENA").toUpper();
                v.faktury << f;
                soucty << Currency();
                citace << 0;
                aktualni = int(v.faktury.size()) - 1;
                poHlave.insert(klic, aktualni);
            }
            cisDokl = faktura;
        }
        RadekFaktury r;
        r.varSym = faktura;
        r.radek = ++citace[aktualni];
        r.cislo = CisloRadkuFaktury(vezmi("CISLO")).left(kDelkaCisla);
        QStringList texty{vezmi("TEXTPOL")};
        for (const char* k : {"TEXTPOL2", "TEXTPOL3", "TEXTPOL4", "TEXTPOL5"})
            if (!vezmi(k).isEmpty()) texty << vezmi(k);
        // The non-empty texts are joined by spaces and cut afterwards, so later parts fill what
        // the first leaves free.
        const QString text = texty.join(QLatin1Char(' ')).trimmed();
        r.popis = text.left(kDelkaPopisu);
        r.poznamka2 = text.left(kDelkaPoznamky);
        const QString mnozT = vezmi("MNOZ"), cenaT = vezmi("CENA");
        // An empty field means zero and is no fault; a text that can't be read is one.
        const auto mnoz = mnozT.trimmed().isEmpty() ? std::optional<Currency>(Currency()) : MnozZFakturyCSV(mnozT);
        const auto cena = cenaT.trimmed().isEmpty() ? std::optional<Currency>(Currency()) : CenaZFakturyCSV(cenaT);
        if (!mnoz) v.chyby << chybaRadku(n, QStringLiteral("množství"), mnozT);
        if (!cena) v.chyby << chybaRadku(n, QStringLiteral("cena"), cenaT);
        r.mnoz = mnoz.value_or(Currency());
        r.cena = cena.value_or(Currency());
        const std::optional<Currency> hodnota =
            hodnotaRadkuJde(r.mnoz, r.cena) ? doklad::ZakladRadku(r.mnoz, r.cena, QString()) : std::nullopt;
        // Reported only if both values were readable, as an unreadable one already has its own
        // message.
        if (mnoz && cena && !hodnota)
            v.chyby << QStringLiteral("Řádek %1 souboru: množství nebo množství krát cena je příliš velké.").arg(n);
        r.carKod = vezmi("EAN").left(kDelkaKodu);
        const QString ean = vezmi("EAN");
        // Searched with the whole code, not the cut one stored in the line; a code longer than the
        // column is not searched.
        if (!ean.isEmpty() && ean.size() <= kDelkaKodu && hledej) {
            const QList<KandidatFaktury> k = hledej(ean, false);
            const int i = vyberKandidata(k, vezmi("VYROBCE").toUpper());
            // A match replaces the supplier's item number or "###" with the item's own. If several
            // items share the code and none mentions the maker, the line stays as the file gave
            // it.
            if (i >= 0) prevezmiKandidata(r, k[i], true);
        }
        if (hodnota) doklad::PrictiKSouctu(soucty[aktualni], hodnota);
        v.faktury[aktualni].radky << r;
    }
    for (int i = 0; i < v.faktury.size(); ++i) v.faktury[i].hlava.kcCelk = soucty[i];
    if (!v.chyby.isEmpty()) v.faktury.clear();
    return v;
}

// ---------------------------------------------------------------- XML

VysledekFaktury CtiFakturyXML(const QByteArray& data, const MapaFaktury& mapa, bool utf16,
                              const HledaniPolozekFaktury& hledej)
{
    QByteArray b = data;
    if (utf16 && !b.startsWith("\xFF\xFE") && !b.startsWith("\xFE\xFF")) {
        // UTF-16 without its mark: the text again in UTF-8, its declaration saying so.
        QStringDecoder d(QStringDecoder::Utf16LE);
        QString t = d.decode(b);
        static const QRegularExpression deklarace(QStringLiteral("^(<\\?xml[^>]*encoding\\s*=\\s*[\"'])[^\"']*"));
        // The declaration has to follow the new bytes: encoding="utf-16" becomes encoding="UTF-8",
        // or it would contradict the text handed to the parser.
        t.replace(deklarace, QStringLiteral("\\1UTF-8"));
        b = t.toUtf8();
    }
    QString chyba;
    const xml::Document doc = xml::parse(b, &chyba);
    // A text that can't be parsed gives one message and no invoice.
    if (doc.isNull() || !doc.root())
        return {{}, {QStringLiteral("Při načítání faktury došlo k chybě ! ") + chyba}};
    CteniXML cteni(mapa, hledej);
    cteni.projdi(doc.root());
    return cteni.konec();
}

VysledekFaktury NactiSouborFaktury(const QString& soubor, const MapaFaktury& mapa, int csvHead, int csvData,
                                   const HledaniPolozekFaktury& hledej)
{
    const QString jmeno = QFileInfo(soubor).fileName();
    const QString prip = QFileInfo(soubor).suffix().toUpper();
    if (prip != QLatin1String("CSV") && prip != QLatin1String("XML"))
        return {{}, {QStringLiteral("Nebyla načtena žádná faktura !")}};
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return {{}, {QStringLiteral("Soubor „%1“ nelze otevřít: %2").arg(jmeno, f.errorString())}};
    if (f.size() > kMaxSouborFaktury)
        return {{}, {QStringLiteral("Soubor „%1“ je příliš velký (nejvýše %2 MB).").arg(jmeno).arg(kMaxSouborFaktury >> 20)}};
    // Reads one byte more than allowed, so a file that grew after the size test is still noticed.
    const QByteArray b = f.read(kMaxSouborFaktury + 1);
    if (b.size() > kMaxSouborFaktury)
        return {{}, {QStringLiteral("Soubor „%1“ je příliš velký (nejvýše %2 MB).").arg(jmeno).arg(kMaxSouborFaktury >> 20)}};
    // For XML `csvHead` is no line number: the value 2 says that the file is UTF-16.
    if (prip == QLatin1String("XML")) return CtiFakturyXML(b, mapa, csvHead == 2, hledej);
    // A text file holds no zero byte (outside UTF-16, which has its mark).
    const bool utf16 = b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF");
    if (!utf16 && b.contains('\0')) return {{}, {QStringLiteral("Soubor „%1“ není textový soubor.").arg(jmeno)}};
    const QString text = textSouboru(b);
    // "\r\n" stands first in the pattern, so a Windows line end counts once and the line numbers
    // in the messages fit the file.
    QStringList radky = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    while (!radky.isEmpty() && radky.last().trimmed().isEmpty()) radky.removeLast();
    // Every line of a whole file ends with its line end: a last line without
    // one is where the file was cut.
    if (!radky.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        return {{}, {QStringLiteral("Řádek %1 souboru je neúplný: chybí konec řádku.").arg(radky.size())}};
    // Blank lines inside the file were kept, so `csvHead` and `csvData` count the lines as they
    // stand in it.
    return CtiFakturyCSV(radky, mapa, csvHead, csvData, hledej);
}

} // namespace stock::pohyb

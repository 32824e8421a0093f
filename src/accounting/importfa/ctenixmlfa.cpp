// XML invoice files of programs we know (MRP, the document layout, BizBox,
// Carsen) read straight into the import's heads and lines: one walk over the
// element tree, the current head and line held while their elements come,
// each head checked against the book like those of every other format.
#include <QFile>
#include <QSet>
#include "accounting/importfa/ctenifa.h"
#include "accounting/importfa/mapovanifa_p.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/xml.h"
#include "shared/text/dates.h"

namespace importfa {

namespace {

// The part of the invoice the walk is in. The walk reports only the start of elements, so a part
// lasts until an element that opens another one, and the same element name can mean different
// things in different parts.
enum class CastXML { Zadna, Hlava, Radky, Souhrn };

// The band totals the file states for a head; a band it does not state
// comes from the head's lines.
struct SouctySouboru {
    // An optional that is set means the file stated the value, even when it is zero; index 0 is
    // not used. zavriHlavu takes a stated base as it is, but looks further when the stated VAT is
    // zero.
    std::optional<Currency> bd[4], dph[4];   // 1 reduced, 2 basic, 3 second reduced
    std::optional<Currency> celkem;          // the total to pay
    Currency souhrn;                         // the totals by rate of the summary, added
    bool maSouhrn = false;
};

// The line being collected. It reaches a4 only in zavriRadek, because its elements come one by one
// and the amounts can be worked out only when they are all known. Values the file leaves out stay
// zero or empty.
struct RadekXML {
    bool otevren = false;
    QString popis, cislo;
    Currency mnoz, cena, sazba, kcbd, kcdph;
    bool cenaSDani = false;   // the unit price is given with VAT
};

// The head is filled directly in the current record of a2 through b_, while the line waits in l_
// and the totals in s_ and the band arrays. One object reads one file; projdi must be followed by
// zavri, or the last invoice is never completed.
class CteniXML {
public:
    CteniXML(BehPripravy& b, RozvrhXML r, db::Query& kurz, QSet<int64_t>& cisla) : b_(b), r_(r), kurz_(kurz), cisla_(cisla) {}
    void projdi(const _xmlNode* n, const QString& rodic);
    void zavri();

private:
    void prvek(const QString& j, const QString& rodic, const QString& h);
    void mrp(const QString& j, const QString& rodic, const QString& h);
    void doklad(const QString& j, const QString& h);
    void bizbox(const QString& j, const QString& rodic, const QString& h);
    void carsen(const QString& j, const QString& h);
    bool souhrn(const QString& j, const QString& h);
    bool odberatel(const QString& j, const QString& rodic, const QString& h);
    bool adresaBizBox(const QString& j, const QString& rodic, const QString& h);
    void radekBizBox(const QString& j, const QString& h);
    void novaFaktura();
    void novyRadek(bool zaloha);
    void zavriRadek();
    void zavriHlavu();
    Currency kurzHlavy();
    void datumyHlavy();
    void cislo(const QString& h);
    void datum(const char* pole, const QString& h);
    void text(const char* pole, const QString& h, int delka);
    void jmeno(const QString& h);
    void sazbaSlovem(const QString& h, bool presne);
    Currency castka(const char* pole, const QString& h);
    int pasmo(Currency sazba) const;
    void prictiZaklad(Currency kcbd, Currency sazba);

    BehPripravy& b_;
    // Set once for the file; it picks the method that reads each element.
    RozvrhXML r_;
    db::Query& kurz_;
    CastXML cast_ = CastXML::Zadna;
    // hlava_ says that a head is open. jeAdr_ and jeDod_ tell whose address is being read,
    // jeZalFa_ marks the whole invoice as an advance invoice, jeZal_ only the current line as a
    // deducted advance, and sDani_ keeps the price setting of the last BizBox item.
    bool hlava_ = false, jeAdr_ = false, jeDod_ = false, jeZalFa_ = false, jeZal_ = false, sDani_ = false;
    int64_t cisFa2_ = 0;
    int radekXML_ = 0;
    QStringList vadyRadku_;
    RadekXML l_;
    SouctySouboru s_;
    // What the lines add up to: bases and VAT by band, index 0 for bases in no band. Deducted
    // advances go to kcND_ and kcZal_ instead. zavriHlavu uses the bands where the file states no
    // totals.
    Currency bdRadku_[4], dphRadku_[4], kcND_, kcZal_;
    // A reference to the caller's set, so that a number repeated in another file of the same run
    // is noticed too.
    QSet<int64_t>& cisla_;   // the numbers of every file read in the run
};

// A name as the layouts compare it: upper-cased, without its prefix.
QString JmenoPrvku(const _xmlNode* n)
{
    return xml::name(n).toUpper();
}

// The element is handled before its children, so a block such as "ITEMS" switches the state before
// its content comes. The children get the upper-cased name of their parent; the root gets an empty
// one.
void CteniXML::projdi(const _xmlNode* n, const QString& rodic)
{
    const std::vector<_xmlNode*> deti = xml::children(n);
    const QString j = JmenoPrvku(n);
    // an element's own text counts only when it holds nothing else
    const QString h = deti.empty() ? xml::text(n).trimmed() : QString();
    prvek(j, rodic, h);
    for (const _xmlNode* d : deti) projdi(d, j);
}

void CteniXML::prvek(const QString& j, const QString& rodic, const QString& h)
{
    switch (r_) {
    case RozvrhXML::MRP: mrp(j, rodic, h); break;
    case RozvrhXML::Doklad: doklad(j, h); break;
    case RozvrhXML::BizBox: bizbox(j, rodic, h); break;
    case RozvrhXML::Carsen: carsen(j, h); break;
    case RozvrhXML::Obecny: break;
    }
}

void CteniXML::novaFaktura()
{
    // The order is fixed: the line adds its amounts to the head's bands, the head is completed
    // from them, and only then may a new record be started and the sums cleared. Closing does
    // nothing when no line or head is open, as at the first invoice.
    zavriRadek();
    zavriHlavu();
    b_.novaHlava(QString());
    hlava_ = true;
    s_ = SouctySouboru();
    for (int i = 0; i < 4; ++i) bdRadku_[i] = dphRadku_[i] = Currency();
    kcND_ = kcZal_ = Currency();
    cisFa2_ = 0;
    jeZalFa_ = jeZal_ = jeAdr_ = jeDod_ = false;
    radekXML_ = 0;
    cast_ = CastXML::Hlava;
    // Carsen names no book either: its invoices go into the chosen one like all
    b_.a2.FieldByName(QStringLiteral("KNIHA")).setAsInteger(b_.p.kniha);
}

void CteniXML::novyRadek(bool zaloha)
{
    // The previous line is closed before jeZal_ changes, because prictiZaklad reads that flag for
    // the line being closed. Otherwise an ordinary line followed by an advance would itself be
    // booked as an advance.
    zavriRadek();
    if (!hlava_) return;   // a line before any invoice belongs to none
    l_ = RadekXML();
    l_.otevren = true;
    vadyRadku_.clear();
    jeZal_ = zaloha;
    // Lines are numbered from 1 within their invoice, advances included.
    ++radekXML_;
}

void CteniXML::cislo(const QString& h)
{
    // The number is kept for the lines as well: zavriRadek writes it as their link to the head, so
    // it has to be read before the first line is closed.
    cisFa2_ = b_.cislo("FAKTURA", h);
}

void CteniXML::datum(const char* pole, const QString& h)
{
    QString t = h;
    // a time after the date ("2024-03-02T00:00:00") goes
    if (t.size() > 10 && t.at(10) == QLatin1Char('T')) t.truncate(10);
    b_.datum(pole, t);
}

// A text of the file cut to what the layout and the column take.
void CteniXML::text(const char* pole, const QString& h, int delka)
{
    // The smaller of the two limits applies: a layout limit of 50 for a column of 40 keeps 40
    // characters. A column with no size of its own is held only by the layout's limit.
    const int sloupec = b_.a2.FieldByName(QLatin1String(pole)).def().size;
    b_.text(pole, h.left(sloupec > 0 ? std::min(delka, sloupec) : delka));
}

void CteniXML::jmeno(const QString& h)
{
    // The first name fills NAZEV and NAZEV1, and one that comes when NAZEV is already filled goes
    // to NAZEV2. A third would replace the second.
    if (!b_.a2.FieldByName(QStringLiteral("NAZEV")).AsString().isEmpty()) {
        text("NAZEV2", h, 50);
        return;
    }
    text("NAZEV", h, 40);
    text("NAZEV1", h, 50);
}

Currency CteniXML::castka(const char* pole, const QString& h)
{
    // An empty element is a zero without any complaint; an unreadable amount or one beyond the
    // limit on either side is also zero, but marked. The limit itself is still accepted.
    if (h.isEmpty()) return Currency();
    const std::optional<Currency> c = PrectiCastku(h);
    if (!c || *c > Currency::fromInt(MezCastkyImportu) || *c < Currency::fromInt(-MezCastkyImportu)) {
        const QString v = QStringLiteral("částku %1 „%2“ nelze přečíst").arg(QLatin1String(pole), h.left(40));
        // The fault belongs to the line while one is open, else to the head. This is why the
        // summary blocks close the line before their amounts are read.
        if (l_.otevren) vadyRadku_ << v;
        else b_.vada(v);
        return Currency();
    }
    return *c;
}

void CteniXML::sazbaSlovem(const QString& h, bool presne)
{
    const QString s = presne ? h : h.toUpper();
    // Any other word, an empty one included, means a zero rate. With presne the letter case
    // counts: "High" gives the basic rate without it and zero with it.
    l_.sazba = s == QLatin1String("HIGH") ? b_.p.dph2 : s == QLatin1String("LOW") ? b_.p.dph1 : Currency();
}

// The band of a rate (1 reduced, 2 basic, 3 second reduced), 0 for none; a
// rate the firm does not have (0 where it has no second reduced one) is no band.
int CteniXML::pasmo(Currency sazba) const
{
    // Zero is sorted out first, because a firm without a second reduced rate has dph3 at 0 and a
    // zero-rated line would otherwise land in band 3.
    if (sazba.isZero()) return 0;
    if (sazba == b_.p.dph1) return 1;
    if (sazba == b_.p.dph2) return 2;
    if (sazba == b_.p.dph3) return 3;
    return 0;
}

void CteniXML::prictiZaklad(Currency kcbd, Currency sazba)
{
    const int i = pasmo(sazba);
    // The rate decides before the kind of line: an advance whose rate matches a band is added to
    // that band like any other line, and only one without a band goes to the advance sums.
    if (i > 0) bdRadku_[i] += kcbd;
    else if (jeZal_) {
        // a deducted advance is outside VAT and paid
        kcND_ += kcbd;
        kcZal_ += kcbd;
        l_.popis = QStringLiteral("uhrazena záloha");
    } else {
        bdRadku_[0] += kcbd;
    }
}

// The line as complete: its base from quantity and price when the file gave
// none, counted once into its head's bands.
void CteniXML::zavriRadek()
{
    if (!l_.otevren) return;
    // Cleared at once, so that a second call cannot count the same line again.
    l_.otevren = false;
    MemTable& a4 = b_.a4;
    Currency cena = l_.cena, cenaD;
    // Both prices are needed below, so the one the file does not give is worked out from the
    // other: at a rate of 21, a price of 121 with VAT stands for 100 without it.
    if (l_.cenaSDani) {
        cenaD = l_.cena;
        cena = doklad::CenaBezDane(cenaD, l_.sazba).value_or(Currency());
    } else {
        const std::optional<Currency> d = doklad::CenaSDani(cena, l_.sazba);
        if (!d) vadyRadku_ << QStringLiteral("cena řádku je mimo rozsah faktury");
        cenaD = d.value_or(Currency());
    }
    // A zero base counts as not given, so 3 pieces at 100 make 300. A base stated by the file is
    // kept even when it differs from quantity times price.
    if (l_.kcbd.isZero()) {
        const std::optional<Currency> h = doklad::HodnotaMnozstvi(l_.mnoz, cena);
        const std::optional<Currency> k = h ? doklad::CastkaVKc(*h, Currency::fromInt(1), Currency::fromInt(1)) : std::nullopt;
        if (!k) vadyRadku_ << QStringLiteral("částka řádku je mimo rozsah faktury");
        l_.kcbd = k.value_or(Currency());
    }
    // This has to precede the writing of the record, since it may replace the text of an advance
    // line.
    prictiZaklad(l_.kcbd, l_.sazba);
    const int p = pasmo(l_.sazba);
    // VAT of a line outside the bands is still written to the line below, but enters no total of
    // the head.
    if (p > 0) dphRadku_[p] += l_.kcdph;
    a4.Append();
    a4.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(cisFa2_);
    a4.FieldByName(QStringLiteral("RADEK")).setAsInteger(radekXML_);
    a4.FieldByName(QStringLiteral("DRUH")).setAsString(QStringLiteral("0"));
    a4.FieldByName(QStringLiteral("CISLO")).setAsString(l_.cislo.left(15));
    a4.FieldByName(QStringLiteral("POPIS")).setAsString(l_.popis.left(300));
    a4.FieldByName(QStringLiteral("MJ")).setAsString(QStringLiteral("Kč"));
    a4.FieldByName(QStringLiteral("KOEFMJ")).setAsCurrency(Currency::fromInt(1));
    // The type follows the band and not the rate itself: a rate the firm does not have gets "009",
    // while SAZBADPH still shows the rate as the file gave it.
    a4.FieldByName(QStringLiteral("TYPDPH"))
        .setAsString(p == 1 ? QStringLiteral("215") : p == 2 ? QStringLiteral("210") : p == 3 ? QStringLiteral("218") : QStringLiteral("009"));
    a4.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(l_.sazba);
    a4.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(l_.mnoz);
    for (const char* f : {"PCENA", "PCENAP"}) a4.FieldByName(QLatin1String(f)).setAsCurrency(cena);
    for (const char* f : {"PCENAD", "PCENAPD"}) a4.FieldByName(QLatin1String(f)).setAsCurrency(cenaD);
    a4.FieldByName(QStringLiteral("KCBD")).setAsCurrency(l_.kcbd);
    a4.FieldByName(QStringLiteral("KCDPH")).setAsCurrency(l_.kcdph);
    a4.FieldByName(QStringLiteral("UCET")).setAsString(QStringLiteral("000000"));
    a4.FieldByName(QStringLiteral("TISKPARAM")).setAsString(QStringLiteral("0000000000"));
    // All faults of the line end in one text; an empty one means that none was found.
    a4.FieldByName(QStringLiteral("VADA")).setAsString(vadyRadku_.join(QStringLiteral("; ")).left(500));
    a4.Post();
}


Currency CteniXML::kurzHlavy()
{
    MemTable& a2 = b_.a2;
    QString mena = a2.FieldByName(QStringLiteral("MENA")).AsString().trimmed().toUpper();
    // A missing currency and "Kč" are both taken as the crown, so neither asks for a rate.
    if (mena.isEmpty() || mena == QStringLiteral("KČ")) mena = QStringLiteral("CZK");
    b_.text("MENA", mena);
    Currency k = Currency::fromInt(1);
    if (mena != QLatin1String("CZK")) {
        // a foreign invoice at the rate of its VAT day; without it the invoice is
        // marked rather than written at the value of a crown
        const QDate d = a2.FieldByName(QStringLiteral("DATDPH")).AsDate();
        // The lookup uses DATDPH, which datumyHlavy has filled by now even when the file gave no
        // such date.
        kurz_.ParamByName(QStringLiteral("Kod")).setString(mena);
        kurz_.ParamByName(QStringLiteral("Datum")).setDate(d);
        kurz_.ExecQuery();
        // A rate of zero or less counts as no rate: k stays 1 and the head gets a fault.
        if (!kurz_.Eof() && kurz_.field(0).AsCurrency() > Currency()) k = kurz_.field(0).AsCurrency();
        else b_.vada(QStringLiteral("kurz %1 ke dni %2 není v kurzovním lístku").arg(mena, d.toString(QStringLiteral("d.M.yyyy"))));
        // The query is shared by all invoices of the run and is closed before the next one sets
        // its parameters.
        kurz_.Close();
    }
    b_.nastavCastku("KURZ", k);
    b_.nastavCastku("KOEFKURZU", Currency::fromInt(1));
    return k;
}

void CteniXML::datumyHlavy()
{
    MemTable& a2 = b_.a2;
    const MemField vyst = a2.FieldByName(QStringLiteral("DATVYST"));
    if (vyst.isNull()) {
        b_.vada(QStringLiteral("faktura nemá datum vystavení"));
        // Today's date only stands in, so that the other dates and the period have something to
        // start from; the fault recorded above still marks the invoice.
        vyst.setAsDate(programtime::today());
    }
    // a file without the supply's or the due date has them on the issue
    for (const char* f : {"DATDPH", "DATSPLAT"})
        if (a2.FieldByName(QLatin1String(f)).isNull()) b_.datumHodnota(f, vyst.AsDate());
}

// The head as complete: the bands the file states, else those of its lines;
// the VAT the file or its lines give, else of the band at the firm's rate;
// the total the file states (with the advances it deducts), else the sum.
void CteniXML::zavriHlavu()
{
    if (!hlava_) return;
    // Cleared first, so that a head is completed once even when zavri follows right after.
    hlava_ = false;
    MemTable& a2 = b_.a2;
    // The dates come first, as both the exchange rate and the period further down are taken from
    // them.
    datumyHlavy();
    b_.text("DRUH", QStringLiteral("B"));
    b_.text("PUVOD", QStringLiteral("U"));
    if (a2.FieldByName(QStringLiteral("FORMAUHR")).AsString().isEmpty()) b_.text("FORMAUHR", QStringLiteral("F"));
    b_.vychoziBlok(false);
    const Currency sazby[4] = {Currency(), b_.p.dph1, b_.p.dph2, b_.p.dph3};
    const char* bdPole[4] = {nullptr, "KCBD1", "KCBD2", "KCBD3"};
    const char* dphPole[4] = {nullptr, "KCDPH1", "KCDPH2", "KCDPH3"};
    // The sum starts with what lies outside VAT, the advances and the lines in no band, which KCND
    // holds together. The three bands and their VAT are added in the loop.
    std::optional<Currency> soucet = kcND_ + bdRadku_[0];
    b_.nastavCastku("KCND", *soucet);
    for (int i = 1; i < 4; ++i) {
        // The sources are tried in turn for each band on its own. With no VAT from the file or the
        // lines, a base of 1000 at a rate of 21 gets 210.
        const Currency bd = s_.bd[i].value_or(bdRadku_[i]);
        Currency dph = s_.dph[i].value_or(Currency());
        if (dph.isZero()) dph = dphRadku_[i];
        if (dph.isZero()) dph = doklad::DPHZakladu(bd, sazby[i]);
        b_.nastavCastku(bdPole[i], bd);
        b_.nastavCastku(dphPole[i], dph);
        if (!doklad::PrictiKSouctu(*soucet, bd) || !doklad::PrictiKSouctu(*soucet, dph)) soucet.reset();
    }
    // The stated total to pay comes before the sum of the summary's totals by rate; maSouhrn tells
    // a summary that was read from one that never came.
    const std::optional<Currency> dane = s_.celkem ? s_.celkem : s_.maSouhrn ? std::optional<Currency>(s_.souhrn) : std::nullopt;
    Currency celkem = soucet.value_or(Currency());
    // A stated zero does not count and leaves the sum of the bands. The advances are added with
    // the sign their lines have.
    if (dane && !dane->isZero()) celkem = *dane + kcZal_;
    if (!soucet) b_.vada(QStringLiteral("částka FAKTCELK je mimo rozsah faktury"));
    b_.nastavCastku("FAKTCELK", celkem);
    // This also writes MENA, KURZ and KOEFKURZU. FAKTCELK stays in the currency of the invoice,
    // and KCCELC is the same total at this rate.
    const Currency k = kurzHlavy();
    const std::optional<Currency> kc = doklad::CastkaVKc(celkem, k, Currency::fromInt(1));
    if (!kc) b_.vada(QStringLiteral("částka KCCELC je mimo rozsah faktury"));
    b_.nastavCastku("KCCELC", kc.value_or(Currency()));
    a2.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(VratObdobi(a2.FieldByName(QStringLiteral("DATVYST")).AsDate()));
    b_.text("UCETUC", b_.p.ucet311);
    b_.text("TYPCEN", QStringLiteral("0"));
    for (const char* f : {"KCZAL", "KRCM"}) b_.nastavCastku(f, Currency());
    // The invoicing address is copied from the customer only when its name is still empty; then
    // all six fields are taken, so that parts of two addresses do not mix.
    if (a2.FieldByName(QStringLiteral("ADRNAZEV1")).AsString().isEmpty()) {
        const char* z[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"};
        const char* c[] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};
        for (int i = 0; i < 6; ++i) b_.text(c[i], a2.FieldByName(QLatin1String(z[i])).AsString());
    }
    // one invoice twice (in two files of an archive) would be written over itself
    if (cisFa2_ > 0 && cisla_.contains(cisFa2_)) b_.vada(QStringLiteral("faktura je v souborech dvakrát"));
    cisla_.insert(cisFa2_);
    // It comes last, when all fields of the head are filled in and all its faults recorded.
    b_.kontrolaAUlozeni();
}

// Needed after the walk, because an invoice is otherwise closed only by the start of the next one.
// The line goes first, as its amounts belong to the head's totals.
void CteniXML::zavri()
{
    zavriRadek();
    zavriHlavu();
    cast_ = CastXML::Zadna;
}

// The summary of MRP and BizBox: the bands by rate and their totals.
bool CteniXML::souhrn(const QString& j, const QString& h)
{
    static const char* bd[4] = {nullptr, "PRICELOW", "PRICEHIGH", "PRICE3"};
    // Names are compared whole, so "PRICELOW", "PRICELOWVAT" and "PRICELOWSUM" go to the base, the
    // VAT and the total. Sums of 1120 and 1210 in two bands make souhrn 2330. An element that fits
    // none gives false and changes nothing.
    for (int i = 1; i < 4; ++i) {
        const QString z = QLatin1String(bd[i]);
        if (j == z) s_.bd[i] = castka(bd[i], h);
        else if (j == z + QLatin1String("VAT")) s_.dph[i] = castka(bd[i], h);
        else if (j == z + QLatin1String("SUM")) {
            s_.souhrn += castka(bd[i], h);
            s_.maSouhrn = true;
        } else
            continue;
        return true;
    }
    return false;
}

// The customer's name and address of MRP's "COMPANY" block.
bool CteniXML::odberatel(const QString& j, const QString& rodic, const QString& h)
{
    // True means the element was used and the caller must not look at it again. "IDS" counts only
    // below "COUNTRY", since the same name occurs in other places. A code "110 00" loses its space
    // before it is cut to 5 characters.
    if (j == QLatin1String("NAME")) jmeno(h);
    else if (j == QLatin1String("CITY")) text("MISTO", h, 40);
    else if (j == QLatin1String("STREET")) text("ULICE", h, 40);
    else if (j == QLatin1String("ZIPCODE") || j == QLatin1String("ZIP")) text("PSC", QString(h).remove(QLatin1Char(' ')), 5);
    else if (j == QLatin1String("IDS") && rodic == QLatin1String("COUNTRY")) text("ZEME", h, 30);
    else if (j == QLatin1String("COMPANYID") || j == QLatin1String("ICO")) text("ICO", h, 10);
    else if (j == QLatin1String("VATNUMBER") || j == QLatin1String("DIC")) text("DIC", h, 15);
    else if (j == QLatin1String("PHONE")) text("TEL1", h, 20);
    else if (j == QLatin1String("EMAIL")) text("EMAIL", h, 50);
    else return false;
    return true;
}

void CteniXML::mrp(const QString& j, const QString& rodic, const QString& h)
{
    // A new invoice is tested before anything else, so it is noticed in whatever part the previous
    // one ended. What comes before the first invoice is skipped.
    if (j == QLatin1String("INVOICE")) return novaFaktura();
    if (!hlava_) return;
    if (j == QLatin1String("ITEMS")) {
        cast_ = CastXML::Radky;
        return;
    }
    if (j == QLatin1String("SUMVALUES")) {
        // The last line has to be closed here: a fault in the summary's amounts would otherwise be
        // written to it instead of the head.
        zavriRadek();
        cast_ = CastXML::Souhrn;
        return;
    }
    if (j == QLatin1String("PAYMENTS")) {
        zavriRadek();
        // The payments are skipped; their elements would otherwise be taken for values of the last
        // line.
        cast_ = CastXML::Zadna;
        return;
    }
    if (cast_ == CastXML::Souhrn) {
        souhrn(j, h);
        return;
    }
    if (cast_ == CastXML::Radky) {
        // An item starts a line and the elements after it fill that line until the next item.
        // Values met while no line is open are left out.
        if (j == QLatin1String("ITEM")) novyRadek(false);
        else if (j == QLatin1String("INVOICEADVANCEPAYMENTITEM")) novyRadek(true);
        else if (!l_.otevren) return;
        else if (j == QLatin1String("DESCRIPTION")) l_.popis = h;
        else if (j == QLatin1String("QUANTITY")) l_.mnoz = castka("MNOZ", h);
        else if (j == QLatin1String("TAXPERCENT")) l_.sazba = castka("SAZBADPH", h);
        else if (j == QLatin1String("UNITPRICE")) l_.cena = castka("PCENA", h);
        else if (j == QLatin1String("CODE")) l_.cislo = h;
        else if (j == QLatin1String("TAXAMOUNT")) {
            if (jeZalFa_) {
                // an advance invoice's VAT is part of the advance, outside VAT
                if (l_.kcbd.isZero()) l_.kcbd = doklad::CastkaVKc(doklad::HodnotaMnozstvi(l_.mnoz, l_.cena).value_or(Currency()),
                                                                  Currency::fromInt(1), Currency::fromInt(1)).value_or(Currency());
                l_.kcbd += castka("KCDPH", h);
                l_.kcdph = Currency();
                l_.sazba = Currency();
            } else {
                l_.kcdph = castka("KCDPH", h);
            }
        }
        return;
    }
    if (cast_ != CastXML::Hlava) return;
    // The flag holds until the next invoice, so from here on the customer's elements are tried
    // before the names of the head. Those odberatel does not know go on to the tests below.
    if (j == QLatin1String("COMPANY") && rodic == QLatin1String("INVOICE")) jeAdr_ = true;
    else if (jeAdr_ && odberatel(j, rodic, h)) return;
    else if (j == QLatin1String("DOCUMENTNUMBER")) cislo(h);
    else if (j == QLatin1String("INVOICETYPE")) {
        // An advance invoice fixes the payment form to "Z", and the flag keeps a later
        // "PAYMENTTYPE" from changing it.
        if (h.toUpper() == QLatin1String("Z")) {
            jeZalFa_ = true;
            b_.text("FORMAUHR", QStringLiteral("Z"));
        }
    } else if (j == QLatin1String("VARIABLESYMBOL")) b_.cislo("VARSYM", h);
    else if (j == QLatin1String("ISSUEDATE")) datum("DATVYST", h);
    else if (j == QLatin1String("TAXPOINTDATE")) datum("DATDPH", h);
    else if (j == QLatin1String("PAYMENTDUEDATE")) datum("DATSPLAT", h);
    else if (j == QLatin1String("CURRENCYCODE")) text("MENA", h.toUpper(), 3);
    else if (j == QLatin1String("PAYMENTMEANSCODE") || (j == QLatin1String("PAYMENTTYPE") && !jeZalFa_)) text("FORMAUHR", h.toUpper(), 1);
    else if (j == QLatin1String("ORIGINALORDERNUMBER")) text("CISLOOBJ", h, 20);
    else if (j == QLatin1String("INTNOTE")) text("TEXT1", h, 300);
    else if (j == QLatin1String("BASETAXRATEAMOUNT")) s_.bd[2] = castka("KCBD2", h);
    else if (j == QLatin1String("BASETAXRATETAX")) s_.dph[2] = castka("KCDPH2", h);
    else if (j == QLatin1String("REDUCEDTAXRATEAMOUNT")) s_.bd[1] = castka("KCBD1", h);
    else if (j == QLatin1String("REDUCEDTAXRATETAX")) s_.dph[1] = castka("KCDPH1", h);
    else if (j == QLatin1String("PAIDAMOUNT")) s_.celkem = castka("FAKTCELK", h);
}

void CteniXML::doklad(const QString& j, const QString& h)
{
    // The same flow as in mrp, but this layout has no bands to read from a summary: they come from
    // the lines, and only the total to pay can be stated in the head.
    if (j == QLatin1String("DOKLAD")) return novaFaktura();
    if (!hlava_) return;
    if (j == QLatin1String("POLOZKY")) {
        cast_ = CastXML::Radky;
        return;
    }
    if (j == QLatin1String("INVOICESUMMARY")) {
        // The summary is passed over; the last line is closed and nothing more is read until the
        // next invoice.
        zavriRadek();
        cast_ = CastXML::Zadna;
        return;
    }
    if (cast_ == CastXML::Radky) {
        if (j == QLatin1String("POLOZKA")) novyRadek(false);
        else if (j == QLatin1String("INVOICEADVANCEPAYMENTITEM")) novyRadek(true);
        else if (!l_.otevren) return;
        else if (j == QLatin1String("NAZEV")) l_.popis = h;
        else if (j == QLatin1String("MNOZSTVI")) l_.mnoz = castka("MNOZ", h);
        else if (j == QLatin1String("CENA_MJ")) l_.cena = castka("PCENA", h);
        else if (j == QLatin1String("DPH_PROC")) l_.sazba = castka("SAZBADPH", h);
        else if (j == QLatin1String("RATEVAT")) sazbaSlovem(h, false);
        else if (j == QLatin1String("CELKEM")) l_.kcbd = castka("KCBD", h);
        else if (j == QLatin1String("CELKEM_DPH")) l_.kcdph = castka("KCDPH", h);
        else if (j == QLatin1String("KOD_POLOZKY")) l_.cislo = h;
        return;
    }
    if (cast_ != CastXML::Hlava) return;
    struct Pole { const char* prvek; const char* pole; int delka; };
    // Elements that are plain text with a length limit need just a row here; those that need a
    // conversion are handled below. Two spellings of the street element lead to the same column.
    static const Pole texty[] = {{"O_ADRESA1", "ULICE", 40},      {"O_MESTO", "MISTO", 40},      {"O_STAT", "ZEME", 30},
                                 {"O_ICO", "ICO", 10},            {"O_DIC", "DIC", 15},          {"O_TELEFON", "TEL1", 20},
                                 {"O_EMAIL", "EMAIL", 50},        {"PRIJEMCE", "DODNAZEV1", 50}, {"P_MESTO", "DODMISTO", 40},
                                 {"P_ADERSA_1", "DODULICE", 40},  {"P_ADRESA1", "DODULICE", 40}, {"P_STAT", "DODZEME", 30},
                                 {"PCF", "PUVDOKLAD", 20},        {"CISLO_OBJEDNAVKY", "CISLOOBJ", 20},
                                 {"TEXT_NAD", "TEXT1", 300},      {"TEXT_POD", "TEXT2", 300}};
    for (const Pole& t : texty)
        if (j == QLatin1String(t.prvek)) return text(t.pole, h, t.delka);
    if (j == QLatin1String("CISLO_DOKLADU")) cislo(h);
    else if (j == QLatin1String("VS")) b_.cislo("VARSYM", h);
    else if (j == QLatin1String("DATUM_VYSTAVENI")) datum("DATVYST", h);
    else if (j == QLatin1String("DUZP")) datum("DATDPH", h);
    else if (j == QLatin1String("DATUM_SPLATNOSTI")) datum("DATSPLAT", h);
    else if (j == QLatin1String("ODBERATEL")) {
        text("NAZEV", h, 40);
        text("NAZEV1", h, 50);
    } else if (j == QLatin1String("O_PSC")) text("PSC", QString(h).remove(QLatin1Char(' ')), 5);
    else if (j == QLatin1String("P_PSC")) text("DODPSC", QString(h).remove(QLatin1Char(' ')), 5);
    else if (j == QLatin1String("FORMA_UHRADY")) text("FORMAUHR", h.toUpper(), 1);
    else if (j == QLatin1String("MENA")) text("MENA", h.toUpper(), 3);
    else if (j == QLatin1String("CELKEM_S_DPH")) s_.celkem = castka("FAKTCELK", h);
}

// BizBox's customer and delivery blocks: the name and the address.
bool CteniXML::adresaBizBox(const QString& j, const QString& rodic, const QString& h)
{
    // The company name is stored directly, so a "NAME" after it goes to NAZEV2 through odberatel.
    // When the company is empty, NAZEV stays empty and that name takes its place.
    if (jeAdr_) {
        if (j == QLatin1String("COMPANY")) {
            text("NAZEV", h, 40);
            text("NAZEV1", h, 50);
            return true;
        }
        return odberatel(j, rodic, h);
    }
    if (!jeDod_) return false;
    if (j == QLatin1String("COMPANY")) text("DODNAZEV1", h, 50);
    else if (j == QLatin1String("NAME"))
        text(b_.a2.FieldByName(QStringLiteral("DODNAZEV1")).AsString().isEmpty() ? "DODNAZEV1" : "DODNAZEV2", h, 50);
    else if (j == QLatin1String("CITY")) text("DODMISTO", h, 40);
    else if (j == QLatin1String("STREET")) text("DODULICE", h, 40);
    else if (j == QLatin1String("ZIP")) text("DODPSC", QString(h).remove(QLatin1Char(' ')), 5);
    else if (j == QLatin1String("IDS") && rodic == QLatin1String("COUNTRY")) text("DODZEME", h, 30);
    else return false;
    return true;
}

void CteniXML::radekBizBox(const QString& j, const QString& h)
{
    if (j == QLatin1String("INVOICEITEM")) {
        novyRadek(false);
        // Set after novyRadek, because that call closes the previous line and resets l_; set
        // earlier, the value would be lost and the previous line's price read wrongly.
        l_.cenaSDani = true;   // with VAT until the line says otherwise
        sDani_ = true;
    } else if (j == QLatin1String("INVOICEADVANCEPAYMENTITEM")) {
        novyRadek(true);
        // An advance takes the setting of the item before it, unless it states its own.
        l_.cenaSDani = sDani_;
    } else if (!l_.otevren) return;
    else if (j == QLatin1String("TEXT")) l_.popis = h;
    else if (j == QLatin1String("QUANTITY")) l_.mnoz = castka("MNOZ", h);
    else if (j == QLatin1String("PERCENTVAT")) l_.sazba = castka("SAZBADPH", h);
    else if (j == QLatin1String("RATEVAT")) sazbaSlovem(h, false);
    else if (j == QLatin1String("PAYVAT")) l_.cenaSDani = sDani_ = h.toUpper() != QLatin1String("FALSE");
    else if (j == QLatin1String("UNITPRICE")) l_.cena = castka("PCENA", h);
    else if (j == QLatin1String("PRICE")) l_.kcbd = castka("KCBD", h);
    else if (j == QLatin1String("CODE")) l_.cislo = h;
    else if (j == QLatin1String("PRICEVAT")) {
        // For an advance invoice a price of 1000 and VAT of 210 make a base of 1210 at a zero
        // rate. "PRICE" has to come first, because it sets the base anew instead of adding to it.
        if (jeZalFa_) {
            // an advance invoice's VAT is part of the advance, outside VAT
            l_.kcbd += castka("KCDPH", h);
            l_.kcdph = Currency();
            l_.sazba = Currency();
        } else {
            l_.kcdph = castka("KCDPH", h);
        }
    }
}

void CteniXML::bizbox(const QString& j, const QString& rodic, const QString& h)
{
    // An invoice begins at its header block here, and the detail and summary blocks that follow
    // belong to the head it opened.
    if (j == QLatin1String("INVOICEHEADER")) return novaFaktura();
    if (!hlava_) return;
    if (j == QLatin1String("INVOICEDETAIL")) {
        cast_ = CastXML::Radky;
        return;
    }
    if (j == QLatin1String("INVOICESUMMARY")) {
        // As in mrp, the line is closed first, so that faults of the summary go to the head.
        zavriRadek();
        cast_ = CastXML::Souhrn;
        return;
    }
    if (cast_ == CastXML::Souhrn) {
        souhrn(j, h);
        return;
    }
    if (cast_ == CastXML::Radky) return radekBizBox(j, h);
    if (cast_ != CastXML::Hlava) return;
    // The parent's name tells the addresses apart: "ADDRESS" occurs below the partner and below
    // the issuer. Exactly one flag is set, so the elements that follow fill either the customer or
    // the delivery address.
    if (rodic == QLatin1String("PARTNERIDENTITY") && (j == QLatin1String("ADDRESS") || j == QLatin1String("SHIPTOADDRESS"))) {
        jeAdr_ = j == QLatin1String("ADDRESS");
        jeDod_ = !jeAdr_;
        return;
    }
    if (rodic == QLatin1String("MYIDENTITY") && j == QLatin1String("ADDRESS")) {
        // the issuer's own address is not the customer's
        jeAdr_ = jeDod_ = false;
        return;
    }
    // Elements that are no part of an address come back with false and are tried as values of the
    // head.
    if (adresaBizBox(j, rodic, h)) return;
    if (j == QLatin1String("NUMBERREQUESTED")) cislo(h);
    else if (j == QLatin1String("INVOICETYPE")) {
        if (h.toUpper() == QLatin1String("ISSUEDADVANCEINVOICE")) {
            jeZalFa_ = true;
            b_.text("FORMAUHR", QStringLiteral("Z"));
        }
    } else if (j == QLatin1String("SYMVAR")) b_.cislo("VARSYM", h);
    else if (j == QLatin1String("DATE")) datum("DATVYST", h);
    else if (j == QLatin1String("DATETAX")) datum("DATDPH", h);
    else if (j == QLatin1String("DATEDUE")) datum("DATSPLAT", h);
    else if (j == QLatin1String("PAYMENTTYPE") && !jeZalFa_) text("FORMAUHR", h.toUpper(), 1);
    else if (j == QLatin1String("NUMBERORDER")) text("CISLOOBJ", h, 20);
    else if (j == QLatin1String("INTNOTE")) text("TEXT1", h, 300);
}

// The simplest of the layouts: no advances, no summary and no stated total, so zavriHlavu takes
// the bands and the total from the lines. The variable symbol serves as the invoice number.
void CteniXML::carsen(const QString& j, const QString& h)
{
    if (j == QLatin1String("INVOICEHEADER")) return novaFaktura();
    if (!hlava_) return;
    if (j == QLatin1String("INVOICEDETAIL")) {
        cast_ = CastXML::Radky;
        return;
    }
    if (cast_ == CastXML::Radky) {
        if (j == QLatin1String("INVOICEITEM")) novyRadek(false);
        else if (!l_.otevren) return;
        else if (j == QLatin1String("TEXT")) l_.popis = h;
        else if (j == QLatin1String("QUANTITY")) l_.mnoz = castka("MNOZ", h);
        else if (j == QLatin1String("RATEVAT")) sazbaSlovem(h, true);
        else if (j == QLatin1String("UNITPRICE")) l_.cena = castka("PCENA", h);
        else if (j == QLatin1String("PRICE")) l_.kcbd = castka("KCBD", h);
        return;
    }
    if (cast_ != CastXML::Hlava) return;
    if (j == QLatin1String("SYMVAR")) cislo(h);
    else if (j == QLatin1String("DATE")) datum("DATVYST", h);
    else if (j == QLatin1String("DATETAX")) datum("DATDPH", h);
    else if (j == QLatin1String("DATEDUE")) datum("DATSPLAT", h);
    else if (j == QLatin1String("COMPANY")) {
        text("NAZEV", h, 40);
        text("NAZEV1", h, 50);
    } else if (j == QLatin1String("IDS")) text("FORMAUHR", h.toUpper(), 1);
    else if (j != QLatin1String("PHONE") && j != QLatin1String("EMAIL")) odberatel(j, QString(), h);
}

} // namespace

// The layout is told by marks searched in the raw text, before any parsing, so their letter case
// and spelling must match exactly. The first mark found decides; Obecny means that none was there.
RozvrhXML RozvrhXMLFaktur(const QString& text)
{
    if (text.contains(QLatin1String("AppName=\"MRP-K/S\""))) return RozvrhXML::MRP;
    if (text.contains(QLatin1String("<O_Adresa_2>"))) return RozvrhXML::Doklad;
    if (text.contains(QLatin1String("application=\"BizBox\"")) || text.contains(QLatin1String("application=\"StwTest\"")))
        return RozvrhXML::BizBox;
    if (text.contains(QLatin1String("application=\"Carsen\""))) return RozvrhXML::Carsen;
    return RozvrhXML::Obecny;
}

namespace {

bool TextXMLFaktur(const QString& soubor, bool utf8, QByteArray& obsah, QString& text, QString& zprava)
{
    QFile f(soubor);
    // The size is checked before the content is read, so a file over the limit never gets into
    // memory.
    if (!f.open(QIODevice::ReadOnly) || f.size() > xml::kMaxBytes) {
        zprava = QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze načíst !");
        return false;
    }
    obsah = f.readAll();
    if (!TextSouboru(obsah, utf8, text, zprava)) {
        zprava = QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze načíst: ") + zprava;
        return false;
    }
    // a file of 8-bit text that does not say its encoding is read in the
    // Czech code page: the parser is given it as UTF-8 under a declaration that says so
    const bool jeUtf8 = QString::fromUtf8(obsah).toUtf8() == obsah;
    const qsizetype konec = obsah.indexOf("?>");
    // A file that names its encoding is left as it is, since the parser can go by that
    // declaration.
    const bool rika = obsah.startsWith("<?xml") && konec > 0 && obsah.left(konec).contains("encoding");
    if (!jeUtf8 && !rika) {
        QString t = text;
        // The old declaration has to go, as XML allows just one and only at the very start. Its
        // end is searched again in the text, because konec is a position in the bytes.
        if (t.startsWith(QLatin1String("<?xml")) && konec > 0) t = t.mid(t.indexOf(QLatin1String("?>")) + 2);
        obsah = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + t.toUtf8();
    }
    return true;
}

bool NactiXMLFaktur(BehPripravy& b, db::Query& kurz, QSet<int64_t>& cisla, const QString& soubor, const QByteArray& obsah,
                    RozvrhXML r, QString& zprava)
{
    QString chyba;
    const xml::Document d = xml::parse(obsah, &chyba);
    // A file that does not parse is refused before the walk, so it adds no heads or lines of its
    // own.
    if (d.isNull() || !d.root()) {
        zprava = QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze načíst: ") + chyba + QStringLiteral(" !");
        return false;
    }
    // The reader is new for each file, so no open line or flag passes from one to the next; the
    // run, the rate query and the set of numbers are shared. The nodes belong to d, which has to
    // live until the walk ends.
    CteniXML c(b, r, kurz, cisla);
    c.projdi(d.root(), QString());
    c.zavri();
    return true;
}

} // namespace

RozvrhXML RozvrhSouboruXML(const QString& soubor, bool utf8)
{
    QByteArray obsah;
    QString text, zprava;
    // A file that cannot be read also counts as Obecny, and the reason is dropped; NactiXMLFaktury
    // reports it when it reads the file itself.
    if (!TextXMLFaktur(soubor, utf8, obsah, text, zprava)) return RozvrhXML::Obecny;
    return RozvrhXMLFaktur(text);
}

VysledekPripravy NactiXMLFaktury(db::Transaction& tr, const QStringList& soubory, bool utf8, const ParametryPripravy& p,
                                 MemTable& a2, MemTable& a4)
{
    BehPripravy b(tr, p, a2, a4);
    // One query serves the whole run; kurzHlavy only sets its parameters.
    db::Query kurz(tr, QStringLiteral("select Kurz from HS04 where Kod = :Kod and Datum = :Datum"));
    QSet<int64_t> cisla;
    const auto odmitni = [&](const QString& zprava) {
        // a file that does not read leaves nothing of the run to be written
        if (a2.state() != MemTable::State::Browse) a2.Cancel();
        if (a4.state() != MemTable::State::Browse) a4.Cancel();
        a2.EmptyTable();
        a4.EmptyTable();
        VysledekPripravy v;
        v.zprava = zprava;
        return v;
    };
    for (const QString& s : soubory) {
        QByteArray obsah;
        QString text, zprava;
        if (!TextXMLFaktur(s, utf8, obsah, text, zprava)) return odmitni(zprava);
        // The layout is found for each file anew, so one run may mix files of different programs.
        const RozvrhXML r = RozvrhXMLFaktur(text);
        if (r == RozvrhXML::Obecny)
            return odmitni(QStringLiteral("Soubor ") + s + QStringLiteral(" není soubor faktur MRP, BizBox, Carsen ani dokladu XML !"));
        if (!NactiXMLFaktur(b, kurz, cisla, s, obsah, r, zprava)) return odmitni(zprava);
    }
    // The order by number is set only after all files are read, so the records are not sorted
    // while they are being filled.
    a2.setIndexFieldNames(QStringLiteral("FAKTURA"));
    a2.First();
    a4.First();
    b.v.hotovo = true;
    b.v.vadne = VadnePolozky(a2, a4);
    // A run without a new or a changed invoice still counts as finished; it just carries this
    // message. An empty list of files ends the same way.
    b.v.zprava = b.v.nove + b.v.opravy == 0 ? QStringLiteral("V souboru nejsou žádné faktury !") : QString();
    return b.v;
}

} // namespace importfa

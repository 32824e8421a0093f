// The invoice lists that the iDoklad service exports as CSV, in either of
// its two layouts: one invoice a row with its two totals and no lines (the
// writer makes the summary line of the band). The band is told by the ratio
// of the totals, the customer's address comes from the address book.
#include "accounting/importfa/mapovanifa_p.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/dates.h"

namespace importfa {

namespace {

// The column names of one layout.
struct SloupceIDokladu {
    const char *nazev, *duzp, *vystaveno, *splatnost, *bezDPH, *dph, *sDPH, *popis;
};

constexpr SloupceIDokladu IDoklad1{"Nazev/Jmeno", "DUZP", "Vystaveno", "Splatnost", "CelkembezDPH", "DPH", "CelkemsDPH", "Popis"};
constexpr SloupceIDokladu IDoklad2{"Obchodnipartner", "Datumuskplneni", "Datumvydani", "Datumsplatnosti",
                                   "Cenacelkem", "Hodnotadane", "CenacelkemsDPH", nullptr};

// What one run asks the database: the customer by name, the euro rate by day.
struct DotazyIDokladu {
    explicit DotazyIDokladu(db::Transaction& tr)
        : adresa(tr, QStringLiteral("select Nazev,Nazev1,Nazev2,Ulice,Misto,PSC,Zeme,ICO,DIC from H031"
                                    " where upper(Nazev collate PXW_CSY) = :Nazev")),
          kurz(tr, QStringLiteral("select Kurz from HS04 where Kod = 'EUR' and Datum = :Datum"))
    {
    }
    db::Query adresa, kurz;
};

// The service writes its dates month first ("02/03/2024 00:00"); a day
// first or an ISO date stands as it is. A text that is no date marks the head.
QDate DatumUS(BehPripravy& b, const char* pole, const QString& hodnota)
{
    QString t = hodnota.trimmed();
    const qsizetype mezera = t.indexOf(QLatin1Char(' '));
    if (mezera >= 0) t = t.left(mezera);
    if (t.size() >= 10 && t.at(2) == QLatin1Char('/') && t.at(5) == QLatin1Char('/'))
        t = t.mid(3, 2) + QLatin1Char('.') + t.left(2) + QLatin1Char('.') + t.mid(6, 4);
    return b.datum(pole, t);
}

void CislaIDokladu(BehPripravy& b, const SurovyRadek& r, const QString& doklad, int64_t& c)
{
    if (b.p.cislovani == Cislovani::PodleKnihy) {
        ++c;
        b.a2.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(c);
        b.cislo("VARSYM", doklad);
    } else {
        b.cislo("FAKTURA", doklad);
        b.cislo("VARSYM", doklad);
    }
    // the file's own symbol wins; a list without one leaves it open
    if (r.ma("VARIABILNISYMBOL")) b.cislo("VARSYM", r.text("VARIABILNISYMBOL"));
    else b.a2.FieldByName(QStringLiteral("VARSYM")).Clear();
}

void OdberatelIDokladu(BehPripravy& b, const SurovyRadek& r, const SloupceIDokladu& s, DotazyIDokladu& q)
{
    QString nazev = r.text(s.nazev).trimmed();
    const std::optional<int64_t> n = PrectiCislo(nazev);
    // a number where the name should be is no name
    if (!nazev.isEmpty() && n && *n > 0) nazev.clear();
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, nazev);
    b.text("ICO", r.nebo("IC").trimmed().left(10));
    b.text("DIC", r.nebo("DIC/ICDPH").trimmed().left(15));
    if (nazev.isEmpty()) return;
    q.adresa.ParamByName(QStringLiteral("Nazev")).setString(nazev.toUpper().left(40));
    q.adresa.ExecQuery();
    if (!q.adresa.Eof()) {
        const char* pole[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC"};
        for (int i = 0; i < 8; ++i) b.text(pole[i], q.adresa.field(i + 1).AsString().trimmed());
    }
    q.adresa.Close();
}

// The currency and its rate: the euro by the firm's rate list of the issue
// day, any other currency at 1. A euro invoice without its day's rate is
// marked rather than written at no value.
Currency KurzIDokladu(BehPripravy& b, const SurovyRadek& r, const QDate& vyst, DotazyIDokladu& q)
{
    QString mena = r.nebo("Mena").trimmed().toUpper();
    if (mena.isEmpty() || mena == QStringLiteral("KČ")) mena = QStringLiteral("CZK");
    b.text("MENA", mena);
    Currency k = Currency::fromInt(1);
    if (mena == QLatin1String("EUR")) {
        q.kurz.ParamByName(QStringLiteral("Datum")).setDate(vyst);
        q.kurz.ExecQuery();
        if (!q.kurz.Eof() && q.kurz.field(0).AsCurrency() > Currency()) k = q.kurz.field(0).AsCurrency();
        else b.vada(QStringLiteral("kurz EUR ke dni %1 není v kurzovním lístku").arg(vyst.toString(QStringLiteral("d.M.yyyy"))));
        q.kurz.Close();
    }
    b.nastavCastku("KURZ", k);
    b.nastavCastku("KOEFKURZU", Currency::fromInt(1));
    return k;
}

// The band by the ratio of the VAT to the base, to four decimals; the rates
// of the supply's date are already in the head.
void PasmaIDokladu(BehPripravy& b, Currency zaklad, Currency dan, bool sluzbyJCS)
{
    for (const char* f : {"KCND", "KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14", "KCBD1", "KCBD2", "KCBD3",
                          "KCDPH1", "KCDPH2", "KCDPH3"})
        b.nastavCastku(f, Currency());
    b.text("VYVOZ_TYP", QStringLiteral("0"));
    if (!b.p.platceDPH) {
        b.nastavCastku("KCBD2", zaklad);
        b.nastavCastku("KCDPH2", dan);
        return;
    }
    if (dan.isZero()) {
        const Currency abs = zaklad < Currency() ? -zaklad : zaklad;
        if (abs < Currency::fromInt(1)) b.nastavCastku("KCND", zaklad);
        else if (sluzbyJCS) {
            b.nastavCastku("KCBD12", zaklad);
            b.text("VYVOZ_TYP", QStringLiteral("05"));
        } else
            b.nastavCastku("KCBD11", zaklad);
        return;
    }
    if (zaklad.isZero()) {
        b.nastavCastku("KCDPH2", dan);
        return;
    }
    // since 2024 the two reduced rates are one: all that is not basic is reduced
    const bool druhaSnizenaZrusena =
        b.a2.FieldByName(QStringLiteral("DPH3")).AsCurrency() == b.a2.FieldByName(QStringLiteral("DPH1")).AsCurrency();
    const std::optional<Currency> p = Currency::checkedMulDiv(dan, 100 * Currency::Scale, zaklad.raw());
    const Currency sazba = p.value_or(Currency::fromInt(100));
    const char* bd = "KCBD3";
    const char* dph = "KCDPH3";
    if (sazba >= Currency::fromInt(20)) {
        bd = "KCBD2";
        dph = "KCDPH2";
    } else if (sazba >= Currency::fromInt(14) || druhaSnizenaZrusena) {
        bd = "KCBD1";
        dph = "KCDPH1";
    }
    b.nastavCastku(bd, zaklad);
    b.nastavCastku(dph, dan);
}

void HlavaIDokladu(BehPripravy& b, const SurovyRadek& r, const SloupceIDokladu& s, const QString& doklad, int64_t& c,
                   DotazyIDokladu& q)
{
    MemTable& a2 = b.a2;
    a2.FieldByName(QStringLiteral("KNIHA")).setAsInteger(b.p.kniha);
    CislaIDokladu(b, r, doklad, c);
    b.text("DRUH", QStringLiteral("B"));
    b.text("PUVOD", QStringLiteral("U"));
    OdberatelIDokladu(b, r, s, q);
    const QDate vyst = DatumUS(b, "DATVYST", r.text(s.vystaveno));
    // a list without the supply's date, or a row with it empty, has it on the issue
    const QString duzp = r.nebo(s.duzp).trimmed();
    if (!duzp.isEmpty()) DatumUS(b, "DATDPH", duzp);
    else b.datumHodnota("DATDPH", vyst);
    DatumUS(b, "DATSPLAT", r.text(s.splatnost));
    b.text("FORMAUHR", QStringLiteral("F"));
    b.vychoziBlok(false);
    b.sazbyDleData();
    const Currency k = KurzIDokladu(b, r, vyst, q);
    const Currency zaklad = b.castka("KCBD2", r.text(s.bezDPH));
    const Currency celkem = b.castka("FAKTCELK", r.text(s.sDPH));
    const Currency dan = r.ma(s.dph) ? b.castka("KCDPH2", r.text(s.dph)) : celkem - zaklad;
    PasmaIDokladu(b, zaklad, dan, b.p.sluzbyJCS);
    b.nastavCastku("FAKTCELK", celkem);
    const std::optional<Currency> kc = doklad::CastkaVKc(celkem, k, Currency::fromInt(1));
    if (!kc) b.vada(QStringLiteral("částka KCCELC je mimo rozsah faktury"));
    b.nastavCastku("KCCELC", kc.value_or(Currency()));
    a2.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(VratObdobi(vyst));
    b.text("UCETUC", QStringLiteral("000000"));
    b.text("TEXT1", s.popis ? r.text(s.popis) : QString());
    b.text("TYPCEN", QStringLiteral("0"));
    for (const char* f : {"KCZAL", "KRCM"}) b.nastavCastku(f, Currency());
}

} // namespace

VysledekPripravy PripravIDokladCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                   const ParametryPripravy& p, bool druhy, MemTable& a2, MemTable& a4)
{
    BehPripravy b(tr, p, a2, a4);
    DotazyIDokladu q(tr);
    int64_t c = 0;
    if (p.cislovani == Cislovani::PodleKnihy) {
        db::Query d(tr);
        const int64_t dalsi = DalsiCislo(p.typFa == 1 ? QStringLiteral("FP") : QStringLiteral("FV"), p.kniha, false, d);
        if (dalsi <= 0) {
            b.v.zprava = QStringLiteral("Číselná řada knihy ") + QString::number(p.kniha)
                         + QStringLiteral(" nedává další číslo, faktury nelze očíslovat podle knihy !");
            return b.v;
        }
        c = dalsi - 1;
    }
    const SloupceIDokladu& s = druhy ? IDoklad2 : IDoklad1;
    const SurovyRadek r(a1);
    try {
        int i = 0;
        for (a1.First(); !a1.Eof(); a1.Next(), ++i) {
            const QString doklad = r.text("CisloDokladu").trimmed();
            // a row without a document number is no invoice (a sum line of the list)
            if (doklad.isEmpty()) continue;
            b.novaHlava(i < int(vady1.size()) ? vady1[size_t(i)] : QString());
            HlavaIDokladu(b, r, s, doklad, c, q);
            b.kontrolaAUlozeni();
        }
    } catch (const ChybiSloupec& e) {
        if (a2.state() != MemTable::State::Browse) a2.Cancel();
        b.v.zprava = QStringLiteral("V souboru chybí sloupec ") + e.sloupec + QStringLiteral(" !");
        return b.v;
    }
    b.v.hotovo = true;
    b.v.vadne = VadnePolozky(a2, a4);
    b.v.zprava = QStringLiteral("Faktury jsou připraveny pro zápis !");
    return b.v;
}

} // namespace importfa

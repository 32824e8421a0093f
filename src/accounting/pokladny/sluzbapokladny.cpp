#include "accounting/pokladny/sluzbapokladny.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/text/texts.h"

namespace pokl {

namespace {

// The external number is kept in 20 characters: a longer one belongs to no
// stored document (and is not bound against the shorter column).
constexpr int kDelkaPuvDokladu = 20;

Currency castkaPole(const db::Query& q, const QString& pole)
{
    const db::Field f = q.FieldByName(pole);
    return f.isNull() ? Currency() : f.AsCurrency();
}

int64_t cisloPole(const db::Query& q, const QString& pole)
{
    const db::Field f = q.FieldByName(pole);
    return f.isNull() ? 0 : f.AsInt64();
}

std::optional<int64_t> volitelneCislo(const db::Query& q, const QString& pole)
{
    const db::Field f = q.FieldByName(pole);
    if (f.isNull()) return std::nullopt;
    return f.AsInt64();
}

QString textDotazu(const db::Query& q, const QString& pole)
{
    const db::Field f = q.FieldByName(pole);
    return f.isNull() ? QString() : f.AsString();
}

QDate datumPole(const db::Query& q, const QString& pole)
{
    const db::Field f = q.FieldByName(pole);
    return f.isNull() ? QDate() : f.AsDate();
}

QChar znakDokladu(QChar znak) { return znak.toUpper() == QLatin1Char('V') ? QLatin1Char('V') : QLatin1Char('P'); }

// One field of a row of a cached code list; empty when the row or the field is not there.
QString hodnotaCis(const QString& kod, const QString& klic, const QString& pole, bool* nalezeno = nullptr)
{
    // "#" asks the cache for its current row: no typed code may mean that.
    uint8_t stav = 1;
    QString hodnota;
    if (!klic.trimmed().isEmpty() && klic.trimmed() != QLatin1String("#"))
        VratHodnotuCis(kod, klic, {}, pole, stav, hodnota);
    if (nalezeno) *nalezeno = stav == 0;
    return stav == 0 ? hodnota : QString();
}

// Whether a VAT group fits the sign: an expenditure takes input VAT ('N',
// 'X'), a receipt output VAT ('P'); "S0" fits both.
bool skupinaSediSeZnakem(const QString& druh, QChar znak)
{
    const QString d = druh.trimmed().toUpper();
    if (d == QLatin1String("S0")) return true;
    if (znakDokladu(znak) == QLatin1Char('V'))
        return d.startsWith(QLatin1Char('N')) || d.startsWith(QLatin1Char('X'));
    return d.startsWith(QLatin1Char('P'));
}

ChybaKontroly zamitnuti(ChybaKontroly::Druh druh, int radek, const char* pole, const QString& zprava)
{
    ChybaKontroly c;
    c.druh = druh;
    c.radek = radek;
    c.pole = QLatin1String(pole);
    c.zprava = zprava;
    return c;
}

} // namespace

KnihaPokladny CtiKnihu(db::Transaction& tr, int kniha)
{
    KnihaPokladny k;
    k.kod = kniha;
    db::Query q(tr, QStringLiteral("SELECT NAZEVKNIHY, MENA, UCET, POCSTAV, POCSTAVV, CISPD, CISVD FROM H015"
                                   "  WHERE (TYPKNIHY = :TYPKNIHY) AND (KOD = :KOD)"));
    q.ParamByName(QStringLiteral("TYPKNIHY")).setString(QStringLiteral("PP"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    q.ExecQuery();
    if (!q.Eof()) {
        k.existuje = true;
        k.nazev = textDotazu(q, QStringLiteral("NAZEVKNIHY"));
        k.mena = textDotazu(q, QStringLiteral("MENA")).trimmed().toUpper();
        k.ucet = textDotazu(q, QStringLiteral("UCET"));
        k.pocStav = castkaPole(q, QStringLiteral("POCSTAV"));
        k.pocStavV = castkaPole(q, QStringLiteral("POCSTAVV"));
        k.cisPD = cisloPole(q, QStringLiteral("CISPD"));
        k.cisVD = cisloPole(q, QStringLiteral("CISVD"));
    }
    q.Close();
    return k;
}

Zustatek StavPokladny(db::Transaction& tr, int kniha)
{
    Zustatek z;
    {
        db::Query q(tr, QStringLiteral("select PocStav, PocStavV from H015"
                                       " where (TypKnihy = 'PP') and (KOD = :KOD)"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
        q.ExecQuery();
        if (!q.Eof()) {
            z.kc = castkaPole(q, QStringLiteral("PocStav"));
            z.cm = castkaPole(q, QStringLiteral("PocStavV"));
        }
        q.Close();
    }
    db::Query q(tr, QStringLiteral("select sum(case when Znak = 'P' then Castka else 0 end) as PKC,"
                                   "       sum(case when Znak = 'V' then Castka else 0 end) as VKC,"
                                   "       sum(case when Znak = 'P' then ValutyC else 0 end) as PCM,"
                                   "       sum(case when Znak = 'V' then ValutyC else 0 end) as VCM"
                                   "  from H025"
                                   " where Kniha = :Kniha"));
    q.ParamByName(QStringLiteral("Kniha")).setInteger(kniha);
    q.ExecQuery();
    if (!q.Eof()) {
        z.kc += castkaPole(q, QStringLiteral("PKC")) - castkaPole(q, QStringLiteral("VKC"));
        z.cm += castkaPole(q, QStringLiteral("PCM")) - castkaPole(q, QStringLiteral("VCM"));
    }
    q.Close();
    return z;
}

Currency ZustatekKnihy(const KnihaPokladny& k, const Zustatek& z)
{
    return UpravMenu(k.mena) == QLatin1String("CZK") ? z.kc : z.cm;
}

CisloDokladu UrciCisloDokladu(const KnihaPokladny& k, QChar znak)
{
    CisloDokladu c;
    c.znakCisDok = k.dveRady() ? znakDokladu(znak) : QLatin1Char('P');
    c.doklad = c.znakCisDok == QLatin1Char('P') ? k.cisPD : k.cisVD;
    return c;
}

bool NactiDoklad(db::Transaction& tr, int kniha, QChar znak, int64_t doklad, bool kopie, doklad::TPokladniDoklad& d)
{
    const QString z(znak.toUpper());
    doklad::HlavaPokladny h;
    {
        db::Query q(tr, QStringLiteral("SELECT KNIHA, ZNAK, DOKLAD, DATUM, POPIS, NAZEVDO, DIC, CASTKA, CASTKADPH, VALUTYC,"
                                       " MENA, KURZ, DATUMUC, OBDOBI, DATDPH, OBDOBIDPH, OBDOBIKH, PUVDOKLAD, KHRADEK,"
                                       " KHPOMER, POZNAMKAFU, BP, EET_STAV, CU FROM H025"
                                       "  WHERE (KNIHA = :KNIHA) AND (ZNAK = :ZNAK) AND (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
        q.ParamByName(QStringLiteral("ZNAK")).setString(z);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ExecQuery();
        if (q.Eof()) return false;
        h.kniha = kniha;
        h.znak = znakDokladu(znak);
        h.doklad = doklad;
        h.datum = datumPole(q, QStringLiteral("DATUM"));
        h.popis = textDotazu(q, QStringLiteral("POPIS"));
        h.nazevDO = textDotazu(q, QStringLiteral("NAZEVDO"));
        h.dic = textDotazu(q, QStringLiteral("DIC"));
        h.castka = castkaPole(q, QStringLiteral("CASTKA"));
        h.castkaDPH = castkaPole(q, QStringLiteral("CASTKADPH"));
        h.valutyC = castkaPole(q, QStringLiteral("VALUTYC"));
        h.mena = UpravMenu(textDotazu(q, QStringLiteral("MENA")));
        const db::Field kurz = q.FieldByName(QStringLiteral("KURZ"));
        h.kurz = kurz.isNull() || kurz.AsCurrency().isZero() ? Currency::fromInt(1) : kurz.AsCurrency();
        h.datumUc = datumPole(q, QStringLiteral("DATUMUC"));
        h.obdobi = int(cisloPole(q, QStringLiteral("OBDOBI")));
        h.datDPH = datumPole(q, QStringLiteral("DATDPH"));
        h.obdobiDPH = int(cisloPole(q, QStringLiteral("OBDOBIDPH")));
        h.obdobiKH = int(cisloPole(q, QStringLiteral("OBDOBIKH")));
        h.puvDoklad = textDotazu(q, QStringLiteral("PUVDOKLAD"));
        h.khRadek = cisloPole(q, QStringLiteral("KHRADEK")) == 1;
        h.khPomer = cisloPole(q, QStringLiteral("KHPOMER")) == 1;
        h.poznamkaFU = textDotazu(q, QStringLiteral("POZNAMKAFU"));
        const QString bp = textDotazu(q, QStringLiteral("BP")).trimmed();
        h.bp = bp.isEmpty() ? QStringLiteral("N") : bp;
        h.eetStav = textDotazu(q, QStringLiteral("EET_STAV")).trimmed();
        h.cu = int(cisloPole(q, QStringLiteral("CU")));
        q.Close();
    }
    std::vector<doklad::RadekPokladny> radky;
    db::Query q(tr, QStringLiteral("SELECT RADEK, CISLO, POPIS, TYPDPH, SAZBADPH, KODPP, KCBD, KCDPH, VALUTY, TYPFAKT,"
                                   " FAKTURA, VARSYM, STRED, ANAL, VYKON, ZAKAZKA, UCET, DP, KCDPHPD, ZAP, GUID FROM H026"
                                   " WHERE (KNIHA = :KNIHA) AND (ZNAK = :ZNAK) AND (DOKLAD = :DOKLAD)"
                                   " ORDER BY RADEK"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("ZNAK")).setString(z);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        doklad::RadekPokladny r;
        r.radek = int(cisloPole(q, QStringLiteral("RADEK")));
        r.cislo = textDotazu(q, QStringLiteral("CISLO"));
        r.popis = textDotazu(q, QStringLiteral("POPIS"));
        r.typDPH = textDotazu(q, QStringLiteral("TYPDPH"));
        r.sazbaDPH = castkaPole(q, QStringLiteral("SAZBADPH"));
        r.kodPP = int(cisloPole(q, QStringLiteral("KODPP")));
        r.kcbd = castkaPole(q, QStringLiteral("KCBD"));
        r.kcdph = castkaPole(q, QStringLiteral("KCDPH"));
        r.valuty = castkaPole(q, QStringLiteral("VALUTY"));
        r.typFakt = textDotazu(q, QStringLiteral("TYPFAKT")).trimmed();
        r.faktura = volitelneCislo(q, QStringLiteral("FAKTURA"));
        const std::optional<int64_t> vs = volitelneCislo(q, QStringLiteral("VARSYM"));
        r.varSym = vs ? QString::number(*vs) : QString();
        r.stred = textDotazu(q, QStringLiteral("STRED"));
        r.anal = textDotazu(q, QStringLiteral("ANAL"));
        r.vykon = textDotazu(q, QStringLiteral("VYKON"));
        r.zakazka = volitelneCislo(q, QStringLiteral("ZAKAZKA"));
        r.ucet = textDotazu(q, QStringLiteral("UCET"));
        r.dp = textDotazu(q, QStringLiteral("DP"));
        r.kcdphpd = castkaPole(q, QStringLiteral("KCDPHPD"));
        r.zap = textDotazu(q, QStringLiteral("ZAP"));
        // A copy is a new document: its lines must not take over the payment
        // rows that the source's line identities carry.
        r.guid = kopie ? QString() : textDotazu(q, QStringLiteral("GUID")).trimmed();
        r.novyRadek = false;
        radky.push_back(std::move(r));
    }
    q.Close();
    d.Nacti(h, radky);
    return true;
}

bool MaPrenesenouDPH(const doklad::TPokladniDoklad& d)
{
    for (const doklad::RadekPokladny& r : d.radky())
        if (doklad::JePrenesenaDPH(r.typDPH)) return true;
    return false;
}

QString KontrolaPuvDokladu(db::Transaction& tr, QChar znak, int64_t doklad, const QString& puvDoklad)
{
    if (puvDoklad.trimmed().isEmpty() || puvDoklad.size() > kDelkaPuvDokladu) return {};
    db::Query q(tr, QStringLiteral("select Kniha,Znak,Doklad,Datum,NazevDO,Popis,Castka"
                                   "  from H025"
                                   " where Znak = :Znak"
                                   "   and Doklad <> :Doklad"
                                   "   and PuvDoklad = :PuvDoklad"));
    q.ParamByName(QStringLiteral("Znak")).setString(QString(znakDokladu(znak)));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ParamByName(QStringLiteral("PuvDoklad")).setString(puvDoklad);
    q.ExecQuery();
    QString text;
    if (!q.Eof()) {
        const QDate datum = datumPole(q, QStringLiteral("Datum"));
        text = QStringLiteral("V pokladní knize ") + QString::number(cisloPole(q, QStringLiteral("Kniha")))
             + QStringLiteral(" je již zapsán doklad č.") + QString::number(cisloPole(q, QStringLiteral("Doklad")))
             + QStringLiteral("\rze dne ") + (datum.isValid() ? datum.toString(QStringLiteral("d.M.yyyy")) : QString())
             + QStringLiteral(", ") + textDotazu(q, QStringLiteral("NazevDO")) + QStringLiteral(", na částku ")
             + castkaPole(q, QStringLiteral("Castka")).toString(2, QLatin1Char(',')) + QStringLiteral(" Kč")
             + QStringLiteral("\rse stejným číslem dokladu ") + puvDoklad + QStringLiteral(" !");
    }
    q.Close();
    return text;
}

ChybaKontroly KontrolaPredZap(const doklad::HlavaPokladny& h, const std::vector<doklad::RadekPokladny>& radky,
                              const ParametryKontroly& p, TDotazyUkonu& dotazy)
{
    using Druh = ChybaKontroly::Druh;
    const QString mena = UpravMenu(h.mena);
    const Currency kurz = h.kurz.isZero() ? Currency::fromInt(1) : h.kurz;
    if (mena != QLatin1String("CZK") && kurz == Currency::fromInt(1))
        return zamitnuti(Druh::Kurz, -1, "KURZ",
                     QStringLiteral("Valutová pokladna (") + mena + QStringLiteral(") - není zadán kurz !"));

    // A large document with VAT goes into the control statement, which needs
    // the partner's document number and VAT number; the user may still write
    // it without them.
    const Currency castka = h.castka < Currency() ? -h.castka : h.castka;
    if (p.platceDPH && h.datum.isValid() && h.datum.year() > 2015 && castka >= Currency::fromInt(10000)
        && !h.castkaDPH.isZero()) {
        if (h.puvDoklad.trimmed().isEmpty()
            && !dotazy.Otazka(QStringLiteral("Nebylo zadáno číslo dokladu pro kontrolní hlášení !\r"
                                             "Pokračovat v zápisu dokladu ?"),
                              false))
            return zamitnuti(Druh::PuvDoklad, -1, "PUVDOKLAD", {});
        if (h.dic.trimmed().isEmpty()
            && !dotazy.Otazka(QStringLiteral("Nebylo zadáno DIČ pro kontrolní hlášení !\r"
                                             "Pokračovat v zápisu dokladu ?"),
                              false))
            return zamitnuti(Druh::DIC, -1, "DIC", {});
    }

    const bool ucty = p.pkZapisPol.trimmed() == QLatin1String("1");
    for (int i = 0; i < int(radky.size()); ++i) {
        const doklad::RadekPokladny& r = radky[size_t(i)];
        ChybaKontroly c;
        const QString druh = p.platceDPH ? hodnotaCis(QStringLiteral("HC06"), r.typDPH, QStringLiteral("DRUH")) : QString();
        if (p.platceDPH && !skupinaSediSeZnakem(druh, h.znak))
            c = zamitnuti(Druh::TypDPH, i, "TYPDPH", QStringLiteral("Chybný typ DPH - doklad nelze zapsat !"));
        if (ucty) {
            bool nalezen = false;
            const QString saldo = hodnotaCis(QStringLiteral("HC01"), r.ucet, QStringLiteral("SALDO"), &nalezen);
            if (!nalezen)
                c = zamitnuti(Druh::Ucet, i, "UCET", QStringLiteral("Účet není v účtové osnově !"));
            else if (saldo.trimmed() == QLatin1String("1") && (!r.faktura || *r.faktura == 0))
                c = zamitnuti(Druh::Saldo, i, "FAKTURA",
                              QStringLiteral("Saldokontní účet - musíte zadat párovací symbol !"));
        }
        if (c) return c;
    }
    return {};
}

} // namespace pokl

// The rules of the stock-movement service that need no data: the date of a
// new document, the VAT type of a loaded line, the columns of the lines grid.
#include "platform/db/query.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/sluzbapohybu.h"
#include "stock/pohyb/sluzbapohybu_p.h"
#include "platform/programtime.h"

namespace stock::pohyb {

// The entry date, or today's when it is invalid, is pulled into the range of the two bounds; an
// invalid bound is not applied. With a range of 1 January to 31 December 2023, an entry date of 10
// February 2024 gives 31 December 2023. The upper bound is tested last, so it wins if the bounds
// ever cross.
QDate DatumNovehoDokladu(const QDate& datumZapis, const QDate& datum0101, const QDate& datum3112)
{
    QDate d = datumZapis.isValid() ? datumZapis : programtime::today();
    if (datum0101.isValid() && d < datum0101) d = datum0101;
    if (datum3112.isValid() && d > datum3112) d = datum3112;
    return d;
}

// An empty typ in the result tells polozkaNactenehoRadku to leave the line's TYPDPH alone, and
// zmenaSazby tells it to overwrite SAZBADPH with sazba. An item since deleted arrives with an
// empty typD: under "000" it gets "009", under "710" it gets no type.
TypDphRadku TypDPHNactenehoRadku(const QString& typDokladu, const QString& typD, int rokDokladu, Currency ulozenaSazba)
{
    TypDphRadku r;
    const QString t = typD.trimmed();
    if (typDokladu == QLatin1String("710")) {
        if (t == QLatin1String("1")) r.typ = QStringLiteral("715");
        else if (t == QLatin1String("2")) r.typ = QStringLiteral("710");
    } else if (typDokladu == QLatin1String("420")) {
        if (t == QLatin1String("1")) r.typ = QStringLiteral("425");
        else if (t == QLatin1String("2")) r.typ = QStringLiteral("420");
    } else if (typDokladu == QLatin1String("410") || typDokladu == QLatin1String("415") ||
               typDokladu == QLatin1String("430") || typDokladu == QLatin1String("440")) {
        // These document types hold for the line whatever the item's typD, even an empty one.
        r.typ = typDokladu;
    } else if (typDokladu == QLatin1String("000")) {
        if (t == QLatin1String("1")) r.typ = QStringLiteral("215");
        else if (t == QLatin1String("2")) r.typ = QStringLiteral("210");
        else if (t == QLatin1String("8")) r.typ = QStringLiteral("218");
        else r.typ = QStringLiteral("009");
    }
    // A document of 2013 written with the rates of 2012 keeps them under their own types.
    if (rokDokladu == 2013 && ulozenaSazba == Currency::fromInt(20)) {
        // This replaces the type chosen above. A "000" document of 2013 with typD "2" and a stored
        // rate of 20 ends as "211", not "210". The rate goes back too, because the caller may
        // already have set the line's rate from the document's rates.
        r.typ = QStringLiteral("211");
        r.zmenaSazby = true;
        r.sazba = Currency::fromInt(20);
    } else if (rokDokladu == 2013 && ulozenaSazba == Currency::fromInt(14)) {
        r.typ = QStringLiteral("216");
        r.zmenaSazby = true;
        r.sazba = Currency::fromInt(14);
    }
    return r;
}

QString VstupSloupcu::sc02(const QString& pole) const
{
    // Keys are in upper case; a column without an entry gives an empty string, which the tests
    // below read as not set.
    return sc02Pole.value(pole.toUpper());
}

namespace {

bool kladneCislo(const QString& t)
{
    // Text that is empty or no whole number leaves ok false, so it counts as not positive.
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok && n > 0;
}

} // namespace

std::optional<QString> MenaCenyDealera(const QString& dealer)
{
    const QString meny[] = {TS001.MenaPCena1, TS001.MenaPCena2, TS001.MenaPCena3, TS001.MenaPCena4, TS001.MenaPCena5};
    // The size test must come first, since an empty code has no first character. On nullopt
    // nactiPodminkyPartnera keeps the currency it had.
    if (dealer.size() != 1 || dealer[0] < QLatin1Char('1') || dealer[0] > QLatin1Char('5')) return std::nullopt;
    return meny[dealer[0].unicode() - '1'];
}

// Columns come back in the order of the dej calls, hidden ones included, so a caller must look at
// the visible flag and not at mere presence.
std::vector<StavSloupce> SloupcePolozek(const VstupSloupcu& v)
{
    const QString T = v.typ.trimmed();
    const QString TCP = v.typCenyP.trimmed();
    const bool tc67 = v.typCeny == QLatin1String("6") || v.typCeny == QLatin1String("7");
    const QString mena = v.mena.trimmed().isEmpty() ? QStringLiteral("CZK") : v.mena.trimmed().toUpper();
    auto je = [&](std::initializer_list<const char*> typy) {
        for (const char* t : typy)
            if (T == QLatin1String(t)) return true;
        return false;
    };
    const bool pp = v.pprodej;
    const bool tcp9 = TCP == QLatin1String("9");
    std::vector<StavSloupce> s;
    auto dej = [&](const char* pole, bool vid, bool ro) { s.push_back({QLatin1String(pole), vid, ro}); };

    dej("POS", je({"PR"}) && TS001.UkazPos >= 1 && !pp, false);
    dej("SKLAD", true, pp && TS001.PPKodProd == 12);
    // Only the last digit decides: 1 shows the column everywhere, 2 only when pprodej is set.
    dej("CARKOD", TS002.CarKod1 % 10 == 1 || (pp && TS002.CarKod1 % 10 == 2), false);
    dej("CENACM", mena != QLatin1String("CZK") && (je({"PS"}) || (je({"NA"}) && !tcp9)), false);
    dej("CENA", je({"PS", "VY", "PP", "SM"}) || (je({"NA"}) && !tcp9) || (je({"SP"}) && tc67 && !pp),
        (je({"VY"}) && tcp9) || (je({"SP"}) && tc67));
    dej("DCENA", je({"PR"}) && TS001.UkazCenaJedn == 1 && !pp, false);
    const bool k = je({"PR"}) || (je({"SP"}) && !tc67);
    const bool procVid = pp ? (TS002.TypSlevy.str() == QLatin1String("1") && v.prodCeny == 0)
                            : (k && !tcp9 && v.prodCeny == 0);
    // Outside pprodej a "9" price type already hides this column, so read-only matters only within
    // it.
    dej("PROC", procVid, k && tcp9);
    // For "SP" the price type picks between CENA and PCENA: "6" or "7" rules out PCENA, any other
    // rules out CENA.
    dej("PCENA", je({"PP", "PR", "PV", "IN"}) || (je({"SP"}) && !tc67), je({"PR"}) && (tcp9 || v.prodCeny == 1));
    dej("CENACELK", (!je({"NA"}) || !tcp9) && (!je({"SP"}) || !pp), true);
    for (const char* f : {"RECPRI", "AUTPRI"}) {
        // A setting of "1" shows the column for editing, "2" shows it read-only, "0" or empty
        // hides it.
        const QString h = v.sc02(QLatin1String(f)).trimmed();
        dej(f, kladneCislo(h), h == QLatin1String("2"));
    }
    dej("SAZBADPH", kladneCislo(v.sc02(QStringLiteral("SAZBADPH"))), true);
    struct Cis { const char* pole; const char* tabulka; };
    // A code column needs both the setting "2" and rows in its table; a table absent from maRadky
    // counts as empty.
    for (const Cis& c : {Cis{"STRED", "HC51"}, Cis{"ANAL", "HC52"}, Cis{"VYKON", "HC53"}, Cis{"ZAKAZKA", "V021"},
                         Cis{"ODP", "HC56"}})
        dej(c.pole, v.sc02(QLatin1String(c.pole)).trimmed() == QLatin1String("2") &&
                        v.maRadky.value(QLatin1String(c.tabulka), false),
            false);
    dej("CISLOOBJ", je({"PR"}) && !v.objednavka.trimmed().isEmpty(), true);
    dej("RADEKOBJ", false, true);
    const bool evid = v.odpisMat.trimmed() == QLatin1String("3") && je({"SP"});
    dej("VARSYMOBJ", v.autoProtidoklad ? je({"PR"}) : evid, false);
    dej("RADEVCIS", evid, false);
    dej("MZUST", evid, true);
    // Any one of these grounds shows the note, but only evid locks it.
    dej("POZNAMKA2",
        (je({"PR"}) && (TS001.ZakProdej == 2 || TS001.TiskProLih == 1)) || (je({"PV"}) && TS001.TiskProLih == 1) || evid ||
            v.sc02(QStringLiteral("ZAKAZKA")).trimmed() == QLatin1String("3"),
        evid);
    dej("ZMNOZ", TS001.ZpusAltMJ == 1, false);
    dej("ZMJ", TS001.ZpusAltMJ == 1, false);
    return s;
}

namespace sluzba_detail {

QString formaUhradyFaktury()
{
    const QString f = TS002.ForUhrF.str();
    return f == QLatin1String("D") ? QStringLiteral("F") : f;
}

int kodFormyUhrady(db::Transaction& tr, const QString& forma)
{
    db::Query q(tr, QStringLiteral("SELECT KOD FROM HC07 WHERE FORMAUHR = :FORMAUHR"));
    q.ParamByName(QStringLiteral("FORMAUHR")).setString(forma);
    q.ExecQuery();
    if (q.Eof()) return 1;
    bool ok = false;
    const int n = q.FieldByName(QStringLiteral("KOD")).AsString().trimmed().toInt(&ok);
    // A failed conversion yields 0, so ok must be tested; a stored "0" is returned as 0.
    return ok ? n : 1;
}

} // namespace sluzba_detail

} // namespace stock::pohyb

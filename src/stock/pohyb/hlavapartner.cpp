// The stock document's partner and addresses: the customer card, the firm's
// terms and addresses into the head, names of codes, address copies and the
// serial-number row taken from stock.
#include "stock/pohyb/hlavapartner.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/pohyb/sluzbapohybu.h"
#include <QRegularExpression>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"

namespace stock::pohyb {

namespace {

// The address book's card and company-ID columns are this long: a longer
// value cannot match and must not reach the database.
constexpr int kDelkaKarty = 20;
constexpr int kDelkaICO = 10;

// A column missing from the result and a NULL both read as empty text, so callers need no test of
// their own. Texts are trimmed, which drops the padding of fixed-length columns.
QString sloupec(const db::Query& q, const char* nazev)
{
    const int i = q.fieldIndex(QLatin1String(nazev));
    return i < 0 || q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed();
}

// A text read as a whole number, 0 when it is none.
int64_t cislo(const QString& t)
{
    bool ok = false;
    const qlonglong v = t.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Shared by the lookups of one name: it runs the query in its own read-only transaction and takes
// the first column of the first row. The type held in `hodnota` picks the binding, text for a
// QString and an integer for the rest, so callers wrap numbers as qlonglong. No row and a blank
// name both come back empty.
QString nazevZCiselniku(const QString& sql, const QString& parametr, const QVariant& hodnota)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, sql);
    if (hodnota.typeId() == QMetaType::QString) q.ParamByName(parametr).setString(hodnota.toString());
    else q.ParamByName(parametr).setInteger(hodnota.toLongLong());
    q.ExecQuery();
    const QString n = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    g.commit();
    return n;
}

} // namespace

QString CisloKarty(const QString& text)
{
    static const QString klavesy = QStringLiteral("+ĚŠČŘŽÝÁÍÉ");
    static const QString cislice = QStringLiteral("1234567890");
    // Upper case comes first because the key table holds capitals only: "ěšč" becomes "ĚŠČ" and
    // then "234". A leading "+" turns into 1 as well, so HledanyPartner, which tests for that
    // sign, needs the text before this conversion.
    QString k = text.toUpper();
    for (int i = 0; i < klavesy.size(); ++i) k.replace(klavesy.at(i), cislice.at(i));
    return k;
}

bool JeKartaZakaznika(const QString& karta, int delkaKaret)
{
    // A card length below 1 turns card recognition off, as no text can then match.
    if (delkaKaret < 1 || karta.size() != delkaKaret || karta.size() > kDelkaKarty) return false;
    for (QChar c : karta)
        if (!c.isDigit() || c.unicode() > 127) return false;
    // Refuses a number of zeros only, and also one too large for 64 bits, which cislo() reads as
    // 0.
    return cislo(karta) > 0;
}

QString HledanyPartner(const QString& text, bool bezWebu)
{
    QString t = text;
    if (t.startsWith(QLatin1Char('+'))) {
        // The sign itself is not counted: "+12345678" has eight characters and stays, while
        // "+12345678901" has eleven and becomes "#12345678901".
        if (t.trimmed().size() - 1 > kDelkaICO) t = QStringLiteral("#") + t.mid(1);
    } else {
        // "Ko" becomes "$Ko" and "Kov" becomes "#Kov"; an empty text gives just "$".
        t = (t.size() > 2 ? QStringLiteral("#") : QStringLiteral("$")) + t;
    }
    // Comes last, since only now does the text surely begin with its one kind character: "#Kov"
    // becomes "#@Kov".
    if (bezWebu) t.insert(1, QLatin1Char('@'));
    return t;
}

std::optional<QStringList> TextFakturyZPoznamky(const QStringList& radky)
{
    std::optional<QStringList> text;
    bool kopiruje = false;
    for (const QString& r : radky) {
        if (kopiruje) {
            // Lines are copied with their asterisks. An empty line or any other without them ends
            // the text, even if more such lines follow.
            if (!r.startsWith(QLatin1String("**"))) break;
            text->append(r);
        } else if (r.toUpper().contains(QLatin1String("TEXT FAKTURY:"))) {
            // From here the result has a value, so a marker with no text after it gives an empty
            // list, which differs from a note without the marker.
            text = QStringList();
            kopiruje = true;
        }
    }
    return text;
}

// Only references are kept, so all three objects must outlive this one.
PartnerHlavy::PartnerHlavy(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy) : p_(p), s_(s), dotazy_(dotazy) {}

// `karta` is the converted number used for the search, `napsano` only the wording shown to the
// user. A firm found with a blank name is reported like one not found.
QString PartnerHlavy::FirmaPodleKarty(const QString& karta, const QString& napsano)
{
    const QString nazev = nazevZCiselniku(QStringLiteral("select Nazev from H031 where KartaFirmy = :KartaFirmy"),
                                          QStringLiteral("KartaFirmy"), karta);
    if (nazev.isEmpty())
        dotazy_.Oznameni(QStringLiteral("Podle karty zákazníka ") + napsano + QStringLiteral(" nebyl nalezen zákazník !"));
    return nazev;
}

// Reads the firm as one snapshot and changes nothing in the head; PrevezmiFirmu() takes the result
// over. An unknown number gives an empty optional, not a blank firm.
std::optional<FirmaPartnera> PartnerHlavy::NactiFirmu(int cisloFirmy) const
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral(
                        "select CISLO, NAZEV, DEALER, SPLATNOST, FORMAUHR, DP, KODOZ, JAZYKDOK, MENA, ZALOHAKC, ZALOHACM,"
                        " STAV, TRASA, ADRESAEMAIL, ZKRATKA, POZNAMKA, NAZEV1, NAZEV2, ULICE, MISTO, PSC, ZEME, KODZEME,"
                        " ICO, DIC, TELEFON1, ADRNAZEV1, ADRNAZEV2, ADRULICE, ADRMISTO, ADRPSC, ADRZEME"
                        "  from H031 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setInteger(cisloFirmy);
    q.ExecQuery();
    std::optional<FirmaPartnera> vysledek;
    if (!q.Eof()) {
        FirmaPartnera f;
        f.cislo = cisloFirmy;
        f.nazev = sloupec(q, "NAZEV");
        f.dealer = sloupec(q, "DEALER");
        f.splatnost = int(cislo(sloupec(q, "SPLATNOST")));
        f.formaUhr = sloupec(q, "FORMAUHR");
        f.dp = sloupec(q, "DP");
        f.kodOZ = int(cislo(sloupec(q, "KODOZ")));
        f.jazykDok = sloupec(q, "JAZYKDOK");
        f.mena = sloupec(q, "MENA");
        // A NULL prepayment leaves the field at its default Currency value.
        if (!q.FieldByName(QStringLiteral("ZALOHAKC")).isNull()) f.zalohaKc = q.FieldByName(QStringLiteral("ZALOHAKC")).AsCurrency();
        if (!q.FieldByName(QStringLiteral("ZALOHACM")).isNull()) f.zalohaCM = q.FieldByName(QStringLiteral("ZALOHACM")).AsCurrency();
        f.stav = sloupec(q, "STAV");
        f.trasa = cislo(sloupec(q, "TRASA"));
        f.adresaEmail = sloupec(q, "ADRESAEMAIL");
        // One column feeds two uses: `adresaEmail` goes to the document's mail address, `email` to
        // the head's EMAIL field.
        f.email = f.adresaEmail;
        f.zkratka = sloupec(q, "ZKRATKA");
        // Read without sloupec(), because trimming would drop blank lines at the start and end of
        // the note.
        const QString poznamka = q.FieldByName(QStringLiteral("POZNAMKA")).isNull()
                                     ? QString() : q.FieldByName(QStringLiteral("POZNAMKA")).AsString();
        // "\r\n" has to be the first alternative: otherwise each such line end would split twice
        // and leave an empty line, at which TextFakturyZPoznamky() stops copying. An empty note
        // stays an empty list instead of one empty line.
        if (!poznamka.isEmpty()) f.poznamka = poznamka.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        f.nazev1 = sloupec(q, "NAZEV1");
        f.nazev2 = sloupec(q, "NAZEV2");
        f.ulice = sloupec(q, "ULICE");
        f.misto = sloupec(q, "MISTO");
        f.psc = sloupec(q, "PSC");
        f.zeme = sloupec(q, "ZEME");
        f.kodZeme = sloupec(q, "KODZEME");
        f.ico = sloupec(q, "ICO");
        f.dic = sloupec(q, "DIC").toUpper();
        f.telefon1 = sloupec(q, "TELEFON1");
        f.adrNazev1 = sloupec(q, "ADRNAZEV1");
        f.adrNazev2 = sloupec(q, "ADRNAZEV2");
        f.adrUlice = sloupec(q, "ADRULICE");
        f.adrMisto = sloupec(q, "ADRMISTO");
        f.adrPsc = sloupec(q, "ADRPSC");
        f.adrZeme = sloupec(q, "ADRZEME");
        vysledek = f;
    }
    q.Close();
    g.commit();
    return vysledek;
}

// Fills two places that must agree, the head row and the terms record S003; name and dealer go
// into both. The partner's address is written before the postal one, because
// NaplnPostAdresuFirmy() reads it back from the head.
void PartnerHlavy::PrevezmiFirmu(const FirmaPartnera& f)
{
    MemTable& h = p_.S091;
    TS003Rec& s = s_.S003;
    ZapisHlavy(h, "NAZEVDO", f.nazev);
    ZapisHlavy(h, "DEALER", f.dealer);
    s.NazevDO = f.nazev;
    s.Dealer = f.dealer;
    s.FirSplat = f.splatnost;
    s.FirFUhr = f.formaUhr;
    s.FirDp = f.dp;
    s.FirKodOZ = int16_t(f.kodOZ);
    s.JazykDok = f.jazykDok;
    s.FirMena = f.mena;
    s.CisDod = f.cislo;
    s.ZalohaKc = f.zalohaKc;
    s.ZalohaCM = f.zalohaCM;
    s.Stav = f.stav;
    s.Trasa = f.trasa;
    // The partner's mail address goes with this document, not into the user's settings.
    s_.mailAdr = f.adresaEmail;
    // When the dealer gives no price currency, the one already in S003 stays.
    if (const auto mena = MenaCenyDealera(f.dealer)) s.MenaPCeny = *mena;
    // With this setting the head's ZAKAZKA carries the partner's route; route 0 is written as an
    // empty value, not as a zero.
    if (TS001.TrasaProdej == 1) ZapisHlavy(h, "ZAKAZKA", f.trasa ? QVariant(qlonglong(f.trasa)) : QVariant());
    ZapisHlavy(h, "NAZEV1", f.nazev1);
    ZapisHlavy(h, "NAZEV2", f.nazev2);
    ZapisHlavy(h, "ULICE", f.ulice);
    ZapisHlavy(h, "MISTO", f.misto);
    ZapisHlavy(h, "PSC", f.psc);
    ZapisHlavy(h, "ZEME", f.zeme);
    ZapisHlavy(h, "KODZEME", f.kodZeme);
    ZapisHlavy(h, "ICO", f.ico);
    ZapisHlavy(h, "DIC", f.dic);
    ZapisHlavy(h, "TEL1", f.telefon1);
    ZapisHlavy(h, "EMAIL", f.email);

    // The first name line alone decides whether the firm has a postal address of its own. If it is
    // empty, the other postal fields are ignored and the partner's address is used.
    if (!f.adrNazev1.isEmpty()) {
        const QString postovni[] = {f.adrNazev1, f.adrNazev2, f.adrUlice, f.adrMisto, f.adrPsc, f.adrZeme};
        const QString firmy[] = {f.nazev1, f.nazev2, f.ulice, f.misto, f.psc, f.zeme};
        const char* adr[] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};
        const char* dod[] = {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"};
        for (int i = 0; i < 6; ++i) ZapisHlavy(h, adr[i], postovni[i]);
        // Only a sale gets a delivery address here: setting 1 takes the postal address, 2 the
        // firm's own. With other settings, or without a postal address, the DOD fields are left as
        // they are.
        if (s.Typ.str() == QLatin1String("PR") && (TS001.NaplnitDodAdr == 1 || TS001.NaplnitDodAdr == 2))
            for (int i = 0; i < 6; ++i) ZapisHlavy(h, dod[i], TS001.NaplnitDodAdr == 1 ? postovni[i] : firmy[i]);
    } else {
        NaplnPostAdresuFirmy();
    }
}

int PartnerHlavy::SkladPartnera(const FirmaPartnera& f) const
{
    const QString typ = s_.S003.Typ.str();
    int64_t sklad = 0;
    // A sale's warehouse by the customer's state is an installation option
    // this installation's options do not carry yet; a sale stays where it is.
    if (typ == QLatin1String("NA")) sklad = cislo(f.zkratka);
    // An abbreviation that is no number was read as 0. Values that do not fit a positive 16-bit
    // number also mean no warehouse: "12" gives 12, "ABC" and "40000" give 0.
    return sklad > 0 && sklad <= 32767 ? int(sklad) : 0;
}

QString PartnerHlavy::NazevSkladu(int sklad) const
{
    return nazevZCiselniku(QStringLiteral("select NAZEV from SC04 where SKLAD = :SKLAD"), QStringLiteral("SKLAD"),
                           QVariant(qlonglong(sklad)));
}

QString PartnerHlavy::NazevProdejce(int kod) const
{
    return nazevZCiselniku(QStringLiteral("select NAZEV from SC08 where KOD = :KOD"), QStringLiteral("KOD"),
                           QVariant(qlonglong(kod)));
}

QString PartnerHlavy::NazevTrasy(int64_t trasa) const
{
    return nazevZCiselniku(QStringLiteral("select NAZEV from HC11 where TRASA = :TRASA"), QStringLiteral("TRASA"),
                           QVariant(qlonglong(trasa)));
}

bool PartnerHlavy::MaSlevy() const
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    // One row answers the question, so the query stops at the first instead of counting the table.
    db::Query q(tr, QStringLiteral("select first 1 1 from SC07"));
    q.ExecQuery();
    const bool ma = !q.Eof();
    q.Close();
    g.commit();
    return ma;
}

namespace {

// The postal address of the head from its address whose fields begin with
// `predpona` ("" the partner's, "DOD" the delivery place's).
void postovniAdresaZ(MemTable& h, const QString& predpona)
{
    // The same six endings serve both sources: with "DOD", ADRMISTO is taken from DODMISTO, with
    // an empty prefix from MISTO. Empty source fields are passed on too, so that no part of an
    // earlier address is left on purpose.
    for (const char* pole : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
        ZapisHlavy(h, QStringLiteral("ADR") + QLatin1String(pole), TextHlavy(h, predpona + QLatin1String(pole)));
}

} // namespace

void PartnerHlavy::NaplnPostAdresuFirmy()
{
    postovniAdresaZ(p_.S091, QString());
}

void PartnerHlavy::NaplnPostAdresuDod()
{
    postovniAdresaZ(p_.S091, QStringLiteral("DOD"));
}

void PartnerHlavy::NaplnAdresuZakazky(int64_t zakazka)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select Nazev,Nazev1,Nazev2,Ulice,Misto,PSC,Zeme,ICO,DIC"
                                   "  from V021"
                                   " where Zakazka = :Zakazka"));
    q.ParamByName(QStringLiteral("Zakazka")).setInteger(zakazka);
    q.ExecQuery();
    if (!q.Eof()) {
        MemTable& h = p_.S091;
        // The head may already be in an edit or a new row; Edit() is called only from Browse.
        if (h.state() == MemTable::State::Browse) h.Edit();
        KopirujZDotazu(h, q);
    }
    q.Close();
    g.commit();
    // Has to follow the copy, as it reads the address from the head. It also runs when the job
    // order was not found and then uses the address the head already has.
    NaplnPostAdresuFirmy();
}

void PartnerHlavy::NaplnEvidCislo(const MemTable& skladem)
{
    // Without a stock row or a number in it the serial-number table is not touched at all.
    if (!skladem.isActive() || skladem.IsEmpty() || !skladem.hasField(QStringLiteral("EVCISLO"))) return;
    const QString evCislo = skladem.FieldByName(QStringLiteral("EVCISLO")).AsString().trimmed();
    if (evCislo.isEmpty()) return;
    MemTable& e = p_.S096;
    const MemTable& r = p_.S092;
    // An empty table gets a new row and an existing current row is overwritten; a row already
    // being edited is simply filled further.
    if (e.IsEmpty() && e.state() == MemTable::State::Browse) e.Append();
    else if (e.state() == MemTable::State::Browse) e.Edit();
    e.FieldByName(QStringLiteral("EVCISLO")).setAsString(evCislo);
    if (skladem.hasField(QStringLiteral("ZARLIST")))
        e.FieldByName(QStringLiteral("ZARLIST")).setAsString(skladem.FieldByName(QStringLiteral("ZARLIST")).AsString());

    // The item's warranty in months: none stated means the usual 24, a negative one none.
    int mesicu = 0;
    {
        // The inner block ends the read transaction before the remaining fields are filled.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("SELECT MAX(ZARUKA) AS ZARUKA FROM S010"
                                       "  WHERE CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("CISLO")).setString(r.FieldByName(QStringLiteral("CISLO")).AsString());
        q.ExecQuery();
        // MAX returns a row even when no item matches, with NULL in it, so the NULL test is what
        // keeps `mesicu` at 0 in that case.
        if (!q.Eof() && !q.field(0).isNull()) mesicu = int(q.field(0).AsInteger());
        q.Close();
        g.commit();
    }
    if (mesicu == 0) mesicu = 24;
    const QDate datum = p_.S091.FieldByName(QStringLiteral("DATUM")).AsDate();
    // A head date of 15.03.2027 with no stated warranty gives 15.03.2029. A negative warranty or
    // an invalid head date clears the field, so that no old date stays in a reused row.
    if (mesicu < 1 || !datum.isValid()) e.FieldByName(QStringLiteral("DATZAR")).Clear();
    else e.FieldByName(QStringLiteral("DATZAR")).setAsDate(datum.addMonths(mesicu));

    const Currency naSklade = skladem.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
    const Currency vRadku = r.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
    Currency mnoz;
    // A line with TYP2 "2" takes one piece per number, whatever the line or the stock says.
    // Otherwise the line's quantity is used if it is positive and in stock, else the whole stock
    // quantity: with 3 in stock, a line of 2 gives 2, while 5 or 0 gives 3.
    if (r.hasField(QStringLiteral("TYP2")) && r.FieldByName(QStringLiteral("TYP2")).AsString().trimmed() == QLatin1String("2"))
        mnoz = Currency::fromInt(1);
    else if (vRadku > Currency() && vRadku <= naSklade) mnoz = vRadku;
    else mnoz = naSklade;
    e.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(mnoz);
    // Ties the serial-number row to its line, but only where no tie is set yet; an existing one is
    // kept.
    if (r.hasField(QStringLiteral("RADEVCIS")) && e.hasField(QStringLiteral("RADEVCIS"))
        && e.FieldByName(QStringLiteral("RADEVCIS")).isNull())
        e.FieldByName(QStringLiteral("RADEVCIS")).setValue(r.FieldByName(QStringLiteral("RADEVCIS")).AsVariant());
    e.Post();
}

} // namespace stock::pohyb

// The firm card print: the firm's row with the names of its codes, then its
// bank accounts, contacts, events, unpaid received and issued invoices, the
// sales of the last year and the items sold in it. The report prints the
// firm's head once and every section under its caption with its own column
// captions, so each line carries the section and six texts.
#include <QDate>
#include <functional>
#include <vector>
#include "addresses/tiskyadresare.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace tiskyadresare {

namespace {

QString T(const char* t) { return QString::fromUtf8(t); }
QString kc(const Currency& c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }
QString datum(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

struct Oddil {
    QString nazev;
    QStringList hlavy;
    QString sql;
    // the six texts of one row of the statement
    std::function<QStringList(const db::Query&)> texty;
};

QString s(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }
QString d(const db::Query& q, const char* pole) { return datum(q.FieldByName(QLatin1String(pole)).AsDate()); }
QString c(const db::Query& q, const char* pole)
{
    const auto& f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? QString() : kc(f.AsCurrency());
}

// The unpaid invoices of one book (received H021 or issued H023) of the firm.
QString dotazFaktur(const char* tabulka)
{
    return QStringLiteral("select Faktura, DatVyst, DatSplat, Mena, KcCelC + KRCM as KcCelk, KcZapl,\n"
                          "       KcCelC + KRCM - KcZapl as KcNezapl, VarSym\n"
                          "  from %1\n where Nazev = :Nazev and (KcCelC + KRCM) <> KcZapl\n order by DatVyst, Faktura")
        .arg(QLatin1String(tabulka));
}

std::vector<Oddil> oddily()
{
    auto faktury = [](const db::Query& q) {
        return QStringList{s(q, "FAKTURA"), d(q, "DATVYST"), d(q, "DATSPLAT"), c(q, "KCCELK"), c(q, "KCZAPL"),
                           c(q, "KCNEZAPL")};
    };
    const QStringList hlavyFaktur = {T("Faktura"), T("Vystaveno"), T("Splatnost"), T("Celkem Kč"), T("Zaplaceno Kč"),
                                     T("Nezaplaceno Kč")};
    return {
        {T("Bankovní účty"),
         {T("Účet"), T("Kód banky"), T("Banka"), T("IBAN"), T("BIC"), T("Měna")},
         QStringLiteral("select * from H032 where Cislo = :Cislo order by Radek"),
         [](const db::Query& q) {
             return QStringList{s(q, "CISLOUCTU"), s(q, "SMER"), s(q, "SIDLOBANKY"), s(q, "IBAN"), s(q, "BIC"), s(q, "MENA")};
         }},
        {T("Kontakty"),
         {T("Číslo"), T("Jméno"), T("Funkce"), T("Telefon"), T("E-mail"), T("Místo")},
         QStringLiteral("select * from H033 where Cislo = :Cislo order by CKP"),
         [](const db::Query& q) {
             return QStringList{s(q, "CKP"), s(q, "JMENO"), s(q, "FUNKCE"), s(q, "TELEFON"), s(q, "EMAIL"), s(q, "MISTO")};
         }},
        {T("Události"),
         {T("Datum"), T("Typ"), T("Text"), T("Termín"), T("Splněno"), T("Zapsal")},
         QStringLiteral("select D.*, U.Uzivatel as JmenoU\n  from H034 D left join H011 U on U.CU = D.CU\n"
                        " where D.Cislo = :Cislo\n order by D.Datum, D.ID"),
         [](const db::Query& q) {
             return QStringList{d(q, "DATUM"), s(q, "TYP"), s(q, "TEXT"), d(q, "TERMIN"), d(q, "SPLNENO"), s(q, "JMENOU")};
         }},
        {T("Závazky"), hlavyFaktur, dotazFaktur("H021"), faktury},
        {T("Pohledávky"), hlavyFaktur, dotazFaktur("H023"), faktury},
        {T("Prodejní doklady"),
         {T("Doklad"), T("Datum"), T("Druh"), T("Faktura"), T("Celkem"), T("Celkem Kč")},
         QStringLiteral("select A.Doklad, A.Datum, A.Dp, A.Faktura, A.FaktCelk, A.Mena, A.KcCelC\n  from S021 A\n"
                        " where A.NazevDO = :Nazev and A.TypDP = 'PR' and A.BS = 'N'\n"
                        "   and A.Datum > (current_date - 365)\n order by A.Datum, A.Doklad"),
         [](const db::Query& q) {
             QString celkem = c(q, "FAKTCELK");
             if (const QString m = s(q, "MENA"); !m.isEmpty()) celkem += QLatin1Char(' ') + m;
             return QStringList{s(q, "DOKLAD"), d(q, "DATUM"), s(q, "DP"), s(q, "FAKTURA"), celkem, c(q, "KCCELC")};
         }},
        {T("Prodané zboží"),
         {T("Číslo"), T("Název"), T("Popis"), T("Množství"), T("Poslední prodej"), T("Prodej Kč")},
         // the price of a foreign-currency line is in that currency: its document's rate brings it to crowns
         QStringLiteral("select B.Cislo, B.Nazev, B.Popis, max(B.MJ) as MJ, sum(B.Mnoz) as Mnoz, max(B.Datum) as DatPoh,\n"
                        "       cast(sum(cast(B.Mnoz * B.PCena as numeric(18,2)) * (case when B.DruhDP = 1 then 1 else A.Kurz end))"
                        " as numeric(18,2)) as PKc\n"
                        "  from S022 B join S021 A on A.Doklad = B.Doklad\n"
                        " where A.NazevDO = :Nazev and B.TypDP = 'PR' and B.BS = 'N'\n"
                        "   and B.Datum > (current_date - 365)\n"
                        " group by B.Cislo, B.Nazev, B.Popis\n order by B.Cislo"),
         [](const db::Query& q) {
             QString mnoz = format::formatCurrency(QStringLiteral("#,##0.###"), q.FieldByName(QStringLiteral("MNOZ")).AsCurrency());
             if (const QString mj = s(q, "MJ"); !mj.isEmpty()) mnoz += QLatin1Char(' ') + mj;
             return QStringList{s(q, "CISLO"), s(q, "NAZEV"), s(q, "POPIS"), mnoz, d(q, "DATPOH"), c(q, "PKC")};
         }},
    };
}

}   // namespace

bool NactiKartuFirmy(db::Transaction& tr, int cislo, MemTable& radky)
{
    db::Query f(tr, QStringLiteral(
                        "select A.*, (select first 1 O.Nazev from SC08 O where O.Kod = A.KodOZ) as NazevOZ,\n"
                        "  (select first 1 V.Nazev from HC04 V where V.Druh = 'VZTAH' and V.Kod = A.Vztah) as NazevVztah,\n"
                        "  (select first 1 V.Nazev from HC04 V where V.Druh = 'STAV' and V.Kod = A.Stav) as NazevStav,\n"
                        "  (select first 1 V.Nazev from HC04 V where V.Druh = 'ZKRAT' and V.Kod = A.Zkratka) as NazevZkratka\n"
                        "  from H031 A\n where A.Cislo = :Cislo"));
    f.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
    f.ExecQuery();
    radky.Close();
    radky.clearFields();
    if (f.Eof()) return false;
    MemTable firma;
    NaplnZDotazu(firma, f);
    firma.First();
    for (int i = 0; i < firma.fieldCount(); ++i) radky.addField(firma.fieldDef(i).name, firma.fieldDef(i).type, firma.fieldDef(i).size);
    radky.addField(QStringLiteral("PORADI"), MemFieldType::Integer);
    radky.addField(QStringLiteral("ODDIL"), MemFieldType::String);
    for (int i = 1; i <= 6; ++i) {
        radky.addField(QStringLiteral("H%1").arg(i), MemFieldType::String);
        radky.addField(QStringLiteral("S%1").arg(i), MemFieldType::String);
    }
    radky.Open();
    const QString nazev = firma.FieldByName(QStringLiteral("NAZEV")).AsString();
    auto pridej = [&](int poradi, const Oddil* o, const QStringList& texty) {
        radky.Append();
        for (int i = 0; i < firma.fieldCount(); ++i) radky.field(i).setValue(firma.field(i).AsVariant());
        radky.FieldByName(QStringLiteral("PORADI")).setAsInteger(poradi);
        radky.FieldByName(QStringLiteral("ODDIL")).setAsString(o ? o->nazev : QString());
        for (int i = 1; i <= 6; ++i) {
            radky.FieldByName(QStringLiteral("H%1").arg(i)).setAsString(o ? o->hlavy.value(i - 1) : QString());
            radky.FieldByName(QStringLiteral("S%1").arg(i)).setAsString(texty.value(i - 1));
        }
        radky.Post();
    };
    int poradi = 0;
    const std::vector<Oddil> vsechny = oddily();
    for (const Oddil& o : vsechny) {
        ++poradi;
        db::Query q(tr, o.sql);
        if (o.sql.contains(QLatin1String(":Cislo"))) q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
        if (o.sql.contains(QLatin1String(":Nazev"))) q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) pridej(poradi, &o, o.texty(q));
    }
    // a firm with nothing in any section still prints its head
    if (radky.RecordCount() == 0) pridej(0, nullptr, {});
    radky.First();
    return true;
}

}   // namespace tiskyadresare

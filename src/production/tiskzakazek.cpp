#include "production/tiskzakazek.h"
#include <algorithm>
#include <tuple>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/fields.h"

namespace tiskzak {

QString SestavaVyuctovani(int typZak) { return typZak == 2 ? QStringLiteral("TZAKVY02") : QStringLiteral("TZAKVY01"); }

bool NactiVyuctovani(db::Transaction& tr, int64_t zakazka, QChar typ, MemTable& radky)
{
    // the document's head by the number the job keeps: the invoice, or the cash-desk sale of that receipt
    const QString doklad = typ == QLatin1Char('F')
                               ? QStringLiteral("left join H023 D on D.FAKTURA = Z.FAKTURA")
                               : QStringLiteral("left join S021 D on D.FAKTURA = Z.FAKTURA and D.TYPDP = 'PR'");
    db::Query q(tr, QStringLiteral(
        "select Z.ZAKAZKA, Z.NAZEV, coalesce(nullif(Z.NAZEV1, ''), Z.NAZEV) as NAZEV1, Z.NAZEV2, Z.ULICE, Z.MISTO,"
        " Z.PSC, Z.ICO, Z.DIC, Z.NAZEVZAK, Z.DATPRI, cast(Z.DATPRE as date) as DATPRE, Z.FAKTURA, Z.TYPVY, Z.KCSKUT,"
        " Z.ZALOHAKC, Z.TECHNIK, Z.RZ, Z.PROVZAK, trim(coalesce(Z.ZNACKA, '') || ' ' || coalesce(Z.TYPVOZ, '')) as VOZIDLO,"
        " D.DATDPH, D.DATSPLAT, D.FORMAUHR, D.KCND, D.KCBD1, D.KCBD2, D.KCDPH1, D.KCDPH2, D.KCCELC, D.FAKTCELK,"
        " D.DPH1, D.DPH2, R.CISLO as RCISLO, R.NAZEV as RNAZEV, R.POPIS as RPOPIS, R.MJ as RMJ, R.MNOZ as RMNOZ,"
        " R.PCENA as RPCENA, R.MNOZ * R.PCENA as RKC,"
        " case R.TYPD when '1' then D.DPH1 when '2' then D.DPH2 else 0 end as SAZBADPH"
        " from V021 Z %1"
        " left join V022 R on R.ZAKAZKA = Z.ZAKAZKA and R.TYPPOL in ('1','2','3')"
        " where Z.ZAKAZKA = :ZAKAZKA"
        " order by R.TYPPOL, R.DOKLAD, R.RADEK").arg(doklad));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    if (radky.IsEmpty()) return false;
    for (const char* p : {"KCSKUT", "ZALOHAKC", "KCND", "KCBD1", "KCBD2", "KCDPH1", "KCDPH2", "KCCELC", "FAKTCELK", "RPCENA", "RKC"})
        if (const int i = radky.fieldIndex(QLatin1String(p)); i >= 0) radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    for (const char* p : {"RMNOZ", "SAZBADPH", "DPH1", "DPH2"})
        if (const int i = radky.fieldIndex(QLatin1String(p)); i >= 0) radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.##");
    radky.First();
    return true;
}

bool TiskVyuctZak(int64_t zakazka, QChar typ, int zpus, QString& zprava)
{
    MemTable radky(QStringLiteral("DatTisk"));
    bool je = false;
    int typZak = 0;
    QString mail;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        je = NactiVyuctovani(tr, zakazka, typ, radky);
        if (je) {
            db::Query q(tr, QStringLiteral("select TYPZAK, EMAIL from V021 where ZAKAZKA = :ZAKAZKA"));
            q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
            q.ExecQuery();
            typZak = q.field(0).AsString().trimmed().toInt();
            mail = q.field(1).AsString().trimmed();
        }
    }
    if (!je) {
        zprava = QStringLiteral("Zakázka %1 nenalezena !").arg(zakazka);
        return false;
    }
    TiskovaUloha uloha;
    uloha.nazev = SestavaVyuctovani(typZak);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), TV001.Zak_TextFa, TH002.Uzivatel.str().trimmed(),
                                  TH002.TelefonU.str().trimmed(), TH002.EmailU.str().trimmed()};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = mail;
    uloha.mailPredmet = QStringLiteral("Vyúčtování zakázky: ") + QString::number(zakazka);
    SpustSestavu(uloha, zpus);
    return true;
}

namespace {

void formaty(MemTable& radky)
{
    for (const char* p : {"KCZAK", "ZALOHAKC", "KCSKUT", "RPCENA", "RPCENAD", "RKC"})
        if (const int i = radky.fieldIndex(QLatin1String(p)); i >= 0) radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    for (const char* p : {"RMNOZ", "POCETPNEU", "VZOREK"})
        if (const int i = radky.fieldIndex(QLatin1String(p)); i >= 0) radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.##");
}

// The firm's lines after the template name: the name, the invoicing text, the
// phone and e-mail the customer reaches the firm at.
QStringList parametry(const QString& sestava)
{
    return {sestava, TH002.Nazev.str().trimmed(), TV001.Zak_TextFa, TH002.Telefon1.str().trimmed(),
            TH002.AdresaEmail.str().trimmed()};
}

const QString kSloupceZakazky = QStringLiteral(
    "Z.ZAKAZKA, Z.NAZEV, coalesce(nullif(Z.NAZEV1, ''), Z.NAZEV) as NAZEV1, Z.NAZEV2, Z.ULICE, Z.MISTO, Z.PSC, Z.ICO,"
    " Z.DIC, Z.JMENO, Z.TEL1, Z.EMAIL, Z.NAZEVZAK, Z.DATPRI, Z.DATDOH, Z.KCZAK, Z.ZALOHAKC, Z.TECHNIK, Z.POZNAMKA,"
    " Z.ZNACKA, Z.TYPVOZ, Z.RZ, Z.VIN, Z.STAVKM, Z.POCETPNEU, Z.UMISTENI");

} // namespace

QString SestavaZakazkovehoListu(int zakTisk, int typZak)
{
    const int forma = zakTisk > 0 ? zakTisk : typZak >= 1 && typZak <= 4 ? typZak : 1;
    return QStringLiteral("TZAKLI%1").arg(forma, 2, 10, QLatin1Char('0'));
}

bool NactiZakazkovyList(db::Transaction& tr, int64_t zakazka, int forma, MemTable& radky)
{
    int typZak = 0;
    {
        db::Query q(tr, QStringLiteral("select TYPZAK from V021 where ZAKAZKA = :ZAKAZKA"));
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
        q.ExecQuery();
        if (q.Eof()) return false;
        typZak = q.field(0).AsString().trimmed().toInt();
    }
    const QString sql =
        typZak == 3
            ? QStringLiteral("select %1, P.POLOHA, P.TYP as PTYP, P.ROZMER, P.RAFEK, P.VZOREK, P.STAV, P.ZNACKA as PZNACKA"
                             " from V021 Z left join V051 P on P.ZAKAZKA = Z.ZAKAZKA where Z.ZAKAZKA = :ZAKAZKA order by P.RADEK")
            : QStringLiteral("select %1, R.CISLO as RCISLO, R.NAZEV as RNAZEV, R.POPIS as RPOPIS, R.MJ as RMJ, R.MNOZ as RMNOZ,"
                             " R.PCENA as RPCENA, R.PCENAD as RPCENAD, R.MNOZ * R.PCENA as RKC"
                             " from V021 Z left join V022 R on R.ZAKAZKA = Z.ZAKAZKA and R.TYPPOL in (%2)"
                             " where Z.ZAKAZKA = :ZAKAZKA order by R.RADEK, R.ID");
    db::Query q(tr, typZak == 3 ? sql.arg(kSloupceZakazky)
                                : sql.arg(kSloupceZakazky, forma == 4 ? QStringLiteral("'1','2'") : QStringLiteral("'9'")));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    formaty(radky);
    radky.First();
    return !radky.IsEmpty();
}

bool TiskZakList(int64_t zakazka, int zpus, QString& zprava)
{
    MemTable radky(QStringLiteral("DatTisk"));
    QString sestava, mail;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, QStringLiteral("select TYPZAK, EMAIL from V021 where ZAKAZKA = :ZAKAZKA"));
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
        q.ExecQuery();
        if (q.Eof()) {
            zprava = QStringLiteral("Zakázka %1 nenalezena !").arg(zakazka);
            return false;
        }
        sestava = SestavaZakazkovehoListu(TV001.Zak_Tisk, q.field(0).AsString().trimmed().toInt());
        mail = q.field(1).AsString().trimmed();
        q.Close();
        NactiZakazkovyList(tr, zakazka, sestava.mid(6).toInt(), radky);
    }
    TiskovaUloha uloha;
    uloha.nazev = sestava;
    uloha.parametry = parametry(sestava);
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = mail;
    uloha.mailPredmet = QStringLiteral("Zakázkový list: ") + QString::number(zakazka);
    // a form above 10 is a slip of the receipt printer
    SpustSestavu(uloha, zpus == TiskTiskarna && sestava.mid(6).toInt() > 10 ? 31 : zpus);
    return true;
}

bool TiskPrehledZak(const QStringList& zakazky, const QString& podle, int zpus, QString& zprava)
{
    // the keys are job numbers and the order a column of the jobs: both checked before they shape the statement
    QStringList cisla;
    for (const QString& z : zakazky) {
        bool ok = false;
        const qint64 c = z.trimmed().toLongLong(&ok);
        if (ok && c > 0) cisla << QString::number(c);
    }
    static const QStringList sloupce = {QStringLiteral("ZAKAZKA"), QStringLiteral("NAZEV"), QStringLiteral("NAZEVZAK"),
                                        QStringLiteral("DATPRI"), QStringLiteral("DATDOH"), QStringLiteral("DATPRE")};
    QStringList poradi;
    for (const QString& s : podle.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = s.trimmed().toUpper();
        const QString sloupec = t.section(QLatin1Char(' '), 0, 0);
        const bool sestupne = t.endsWith(QLatin1String(" DESC"));
        if (sloupce.contains(sloupec)) poradi << sloupec + (sestupne ? QStringLiteral(" desc") : QString());
    }
    if (poradi.isEmpty()) poradi << QStringLiteral("ZAKAZKA");
    MemTable radky(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        QString sql = QStringLiteral("SELECT * FROM V021");
        if (!zakazky.isEmpty()) sql += QStringLiteral(" WHERE (ZAKAZKA in (%1))").arg(cisla.isEmpty() ? QStringLiteral("-1") : cisla.join(QLatin1Char(',')));
        sql += QStringLiteral(" order by ") + poradi.join(QLatin1String(", "));
        db::Query q(tr, sql);
        q.ExecQuery();
        NaplnZDotazu(radky, q);
        formaty(radky);
        radky.First();
    }
    if (radky.IsEmpty()) {
        zprava = QStringLiteral("Seznam zakázek je prázdný !");
        return false;
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TZAKPRE1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed()};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
    return true;
}

void StitkySkladPneu(int64_t zakazka, int zpus)
{
    MemTable radky(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, QStringLiteral("select A.Nazev, A.NAzev1,A.Nazev2,A.Ulice,A.Misto,A.PSC,A.Jmeno,A.Tel1,"
                                       "       A.RZ, A.Znacka, A.TypVoz, A.PocetPneu, A.Umisteni, A.DatPri, A.DatDoh,"
                                       "       B.*"
                                       "  from V051 B left join V021 A on A.Zakazka = B.Zakazka"
                                       " where B.Zakazka = :Zakazka"
                                       " order by B.Radek"));
        q.ParamByName(QStringLiteral("Zakazka")).setInt64(zakazka);
        q.ExecQuery();
        NaplnZDotazu(radky, q);
        formaty(radky);
        radky.First();
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TZAKSTI1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed()};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailPredmet = QStringLiteral("Štítky uskladnění PNEU - ") + QString::number(zakazka);
    // an empty label sheet still goes to the runner, which says so
    SpustSestavu(uloha, zpus);
}

bool TiskSluzeb(std::vector<zakazky::RadekSluzby> radky, const QStringList& meze, int zpus)
{
    if (radky.empty()) return false;
    std::stable_sort(radky.begin(), radky.end(), [](const zakazky::RadekSluzby& a, const zakazky::RadekSluzby& b) {
        return std::tie(a.zakazka, a.datumR, a.cislo) < std::tie(b.zakazka, b.datumR, b.cislo);
    });
    static const MemFieldSpec pole[] = {{"ZAKAZKA", MemFieldType::LargeInt, 0}, {"NAZEVDO", MemFieldType::String, 40},
                                        {"DATUMR", MemFieldType::Date, 0},      {"CISLO", MemFieldType::String, 15},
                                        {"NAZEV", MemFieldType::String, 15},    {"POPIS", MemFieldType::String, 300},
                                        {"MJ", MemFieldType::String, 3},        {"MNOZ", MemFieldType::Currency, 0},
                                        {"PCENA", MemFieldType::Currency, 0},   {"KCBD", MemFieldType::Currency, 0}};
    MemTable t(QStringLiteral("DatTisk"));
    t.addFields(pole);
    t.Open();
    for (const zakazky::RadekSluzby& r : radky) {
        t.Append();
        t.NastavPole(QStringLiteral("ZAKAZKA"), QVariant::fromValue<qlonglong>(r.zakazka));
        t.NastavPole(QStringLiteral("NAZEVDO"), r.nazevDO);
        t.NastavPole(QStringLiteral("DATUMR"), r.datumR);
        t.NastavPole(QStringLiteral("CISLO"), r.cislo);
        t.NastavPole(QStringLiteral("NAZEV"), r.nazev);
        t.NastavPole(QStringLiteral("POPIS"), r.popis);
        t.NastavPole(QStringLiteral("MJ"), r.mj);
        t.NastavPole(QStringLiteral("MNOZ"), QVariant::fromValue(r.mnoz));
        t.NastavPole(QStringLiteral("PCENA"), QVariant::fromValue(r.pcena));
        t.NastavPole(QStringLiteral("KCBD"), QVariant::fromValue(r.kcbd));
        t.Post();
    }
    formaty(t);
    for (const char* p : {"PCENA", "KCBD"}) t.fieldDef(t.fieldIndex(QLatin1String(p))).displayFormat = QStringLiteral("#,##0.00");
    t.First();
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TZAKFAK1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed()} + meze;
    uloha.radky = &t;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
    return true;
}

} // namespace tiskzak

#include "production/tiskzakazek.h"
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

} // namespace tiskzak

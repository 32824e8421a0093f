#include "accounting/pokladny/eetpokladny.h"

#include <stdexcept>
#include "accounting/pokladny/sluzbapokladny.h"
#include "accounting/pokladny/zapispokladny.h"
#include "documents/obchod/eet.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"

namespace pokl {

namespace {

void pricti(MemTable& z, const char* pole, Currency c)
{
    const MemField f = z.FieldByName(QLatin1String(pole));
    f.setAsCurrency(f.AsCurrency() + c);
}

} // namespace

void NaplnZaznamEET(db::Transaction& tr, MemTable& z, QChar znak, int kniha, int64_t doklad, int prvni)
{
    if (!NovyZaznamEET(z)) throw std::runtime_error("Záznam EET nelze připravit");
    for (int i = 0; i < z.fieldCount(); ++i)
        if (z.field(i).type() == MemFieldType::Currency) z.field(i).setAsCurrency(Currency());
    db::Query q(tr, QStringLiteral("select A.DatZapis, A.PuvDoklad, A.Castka, P.KodEET, A.Popis as HPopis, A.NazevDO, A.Datum,\n"
                                   "       B.*\n"
                                   "  from H026 B left join H025 A on A.Znak = B.Znak and A.Kniha = B.Kniha and A.Doklad = B.Doklad\n"
                                   "              left join S010 P on P.Cislo = B.Cislo\n"
                                   " where B.Znak = :Znak\n   and B.Kniha = :Kniha\n   and B.Doklad = :Doklad\n"
                                   " order by B.Radek"));
    q.ParamByName(QStringLiteral("Znak")).setString(QString(znak));
    q.ParamByName(QStringLiteral("Kniha")).setInteger(kniha);
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    if (q.Eof()) throw std::runtime_error(QStringLiteral("Pokladní doklad %1-%2 nenalezen").arg(kniha).arg(doklad).toStdString());
    z.FieldByName(QStringLiteral("ZDROJ")).setAsString(QStringLiteral("PP"));
    z.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(KlicDokladu(kniha, doklad));
    z.FieldByName(QStringLiteral("DATZAPIS")).setAsDateTime(q.FieldByName(QStringLiteral("DATZAPIS")).AsDateTime());
    z.FieldByName(QStringLiteral("KCCELK")).setAsCurrency(q.FieldByName(QStringLiteral("CASTKA")).AsCurrency());
    const QString puvodni = q.FieldByName(QStringLiteral("PUVDOKLAD")).AsString().trimmed();
    for (; !q.Eof(); q.Next()) {
        const QString typFakt = q.FieldByName(QStringLiteral("TYPFAKT")).AsString().trimmed();
        const Currency bd = q.FieldByName(QStringLiteral("KCBD")).AsCurrency();
        const Currency dph = q.FieldByName(QStringLiteral("KCDPH")).AsCurrency();
        if (typFakt == QLatin1String("FP")) continue;
        if (typFakt == QLatin1String("FV")) {
            const int64_t faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            db::Query f(tr, QStringLiteral("select *\n  from H023\n where Faktura = :Faktura"));
            f.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
            f.ExecQuery();
            if (f.Eof()) continue;
            auto kc = [&f](const char* n) { return f.FieldByName(QLatin1String(n)).AsCurrency(); };
            // The share of the invoice this line pays: its own base, not the
            // whole document's total (which may pay other lines too).
            const Currency celek = kc("KCCELC");
            auto dil = [&](Currency c) { return celek == Currency() ? c : DilEET(c, bd, celek); };
            pricti(z, "KCBD0", dil(kc("KCND") + kc("KCBD10") + kc("KCBD11") + kc("KCBD12") + kc("KCBD13") + kc("KCBD14")));
            for (const char* c : {"KCBD1", "KCBD2", "KCBD3", "KCDPH1", "KCDPH2", "KCDPH3"}) pricti(z, c, dil(kc(c)));
            z.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(faktura);
            continue;
        }
        bool ok = false;
        int kod = q.FieldByName(QStringLiteral("KODEET")).AsString().trimmed().toInt(&ok);
        if (!ok) kod = 0;
        const QString typ = q.FieldByName(QStringLiteral("TYPDPH")).AsString().trimmed();
        if (kod == 1) pricti(z, "KCCESTSLUZ", bd);
        else if (kod == 2) {
            if (typ == QLatin1String("490")) pricti(z, "KCZBOZ2", bd);
            else if (typ == QLatin1String("495")) pricti(z, "KCZBOZ1", bd);
            else if (typ == QLatin1String("498")) pricti(z, "KCZBOZ3", bd);
        } else if (kod == 3) {
            pricti(z, bd > Currency() ? "KCURCENOCZ" : "KCCERPZUCT", bd);
        } else if (kod == 9) {
            // not part of the sale
        } else if (typ == QLatin1String("210")) {
            pricti(z, "KCBD2", bd);
            pricti(z, "KCDPH2", dph);
        } else if (typ == QLatin1String("215")) {
            pricti(z, "KCBD1", bd);
            pricti(z, "KCDPH1", dph);
        } else if (typ == QLatin1String("218")) {
            pricti(z, "KCBD3", bd);
            pricti(z, "KCDPH3", dph);
        } else {
            pricti(z, "KCBD0", bd);
        }
    }
    q.Close();
    z.FieldByName(QStringLiteral("EET_DOKLAD"))
        .setAsString(!puvodni.isEmpty() ? puvodni : QStringLiteral("PP-%1-%2").arg(kniha).arg(doklad));
    z.FieldByName(QStringLiteral("EET_PRVNI")).setAsInteger(prvni);
}

TVysledekUkonu ZapisDokladEET(QChar znak, int kniha, int64_t doklad, int prvni, MemTable& z)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu p(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU14.ZapisDokladEET");
    u.zprava = QStringLiteral("Při odeslání dokladu do EET došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) {
        NaplnZaznamEET(t.rok, z, znak, kniha, doklad, prvni);
        ::NaplnParamEET(z);
        ::OdeslatTrzbuEET(z, true);
        ::ZapisU161(z, 0);
        db::Query h(t.rok, QStringLiteral("select Datum, Popis, NazevDO, Castka from H025\n"
                                          " where Znak = :Znak and Kniha = :Kniha and Doklad = :Doklad"));
        h.ParamByName(QStringLiteral("Znak")).setString(QString(znak));
        h.ParamByName(QStringLiteral("Kniha")).setInteger(kniha);
        h.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        h.ExecQuery();
        db::Query i(t.rok, QStringLiteral("INSERT INTO H080 (Kniha,Znak,Doklad,Text,Datum,Popis,NazevDO,Castka,CU)\n"
                                          "  VALUES (:Kniha,:Znak,:Doklad,:Text,:Datum,:Popis,:NazevDO,:Castka,:CU)"));
        i.ParamByName(QStringLiteral("Kniha")).setInteger(kniha);
        i.ParamByName(QStringLiteral("Znak")).setString(QString(znak));
        i.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        i.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("odeslání dokladu do EET"));
        i.ParamByName(QStringLiteral("Datum")).setDate(h.FieldByName(QStringLiteral("DATUM")).AsDate());
        i.ParamByName(QStringLiteral("Popis")).setString(h.FieldByName(QStringLiteral("POPIS")).AsString());
        i.ParamByName(QStringLiteral("NazevDO")).setString(h.FieldByName(QStringLiteral("NAZEVDO")).AsString());
        i.ParamByName(QStringLiteral("Castka")).setCurrency(h.FieldByName(QStringLiteral("CASTKA")).AsCurrency());
        i.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        h.Close();
        i.ExecQuery();
    };
    return p.Proved(u, QStringLiteral("H025"), QStringLiteral("%1,%2,%3").arg(kniha).arg(znak).arg(doklad));
}

RegistraceEET PosledniRegistrace(int kniha, int64_t doklad)
{
    RegistraceEET r;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select DatZapis, EET_PKP, EET_BKP, EET_FIK, EET_Datum\n  from U161\n"
                                  " where Zdroj = :Zdroj\n   and Doklad = :Doklad\n order by ID desc"));
    q.ParamByName(QStringLiteral("Zdroj")).setString(QStringLiteral("PP"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(KlicDokladu(kniha, doklad));
    q.ExecQuery();
    if (!q.Eof()) {
        r.zadna = false;
        r.zapsano = q.field(0).AsDateTime();
        r.fik = q.field(3).AsString().trimmed();
        r.odeslano = q.field(4).AsDateTime();
    }
    q.Close();
    t.rollbackQuietly();
    return r;
}

DotazOdeslani DotazNaOdeslani(QChar znak, int kniha, int64_t doklad, const QDateTime& zapsanoDokladu,
                              const RegistraceEET& r, const QDateTime& ted)
{
    const QString format = QStringLiteral("dd.MM.yyyy hh:mm");
    const QString cislo = QStringLiteral("P%1-%2-%3").arg(znak).arg(kniha).arg(doklad);
    const QString zapsano = zapsanoDokladu.toString(format);
    DotazOdeslani d;
    if (r.zadna) {
        d.odeslat = true;
        d.prvni = 1;
        d.text = zapsano + QStringLiteral("\nOpravdu odeslat doklad ") + cislo + QStringLiteral(" do EET ?");
        return d;
    }
    if (!r.fik.isEmpty()) {
        d.text = QStringLiteral("Doklad již byl ") + r.odeslano.toString(format) + QStringLiteral(" do EET odeslán !\nFIK: ") + r.fik;
        return d;
    }
    d.odeslat = true;
    d.prvni = 0;
    if (r.zapsano.isValid() && r.zapsano.secsTo(ted) > 48 * 3600)
        d.text = QStringLiteral("POZOR ! Doklad byl zapsán ") + zapsano +
                 QStringLiteral("\nOd zapsání dokladu uběhlo více než 48 hodin !\n");
    d.text += QStringLiteral("Doklad byl ") + r.odeslano.toString(format) +
              QStringLiteral(" odeslán neúspěšně,\nprovést opakované odeslání dokladu ?");
    return d;
}

} // namespace pokl

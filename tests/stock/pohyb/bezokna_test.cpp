// A stock document written without the window: the head and lines filled
// into the memory tables by the service, its totals computed, checked and
// written by the attempts through the runner with the default answers. It
// must leave the same rows as the same document typed by the user through
// "Sklady → Pohyb zásob" and written with the button: the head, the lines,
// the document log, the card turnovers and the change-log row, column by
// column, but for the document's number and the times of the write.
#include <gtest/gtest.h>
#include "platform/db/columns.h"
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include "books/provadecukonu.h"
#include "documents/bufferskladu.h"
#include "documents/dokladskladu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/hlavaplatba.h"
#include "stock/pohyb/kontrolazapisu.h"
#include "stock/pohyb/radekpohybu.h"
#include "stock/pohyb/souctypohybu.h"
#include "stock/pohyb/sluzbapohybu.h"
#include "stock/pohyb/vyberpohybu.h"
#include "stock/pohyb/zapispokusy.h"
#include "stock/sluzby/ceny.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace bezokna_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace stock::pohyb;

// What the user wrote earlier through the items book and the cards: three
// items on stock in warehouse 1, in two VAT bands.
void zbozi()
{
    const char* const polozky[][6] = {
        {"SROUB", "ŠROUB M6", "2", "7", "41.322", "50"},
        {"MATICE", "MATICE M6", "2", "2.5", "12.397", "15"},
        {"KLIC", "KLÍČ 10", "1", "60", "80.357", "90"},
    };
    for (const auto& p : polozky) {
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                 " values ('%1', '%2', 'Pozink', 'ks', '1', '30', '%3', %4, %5, %6)")
                   .arg(u(p[0]), u(p[1]), u(p[2]), u(p[3]), u(p[4]), u(p[5])));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " values (1, '%1', '%2', 'ks', 500, 500 * %3, %3, %4, %5)")
                   .arg(u(p[0]), u(p[1]), u(p[3]), u(p[4]), u(p[5])));
    }
}

struct RadekDokladu {
    const char* cislo;
    const char* mnoz;
};
struct Doklad {
    const char* dp;    // the movement type
    std::vector<RadekDokladu> radky;
};

// The document as the user types it: the movement type into the head, each
// item through the picker with its quantity, then "Zapsat".
int64_t zapisOknem(UzivatelskyProgram& p, const Doklad& d)
{
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return 0;
    auto* o = p.okno<TFormS21>();
    if (!o) return 0;
    napis(o->pole.value(QStringLiteral("DP")), u(d.dp));
    zpracuj();
    for (const RadekDokladu& r : d.radky) {
        radkypohybu::novyRadek(o);
        radkypohybu::vezmiPolozku(o, u(r.cislo).toLower(), u(r.mnoz));
    }
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0) << zpravy(p).toStdString();
    const QStringList posledni = radky(u("select max(DOKLAD) from S021"));
    o->Uvolni();
    zpracuj();
    return posledni.value(0).toLongLong();
}

// The headless fill of the memory tables, as the window's services do it: a
// new document started, the head's movement type and its rules (the payment
// form's due date and account among them), each line as the picker finds its
// item and the line service takes it, and the totals.
void naplnDoklad(PametOkna& p, StavPohybu& s, SluzbaPohybu& sluzba, TDotazyUkonu& dotazy, const Doklad& d)
{
    s.DruhZap = RezimZapis;
    sluzba.StartPorizeni(false);
    MemTable& h = p.S091;
    const auto hlava = [&h](const char* n) { return h.FieldByName(QLatin1String(n)); };
    // The head stays in edit, as the window keeps it while the user types.
    if (h.state() == MemTable::State::Browse) h.Edit();
    // A new head has no partner, postal or delivery address yet.
    for (const char* n : {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"}) hlava(n).Clear();
    // The movement type's rules run for the type the start offers (the user's
    // last), then for the one typed over it, as the window runs them.
    const auto pravidlaDruhu = [&] {
        sluzba.NactiDruhPohybu();
        if (!sluzba.ZnamyDruhPohybu()) return;
        const SluzbaPohybu::ZmenaDruhu z = sluzba.PravidlaDruhuPohybu(false);
        const QString forma = hlava("FORMAUHR").AsString().trimmed();
        if (!z.formaUhrady || forma.isEmpty() || s.S003.Typ.str() == QLatin1String("NA")) return;
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(t);
        db::Query q(t, QStringLiteral("select NAZEV, TYP, SLEVA, MINCASTKA, SPLATNOST, KOD, SLOZ from HC07 where FORMAUHR = :F"));
        q.ParamByName(QStringLiteral("F")).setString(forma);
        q.ExecQuery();
        if (!q.Eof()) {
            s.S003.FUhrNazev = q.FieldByName(QStringLiteral("NAZEV")).AsString();
            s.S003.FUhrTypC = q.FieldByName(QStringLiteral("TYP")).AsString();
            s.S003.FUhrSplat = q.FieldByName(QStringLiteral("SPLATNOST")).AsInteger();
            s.S003.FUhrSleva = q.FieldByName(QStringLiteral("SLEVA")).AsCurrency();
            s.S003.FUhrMinKc = q.FieldByName(QStringLiteral("MINCASTKA")).AsCurrency();
            s.S003.FUhrSloz = q.FieldByName(QStringLiteral("SLOZ")).AsString();
            QString typCeny = TypCenyFormyUhrady(s.S003.FUhrTypC.str(), sluzba.PoleDruhuPohybu(QStringLiteral("TYPCENY")));
            const int typDph = s.S003.TypDPH.str().toInt();
            if (typDph >= 400 && typDph <= 699 && stock::CenaSDPH(typCeny)) typCeny = QStringLiteral("0");
            s.S003.TypCeny = typCeny;
            s.puvTypCeny = typCeny;
            s.puvTypCenyFUhr = s.S003.FUhrTypC.str();
            const int dni = s.S003.FirSplat != 0 ? s.S003.FirSplat : s.S003.FUhrSplat;
            if (!hlava("DATUM").isNull()) hlava("DATSPLAT").setAsDate(hlava("DATUM").AsDate().addDays(dni));
            const QString ucet = q.FieldByName(QStringLiteral("KOD")).AsString().trimmed();
            if (ucet.isEmpty()) hlava("KU1").Clear();
            else hlava("KU1").setAsInteger(ucet.toInt());
        }
    };
    pravidlaDruhu();
    hlava("DP").setAsString(u(d.dp));
    pravidlaDruhu();
    MemTable& r = p.S092;
    MemTable vyber{QStringLiteral("VYBER")};
    for (const RadekDokladu& rd : d.radky) {
        ZadaniVyberuPohybu zv;
        zv.cislo = u(rd.cislo);
        zv.skladHlavy = zv.skladRadku = hlava("SKLAD").AsInteger();
        zv.typ = s.S003.Typ.str();
        zv.typCeny = s.S003.TypCeny.str();
        zv.danDokl = s.S003.DanDokl.str();
        zv.dph1 = s.S003.DPH1;
        zv.dph2 = s.S003.DPH2;
        zv.dph3 = s.S003.DPH3;
        HledejPolozky(DataModule1->pFIBDBData, zv, vyber, dotazy);
        ASSERT_EQ(vyber.RecordCount(), 1) << rd.cislo;
        RadekPohybu radek(p, s, dotazy);
        ASSERT_TRUE(radek.PripustnaPolozka(vyber));
        if (r.state() != MemTable::State::Browse) r.Post();
        r.Append();
        radek.VychoziRadek(false);
        r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(vyber.TextPole(QStringLiteral("SKLAD")).trimmed().toInt());
        radek.NaplnZVyberu(vyber, ZdrojKarty);
        radek.DoplnRadek(s.pprodej);
        r.Post();
        // The quantity is typed into the typed document, which checks it and
        // prices the line; the line buffer takes the line back from it.
        const VstupSouctu vstup = VstupSouctuDokladu(s, h);
        doklad::TDokladSkladu model(PodminkyModelu(vstup), NastaveniModelu(vstup));
        QString zprava;
        ASSERT_TRUE(doklad::ModelSkladuZBufferu(model, h, r, zprava)) << zprava.toStdString();
        const int i = model.pocetRadku() - 1;
        ASSERT_TRUE(model.ZadejCislo(i, doklad::PoleRadkuSkladu::MNOZ, u(rd.mnoz), zprava)) << zprava.toStdString();
        r.Last();
        r.Edit();
        doklad::RadekSkladuDoBufferu(model.radek(i), r);
        r.Post();
    }
    ZapisSoucty(h, SpoctiSoucty(RadkySouctu(r), VstupSouctuDokladu(s, h)));
}

// The same document without the window: filled, checked and written by the
// service with the default answers.
int64_t zapisBezOkna(const Doklad& d, QStringList& texty)
{
    PametOkna p;
    StavPohybu s;
    TDotazyBezObsluhy dotazy;
    SluzbaPohybu sluzba(p, s, dotazy);
    sluzba.Definuj();
    naplnDoklad(p, s, sluzba, dotazy, d);
    if (::testing::Test::HasFatalFailure()) return 0;
    KontrolaZapisu k(p, s, dotazy);
    VstupKontroly v;
    v.vypocetSouctu = [&](int) { ZapisSoucty(p.S091, SpoctiSoucty(RadkySouctu(p.S092), VstupSouctuDokladu(s, p.S091))); };
    const bool dal = k.Kontroluj(v).pokracovat;
    texty = dotazy.texty;
    if (!dal) return 0;
    ZapisPokusy z(p, s, dotazy);
    z.typProdeje = v.typProdeje;
    const VysledekPokusu w = z.Zapis();
    texty = dotazy.texty;
    if (w.stav != VysledekPokusu::Stav::Zapsano) texty << w.chyba << w.zprava;
    return w.stav == VysledekPokusu::Stav::Zapsano ? s.zapisDokladu.doklad : 0;
}

// The rows of `tabulka` that document `doklad` has, every column by name,
// those in `jine` left out.
QList<QMap<QString, QString>> radkyDokladu(const QString& tabulka, const QString& klic, int64_t doklad,
                                           const QSet<QString>& jine, const QString& poradi)
{
    QList<QMap<QString, QString>> vysledek;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    db::Query q(t, QStringLiteral("select * from %1 where %2 = :D order by %3").arg(tabulka, klic, poradi));
    q.ParamByName(QStringLiteral("D")).setString(QString::number(doklad));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        QMap<QString, QString> radek;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString jmeno = q.fieldName(i).toUpper();
            if (jine.contains(jmeno)) continue;
            radek.insert(jmeno, q.field(i).isNull() ? QStringLiteral("<null>") : q.field(i).AsString().trimmed());
        }
        vysledek << radek;
    }
    return vysledek;
}

// Compares the rows of both documents in `tabulka`, which must have `pocet` of each.
void porovnej(const QString& tabulka, const QString& klic, int64_t oknem, int64_t bezOkna, const QSet<QString>& jine,
              const QString& poradi, qsizetype pocet)
{
    SCOPED_TRACE(tabulka.toStdString());
    const auto a = radkyDokladu(tabulka, klic, oknem, jine, poradi);
    const auto b = radkyDokladu(tabulka, klic, bezOkna, jine, poradi);
    ASSERT_EQ(a.size(), pocet);
    ASSERT_EQ(b.size(), pocet);
    for (int i = 0; i < a.size(); ++i)
        for (auto it = a[i].begin(); it != a[i].end(); ++it)
            EXPECT_EQ(it.value(), b[i].value(it.key())) << "row " << i + 1 << ", " << it.key().toStdString();
}

TEST(ZapisBezOkna, GivesTheRowsOfTheSameDocumentTypedThroughTheWindow)
{
    const Doklad doklady[] = {
        {"52", {{"SROUB", "2"}, {"MATICE", "7"}, {"KLIC", "1"}}},   // a sale on a delivery note
        {"10", {{"SROUB", "10"}, {"KLIC", "3"}}},                     // a purchase receipt
    };
    UzivatelskyProgram p;
    zbozi();
    for (const Doklad& d : doklady) {
        SCOPED_TRACE(d.dp);
        const QString pred = radky(u("select list(MNOZ, ',') from (select MNOZ from S011 order by CISLO)")).value(0);
        // Both start from the firm's first movement type: the type a write
        // leaves as the user's last is not what this comparison is about.
        ZapisParam(TH002.CU, QStringLiteral("S021F2DP"), QString());
        const int64_t oknem = zapisOknem(p, d);
        ASSERT_GT(oknem, 0) << zpravy(p).toStdString();
        const QString poOkne = radky(u("select list(MNOZ, ',') from (select MNOZ from S011 order by CISLO)")).value(0);
        QStringList texty;
        ZapisParam(TH002.CU, QStringLiteral("S021F2DP"), QString());
        const int64_t bezOkna = zapisBezOkna(d, texty);
        ASSERT_GT(bezOkna, 0) << texty.join(u(" / ")).toStdString();
        EXPECT_NE(oknem, bezOkna);

        // The number and the times of the write are the document's own.
        const QSet<QString> cas{u("DOKLAD"), u("DATZAPIS"), u("DATZMENY"), u("DAT_ZAPIS"), u("CASZAPIS"), u("ID"),
                                u("GUID"), u("DODLIST"), u("FAKTURA"), u("VARSYMB"), u("KLICE")};
        porovnej(u("S021"), u("DOKLAD"), oknem, bezOkna, cas, u("DOKLAD"), 1);
        porovnej(u("S022"), u("DOKLAD"), oknem, bezOkna, cas, u("RADEK"), qsizetype(d.radky.size()));
        porovnej(u("S071"), u("DOKLAD"), oknem, bezOkna, cas, u("ID"), 1);
        porovnej(u("H005"), u("KLICE"), oknem, bezOkna, cas, u("ZMENA"), 1);
        // The cards moved by the same quantities twice.
        const QStringList a = pred.split(QLatin1Char(',')), b = poOkne.split(QLatin1Char(',')),
                          c = radky(u("select list(MNOZ, ',') from (select MNOZ from S011 order by CISLO)")).value(0).split(QLatin1Char(','));
        ASSERT_EQ(a.size(), c.size());
        for (int i = 0; i < a.size(); ++i)
            EXPECT_EQ(b[i].toDouble() - a[i].toDouble(), c[i].toDouble() - b[i].toDouble()) << i;
    }
}

// The writer builds its INSERTs over the columns of the document's tables
// for every document: the columns are asked of the server with the first
// document only, the next ones take them from the attachment.
TEST(ZapisBezOkna, DocumentsAfterTheFirstAskNoColumnsOfTheServer)
{
    UzivatelskyProgram p;
    zbozi();
    const Doklad d{"52", {{"SROUB", "2"}, {"MATICE", "7"}, {"KLIC", "1"}}};
    QStringList texty;
    ASSERT_GT(zapisBezOkna(d, texty), 0) << texty.join(u(" / ")).toStdString();
    const uint64_t poPrvnim = db::columnProbeCount();
    for (int i = 0; i < 3; ++i) ASSERT_GT(zapisBezOkna(d, texty), 0) << texty.join(u(" / ")).toStdString();
    EXPECT_EQ(db::columnProbeCount(), poPrvnim);
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("4")});
    EXPECT_EQ(radky(u("select count(*) from S022")), QStringList{u("12")});
}

} // namespace bezokna_test

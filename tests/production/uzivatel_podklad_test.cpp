// "Výroba → Kusovník", the analysis pages as a user works them on a fresh
// installation: "Výrobní podklad" explodes the current item into materials or
// its direct components, compares it with a second item, prints it and sets
// it against what was issued, its row's item opened in the item dialog and the
// item state window; "Materiál na výrobu" lists the items of chosen groups and
// keeps their InfoA.
#include "production/uzivatel_kusovnik.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/fixtures.h"
#include <QComboBox>

using namespace kusovnikyprikazy;

namespace {

QStringList radkyPodkladu(const TFormV12* k, bool sPorovnanim)
{
    QStringList s;
    for (int r = 0; r < k->GridPodklad->rowCount(); ++r) {
        QString t = k->GridPodklad->item(r, 3)->text() + u("|") + k->GridPodklad->item(r, 7)->text();
        if (sPorovnanim) t += u("|") + k->GridPodklad->item(r, 8)->text()
                              + (k->GridPodklad->item(r, 3)->foreground().color() == Qt::red ? u("|red") : QString());
        s << t;
    }
    return s;
}

// The rows another workstation's connection sees in the work rows.
int radkyP072JineStanice()
{
    db::Database jina;
    jina.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    int n = -1;
    {
        db::Transaction tr(jina, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, u("select count(*) from P072"));
        q.ExecQuery();
        n = q.field(0).AsInteger();
    }
    jina.disconnect();
    return n;
}

} // namespace

// P is made of 2 semi-products S (each of 3 × M2) in group A and 1 × M1 in group B; Q of 1 × M1,
// 5 × M2 and 1 × C1 in group C. For 2 pieces of P: the direct components S 4 and M1 2, the
// materials M2 12 and M1 2; against Q, M2 12 ≠ 10 and the C1 only Q has are red. Compared with
// itself nothing is red. The production data print and the comparison with the issue read back
// (planned and not issued kept), the comparison's rows are this workstation's alone. The material
// page for groups "A,B" lists M1 and M2, not C1; an InfoA typed in "Opravy" is written at once.
TEST(UzivatelVyrobniPodklad, TheBillIsExplodedComparedPrintedAndItsMaterialListed)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M1", "50"}, {"M2", "20"}, {"C1", "5"}, {"S", "0", "", "2", "2"}, {"P", "0"}, {"Q", "0"}});
    TFormV12* k = kusovnikK(p);
    ASSERT_TRUE(k);
    for (const auto& [vyrobek, radkyBom] :
         std::vector<std::pair<const char*, std::vector<std::tuple<const char*, const char*, const char*>>>>{
             {"S", {{"M2", "3", "A"}}}, {"P", {{"S", "2", "A"}, {"M1", "1", "B"}}},
             {"Q", {{"M1", "1", "B"}, {"M2", "5", "A"}, {"C1", "1", "C"}}}}) {
        naPolozkuK(k, vyrobek);
        f9K(k);
        for (const auto& [c, m, s] : radkyBom) napisRadkyK(k, {{c, m, s}});
        zapsatK(p, k);
    }
    naPolozkuK(k, "P");
    klikni(k->btnVyrPodklad);
    ASSERT_EQ(k->PageControl1->currentWidget(), k->TabPodklad);
    EXPECT_EQ(k->EditPodklCislo->text(), u("P"));
    EXPECT_EQ(k->EditPodklMnoz->text(), u("1"));
    EXPECT_EQ(k->GridPodklad->rowCount(), 0);
    napis(k->EditPodklMnoz, u("2"));
    klikni(k->btnRozpisP);
    EXPECT_EQ(radkyPodkladu(k, false), (QStringList{u("S|4"), u("M1|2")})) << zpravy(p).toStdString();
    klikni(k->btnRozpisM);
    EXPECT_EQ(radkyPodkladu(k, false), (QStringList{u("M2|12"), u("M1|2")})) << zpravy(p).toStdString();
    EXPECT_TRUE(k->GridPodklad->isColumnHidden(8));
    // "Položka (SF9)" and "Stav položky" take the production data's row: M1, not the list's P
    k->GridPodklad->setFocus();
    k->GridPodklad->setCurrentCell(1, 3);
    zpracuj();
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->FrameSF1->pole(QStringLiteral("CISLO"))->text().trimmed(), u("M1"));
            d->reject();
        });
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSDK*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->edit(QStringLiteral("CISLO"))->text().trimmed(), u("M1"));
            d->reject();
        });
        klikni(k->btnSF9);
        klikni(k->btnStavPolozky);
    }
    EXPECT_EQ(k->PageControl1->currentWidget(), k->TabPodklad);

    auto porovnej = [&](const char* s) {
        ModalniSkript m;
        m.pak([s](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->labelText(), u("Zadej porovnávanou položku"));
            d->setTextValue(u(s));
            d->accept();
        });
        klikni(k->btnRozpisMPorov);
    };
    porovnej("P");
    EXPECT_FALSE(k->GridPodklad->isColumnHidden(8));
    EXPECT_EQ(radkyPodkladu(k, true), (QStringList{u("M2|12|12"), u("M1|2|2")}));
    porovnej("q");
    EXPECT_EQ(k->EditPodklCislo2->text(), u("Q"));
    EXPECT_EQ(radkyPodkladu(k, true), (QStringList{u("M2|12|10|red"), u("M1|2|2"), u("C1|0|2|red")}));

    const QString tisk = tiskniK(p, k, "TKUSOV14");
    for (const char* t : {"rozpis na materiály", "Porovnávaná položka: Q", "C1", "12 2 0 10 2 2"})
        EXPECT_TRUE(tisk.contains(u(t))) << t << " in " << tisk.toStdString();
    const QString porovnani = tiskniK(p, k, "TKUSOV91");
    for (const char* t : {"porovnání se skutečným výdejem", "M2", "M1"})
        EXPECT_TRUE(porovnani.contains(u(t))) << t << " in " << porovnani.toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZ, MNOZ2 from P072 order by CISLO")), (QStringList{u("M1|2|0"), u("M2|12|0")}));
    EXPECT_EQ(radkyP072JineStanice(), 0);

    // an item that is not there compares nothing
    p.odpovedi().clear();
    porovnej("NENI");
    EXPECT_TRUE(p.odpovedi().saw(u("Položka NENI nebyla nalezena !"))) << zpravy(p).toStdString();

    // the material of groups A and B
    testsupport::zalozka(k->PageControl1, u("Materiál na výrobu"));
    napis(k->EditMatSkup, u("A,B"));
    klikni(k->btnVyberPol);
    QStringList mat;
    for (int r = 0; r < k->GridMaterial->rowCount(); ++r)
        mat << k->GridMaterial->item(r, 1)->text() + u("|") + k->GridMaterial->item(r, 8)->text();
    EXPECT_EQ(mat, (QStringList{u("M1|B"), u("M2|A")}));
    napis(k->EditMatSkup, u("A,X"));
    p.odpovedi().clear();
    klikni(k->btnVyberPol);
    EXPECT_TRUE(p.odpovedi().saw(u("„X“ není skupina položek (1, 3, 9, A–I, K) !"))) << zpravy(p).toStdString();
    EXPECT_EQ(k->GridMaterial->rowCount(), 2);
    klikni(k->btnOpravyA41);
    EXPECT_EQ(k->btnOpravyA41->text(), u("Prohlížení"));
    EXPECT_FALSE(k->btnVyberPol->isEnabled());
    EXPECT_FALSE(k->GridMaterial->item(0, 1)->flags() & Qt::ItemIsEditable);
    cesta::bunkaTabulky(k->GridMaterial, 0, 7, u("15"));
    klikni(k->btnOpravyA41);
    EXPECT_EQ(radky(u("select INFOA from S010 where CISLO = 'M1'")), QStringList{u("15")}) << zpravy(p).toStdString();
    const QString material = tiskniK(p, k, "TKUSOV31");
    for (const char* t : {"Materiál na výrobu", "M1", "M2", "15"})
        EXPECT_TRUE(material.contains(u(t))) << t << " in " << material.toStdString();
    EXPECT_FALSE(material.contains(u("C1"))) << material.toStdString();
}

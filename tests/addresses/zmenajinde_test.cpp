// Two programs correct the same firm of "Adresář firem", each over its own
// attachment of the firm database: the window's write, made from the firm as
// it read it, is refused when the other program wrote the firm meanwhile,
// naming that program's workstation; the other's change stands and the user's
// typing stays on screen. Read again, the correction is written.
#include "addresses/sluzbaadresare.h"
#include "adresar.h"
#include "books/provadecukonu.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"

namespace {

// The other program's correction of firm `cislo`: read, `zmen` applied to its
// copy, written through the runner as workstation 2.
TVysledekUkonu opravJinde(db::Database& d, int cislo, const std::function<void(FirmaAdresare&, ZmenyFirmy&)>& zmen)
{
    FirmaAdresare f;
    EXPECT_TRUE(f.Definuj());
    TSluzbaAdresare sluzba;
    db::Transaction tr(d);
    sluzba.NactiFirmu(tr, f, cislo);
    ZmenyFirmy z;
    zmen(f, z);
    const int16_t puvodni = TH002.LanCisloPC;
    TH002.LanCisloPC = 2;
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.zmena = QStringLiteral("Oprava položky");
    u.klice = f.H031.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
    u.rutina = QStringLiteral("TFormH32.ZapisData");
    TDotazyBezObsluhy dotazy;
    u.prace = [&](TTransakceKnihy& t) { sluzba.ZapisFirmu(t, f, z, false, false, TH002.CU, dotazy); };
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("H031"));
    TH002.LanCisloPC = puvodni;
    return v;
}

} // namespace

// What the other program changes, and whether the window's correction of the
// firm's place is then refused: the firm's own row is refused; a contact
// added beside it is not (the window rewrites the firm row only).
TEST_F(AdresarTest, ACorrectionOfAFirmAnotherProgramChangedMeanwhileIsRefused)
{
    struct Pripad {
        const char* nazev;
        std::function<void(FirmaAdresare&, ZmenyFirmy&)> zmen;
        bool odmitnuto;
    };
    const Pripad pripady[] = {
        {"the firm's telephone",
         [](FirmaAdresare& f, ZmenyFirmy& z) {
             f.H031.Edit();
             f.H031.FieldByName(QStringLiteral("TELEFON1")).setAsString(QStringLiteral("777 000 111"));
             f.H031.Post();
             z.H031 = true;
         },
         true},
        {"a contact added",
         [](FirmaAdresare& f, ZmenyFirmy& z) {
             ASSERT_TRUE(pridej(f.H033, {{"JMENO", QStringLiteral("Jan Novák")}}));
             z.H033 = true;
         },
         false},
    };
    db::Database druha;
    druha.connect({}, data.path(), testsupport::dbUser(), testsupport::dbPassword());
    TFormH32* k = otevri();
    ASSERT_TRUE(k);
    int n = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString nazev = QStringLiteral("Firma %1").arg(++n);
        const int cislo = ulozFirmu(nazev);
        k->btnObnovitClick();
        ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("NAZEV"), {nazev}));
        k->btnOpravit->click();
        ASSERT_TRUE(k->bF9);

        const TVysledekUkonu jinde = opravJinde(druha, cislo, p.zmen);
        ASSERT_TRUE(jinde.hotovo()) << jinde.zprava.toStdString() << " " << jinde.chyba.toStdString();

        napis(k, "MISTO", QStringLiteral("Praha"));
        ui::Responder r;
        k->btnZapsat->click();
        const QString zprava = r.texts().join(" / ");
        if (p.odmitnuto) {
            EXPECT_TRUE(zprava.contains(QStringLiteral("Záznam byl mezitím změněn"))) << zprava.toStdString();
            EXPECT_TRUE(zprava.contains(QStringLiteral("pracoviště č. 2"))) << zprava.toStdString() << radky("select TABULKA, KLICE, ZMENA, CU, LANCISLO, DAT_ZAPIS from H005").join("\n").toStdString();
            EXPECT_TRUE(k->bF9);
            EXPECT_EQ(k->pole.value(QStringLiteral("MISTO"))->text(), QStringLiteral("Praha"));
            EXPECT_EQ(hodnota(QStringLiteral("select MISTO from H031 where CISLO = %1").arg(cislo)), QStringLiteral("Brno"));
            EXPECT_EQ(hodnota(QStringLiteral("select TELEFON1 from H031 where CISLO = %1").arg(cislo)),
                      QStringLiteral("777 000 111"));
            // Cancelled and read again, the correction is written over the other's change.
            k->btnZrusit->click();
            ASSERT_FALSE(k->bF9);
            k->btnObnovitClick();
            k->btnOpravit->click();
            ASSERT_TRUE(k->bF9);
            napis(k, "MISTO", QStringLiteral("Praha"));
            r.clear();
            k->btnZapsat->click();
            EXPECT_FALSE(r.texts().join(" / ").contains(QStringLiteral("mezitím"))) << r.texts().join(" / ").toStdString();
            EXPECT_EQ(hodnota(QStringLiteral("select TELEFON1 from H031 where CISLO = %1").arg(cislo)),
                      QStringLiteral("777 000 111"));
        } else {
            EXPECT_TRUE(zprava.isEmpty()) << zprava.toStdString();
            EXPECT_EQ(hodnota(QStringLiteral("select JMENO from H033 where CISLO = %1").arg(cislo)), QStringLiteral("Jan Novák"));
        }
        EXPECT_FALSE(k->bF9);
        EXPECT_EQ(hodnota(QStringLiteral("select MISTO from H031 where CISLO = %1").arg(cislo)), QStringLiteral("Praha"));
    }
}

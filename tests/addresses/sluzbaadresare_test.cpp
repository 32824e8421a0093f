// The address book's routines without the window: what they have to tell the
// user goes to the caller's questions, never to a message box.
#include "addresses/sluzbaadresare.h"
#include "adresar.h"
#include "books/provadecukonu.h"
#include "platform/db/dberror.h"

namespace {

// Keeps what the routines tell and answers every question with its default.
struct ZapsaneDotazy : TDotazyUkonu {
    QStringList texty;
    bool Otazka(const QString& text, bool vychozi) override
    {
        texty << text;
        return vychozi;
    }
    void Oznameni(const QString& text) override { texty << text; }
};

} // namespace

// A name another workstation holds uncommitted: the service's write is refused
// with the address book's message, the duplicate is told to the caller once,
// and nothing of the firm is written.
TEST_F(AdresarTest, TheServiceTellsADuplicateNameThroughTheCallersQuestions)
{
    db::Database druha;
    druha.connect({}, data.path(), testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t2(druha);
    FirmaAdresare jina;
    ASSERT_TRUE(jina.Definuj());
    jina.Nova(4, QStringLiteral("Druhý"));
    jina.H031.FieldByName("NAZEV").setAsString("Omega");
    ZmenyFirmy zmeny;
    zmeny.H031 = true;
    const int cislo = ZapisFirmu(t2, nullptr, jina, zmeny, true, false, 4);

    ui::Responder r;
    ZapsaneDotazy dotazy;
    TSluzbaAdresare sluzba;
    FirmaAdresare nova;
    ASSERT_TRUE(nova.Definuj());
    nova.Nova(4, QStringLiteral("První"));
    nova.H031.FieldByName("NAZEV").setAsString("Omega");
    {
        db::Transaction tr(inst.dm().pFIBDBData);
        TTransakceKnihy t{tr};
        try {
            sluzba.ZapisFirmu(t, nova, zmeny, true, false, 4, dotazy);
            ADD_FAILURE() << "the duplicate name was written";
        } catch (const TChybaKnihy& e) {
            EXPECT_EQ(e.zprava, QString::fromUtf8("Nelze provést zápis do adresáře !"));
        }
        tr.rollbackQuietly();
    }
    ASSERT_EQ(dotazy.texty.size(), 1);
    EXPECT_TRUE(dotazy.texty[0].startsWith(QString::fromUtf8("Firma se zadaným názvem Omega\rjiž je v adresáři zapsána:")));
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" / ").toStdString();
    t2.commit();
    EXPECT_EQ(radky("select CISLO from H031"), QStringList{QString::number(cislo)});

    // The committed name found by the check, with the caller's closing words.
    dotazy.texty.clear();
    db::Transaction cteni(inst.dm().pFIBDBData, db::Transaction::ReadOnly);
    EXPECT_TRUE(KontrolaNazvu(cteni, QStringLiteral("Omega"), false, 0, {}, dotazy, QStringLiteral("Konec")));
    ASSERT_EQ(dotazy.texty.size(), 1);
    EXPECT_TRUE(dotazy.texty[0].endsWith(QStringLiteral("\r\rKonec")));
    EXPECT_FALSE(KontrolaNazvu(cteni, QStringLiteral("Omega"), true, 0, QStringLiteral("Omega"), dotazy));
    EXPECT_EQ(dotazy.texty.size(), 1);
    EXPECT_TRUE(r.texts().isEmpty());
}

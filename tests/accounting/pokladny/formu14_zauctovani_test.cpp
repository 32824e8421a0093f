// A cash document posted at its write (the firm posts cash documents as they
// are written): the journal rows of a line with VAT and of a line of
// self-assessed VAT, the posting history, and a receipt corrected into an
// expenditure whose rows change source and sides.
#include "accounting/pokladny/formu14_okno.h"
#include <QPushButton>
#include "shared/records/tu001.h"

namespace formu14_test {

// Fixture for documents posted at their write. SetUp switches PKZapisPol of the shared TU001 to
// "1" for the length of a test; the tests then write through the window and compare the journal,
// the posting history and the head with what is expected.
class ZauctovaniPokladny : public OknoPokladny {
protected:
    QString puvodni;
    void SetUp() override
    {
        OknoPokladny::SetUp();
        // Saved after the base class has set the window up, so that TearDown can give back the
        // value that stood before the override; TU001 outlives the fixture.
        puvodni = TU001.PKZapisPol.str();
        TU001.PKZapisPol = QStringLiteral("1");
    }
    void TearDown() override { TU001.PKZapisPol = puvodni; }

    // Leaves the record of questions alone: a test that checks the texts clears them before this
    // call.
    void zapsat()
    {
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        zpracuj();
    }
    // Fills the current line. The type goes in before the amount because it sets the rate the VAT
    // is reckoned from: type 210 and 1000 give 210 of VAT.
    void radek(const char* typ, const QString& popis, const char* castka, const char* ucet)
    {
        bunka(QStringLiteral("TYPDPH"), QString::fromLatin1(typ));
        bunka(QStringLiteral("POPIS"), popis);
        bunka(QStringLiteral("KCBD"), QString::fromLatin1(castka));
        bunka(QStringLiteral("UCET"), QString::fromLatin1(ucet));
    }
    // Reads the whole journal, a row as its columns joined with "|". The order does not look at
    // DOKLAD, so the expected lists hold for one document per source.
    QStringList denik()
    {
        return radky(u("select ZDROJ, DOKLAD, RADEK, UCETM, UCETD, KC, CM, POZNAMKA from H052 order by ZDROJ, RADEK"));
    }
};

TEST_F(ZauctovaniPokladny, EachLineIsPostedWithItsVatAndTheDocumentIsMarkedPosted)
{
    // 40 characters: the journal keeps 30 of the text and of "DPH - " and the text.
    const QString text = u("Tržba za služby poskytnuté v lednu 2026");
    ASSERT_EQ(text.size(), 39);
    const QString popis = text + QLatin1Char('!');
    // The expected rows spell 211000 out as the cash account, so the book must really carry it.
    const QString pokladna = radky(u("select UCET from H015 where TYPKNIHY = 'PP' and KOD = 1")).value(0);
    ASSERT_EQ(pokladna, QStringLiteral("211000"));
    const QString dph = radky(u("select UCETDPH from HC06 where TYPDPH = '210'")).value(0);
    ASSERT_FALSE(dph.isEmpty());

    struct Pripad {
        const char* nazev;
        int znak;             // the sign's item: 0 receipt, 1 expenditure
        const char* typ;
        const char* ucet;
        QStringList ocekavane;   // ZDROJ|DOKLAD|RADEK|UCETM|UCETD|KC|CM|POZNAMKA
    };
    // The prefix takes 6 of the 30 characters and leaves 24 for the text: "DPH - Tržba za služby
    // poskytnu". The line's own row keeps "Tržba za služby poskytnuté v l".
    const QString dphText = (u("DPH - ") + popis).left(30);
    const QString vlastni = popis.left(30);
    const QStringList prenesena = radky(u("select UCETDPH, R2 from HC06 where TYPDPH = '360'")).value(0).split(QLatin1Char('|'));
    ASSERT_EQ(prenesena.size(), 2);
    const QString ucetPrenesene = prenesena[0];
    // The counter-account is the first three characters of the VAT account followed by R2; an
    // empty R2 would leave a bare three-character stem, hence the check below.
    const QString protiucet = ucetPrenesene.left(3) + prenesena[1];
    ASSERT_FALSE(prenesena[1].isEmpty());
    // A receipt debits 211000 with 210 and 1000, together 1210. Self-assessed VAT is posted as 210
    // and -210 against 211000, which cancel out, so the cash account is credited with just the
    // 1000.
    const Pripad pripady[] = {
        {"receipt with VAT", 0, "210", "602000",
         {u("PP|1000001|1|211000|%1|210|0|%2").arg(dph, dphText), u("PP|1000001|2|211000|602000|1000|0|%1").arg(vlastni)}},
        {"expenditure of self-assessed VAT", 1, "360", "518000",
         {u("PV|1000001|1|%1|211000|210|0|%2").arg(ucetPrenesene, dphText),
          u("PV|1000001|2|%1|211000|-210|0|%2").arg(protiucet, dphText),
          u("PV|1000001|3|518000|211000|1000|0|%1").arg(vlastni)}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // denik() has no filter, so the rows of the previous case must go first. The heads and the
        // history stay, and are told apart below by sign and source.
        testsupport::proved(DataModule1->pFIBDBData, "delete from H052");
        nova();
        if (c.znak == 1) {
            k->ComboBox106->setFocus();
            QTest::keyClicks(k->ComboBox106, QStringLiteral("v"));
            zpracuj();
            ASSERT_EQ(k->ComboBox106->currentText(), QStringLiteral("V"));
        }
        radek(c.typ, popis, "1000", c.ucet);
        p.odpovedi().clear();
        zapsat();
        // Posted at the write: no offer to post through the journal.
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
        EXPECT_EQ(denik(), c.ocekavane) << denik().join(QLatin1Char('\n')).toStdString();
        // "PP" or "PV" from the first expected row; its last letter is the sign the head is looked
        // up by.
        const QString zdroj = c.ocekavane.value(0).left(2);
        // The amount in the history is the cash that moved: 1000 + 210 for the receipt, 1000 for
        // the expenditure.
        EXPECT_EQ(radky(u("select TEXT, char_length(TEXT), KC from H079 where ZDROJ = :P1"), {zdroj}),
                  QStringList{c.znak == 0 ? u("zápis dokladu|14|1210") : u("zápis dokladu|14|1000")});
        // A null DATUMUC equals nothing in SQL, so a head left unposted would count 0 here.
        EXPECT_EQ(radky(u("select count(*) from H025 where ZNAK = :P1 and DATUMUC = DATUM"), {zdroj.right(1)}),
                  QStringList{u("1")});
        QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
        zpracuj();
    }
}

TEST_F(ZauctovaniPokladny, AReceiptCorrectedIntoAnExpenditureIsPostedAgainWithSidesSwapped)
{
    // A book numbering both signs in one series lets a correction change the sign.
    testsupport::proved(DataModule1->pFIBDBData,
                        "update H015 set CISVD = 0 where TYPKNIHY = 'PP' and KOD = 1");
    nova();
    radek("210", u("Nájem"), "1000", "602000");
    zapsat();
    const QString dph = radky(u("select UCETDPH from HC06 where TYPDPH = '210'")).value(0);
    ASSERT_EQ(denik(), (QStringList{u("PP|1000001|1|211000|%1|210|0|DPH - Nájem").arg(dph),
                                    u("PP|1000001|2|211000|602000|1000|0|Nájem")}))
        << zpravy().toStdString();
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    ASSERT_FALSE(k->bF2);
    k->DBGrid1->setFocus();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9);
    ASSERT_TRUE(k->ComboBox106->isEnabled());
    // Yes to whatever the change of sign asks; it stays in force through the write, whose
    // questions are not checked here.
    p.odpovedi().fallback = ui::Yes;
    k->ComboBox106->setFocus();
    QTest::keyClicks(k->ComboBox106, QStringLiteral("v"));
    zpracuj();
    ASSERT_EQ(k->ComboBox106->currentText(), QStringLiteral("V"));
    // An expenditure takes a purchase VAT type.
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("310"));
    const QString dphNakupu = radky(u("select UCETDPH from HC06 where TYPDPH = '310'")).value(0);
    p.odpovedi().clear();
    zapsat();
    EXPECT_FALSE(k->bF9) << zpravy().toStdString();
    // One head remains, with the sign changed and the number kept.
    EXPECT_EQ(radky(u("select ZNAK, DOKLAD from H025")), QStringList{u("V|1")});
    // The PP rows are gone, not joined by new ones. 211000 has moved from UCETM to UCETD, and
    // 602000, which the line still carries, stands on the other side.
    EXPECT_EQ(denik(), (QStringList{u("PV|1000001|1|%1|211000|210|0|DPH - Nájem").arg(dphNakupu),
                                    u("PV|1000001|2|602000|211000|1000|0|Nájem")}));
    // The history, unlike the journal, keeps the first posting and adds the correction under the
    // new source.
    EXPECT_EQ(radky(u("select ZDROJ, TEXT from H079 order by ID")),
              (QStringList{u("PP|zápis dokladu"), u("PV|oprava dokladu")}));
}

} // namespace formu14_test

// Posting a cash document in the journal marks the document as posted and
// adds the posting to the document's history (H080), which every firm
// database has.
#include "deniktest.h"

TEST_F(DenikTest, PostingACashDocumentMarksItAndWritesItsHistory)
{
    // The posting needs the account of the cash book in the chart, so 211000 goes in before the
    // book that refers to it.
    proved(firma(), "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('211000', 'Pokladna', '0')");
    proved(firma(), "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, CISPD, CISVD) values ('PP', 3, 'Pokladna', '211000', 13, 0)");
    // This is the row the posting has to find and mark: book 3, document 12, issued with znak V.
    proved(firma(), "insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, POPIS, NAZEVDO, CASTKA) "
                    "values (3, 'V', 12, date '2024-03-03', 'Nákup papíru', 'Papírnictví', 40)");
    // The account and the book were added by plain SQL, so the lists are read again before the
    // window opens.
    u01->NactiCiselniky(true);
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypPokladna);
    k->znak = u'V';
    // RADEK of the header carries the number of the cash book here, not a line number.
    k->U051.FieldByName("RADEK").setAsInteger(3);
    k->U051.FieldByName("DOKLAD").setAsInteger(12);
    k->U051.FieldByName("DATUM").setAsDate(QDate(2024, 3, 3));
    k->U051.FieldByName("KC").setAsCurrency(kc("40"));   // the document's total
    vlozRadky(k, {{"501000", "211000", "40.00"}});
    u01->seznamDok.clear();
    k->btnZapsatClick();
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
    // Book and document are joined into one journal number: 3 * 1000000 + 12 = 3000012.
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where DOKLAD = 3000012"), 1);
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select cast(DATUMUC as varchar(10)) from H025"), QStringList({"2024-03-03"}));
    // The time of writing differs from run to run, so the query only turns it into a fixed word
    // when it is filled.
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select KNIHA, ZNAK, DOKLAD, TEXT, cast(DATUM as varchar(10)), POPIS, NAZEVDO, "
                                                 "cast(CASTKA as varchar(20)), iif(DATZAPIS is null, '-', 'čas') from H080"),
              QStringList({"3|V|12|zaúčtování dokladu - období 202403|2024-03-03|Nákup papíru|Papírnictví|40.0000|čas"}));
    u01->seznamDok.clear();
    // The window may already have begun the next entry after the write; bF2 tells whether there is
    // one to cancel.
    if (OtevreneOkno<TFormU11>()->bF2) OtevreneOkno<TFormU11>()->btnZrusitClick();
}

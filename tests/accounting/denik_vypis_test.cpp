// A bank statement posted through the journal: writing the document marks the
// imported statement it posts (and only that one) as posted on the
// document's date, so that the ledger does not take it over again; cancelling
// the document clears the mark, so that the statement may be posted again.
#include "deniktest.h"

namespace denik_vypis_test {

QString stavVypisu(db::Database& d)
{
    return testsupport::orezaneRadky(d, "select KNIHA || '-' || VYPIS || ':' || coalesce(cast(DATUMUC as varchar(10)), '-') "
                                        "|| ':' || cast(KURZ as varchar(20)) from H043 order by KNIHA, VYPIS")
        .join(QLatin1Char(' '));
}

} // namespace denik_vypis_test

TEST_F(DenikTest, PostingAnImportedStatementMarksItAndItsCancellationClearsTheMark)
{
    using denik_vypis_test::stavVypisu;
    inst.dm().workDir = logDir.path();
    // Two accounts; the statements as the import writes them (the statement
    // before and after the posted one, and the same number of the other account).
    proved(firma(), "insert into HC03 (KOD, NAZEVUCTU, UCET, MENA, VYPIS) values (2, 'Běžný účet', '221000', 'CZK', 14)");
    proved(firma(), "insert into HC03 (KOD, NAZEVUCTU, UCET, MENA, VYPIS) values (3, 'Devizový účet', '221000', 'EUR', 14)");
    for (const char* h : {"(2, 13, 20013, 0)", "(2, 14, 20014, 0)", "(2, 15, 20015, 0)", "(3, 14, 30014, 25.125)"})
        proved(firma(), QStringLiteral("insert into H043 (KNIHA, VYPIS, DOKLADUC, KURZ) values %1").arg(QLatin1String(h)));
    proved(firma(), "insert into H044 (KNIHA, VYPIS, RADEK, DATUM, OBRAT) values (2, 14, 1, '2024-03-05', -250)");
    u01->NactiCiselniky(true);

    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypBanka);
    k->U051.FieldByName("RADEK").setAsInteger(2);
    k->U051.FieldByName("DOKLAD").setAsInteger(20014);
    k->U051.FieldByName("DATUM").setAsDate(QDate(2024, 3, 20));
    k->U051.FieldByName("UCETD").setAsString("221000");
    k->U051.FieldByName("MENA").setAsString("CZK");
    k->U051.FieldByName("KC").setAsCurrency(kc("-250"));
    k->startPor = true;
    k->U052.Append();
    k->U052.FieldByName("UCETM").setAsString("501000");
    k->U052.FieldByName("DP").setAsString("03");
    k->U052.FieldByName("PU").setAsString("3");
    k->U052.FieldByName("DATUM").setAsDate(QDate(2024, 3, 5));
    k->U052.FieldByName("KC").setAsCurrency(kc("250"));
    k->U052.FieldByName("KCMD").setAsCurrency(kc("250"));
    k->U052.FieldByName("KCDAL").setAsCurrency(Currency());
    k->U052.FieldByName("POZNAMKA").setAsString("Materiál");
    k->U052.Post();
    k->startPor = false;
    k->btnZapsatClick();
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where ZDROJ = 'BV' and DOKLAD = 20014"), 1)
        << odpovedi.texts().join("; ").toStdString();
    // Only the posted statement carries the document's date; a CZK statement keeps its rate 0.
    EXPECT_EQ(stavVypisu(firma()),
              "2-13:-:0.0000 2-14:2024-03-20:0.0000 2-15:-:0.0000 3-14:-:25.1250");

    // Cancelled: the statement may be posted again.
    k->btnZrusitClick();
    k->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"BV", "20014"}));
    odpovedi.clear();
    odpovedi.answer(ui::Yes);
    k->btnZrusitClick();
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where ZDROJ = 'BV'"), 0) << odpovedi.texts().join("; ").toStdString();
    EXPECT_EQ(stavVypisu(firma()), "2-13:-:0.0000 2-14:-:0.0000 2-15:-:0.0000 3-14:-:25.1250");
    k->btnZavritClick(nullptr);
}

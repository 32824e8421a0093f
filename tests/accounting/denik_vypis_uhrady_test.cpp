// A bank statement posted through the journal pays the issued invoice its
// row names, unless the statement book's "Zápis úhrad" has already written
// the statement's payments: then the invoice keeps the one payment it has.
#include "deniktest.h"

TEST_F(DenikTest, AStatementWhosePaymentsWereWrittenPostsWithoutPayingAgain)
{
    inst.dm().workDir = logDir.path();
    proved(firma(), "insert into HC03 (KOD, NAZEVUCTU, UCET, MENA, VYPIS) values (2, 'Běžný účet', '221000', 'CZK', 14)");
    proved(firma(), "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK) values (240001, 1, 'Delta s.r.o.', 1000, 1000)");
    proved(firma(), "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('311000', 'Odběratelé', '1')");
    // SetUp has already cached the lists, and account 311000 is not in the fixture's chart;
    // without this reload the form would work with lists read before the insert.
    u01->NactiCiselniky(true);
    struct Pripad {
        // Pasted into the SQL text as it stands, so a date brings its own quotes while null goes
        // without.
        const char* datumUhr;     // H043.DATUMUHR
        int64_t vypis;
        const char* platby;       // the invoice's payments afterwards: source|amount
    } pripady[] = {
        {"null", 14, "BV|1000"},
        {"'2024-03-06'", 15, "B|1000"},
    };
    // Both cases share one database. The payments are deleted each time, and the statement numbers
    // differ so that the second statement does not meet the first one's rows and document.
    for (const Pripad& p : pripady) {
        proved(firma(), "delete from H073");
        // The document number is 20000 plus the statement number, so statement 14 gives 20014;
        // DOKLAD of the entry below must be the same number to belong to this statement.
        proved(firma(), QStringLiteral("insert into H043 (KNIHA, VYPIS, DOKLADUC, KURZ, DATUMUHR) values (2, %1, %2, 0, %3)")
                            .arg(p.vypis).arg(20000 + p.vypis).arg(QLatin1String(p.datumUhr)));
        proved(firma(), QStringLiteral("insert into H044 (KNIHA, VYPIS, RADEK, DATUM, OBRAT, VARSYM) values (2, %1, 1, '2024-03-05', 1000, '240001')")
                            .arg(p.vypis));
        // What "Zápis úhrad" wrote for the statement with its mark.
        if (QLatin1String(p.datumUhr) != QLatin1String("null"))
            proved(firma(), "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, KCDPHPD, CM, KURZ, KOEFKURZU) "
                            "values (240001, 'B', 20015, 1, '2024-03-05', 1000, 0, 0, 1, 1)");
        ui::Responder odpovedi;
        TFormU11* k = novyDoklad(TypBanka);
        k->U051.FieldByName("RADEK").setAsInteger(2);
        k->U051.FieldByName("DOKLAD").setAsInteger(20000 + p.vypis);
        k->U051.FieldByName("DATUM").setAsDate(QDate(2024, 3, 20));
        k->U051.FieldByName("UCETD").setAsString("221000");
        k->U051.FieldByName("MENA").setAsString("CZK");
        k->U051.FieldByName("KC").setAsCurrency(kc("1000"));
        k->startPor = true;
        k->U052.Append();
        k->U052.FieldByName("UCETM").setAsString("311000");
        k->U052.FieldByName("DP").setAsString("02");
        k->U052.FieldByName("PU").setAsString("6");
        k->U052.FieldByName("DATUM").setAsDate(QDate(2024, 3, 5));
        // Names the invoice on the UCETM side, where 311000 stands; it equals VARSYM of the
        // statement row.
        k->U052.FieldByName("FAKTURAM").setAsInteger(240001);
        k->U052.FieldByName("KC").setAsCurrency(kc("1000"));
        k->U052.FieldByName("KCMD").setAsCurrency(Currency());
        k->U052.FieldByName("KCDAL").setAsCurrency(kc("1000"));
        k->U052.FieldByName("POZNAMKA").setAsString("Delta s.r.o.");
        k->U052.Post();
        k->startPor = false;
        k->btnZapsatClick();
        // The journal entry must exist in both cases. This is checked first, so that an unchanged
        // payment cannot merely come from a refused posting.
        EXPECT_EQ(cisloSql(firma(), QStringLiteral("select count(*) from H052 where ZDROJ = 'BV' and DOKLAD = %1").arg(20000 + p.vypis)), 1)
            << odpovedi.texts().join("; ").toStdString();
        // Rows are joined by spaces, so a payment written twice would show as a second pair beside
        // "B|1000" and fail the comparison.
        EXPECT_EQ(testsupport::orezaneRadky(firma(), "select ZDROJ, KC from H073 where FAKTURA = 240001").join(QLatin1Char(' ')).toStdString(),
                  p.platby)
            << p.datumUhr;
        k->btnZavritClick(nullptr);
    }
}

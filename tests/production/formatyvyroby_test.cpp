// The formats of the production datasets by field name, and a value shown by them.
#include <gtest/gtest.h>
#include "platform/format.h"
#include "production/formatyvyroby.h"
#include "shared/records/ts001.h"

namespace formatyvyroby_test {

TEST(FormatyVyroby, EachFieldShowsAsItsNameSays)
{
    // TS001 is shared beyond this test, so the numbers of decimals are saved here and put back at
    // the end.
    const int cena = TS001.PocDmCena, pcena = TS001.PocDmPCena;
    // The two settings differ so that a mix-up would show: CENA has to come out with 3 decimals
    // and PCENAD with 1.
    TS001.PocDmCena = 3;
    TS001.PocDmPCena = 1;
    MemTable t;
    const struct {
        const char* pole;
        MemFieldType typ;
        const char *zobrazeni, *editace, *hodnota, *text;
    } pripady[] = {
        {"MNOZ", MemFieldType::Currency, "#,##0.000", "0.000", "1234.5", "1 234,500"},
        {"CENA", MemFieldType::Currency, "#,##0.000", "0.000", "12.3456", "12,346"},
        {"CENAKAL", MemFieldType::Float, "#,##0.000", "0.000", "0.5", "0,500"},
        {"PCENAD", MemFieldType::Currency, "#,##0.0", "0.0", "99.95", "100,0"},
        {"MPCENA", MemFieldType::Currency, "#,##0.0", "0.0", "1000", "1 000,0"},
        {"VYRKOEF", MemFieldType::Currency, "#,##0.0000", "0.0000", "60", "60,0000"},
        {"KC", MemFieldType::Currency, "#,##0.00", "0.00", "2500.005", "2 500,01"},
        {"POCET", MemFieldType::Integer, "", "", nullptr, nullptr},     // whole numbers keep their own
        {"NAZEV", MemFieldType::String, "", "", nullptr, nullptr},
        {"DATZAPIS", MemFieldType::DateTime, "dd.mm.yyyy hh:nn:ss", "", nullptr, nullptr},
    };
    // Only the text field is given a size, 40; the others get 0. The fields must exist before the
    // formats are set on the table.
    for (const auto& p : pripady) t.addField(QString::fromLatin1(p.pole), p.typ, p.typ == MemFieldType::String ? 40 : 0);
    vyroba::NastavFormatyVyroby(t);
    for (const auto& p : pripady) {
        const MemFieldDef& d = t.fieldDef(t.fieldIndex(QString::fromLatin1(p.pole)));
        EXPECT_EQ(d.displayFormat, QString::fromLatin1(p.zobrazeni)) << p.pole;
        EXPECT_EQ(d.editFormat, QString::fromLatin1(p.editace)) << p.pole;
        // Fields without a sample value have just their formats compared. The no-break space
        // between thousands is changed to a plain one for the comparison. Halves round up: 99.95
        // with one decimal gives 100,0 and 2500.005 with two gives 2 500,01.
        if (p.hodnota)
            EXPECT_EQ(format::formatCurrency(d.displayFormat, *Currency::parse(QString::fromLatin1(p.hodnota)))
                          .replace(QChar(0x00A0), QLatin1Char(' ')),
                      QString::fromUtf8(p.text))
                << p.pole;
    }
    // no decimals kept: whole units, edited without a separator's decimals
    TS001.PocDmCena = 0;
    // The field name is given in small letters and still finds its format.
    EXPECT_EQ(vyroba::FormatVyroby(QStringLiteral("cena"), MemFieldType::Currency).zobrazeni, QStringLiteral("#,##0"));
    EXPECT_EQ(vyroba::FormatVyroby(QStringLiteral("cena"), MemFieldType::Currency).editace, QStringLiteral("0."));
    TS001.PocDmCena = cena;
    TS001.PocDmPCena = pcena;
}

} // namespace formatyvyroby_test

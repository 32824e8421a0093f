// Fuzz target of the report expression language: any text a template can
// hold goes through the evaluator, the value-list reader, the reference
// builder and the lenient number reader, with a report answering references.
// No input may crash, hang or run into undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <QString>
#include <QDateTime>
#include <QStringList>
#include "platform/format.h"
#include "reports/tlistfunkci.h"
#include "reports/vyraz.h"
#include "fuzzdictionary.h"

namespace {

const std::vector<std::string> kSeeds = {
    "1 + 2", "'A' + 'B'", "2 * (-3)", "(1", "1E123", "ABS(1,2)", "ROUND(2.5)", "EXROUND(-2.3,-0.5)",
    "POS('cb','abc')", "1 IN [01]", "'x' IN ['x','y',#1,&1,@1,%1]", "#CENA * 1.21 > 100 AND NOT ISNULL(#3)",
    "IIF(#2 = 'Šroub M8', LEFT(#2, 3), SUBSTR(#2, 2, 4))", "FORMAT(#1, '#,##0.00;(0.00);nula')",
    "FORMATDT(%1, 'dddd d. mmmm yyyy hh:nn:ss.zzz am/pm')", "STRTODT('15.03.2023 18:00') - STRTODA('01.01.2000')",
    "(#1 > 0) OR (@SOUCET <= 10) AND (&1 <> 'x')", "SIN(COS(TAN(ATAN(ACOTG(ASIN(ACOS(0.5)))))))",
    "EXP(LOG(2)) ^ 3 / 0", "CHR(ORD('Č')) + UPPER(LOWER(ALLTRIM(LTRIM(RTRIM('  a  ')))))",
    "MAX(MIN(1,2),INT(SGN(-3.7)))", "LENGTH(NUMTOSTR(STRTONUM('1 234,5')))", "YEAR(45000)+MONTH(1)+DAY(2)+HOUR(0.5)",
    "MINUTE(0.25)+SECOND(0.125)", "'a.bmp',#2,[#1+'.bmp'],b.bmp", "-#3 + - NOT 1", "((((((((((1))))))))))",
    "#1000", "1.2.3", "12abc", "'unclosed", "[unclosed", "1 2 3", "RIGHT('abc', 1E99)", "CHR(-1E300)",
    "EXROUND(1E300, 1E-99)", "FORMAT(1E300, '0000000000000000000000000000000.0000000000E+0000')",
    "0.00;(0.00);'nula'", "c", "1 234,50", "3", "CENA",
};

const std::vector<std::string> kTokens = {
    "(", ")", ",", "+", "-", "*", "/", "^", "=", "<", ">", "<>", "<=", ">=", " AND ", " OR ", " NOT ", " IN ",
    "'", "[", "]", "#", "&", "@", "%", "#1", "#CENA", "@SOUCET", "&1", "%1", "#4", "1E99", "1E-99", "0", "0.5",
    "9999999999999999", "ABS(", "IIF(", "SUBSTR(", "FORMAT(", "FORMATDT(", "EXROUND(", "CHR(", "YEAR(", "E", "e",
    ".", "Č", "\xF0\x9F\x98\x80", "\t", "''", "[]", ";", "\"", "yyyy", "mmmm", "#,##0.00", "E+00",
};


class FuzzReport : public ReportDataProvider {
public:
    int PoskytniData(int code, TCalcType& v) override
    {
        if (code == 2) return v.S.compare(QLatin1String("CENA"), Qt::CaseInsensitive) == 0 ? 0 : -1;
        if (code == 3) return v.S.compare(QLatin1String("SOUCET"), Qt::CaseInsensitive) == 0 ? 0 : -1;
        if (code == 4000) {
            v.T = vtCislo;
            v.setAmount(Currency::fromRaw(123450));
            v.S = QStringLiteral("12,345");
        } else if (code == 4001) {
            v.T = vtRetez;
            v.S = QStringLiteral("Šroub M8");
        } else if (code == 4002) {
            v.U = true;
        } else if (code == 2000) {
            v.T = vtRetez;
            v.S = QStringLiteral("Firma=");
        } else if (code == 6000) {
            v.T = vtCislo;
            v.N = 1e300;
            v.S = QStringLiteral("1E300");
        } else if (code == 8000) {
            v.T = vtCislo;
            v.N = 45000.5;
        } else if (code == 4003) {
            throw 42;   // a field that cannot be read
        }
        return 0;
    }
};

} // namespace

const FuzzDictionary& fuzzDictionary()
{
    static const FuzzDictionary d{"fuzz_vyraz", kSeeds, kTokens, 4000};
    return d;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzReport report;
    setDataProvider(&report);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    TCalcType value;
    int position = -1;
    const int rc = PrelozVyraz(text, value, position);
    if (rc < 0 || rc > 13 || position < 0 || position > text.size()) __builtin_trap();
    VyrazJakoText(text);
    VyrazPlati(text);
    QStringList items;
    RozdelSeznamHodnot(text, items);
    VytvorOdkazPolozky(text);
    PrevedTextNaCislo(text);

    // The text as a mask of the shared formatter.
    format::formatFloat(text, -1234.5678);
    format::formatCurrency(text, Currency::fromRaw(-12345678));
    format::formatDateTime(text, QDateTime(QDate(2024, 2, 29), QTime(13, 5, 7)));
    format::strToDateTime(text);

    // As a function's expression, summed and removed from a list.
    TListFunkci list;
    for (int i = 0; i < 3; ++i) {
        auto f = std::make_unique<TRadekFunkce>(i + 1);
        f->SetParametry(i == 0 ? QStringLiteral("Soucet") : QStringLiteral("F%1").arg(i), QString(), text, i % 2,
                        QStringLiteral("0"), 0, 2 + 4 * i % 6, 15, 2, i + 1);
        list.PridejFunkci(std::move(f));
    }
    list.VynulujFunkce(-1);
    list.VypoctiVsechnyFunkce();
    list.VypoctiVsechnyFunkce();
    for (int i = 0; i < list.Count(); ++i) list.Funkce(i)->VysledekT();
    list.ZrusFunkci(0);
    return 0;
}

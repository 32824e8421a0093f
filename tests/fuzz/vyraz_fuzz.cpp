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

namespace {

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

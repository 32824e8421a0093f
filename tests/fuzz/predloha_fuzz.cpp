// Fuzz target of the template reader: any bytes go through the check of
// template text (as from a file or the report catalogue) and, line by line,
// straight into a report with a detail and a group (the reader that takes
// whatever lines a program hands it), then out through the writer and in
// again. No input may crash, hang, run into undefined behaviour or make
// memory grow beyond a small multiple of its size.
#include <cstddef>
#include <cstdint>
#include <QByteArray>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include "platform/settings.h"
#include "reports/ptssoubor.h"
#include "reports/tsestavad.h"
#include "fuzzdictionary.h"

namespace {

const std::vector<std::string> kSeeds = {
    "I,0,\"Faktura\"\r\nI,1,15,62,0\r\nI,2,3,1169,826,40,45,60,65,2,10\r\nI,3,0,1,100,1\r\nI,3,2,1,25,0\r\n"
    "I,4,0,\"#CISLO\",1,30,0,20,1\r\nI,5,1\r\nI,6,1,8,8,2,2,1,0\r\nI,7,1,0,1,10,20,300,400,pozadi.png\r\n"
    "F,0,Soucet,\"Součet\",0,\"0\",0,\"#CENA * 1,21\",2,15,2,2\r\n"
    "Z,1,0,10,10,300,30,Arial CE,14,0,1,2,15,238,\"Faktura \"\"A\"\"\",0,0,0,\"\",0,\"\"\r\n"
    "T,2,CISLO,10,0,100,20,Arial,10,0,1,16,0,238,\"\",0,0,0,\"#CENA > 0\",1,\"cislo\"\r\n"
    "T,7,0,0,22,500,0,,3,9,2,0,15,0,,,,,\"\",0,\"\"\r\nT,15,0,10,50,500,100\r\n"
    "K,12,0,10,40,200,50,,1,0,0,0,15,0,\"#CISLO\",3,90,0,\"\",0,\"\"\r\n"
    "P,5,3,10,10,100,20,Arial,8,0,2,2,0,238,\"Strana %d\",0,0,0,\"\",0,\"\"\r\n"
    "P,11,0,400,0,100,50,,1,0,0,48,15,0,\"C:\\obr\\logo.png,#1\",,,,\"\",0,\"\"\r\n"
    "S0,2,CISLO,10,0,100,20,Arial,10,0,1,0,0,238,\"\",0,0,0,\"\",0,\"\"\r\nU0,6,Soucet,10,0,100,20,Arial,10\r\n"
    "D0,I,0,\"Položky\"\r\nD0,T,2,POPIS,0,0,200,20,Arial,9,0,0,16,0,238,\"\",0,0,0,\"\",0,\"\"\r\n",
    "I,1,1,0,2\r\nT,5,4,0,0,10,10,Arial,-100,0,0,0,0,238,\"%5.3d\"\r\nT,13,0,0,0,10,10,,1,0,0,64,15,9\r\n",
    "T,1,0,0,0,10,10,Arial,10,0,0,0,0,238,\"Fakt", "I,4,2147483647,\"A\",1,-5,1,2147483647,1\r\nS0,1\r\n",
    "I,0,\"P\xC5", "D0,D0,D0,D0,T,1\r\nQ,1\r\nT,14,0\r\n", "T,1,0,0,0,10,10,Arial,-2147483648,0,0,0,0,238\r\n",
};

const std::vector<std::string> kTokens = {
    "\r\n", "\n", "\r", ",", "\"", "\"\"", "I,", "I,0,", "I,1,15,62,0", "I,1,1,0,2", "I,2,", "I,3,", "I,4,", "I,6,1,",
    "I,7,", "F,", "Z,", "H,", "T,", "K,", "P,", "S0,", "U0,", "S1,", "D0,", "D1,", "T,1,", "T,2,", "T,5,", "T,6,",
    "T,11,", "T,12,", "T,13,", "T,15,", "2147483647", "-2147483648", "99999999999", "$7FFFFFFF", "-1", "0", "1",
    "Arial CE", "#CISLO", "@Soucet", "%1", "'", "\\", ":", "/dev/zero", "/etc/passwd", "\x00", "\xC5", "Č",
};

class FuzzSestava : public TSestavaD {
public:
    bool JeDetail() const override { return detail; }
    bool detail = false;
};

void init()
{
    static bool done = false;
    if (done) return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_predloha";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    static QTemporaryDir store;
    settings::setLocation(store.path());
}

} // namespace

const FuzzDictionary& fuzzDictionary()
{
    static const FuzzDictionary d{"fuzz_predloha", kSeeds, kTokens, 64 * 1024};
    return d;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    init();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // as a file's or the catalogue's text
    const TemplateText t = parseTemplateText(bytes);
    if (t.ok() == !t.problem.isEmpty()) __builtin_trap();
    if (!t.ok() && (!t.lines.isEmpty() || t.badLine < 0 || t.badLine > TemplateLimits::maxLines + 1)) __builtin_trap();
    if (t.lines.size() > TemplateLimits::maxLines) __builtin_trap();
    checkTemplateText(QString::fromUtf8(bytes));

    // straight into a report, whatever the lines are
    const QStringList lines = t.ok() ? t.lines : QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    FuzzSestava master;
    FuzzSestava detail;
    detail.detail = true;
    detail.setMasterSestava(&master);
    master.NastavNazvyPolozek({QStringLiteral("CISLO"), QStringLiteral("CENA")});
    master.setPredloha(lines);
    for (int s = 0; s < master.Oddily.Count(); ++s) {
        TOddilSestavy* o = master.Oddily.Oddil(s);
        for (int i = 0; i < o->PocetPrvku(); ++i) {
            TSiReportElement* e = o->PrvekOddilu(i);
            e->Text();
            e->IsMemo();
            e->IsGraphic();
        }
    }
    const QStringList written = master.writeTemplate();
    master.setPredloha(written);
    master.writeTemplate();
    master.setPredloha({});
    return 0;
}

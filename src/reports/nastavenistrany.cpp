/*
 * Holds the page setup and the current printer, and derives from them the paper size, unprintable
 * edges and smallest margins. KontrolaTiskarny sets the flag TiskarnaDostupna; the metric
 * functions read it and ask either the printer's page layout or fixed fallbacks. The flag is not
 * refreshed by the metrics, so it has to be checked again after the printer changes, as
 * VyberTiskarnuNaPort does. One printer object, created on first need, is shared by selection,
 * metrics, dialogs and drawing.
 */
#include "reports/nastavenistrany.h"
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <memory>

TNastaveniStrany NastaveniStrany;

namespace {

// VyberTiskarnuNaPort compares the driver with these two names exactly, so VratOvladacTiskarny
// must return them unchanged.
const QString kTextOnly = QStringLiteral("Generic / Text Only");
const QString kTextOnlyCz = QStringLiteral("Obecná nebo jen textová");

struct PrinterState {
    std::unique_ptr<QPrinter> printer;
    // A separate value is needed because −1 already means that the list of printers is empty.
    int index = -2;       // −2: not chosen yet
    QString port;         // the port given to VyberTiskarnuNaPort for the current printer
};

// A static inside the function is built at the first call, so no printer object is created during
// program start.
PrinterState& state()
{
    static PrinterState s;
    return s;
}

QStringList printerNames() { return QPrinterInfo::availablePrinterNames(); }

int defaultIndex(const QStringList& names)
{
    // indexOf gives −1 when the system has no default printer; the first one in the list is then
    // taken.
    const int i = int(names.indexOf(QPrinterInfo::defaultPrinterName()));
    return i >= 0 ? i : (names.isEmpty() ? -1 : 0);
}

// The object is renamed, not replaced, so references from currentPrinter() stay valid after
// another printer is chosen. It is created even for index −1, which lets currentPrinter() return a
// reference without printers.
void makeCurrent(int index, const QStringList& names)
{
    PrinterState& s = state();
    s.index = index;
    if (!s.printer) s.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (index >= 0 && index < names.size()) s.printer->setPrinterName(names[index]);
}

// The printer's page with its minimum margins: the area it can print.
struct Sheet {
    int resolution = 100;
    QRect full;
    QRect paint;
};

Sheet sheet()
{
    Sheet r;
    QPrinter& p = currentPrinter();
    r.resolution = p.resolution();
    // The layout is a copy: setting its margins to the minimum turns the paint rectangle into the
    // printable area without touching the printer's own settings.
    QPageLayout layout = p.pageLayout();
    r.full = layout.fullRectPixels(r.resolution);
    layout.setMargins(layout.minimumMargins());
    r.paint = layout.paintRectPixels(r.resolution);
    return r;
}

bool available() { return NastaveniStrany.TiskarnaDostupna; }

// Page width and height in dots: what the printer prints, or the paper less
// the fallback offsets on both sides without a printer.
int pageWidthDots()
{
    if (available()) return sheet().paint.width();
    return VratFyzickouSirku() - 2 * VratPosunTiskuX();
}

int pageHeightDots()
{
    if (available()) return sheet().paint.height();
    return VratFyzickouVysku() - 2 * VratPosunTiskuY();
}

// Dots become 1/100 inch. Multiplying first keeps the integer division useful: 150 dots at 600 dpi
// give 150 * 100 / 600 = 25, while 150 / 600 would give 0.
int minLeft() { return VratPosunTiskuX() * 100 / VratRozliseniX(); }
int minTop() { return VratPosunTiskuY() * 100 / VratRozliseniY(); }
// What remains of the sheet after the printable width and the left edge: 4960 − 4660 − 150 = 150
// dots, or 25 at 600 dpi. Without a printer it is 826 − 726 − 50 = 50, equal to the left fallback.
int minRight() { return (VratFyzickouSirku() - pageWidthDots() - VratPosunTiskuX()) * 100 / VratRozliseniX(); }
int minBottom() { return (VratFyzickouVysku() - pageHeightDots() - VratPosunTiskuY()) * 100 / VratRozliseniY(); }

} // namespace

QPrinter& currentPrinter()
{
    PrinterState& s = state();
    // The default printer is chosen at the first use; later calls return the same object.
    if (s.index == -2 || !s.printer) {
        const QStringList names = printerNames();
        makeCurrent(s.index == -2 ? defaultIndex(names) : s.index, names);
    }
    return *s.printer;
}

int currentPrinterIndex()
{
    // Called for its effect: it makes the first choice, so −2 never reaches the caller.
    currentPrinter();
    return state().index;
}

// Width and height swap only for landscape: 826 × 1169 becomes 1169 × 826.
int VratSirkuPapiru() { return NastaveniStrany.Orientace == 1 ? NastaveniStrany.VyskaPapiru : NastaveniStrany.SirkaPapiru; }
int VratVyskuPapiru() { return NastaveniStrany.Orientace == 1 ? NastaveniStrany.SirkaPapiru : NastaveniStrany.VyskaPapiru; }
// Margins stay with their sides and do not turn with the paper. The default setup gives a width of
// 726 in portrait and 1169 − 100 = 1069 in landscape.
int VratSirkuTisku() { return VratSirkuPapiru() - NastaveniStrany.OkrajLevy - NastaveniStrany.OkrajPravy; }
int VratVyskuTisku() { return VratVyskuPapiru() - NastaveniStrany.OkrajHorni - NastaveniStrany.OkrajDolni; }

void KontrolaTiskarny(int Index)
{
    if (Index < -1) return;
    const QStringList names = printerNames();
    if (names.isEmpty()) {
        // Returns before the current printer is asked for, so an empty list creates no printer
        // object here.
        NastaveniStrany.TiskarnaDostupna = false;
        return;
    }
    if (Index == -1) Index = currentPrinterIndex();
    NastaveniStrany.TiskarnaDostupna = Index >= -1 && Index < names.size();
    if (NastaveniStrany.TiskarnaDostupna) NastaveniStrany.TiskarnaDostupna = currentPrinter().isValid();
}

// QPrinter has one resolution for both axes, so X and Y return the same number.
int VratRozliseniX() { return available() ? currentPrinter().resolution() : 100; }
int VratRozliseniY() { return available() ? currentPrinter().resolution() : 100; }
int VratPosunTiskuX() { return available() ? sheet().paint.left() : 50; }
int VratPosunTiskuY() { return available() ? sheet().paint.top() : 72; }
int VratFyzickouSirku() { return available() ? sheet().full.width() : NastaveniStrany.SirkaPapiru; }
int VratFyzickouVysku() { return available() ? sheet().full.height() : NastaveniStrany.VyskaPapiru; }
// Example: without a printer 150 becomes 150 − 50 = 100; with an edge of 150 dots at 600 dpi it
// becomes 150 − 25 = 125.
int OdectiPosunX(int A) { return A - VratPosunTiskuX() * 100 / VratRozliseniX(); }
int OdectiPosunY(int A) { return A - VratPosunTiskuY() * 100 / VratRozliseniY(); }

int VratOrientaciTiskarny()
{
    if (!available()) return 0;
    return currentPrinter().pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void NastavOrientaciTiskarny(int A)
{
    if (printerNames().isEmpty()) return;
    currentPrinter().setPageOrientation(A > 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool KontrolaOkraju(int AOrientace, int ALevy, int AHorni, int APravy, int ADolni)
{
    KontrolaTiskarny(-1);
    if (!available()) return true;
    // The orientation must be set before the comparisons, because the page rectangles and minimum
    // margins are read from the printer's layout. It stays set afterwards, also when the margins
    // do not fit.
    NastavOrientaciTiskarny(AOrientace);
    currentPrinter().setCopyCount(1);
    if (ALevy < minLeft()) return false;
    if (AHorni < minTop()) return false;
    if (APravy < minRight()) return false;
    if (ADolni < minBottom()) return false;
    return true;
}

// Works with the flag and orientation as they are, so KontrolaOkraju or a printer check belongs
// before it. Without a printer the fallbacks apply: a top margin of 70 is raised to 72, while
// larger margins stay.
void UpravOkraje(int& ALevy, int& AHorni, int& APravy, int& ADolni)
{
    ALevy = std::max(ALevy, minLeft());
    AHorni = std::max(AHorni, minTop());
    APravy = std::max(APravy, minRight());
    ADolni = std::max(ADolni, minBottom());
}

bool VyberTiskarnuNaPort(int Index, const QString& APort)
{
    const QStringList names = printerNames();
    // Read before the change, so that a real switch can be told from choosing the same printer
    // again.
    const int before = currentPrinterIndex();
    const int chosen = Index >= 0 && Index < names.size() ? Index : defaultIndex(names);
    if (chosen != before || !APort.isEmpty()) makeCurrent(chosen, names);
    // A stored port belongs to one printer and is dropped on a switch. Choosing the same printer
    // with an empty port keeps it.
    if (chosen != before) state().port.clear();
    // A port of the spooler ("FILE:", a device) is kept for the raw output of
    // text printers; the queue itself stays as it is.
    if (!APort.isEmpty()) state().port = APort.left(159);
    // The flag still describes the previous printer until this check.
    KontrolaTiskarny(currentPrinterIndex());
    if (names.isEmpty()) return false;
    const QString device = names.value(currentPrinterIndex()).left(80);
    const QString driver = VratOvladacTiskarny(device);
    return driver == kTextOnly || driver == kTextOnlyCz;
}

bool VyberTiskarnu(int Index) { return VyberTiskarnuNaPort(Index, QString()); }

void VlastnostiTiskarny(QWidget* AOwner)
{
    if (printerNames().isEmpty()) return;
    // The dialog edits the shared printer object, so accepted changes show in the metrics read
    // afterwards.
    QPageSetupDialog dialog(&currentPrinter(), AOwner);
    dialog.exec();
}

void VyberTiskarnuAVlastnosti(QWidget* AOwner, int Index)
{
    VyberTiskarnu(Index);
    VlastnostiTiskarny(AOwner);
}

void VratZarizeniTiskarny(int Index, QString& ADevice, QString& APort)
{
    const QStringList names = printerNames();
    if (names.isEmpty()) {
        ADevice.clear();
        APort.clear();
        return;
    }
    if (Index < 0 || Index >= names.size()) Index = currentPrinterIndex();
    ADevice = names.value(Index);
    // A port is remembered for the current printer only; another printer gives an empty one.
    APort = Index == currentPrinterIndex() ? state().port : QString();
    if (APort.isEmpty()) APort = VratPortTiskarny(ADevice);
}

QString VratOvladacTiskarny(const QString& ADevice)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(ADevice);
    QString driver = info.isNull() ? QString() : info.makeAndModel();
    // CUPS names a raw queue and its generic text driver in its own words.
    if (driver.compare(QLatin1String("Local Raw Printer"), Qt::CaseInsensitive) == 0
        || driver.compare(QLatin1String("Raw Queue"), Qt::CaseInsensitive) == 0
        || driver.startsWith(QLatin1String("Generic Text-Only"), Qt::CaseInsensitive))
        return kTextOnly;
    if (!driver.isEmpty()) return driver;
    // Reached only when the system names no model: the queue's own name then decides whether it is
    // a text printer.
    if (ADevice.contains(kTextOnly)) return kTextOnly;
    if (ADevice.contains(kTextOnlyCz)) return kTextOnlyCz;
    return ADevice;
}

QString VratPortTiskarny(const QString& ADevice)
{
    const QStringList names = printerNames();
    if (!names.isEmpty() && names.value(currentPrinterIndex()) == ADevice) return state().port;
    return QString();
}

int VratPocetKopiiTiskarny(int Index)
{
    const QStringList names = printerNames();
    if (names.isEmpty()) return 0;
    if (Index < 0 || Index >= names.size()) Index = currentPrinterIndex();
    // A separate object is asked, so the current printer and its settings do not change.
    QPrinter probe(QPrinterInfo::printerInfo(names.value(Index)), QPrinter::ScreenResolution);
    if (!probe.isValid()) return 1;
    // 999 is a fixed upper limit, not a number reported by the printer; 1 means that copies must
    // be repeated by the caller.
    return probe.supportsMultipleCopies() ? 999 : 1;
}

void NaplnSeznamPisem(QStringList& AList)
{
    // Appends to what the list already holds, so a caller that wants only these fonts passes an
    // empty list.
    AList << QFontDatabase::families();
    AList << QStringLiteral("Roman 10cpi") << QStringLiteral("Roman 12cpi") << QStringLiteral("Roman 17cpi");
}

const QStringList& SeznamPisem()
{
    // Filled once at the first call; fonts installed later are not seen. The font database needs
    // the application object to exist by then.
    static const QStringList list = [] {
        QStringList l;
        NaplnSeznamPisem(l);
        return l;
    }();
    return list;
}

// "Uzávěrka nák." of the stock document book: the settings handed to the
// closing's service, its one piece of work run through the book, the result
// shown and the list refreshed. The GfK file of the action menu: the
// selection asked, the file read by its service and saved where the user
// chooses.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/seznamoken.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/startup/formh02.h"
#include "stock/polozky/forms11.h"
#include "books/dotazyoknem.h"
#include "shared/context/cteni.h"
#include "shared/records/parametry.h"
#include "stock/knihadokladu/dialogysestav.h"
#include "stock/knihadokladu/gfk.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/knihadokladu/uzaverkanakupu.h"
#include "platform/programtime.h"

// The lines whose price is off the average, read-only, until the user closes them.
static void ukazRozdily(QWidget* rodic, MemTable& rozdily)
{
    // The dialog, its layouts and its buttons live as long as this call; the table `rozdily` stays
    // the caller's and is neither copied nor changed in structure.
    QDialog d(rodic);
    d.setObjectName(QStringLiteral("FormInfoRozdily"));
    d.setWindowTitle(QStringLiteral("Položky s rozdílem nákupní a průměrné ceny > 20%"));
    auto* l = new QVBoxLayout(&d);
    auto* g = new QTableView(&d);
    g->setObjectName(QStringLiteral("DBGrid1"));
    // The model is declared after the dialog and so goes before it. It reads the caller's table in
    // place, which must therefore outlive this call.
    MemTableModel model(&rozdily);
    g->setModel(&model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(g);
    auto* radek = new QHBoxLayout;
    auto* tisk = new QPushButton(QStringLiteral("Tisk"), &d);
    tisk->setObjectName(QStringLiteral("btnTisk"));
    // The handler keeps a reference to the table, which is good because the handler is dropped
    // with the dialog at the end of this function.
    QObject::connect(tisk, &QPushButton::clicked, &d, [&rozdily] {
        TiskovaUloha uloha;
        uloha.nazev = QStringLiteral("TSKUZNA1");
        // The parameters are the report's own name first, then the name from the login record, so
        // the order matters to whoever reads the list.
        uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()};
        // The job gets the address of the very table the grid shows, not a copy of the rows.
        uloha.radky = &rozdily;
        uloha.tiskarna = AktualniTiskarna();
        SpustSestavu(uloha, TiskNahled);
        // The job worked on the grid's own table, so its cursor is put back on the first row once
        // the report returns.
        rozdily.First();
    });
    auto* konec = new QPushButton(QStringLiteral("Konec"), &d);
    konec->setObjectName(QStringLiteral("btnKonec"));
    QObject::connect(konec, &QPushButton::clicked, &d, &QDialog::accept);
    radek->addStretch(1);
    radek->addWidget(tisk);
    radek->addWidget(konec);
    l->addLayout(radek);
    d.resize(800, 400);
    SpustDialog(d);
}

// Ends in one of three ways. An empty log means nothing was run and nothing more happens. A log
// without success gets its closing line and, if rows were processed, its file. Success also
// refreshes the book, shows the price differences, marks the items in the item book and reports
// the totals.
void TFormS13::uzaverkaPrumCen()
{
    namespace un = stock::uzaverkanakupu;
    un::NastaveniPrumCen n;
    n.zpusRecPri = TS001.ZpusRecPri;
    n.sazbaRPneuKg = TS001.SazbaRPneuKg;
    TDotazyOknem dotazy;
    un::VysledekPrumCen v;
    // The result comes back by two ways: the bool says whether the work succeeded, and `v` is
    // filled through the reference given to the action. Both are needed below, because a run that
    // failed can still have left a log.
    const bool hotovo = ProvedUkon(un::UkonUzaverkyPrumCen(n, dotazy, v));
    if (v.protokol.isEmpty()) return;   // not confirmed
    // A reference into the result, so the lines added below join those the service wrote and end
    // up in the same file.
    QStringList& log = v.protokol;
    if (hotovo) {
        // The commit is logged on the success path alone, after the work has returned, so the log
        // does not claim a write that was not done.
        un::ZapisProtokol(QStringLiteral("potvrzení zápisu do DB (commit)"), log);
        btnObnovitClick(nullptr);
        // The table of differences is optional: the pointer is tested before it is used, and an
        // empty table shows neither message nor dialog.
        if (v.rozdily && v.rozdily->RecordCount() > 0) {
            ui::ShowMessage(QStringLiteral("Byly nalezeny položky (") + QString::number(v.rozdily->RecordCount())
                            + QStringLiteral(") s rozdílem nákupní a průměrné ceny > 20%"));
            ukazRozdily(this, *v.rozdily);
        }
        // The items just priced, marked and shown alone in the item book.
        TFormS11* polozky = OtevreneOkno<TFormS11>();
        // A book already open is used again. Otherwise one is opened and looked up a second time,
        // since the opening call's result is not used here.
        if (!polozky) {
            OtevriPolozky();
            polozky = OtevreneOkno<TFormS11>();
        }
        un::ZapisProtokol(QStringLiteral("otevřena kniha položek"), log);
        // The lookup can still find no book after the attempt to open one; then the marking and
        // its log line are left out and the run goes on to its end.
        if (polozky) {
            polozky->OznacPodleKaret(v.polozky);
            un::ZapisProtokol(QStringLiteral("zobrazeny označené - přepočtené položky"), log);
        }
    }
    // Written after success and failure alike, and before the file is saved below, so a saved log
    // has this as its last line.
    un::ZapisProtokol(QStringLiteral("konec zpracování"), log);
    if (hotovo) ui::ShowMessage(un::TextUzaverkyPrumCen(v));
    // A run that processed no rows leaves no file, even though its log is not empty.
    if (v.radku > 0) {
        // Without the main form the folder of the executable serves, and Qt gives that without a
        // closing slash, so one is added. `programDir` gets none here: it must already end with a
        // separator, or the work folder's name would run into it.
        const QString slozka = (FormH02 ? FormH02->programDir : QCoreApplication::applicationDirPath() + QLatin1Char('/'))
                             + TH002.WrkDirName.trimmed();
        // Creates the missing parent folders too and does no harm where the folder exists. The
        // result is not tested, because a folder that could not be made shows itself when the file
        // is opened.
        QDir().mkpath(slozka);
        QFile f(un::SouborProtokolu(slozka, v.prvniPrijemka));
        // The log is the user's record of the run; a log that cannot be written stops nothing.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
            || f.write((log.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0)
            ZapisLog(QStringLiteral("Protokol uzávěrky nákupu ") + f.fileName() + QStringLiteral(": ") + f.errorString());
    }
}

// Picks one of two closings by the option: the one by average price has its own method and log
// file, the other is set up and run here.
void TFormS13::btnUzavNakClick()
{
    namespace un = stock::uzaverkanakupu;
    if (Volby.UzaverkaPrumCeny) {
        uzaverkaPrumCen();
        return;
    }
    un::NastaveniUzaverky n;
    n.skupina = TS001.CenRozNaz.trimmed();
    // The name was trimmed above, so one made of spaces counts as missing too. The check comes
    // before the work starts, and nothing has been read or changed yet.
    if (n.skupina.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není zadán název skupinového údaje !"));
        return;
    }
    n.minimum = TS001.CenRozMin;
    n.dp = TS001.CenRozDp2.trimmed();
    n.kniha = TS002.KnihaSDok;
    // The login's entry date takes precedence; the program's own date steps in when that date is
    // not valid.
    n.datum = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    n.cu = TH002.CU;
    n.uzel = TH002.Uzel;
    // The login's rates are whole or half percents.
    n.dph1 = Currency::fromDouble(TH002.DPH1);
    n.dph2 = Currency::fromDouble(TH002.DPH2);
    n.dph3 = Currency::fromDouble(TH002.DPH3);
    // The three codes are trimmed on their way into the settings, so padding from the record does
    // not become part of them; the order number goes over as it is.
    n.stred = TU001.FVStredZaok.str().trimmed();
    n.anal = TU001.FVAnalZaok.str().trimmed();
    n.vykon = TU001.FVVykonZaok.str().trimmed();
    n.zakazka = TU001.FVZakZaok;
    TDotazyOknem dotazy;
    un::VysledekUzaverky v;
    // On false the method ends without refreshing the list or showing a summary; `v` is read only
    // after success.
    if (!ProvedUkon(un::UkonUzaverkyNakupu(n, dotazy, v))) return;
    btnObnovitClick(nullptr);
    ui::ShowMessage(un::TextUzaverky(v));
}

// The work goes in a fixed order: selection, reading, file name, writing. The data are complete in
// memory before the save dialog opens, so the user's time in it holds up no reading.
void TFormS13::mnuCF8_9Click()
{
    TFormSEB d(programtime::today(), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // An unusable selection is reported through this text, not through the dialog's result, so it
    // has to be tested before `v` is used.
    QString chyba;
    stock::gfk::VyberGfK v = d.vyber(chyba);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // The dialog does not supply the town. It is added here from the login, and the detailed
    // layout is the one that writes it.
    v.misto = TH002.Misto.str().trimmed();
    const stock::gfk::VystupGfK vystup = VCteniFirmy([&](db::Transaction& tr) { return stock::gfk::SestavGfK(tr, v); });
    // The parameter holds the full path of the last file saved, of which the folder is taken:
    // "C:/data/gfk_202402.csv" gives "C:/data". With nothing remembered the dialog starts in the
    // program's folder.
    QString slozka = VratParam(0, QStringLiteral("VYSTUPGFK1"));
    slozka = slozka.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(slozka).absolutePath();
    QFileDialog f(this, QStringLiteral("Výstup dat pro agenturu Gfk"));
    f.setObjectName(QStringLiteral("SaveDialog1"));
    f.setOption(QFileDialog::DontUseNativeDialog);
    f.setAcceptMode(QFileDialog::AcceptSave);
    f.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets ".csv".
    f.setDefaultSuffix(QStringLiteral("csv"));
    f.setNameFilters({QStringLiteral("CSV soubory (*.csv)"), QStringLiteral("Textové soubory (*.txt)"),
                      QStringLiteral("Všechny soubory (*.*)")});
    // The remembered folder may have been removed or be on a drive that is away; then the dialog
    // keeps its own starting folder.
    if (QDir(slozka).exists()) f.setDirectory(slozka);
    f.selectFile(stock::gfk::NazevSouboru(v.datum2));
    QString soubor;
    if (SpustDialog(f) == QDialog::Accepted && !f.selectedFiles().isEmpty()) {
        soubor = f.selectedFiles().first();
        QFile s(soubor);
        // Opened without text mode, because the bytes already carry CR LF and a translation on
        // Windows would add a second CR. A write shorter than the data counts as a failure, just
        // like an error.
        if (!s.open(QIODevice::WriteOnly | QIODevice::Truncate) || s.write(vystup.data) != vystup.data.size()) {
            ui::ShowMessage(QStringLiteral("Soubor ") + QDir::toNativeSeparators(soubor) + QStringLiteral(" nelze zapsat !\r")
                            + s.errorString());
            return;
        }
        // Remembered after a complete write, so a failed attempt does not change the folder
        // offered next time.
        ZapisParam(0, QStringLiteral("VYSTUPGFK1"), soubor);
    }
    ui::ShowMessage(QStringLiteral("Byl vytvořen výstup dat pro agenturu Gfk\nSoubor      : ") + QDir::toNativeSeparators(soubor)
                    + QStringLiteral("\nPočet vět  : ") + QString::number(vystup.vet));
}

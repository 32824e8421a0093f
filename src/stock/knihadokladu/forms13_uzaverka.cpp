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

void TFormS13::btnUzavNakClick()
{
    namespace un = stock::uzaverkanakupu;
    un::NastaveniUzaverky n;
    n.skupina = TS001.CenRozNaz.trimmed();
    if (n.skupina.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není zadán název skupinového údaje !"));
        return;
    }
    n.minimum = TS001.CenRozMin;
    n.dp = TS001.CenRozDp2.trimmed();
    n.kniha = TS002.KnihaSDok;
    n.datum = TH002.DatumZapis.isValid() ? TH002.DatumZapis : QDate::currentDate();
    n.cu = TH002.CU;
    n.uzel = TH002.Uzel;
    // The login's rates are whole or half percents.
    n.dph1 = Currency::fromDouble(TH002.DPH1);
    n.dph2 = Currency::fromDouble(TH002.DPH2);
    n.dph3 = Currency::fromDouble(TH002.DPH3);
    n.stred = TU001.FVStredZaok.str().trimmed();
    n.anal = TU001.FVAnalZaok.str().trimmed();
    n.vykon = TU001.FVVykonZaok.str().trimmed();
    n.zakazka = TU001.FVZakZaok;
    TDotazyOknem dotazy;
    un::VysledekUzaverky v;
    if (!ProvedUkon(un::UkonUzaverkyNakupu(n, dotazy, v))) return;
    btnObnovitClick(nullptr);
    ui::ShowMessage(un::TextUzaverky(v));
}

void TFormS13::mnuCF8_9Click()
{
    TFormSEB d(QDate::currentDate(), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    QString chyba;
    stock::gfk::VyberGfK v = d.vyber(chyba);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    v.misto = TH002.Misto.str().trimmed();
    const stock::gfk::VystupGfK vystup = VCteniFirmy([&](db::Transaction& tr) { return stock::gfk::SestavGfK(tr, v); });
    QString slozka = VratParam(0, QStringLiteral("VYSTUPGFK1"));
    slozka = slozka.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(slozka).absolutePath();
    QFileDialog f(this, QStringLiteral("Výstup dat pro agenturu Gfk"));
    f.setObjectName(QStringLiteral("SaveDialog1"));
    f.setOption(QFileDialog::DontUseNativeDialog);
    f.setAcceptMode(QFileDialog::AcceptSave);
    f.setFileMode(QFileDialog::AnyFile);
    f.setDefaultSuffix(QStringLiteral("csv"));
    f.setNameFilters({QStringLiteral("CSV soubory (*.csv)"), QStringLiteral("Textové soubory (*.txt)"),
                      QStringLiteral("Všechny soubory (*.*)")});
    if (QDir(slozka).exists()) f.setDirectory(slozka);
    f.selectFile(stock::gfk::NazevSouboru(v.datum2));
    QString soubor;
    if (SpustDialog(f) == QDialog::Accepted && !f.selectedFiles().isEmpty()) {
        soubor = f.selectedFiles().first();
        QFile s(soubor);
        if (!s.open(QIODevice::WriteOnly | QIODevice::Truncate) || s.write(vystup.data) != vystup.data.size()) {
            ui::ShowMessage(QStringLiteral("Soubor ") + QDir::toNativeSeparators(soubor) + QStringLiteral(" nelze zapsat !\r")
                            + s.errorString());
            return;
        }
        ZapisParam(0, QStringLiteral("VYSTUPGFK1"), soubor);
    }
    ui::ShowMessage(QStringLiteral("Byl vytvořen výstup dat pro agenturu Gfk\nSoubor      : ") + QDir::toNativeSeparators(soubor)
                    + QStringLiteral("\nPočet vět  : ") + QString::number(vystup.vet));
}

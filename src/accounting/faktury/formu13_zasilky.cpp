// The issued-invoice book's parcel files for the carriers' own programs: the
// window finds or takes the marked invoices, asks and chooses the file; the
// export service writes the lines, stamps and history in one piece of work,
// and the file takes its name only once that work is committed.
#include <QDir>
#include <QFile>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/zasilkyfv.h"
#include "books/sluzbaknihy.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"

namespace {

const QString kFiltr = QStringLiteral("CSV soubory (*.csv)|*.csv|Textové soubory (*.txt)|*.txt|Všechny soubory (*.*)|*.*");

QString rutina(fv::DopravceZasilek d)
{
    return d == fv::DopravceZasilek::PPL ? QStringLiteral("TFormU13.ExportPPL1") : QStringLiteral("TFormU13.ExportZasilkovna1");
}

} // namespace

bool TFormU13::vyberFakturZasilek(fv::DopravceZasilek d)
{
    const QString slovo = fv::Clen(d).slovo;
    if (f5key.isEmpty()) {
        QList<int64_t> nalezene;
        try {
            nalezene = VCteniFirmy([&](db::Transaction& t) { return fv::NajdiFakturyZasilek(t, d, programtime::today()); });
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            ui::ShowMessage(QStringLiteral("Export zásilek %1 se nepodařilo zapsat !").arg(slovo));
            return false;
        }
        QStringList klice;
        for (const int64_t f : std::as_const(nalezene)) klice << QString::number(f);
        if (!klice.isEmpty()) {
            OznacKlice(klice);
            if (!ui::Question(QStringLiteral("Byly nalezeny faktury (%1) pro dopravu %2\rVytvořit export dat pro tvorbu zásilek %2 ?")
                                  .arg(f5key.size())
                                  .arg(slovo)))
                return false;
        }
    }
    if (f5key.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není označena (vybrána) žádná faktura pro přepravu %1 !").arg(slovo));
        return false;
    }
    return true;
}

void TFormU13::ExportZasilek(fv::DopravceZasilek d)
{
    const fv::ClenZasilek& c = fv::Clen(d);
    if (!vyberFakturZasilek(d)) return;
    QList<int64_t> faktury;
    for (const QString& k : std::as_const(f5key)) faktury << k.toLongLong();
    QString cesta = VratParam(TH002.CU, c.klicCesty).trimmed();
    if (cesta.isEmpty()) cesta = QDir::home().filePath(c.souborVychozi);
    const QString soubor = ui::ChooseFile(QStringLiteral("Export dat pro ") + c.slovo, cesta, kFiltr, true);
    if (soubor.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Export dat pro %1 nebyl dokončen !").arg(c.slovo));
        return;
    }
    const fv::VolbyZasilek volby{Volby.PPLProdukty1314, Volby.DpSoukromeZasilky};
    // the file beside the chosen one until the stamps are committed
    const QString docasny = soubor + QStringLiteral(".tmp");
    TUkonKnihy u;
    u.rutina = rutina(d);
    u.zprava = QStringLiteral("Export zásilek %1 se nepodařilo zapsat !").arg(c.slovo);
    u.prace = [&](TTransakceKnihy& t) {
        fv::UlozDocasnySoubor(soubor, fv::ExportujZasilky(t.rok, d, faktury, programtime::now(), TH002.CU, volby));
    };
    if (!ProvedUkon(u)) {
        QFile::remove(docasny);
        return;
    }
    if (!fv::DokonciSoubor(docasny, soubor)) {
        ui::ShowMessage(QStringLiteral("Soubor %1 nelze zapsat, export zůstal v souboru %2 !").arg(soubor, docasny));
        return;
    }
    ZapisParam(TH002.CU, c.klicCesty, soubor);
    ui::ShowMessage(QStringLiteral("Byl zapsán soubor exportu dat pro %1:\r%2").arg(c.slovo, soubor));
}

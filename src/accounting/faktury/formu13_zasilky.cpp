// The issued-invoice book's parcel files for the carriers' own programs: the
// window finds or takes the marked invoices, asks and chooses the file; the
// export service writes the lines, stamps and history in one piece of work,
// and the file takes its name only once that work is committed.
#include <QDir>
#include <QFile>
#include <QTableView>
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
    switch (d) {
    case fv::DopravceZasilek::PPL: return QStringLiteral("TFormU13.ExportPPL1");
    case fv::DopravceZasilek::Zasilkovna: return QStringLiteral("TFormU13.ExportZasilkovna1");
    case fv::DopravceZasilek::DPD: return QStringLiteral("TFormU13.ExportDPD1");
    case fv::DopravceZasilek::DHL: return QStringLiteral("TFormU13.ExportDHL1");
    case fv::DopravceZasilek::Geis: return QStringLiteral("TFormU13.ExportGeis1");
    case fv::DopravceZasilek::Posta: return QStringLiteral("TFormU13.ExportPosta1");
    case fv::DopravceZasilek::WEDO: return QStringLiteral("TFormU13.ExportWEDO1");
    }
    return {};
}

// How the messages name the carrier: the carrier word, but the post in its
// Czech cases.
struct Slova {
    QString doprava, zasilky, soubor, titulek;
};
Slova slova(fv::DopravceZasilek d)
{
    if (d == fv::DopravceZasilek::Posta)
        return {QStringLiteral("Českou poštou"), QStringLiteral("České pošty"), QStringLiteral("Českou poštu"),
                QStringLiteral("Export dat pro zásilky České pošty")};
    const QString s = fv::Clen(d).slovo;
    return {s, s, s, QStringLiteral("Export dat pro ") + s};
}

} // namespace

bool TFormU13::vyberFakturZasilek(fv::DopravceZasilek d)
{
    const Slova w = slova(d);
    if (f5key.isEmpty()) {
        QList<int64_t> nalezene;
        try {
            nalezene = VCteniFirmy([&](db::Transaction& t) { return fv::NajdiFakturyZasilek(t, d, programtime::today()); });
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            ui::ShowMessage(QStringLiteral("Export zásilek %1 se nepodařilo zapsat !").arg(w.soubor));
            return false;
        }
        QStringList klice;
        for (const int64_t f : std::as_const(nalezene)) klice << QString::number(f);
        if (!klice.isEmpty()) {
            OznacKlice(klice);
            if (!ui::Question(QStringLiteral("Byly nalezeny faktury (%1) pro dopravu %2\rVytvořit export dat pro tvorbu zásilek %3 ?")
                                  .arg(f5key.size())
                                  .arg(w.doprava, w.zasilky)))
                return false;
        }
    }
    if (f5key.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není označena (vybrána) žádná faktura pro přepravu %1 !").arg(w.doprava));
        return false;
    }
    return true;
}

void TFormU13::ExportZasilek(fv::DopravceZasilek d, int vrstvaDPD)
{
    const fv::ClenZasilek& c = fv::Clen(d);
    const Slova w = slova(d);
    if (!vyberFakturZasilek(d)) return;
    QList<int64_t> faktury;
    for (const QString& k : std::as_const(f5key)) faktury << k.toLongLong();
    QString cesta = VratParam(TH002.CU, c.klicCesty).trimmed();
    if (cesta.isEmpty()) cesta = QDir::home().filePath(c.souborVychozi);
    const QString soubor = ui::ChooseFile(w.titulek, cesta, kFiltr, true);
    if (soubor.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Export dat pro %1 nebyl dokončen !").arg(w.soubor));
        return;
    }
    const fv::OdesilatelZasilek odesilatel{TH002.Nazev.str(),   TH002.Jmeno.str(),       TH002.Ulice.str(),
                                           TH002.Misto.str(),   TH002.PSC.str(),         TH002.Telefon1.str(),
                                           TH002.AdresaEmail.str(), TH002.Uzivatel.str(), TH002.TelefonU.str(),
                                           TH002.EmailU.str()};
    // Geis: the short layout or the 47 columns, unless its carrier row names another
    const fv::VolbyZasilek volby{Volby.PPLProdukty1314, Volby.DpSoukromeZasilky, vrstvaDPD, odesilatel,
                                 Volby.GeisKratkyFormat ? 0 : 1};
    int vrstva = 0;
    // the file beside the chosen one until the stamps are committed
    const QString docasny = soubor + QStringLiteral(".tmp");
    TUkonKnihy u;
    u.rutina = rutina(d);
    u.zprava = QStringLiteral("Export zásilek %1 se nepodařilo zapsat !").arg(w.soubor);
    u.prace = [&](TTransakceKnihy& t) {
        fv::UlozDocasnySoubor(soubor, fv::ExportujZasilky(t.rok, d, faktury, programtime::now(), TH002.CU, volby, &vrstva));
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
    // layout 11's parcels leave the marks and show their stamps at once
    if ((d == fv::DopravceZasilek::Geis || d == fv::DopravceZasilek::Posta) && vrstva == 11) {
        OznacKlice({});
        btnObnovitClick(nullptr);
        DBGrid1->viewport()->update();
    }
    // DHL's message has its blank before the line break
    const QString za = d == fv::DopravceZasilek::DHL ? QStringLiteral(": \r") : QStringLiteral(":\r");
    ui::ShowMessage(QStringLiteral("Byl zapsán soubor exportu dat pro ") + w.soubor + za + soubor);
}

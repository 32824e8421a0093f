// The wage book's health-insurance overviews: the print dialog, the printed
// reports, the insurer's form data and the filing client's file.
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QCheckBox>
#include <QLabel>
#include "payroll/formm12.h"
#include "payroll/formmd2zdravotni.h"
#include "payroll/podani/zapisovac.h"
#include "payroll/predanipodani.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/text/systemove.h"
#include "platform/programtime.h"

namespace {
// Literals in this file are UTF-8; read as Latin-1 their Czech letters would come out garbled.
QString Tm12z(const char* t) { return QString::fromUtf8(t); }
}

// Runs the dialog and then takes one of three ways: the insurer's PDF form, the filing client's
// file, or a printed report from rows loaded into a memory table. The first two return early and
// do not touch the report part; zpus matters to the report run alone.
void TFormM12::TiskZdravotni(int zpus)
{
    // Asked once and handed both to the dialog and to VystupKlientovi, which compares it with the
    // state after the dialog.
    const bool sKlientem = PredaniPodani::NastavenyKlient().has_value();
    TFormMD2Zdravotni d(obdobiMzdy(), TM002.Trideni != 0, sKlientem, this);
    connect(d.Sklad1, &QLineEdit::editingFinished, &d, [&d] {
        const QString kod = d.Sklad1->text().trimmed();
        QString text;
        // An empty code skips the query and clears the description; a failed lookup clears it too,
        // since text starts empty.
        if (!kod.isEmpty()) {
            try {
                db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
                text = TiskZdravotni::TextPojistovny(tr, kod);
            } catch (const std::exception&) {
                // the code stays as typed; the print reads whatever it names
            }
        }
        d.TextSklad1->setText(text);
    });
    if (SpustDialog(d) != QDialog::Accepted) return;
    // VystupKlientovi gets only z, so the insurer's description reaches it through this member.
    textPojistovny_ = d.TextSklad1->text();
    const TiskZdravotni::Zadani z = d.zadani();
    // Months 1 to 13 pass, 0 and 14 do not; the year must be 1900 or later.
    if (z.mes1 < 1 || z.mes1 > 13 || z.rok < 1900) {
        ui::ShowMessage(Tm12z("Chybně zadané období !"));
        return;
    }
    if (z.volba == TiskZdravotni::PrehledPDF) {
        TiskPPZ(z.obd1());
        return;
    }
    if (z.volba == TiskZdravotni::Klient) {
        VystupKlientovi(z, sKlientem);
        return;
    }
    // The table is made at the first report and reused by later ones. The job below gets only a
    // raw pointer to it, so the form keeps the ownership and the table must outlive the run.
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        TiskZdravotni::NactiRadky(tr, z, *datTisk_);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = TiskZdravotni::Sestava(z.volba, d.CheckBoxPDF->isChecked());
    uloha.parametry = TiskZdravotni::Parametry(
        uloha.nazev,
        {TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.PSC.str().trimmed(), TH002.Misto.str().trimmed(),
         TH002.Telefon1.str().trimmed(), TH002.ICO.str().trimmed()},
        z);
    uloha.radky = datTisk_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Two short read transactions stand on either side of the insurer dialog, so neither stays open
// while the user chooses. A standard exception from the reading, writing or filling ends in the
// one error box below.
void TFormM12::TiskPPZ(int obdobi)
{
    try {
        std::vector<TiskZdravotni::PojistovnaMesice> pojistovny;
        {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            pojistovny = TiskZdravotni::PojistovnyMesice(tr, obdobi);
        }
        TFormMD9 d(pojistovny, this);
        // A closed dialog and an accepted one without an insurer both end here, before a file is
        // written.
        if (SpustDialog(d) != QDialog::Accepted || d.pojistovna().isEmpty()) return;
        const QString kod = d.pojistovna();
        TiskZdravotni::Zamestnavatel zam{TH002.Nazev.str().trimmed(), TH002.ICO.str().trimmed(), TM001.STR.trimmed(),
                                         TM001.NUM.trimmed(), TM001.PNU.trimmed(), TM001.CIT.trimmed(),
                                         TH002.Telefon1.str().trimmed()};
        std::vector<std::pair<QString, QString>> pole;
        {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            pole = TiskZdravotni::PoleFormulare(tr, obdobi, kod, d.CheckBox1->isChecked(), zam, programtime::today());
        }
        const QString slozka = PredaniPodani::PripravSlozkuFormularu();
        const QString formular = TiskZdravotni::FormularPojistovny(kod);
        const QString data = QDir(slozka).filePath(QStringLiteral("PPZ.XPD"));
        // The same field list goes to the data file and later into the PDF. The data file is
        // written before the form is looked for, so it is there even when the form is missing.
        PredaniPodani::ZapisSoubor(data, TiskZdravotni::FormularXdp(pole, formular));
        const QString vzor = QDir(slozka).filePath(formular);
        if (!QFileInfo::exists(vzor)) {
            // the data name a form no reader could open: said so, the data kept
            ui::ShowMessage(TiskZdravotni::ZpravaChybiFormular(formular, slozka, data));
            return;
        }
        // the official form the user placed in the folder, filled in
        const QString vyplneny = QDir(slozka).filePath(QStringLiteral("PPZ_%1_vyplneno.pdf").arg(kod));
        // The result goes under its own name beside the blank form, for code 111 as
        // PPZ_111_vyplneno.pdf.
        PredaniPodani::VyplnFormular(vzor, pole, vyplneny);
        PredaniPodani::OtevriVProhlizeci(vyplneny);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
}

// With a client the file goes as ZP.XML into the client's folder and is handed over; without one
// the user picks the place and gets only a message. A client that appeared since the dialog takes
// the first way, because only the opposite change is refused.
void TFormM12::VystupKlientovi(const TiskZdravotni::Zadani& z, bool sKlientem)
{
    // the client may have gone since the dialog offered it
    const auto klient = PredaniPodani::NastavenyKlient();
    if (sKlientem && !klient) {
        ui::ShowMessage(PredaniPodani::ZpravaBezKlienta());
        return;
    }
    QString soubor;
    if (!klient) {
        // no client on this workstation: the file where the user saves it
        QFileDialog d(this, TiskZdravotni::Popis(TiskZdravotni::Klient, false));
        d.setObjectName(QStringLiteral("SaveDialogZP"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setDefaultSuffix(QStringLiteral("XML"));
        d.setNameFilters({Tm12z("Soubory XML (*.xml *.XML)")});
        try {
            if (const QString dokumenty = VratSlozkuDokumentu(); QDir(dokumenty).exists()) d.setDirectory(dokumenty);
        } catch (const std::exception&) {
            // no documents folder: the dialog's own start
        }
        d.selectFile(QLatin1String(TiskZdravotni::kSouborPrehledu));
        if (SpustDialog(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
        soubor = d.selectedFiles().constFirst();
    } else {
        ui::ShowMessage(TiskZdravotni::ZpravaKlienta(z, textPojistovny_));
        soubor = QDir(klient->slozka).filePath(QStringLiteral("ZP.XML"));
    }
    try {
        std::vector<TiskZdravotni::SouhrnPojistovny> souhrny;
        {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            souhrny = TiskZdravotni::SouhrnyKlienta(tr, z);
        }
        // TelefonU comes first; Telefon1 stands in when that is blank after trimming.
        const QString telefonU = TH002.TelefonU.str().trimmed();
        const TiskZdravotni::Zamestnavatel zam{TM001.NAM.trimmed(), TH002.ICO.str().trimmed(), TM001.STR.trimmed(),
                                               TM001.NUM.trimmed(), TM001.PNU.trimmed(), TM001.CIT.trimmed(),
                                               telefonU.isEmpty() ? TH002.Telefon1.str().trimmed() : telefonU};
        const podani::XmlZapisovac x = TiskZdravotni::SouborKlienta(souhrny, z, zam, programtime::today());
        QString chyba;
        if (!x.zapis(soubor, &chyba)) {
            ui::ErrorBox(Tm12z("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(soubor), chyba));
            return;
        }
        // Without a client the work ends with the saving message, which also gets the characters
        // missing from the code page; with one they are listed separately below.
        if (!klient) {
            ui::ShowMessage(TiskZdravotni::ZpravaUlozeni(soubor, x.mimoKodovouStranku()));
            return;
        }
        if (!x.mimoKodovouStranku().isEmpty())
            ui::ShowMessage(Tm12z("Znaky, které kódování windows-1250 nemá, jsou zapsány jako odkazy:\r") +
                            x.mimoKodovouStranku().join(QLatin1Char('\r')));
        // Reached only after zapis succeeded, so a file that could not be written is not handed
        // over.
        PredaniPodani::PredejKlientovi(*klient, soubor, TM001.CORG);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
}

// The further prints of the book's list: the price sheet and the covered
// reservations of a receipt, the disposal protocol, the delivery notes not
// yet invoiced, the issues that found no stock, the spirits declaration, the
// document overviews with their CSV export and the discount report.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/exporty.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/systemove.h"
#include "addresses/formh32.h"
#include "books/seznamknihy.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/forms11.h"
#include "stock/knihadokladu/dialogysestav.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/knihadokladu/intrastatcsv.h"
#include "stock/knihadokladu/sestavyknihy.h"
#include "stock/knihadokladu/tiskknihy.h"

namespace sk = stock::sestavyknihy;

// A namespace of its own: the folder's sources are compiled together.
namespace forms13_sestavy {

// At least one copy: a missing print dialog or spin box, or a value below 1, gives 1.
int kopieSestavy()
{
    TFormTD1* d = VratFormTD1();
    return d && d->SpinEditKopie ? qMax(1, d->SpinEditKopie->value()) : 1;
}

// An invalid date prints as an empty string.
QString den(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// The firm's header of the longer prints: its name, address, numbers and contacts.
QStringList hlavickaFirmy()
{
    // Parameters go to the print as a plain list without names, so the order of these eleven
    // values matters and a missing value must stay as an empty string.
    return {TH002.Nazev.str(), TH002.Jmeno.str(),     TH002.Ulice.str(),   TH002.Misto.str(),
            TH002.PSC.str(),   TH002.ICO.str(),       TH002.DIC.str(),     TH002.Telefon1.str(),
            TH002.Telefax.str(), TH002.AdresaWWW.str(), TH002.AdresaEmail.str()};
}

// The logged-in user's name, phone and e-mail; an empty phone or e-mail is the firm's.
QStringList udajePrihlaseneho()
{
    // Without the login form each item comes back empty. Phone and e-mail then fall back to the
    // firm's, but the name has no substitute and stays empty.
    auto udaj = [](int druh) { return FormH02 ? FormH02->VratUdajUzivatele(TH002.CU, druh).trimmed() : QString(); };
    QString tel = udaj(2), mail = udaj(3);
    if (tel.isEmpty()) tel = TH002.Telefon1.str();
    if (mail.isEmpty()) mail = TH002.AdresaEmail.str();
    return {udaj(1), tel, mail};
}

} // namespace forms13_sestavy


// Prints whatever DatSestavy holds at the moment, so the caller has to load it first.
void TFormS13::tiskTabulky(const QString& sablona, const QStringList& parametry, int zpus)
{
    TiskovaUloha uloha;
    uloha.nazev = sablona;
    // The template's name goes in front, so the first value a caller passes is the second
    // parameter of the print.
    uloha.parametry = QStringList{sablona} + parametry;
    uloha.radky = DatSestavy.get();
    uloha.kopie = forms13_sestavy::kopieSestavy();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Dispatches on the print code r. True means the code belongs here, even when nothing was printed
// because no document was current, no data was found or an error was reported; false means the
// code is not known here and leaves it to the caller.
bool TFormS13::tiskSestavyKnihy(int zpus, const QString& r)
{
    // Created once and reused by the prints below. The helpers that load it dereference it without
    // a test, so they rely on being reached through this method.
    if (!DatSestavy) DatSestavy = std::make_shared<MemTable>(QStringLiteral("DATSESTAVY"));
    MemTable& data = *DatSestavy;
    const int64_t doklad = dokladTisku();
    const QString firma = TH002.Nazev.str();
    try {
        if (r == QLatin1String("TSKLOCE1")) {
            if (doklad <= 0) return true;
            VCteniFirmy([&](db::Transaction& tr) { sk::NactiCenyPrijemky(tr, doklad, TS001.TiskCenPri, data); });
            tiskTabulky(r, {firma}, zpus);
            return true;
        }
        if (r == QLatin1String("TSKLREZ1")) {
            if (doklad <= 0) return true;
            // The warehouse whose reservations count is derived from the option and the current
            // node before the read starts.
            const int sklad = sk::SkladRezervaciUzlu(Volby.RezervaceSkladUzlu, TH002.Uzel);
            // The loader's false means it found no rows, which is told to the user instead of
            // printing an empty sheet.
            if (!VCteniFirmy([&](db::Transaction& tr) { return sk::NactiRezervacePrijemky(tr, doklad, sklad, data); })) {
                ui::ShowMessage(QStringLiteral("K příjemce číslo ") + QString::number(doklad)
                                + QStringLiteral(" nejsou na kartách žádné rezervace !"));
                return true;
            }
            tiskTabulky(r, {firma}, zpus);
            return true;
        }
        if (r.startsWith(QLatin1String("TSKLIKV"))) {
            if (doklad <= 0) return true;
            tiskLikvidace(zpus, doklad);
            return true;
        }
        if (r.startsWith(QLatin1String("TSKNEDL"))) {
            // The prefix has seven characters, so mid(7, 1) is the eighth: "TSKNEDL2" gives "2"
            // and asks for the summary, any other ending for the detail.
            const bool souhrn = r.mid(7, 1) == QLatin1String("2");
            if (!VCteniFirmy([&](db::Transaction& tr) { return sk::NactiNevyfakturovaneDL(tr, souhrn, QString(), data); })) {
                ui::ShowMessage(QStringLiteral("Nebyl nalezen žádný nevyfakturovaný dodací list !"));
                return true;
            }
            tiskTabulky(r, {firma}, zpus);
            return true;
        }
        if (r.startsWith(QLatin1String("TSKVYDM"))) {
            // The eighth character decides here too, but "1" asks for the lines.
            const bool radky = r.mid(7, 1) == QLatin1String("1");
            const QDate od = TS001.Datum0101;
            const QDate do_ = sk::KonecObdobi(TS001.Obdobi);
            if (!VCteniFirmy([&](db::Transaction& tr) { return sk::NactiVydejeDoMinusu(tr, radky, od, do_, data); })) {
                ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné výdeje do mínusu"));
                return true;
            }
            tiskTabulky(r, {firma, QString::number(TS001.Obdobi)}, zpus);
            return true;
        }
        if (r.startsWith(QLatin1String("TCENAB5"))) {
            // The list starts as the current document's number and SeznamOznacenych may work the
            // marks into it. It stays a text because the message below quotes it; the query gets
            // only the numbers CislaDokladu finds in it, and none ends the print.
            QString seznam = QString::number(doklad);
            SeznamOznacenych(true, zpus, QStringLiteral("doklady"), seznam);
            const QList<int64_t> doklady = stock::tiskknihy::CislaDokladu(seznam);
            if (doklady.isEmpty()) return true;
            if (!VCteniFirmy([&](db::Transaction& tr) {
                    return sk::NactiLihoviny(tr, doklady, sk::LihovinyZaSkupinu(r), data);
                })) {
                ui::ShowMessage(QStringLiteral("Doklad ") + seznam + QStringLiteral(" nenalezen !"));
                return true;
            }
            QStringList p = forms13_sestavy::hlavickaFirmy();
            // Appended by position after the firm's header. The contact's first name and surname
            // are joined into one value, and the two empty strings at the end keep their places in
            // the list.
            p << TS002.TextFA << forms13_sestavy::udajePrihlaseneho() << TU001.NazevPO1.str() << TU001.NazevPO2.str() << TU001.NazevPO3.str()
              << TU001.JmenoFO.str() << TU001.PrijmFO.str() << TU001.TitulFO.str()
              << TU001.Sest_Jmeno.str().trimmed() + QLatin1Char(' ') + TU001.Sest_Prijm.str() << TU001.Sest_Tel.str()
              << QString() << QString();
            tiskTabulky(r, p, zpus);
            return true;
        }
        if (r.startsWith(QLatin1String("TSKPDOK"))) {
            TFormSDE d(this);
            // The stock card window is only looked up, not opened. Without it, or without marks in
            // it, the restriction to marked cards can't be ticked.
            const TFormS12* karty = OtevreneOkno<TFormS12>();
            const QStringList klice = karty ? karty->f5key : QStringList();
            d.CheckBox11->setEnabled(!klice.isEmpty());
            tiskPrehledu(zpus, d, klice);
            return true;
        }
        if (r.startsWith(QLatin1String("TSKPPOH"))) {
            // This dialog has no choice of marked cards, so the list of cards is left at its
            // default.
            TFormSG2 d(this);
            tiskPrehledu(zpus, d);
            return true;
        }
        if (r.startsWith(QLatin1String("TSKPPRO"))) {
            tiskProdeje(zpus);
            return true;
        }
        if (r.startsWith(QLatin1String("TSKLOPR"))) {
            tiskOprav(zpus);
            return true;
        }
        if (r.startsWith(QLatin1String("TSKPSLE"))) {
            tiskSlev(zpus, r);
            return true;
        }
    } catch (const std::exception& e) {
        // Errors of all the branches above end here. The print code goes to the log with the
        // error, and true is returned because the code was recognised even though its print
        // failed.
        ZapisLog(QStringLiteral("TFormS13.Tisk ") + r + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return true;
    }
    return false;
}

// Reads the document, lets the user complete the protocol in a dialog and prints it. The read is
// finished before the dialog opens, so no reading waits for the user.
void TFormS13::tiskLikvidace(int zpus, int64_t doklad)
{
    MemTable& data = *DatSestavy;
    VCteniFirmy([&](db::Transaction& tr) { sk::NactiLikvidaci(tr, doklad, data); });
    TFormSG9 d(this);
    // The first row supplies the proposed values, its date going into two fields. With no rows the
    // dialog opens without them and can still be confirmed.
    if (data.RecordCount() > 0) {
        data.First();
        d.Edit1->setText(data.FieldByName(QStringLiteral("DOKLAD")).AsString());
        const QString datum = forms13_sestavy::den(data.FieldByName(QStringLiteral("DATUM")).AsDate());
        d.Edit2->setText(datum);
        d.Edit3->setText(data.FieldByName(QStringLiteral("UZIVATEL")).AsString().trimmed());
        d.Edit8->setText(datum);
    }
    if (SpustDialog(d) != QDialog::Accepted) return;
    // Not the common header: this one has the register entry and leaves out the web and e-mail
    // addresses.
    QStringList p{TH002.Nazev.str(), TH002.Jmeno.str(), TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str(),
                  TH002.ICO.str(), TH002.DIC.str(), TH002.ZapisOR1.str(), TH002.Telefon1.str(), TH002.Telefax.str()};
    p << d.texty();
    // Taken from the dialog after it was accepted, so the committee has the names as the user left
    // them, not as proposed.
    p << sk::KomiseLikvidace(d.Edit3->text(), d.Edit4->text(), d.Edit5->text());
    p << TU001.OznacMista.str();
    // The template is fixed, whatever followed the prefix in the requested code.
    tiskTabulky(QStringLiteral("TSKLIKV1"), p, zpus);
}

// Shared by the document and the movement overviews. The dialog's choice becomes v, which is
// checked, used to load the rows and then decides between a CSV export, a workbook and a print.
void TFormS13::tiskPrehledu(int zpus, TVyberRadkuDialog& d, const QStringList& karty)
{
    if (SpustDialog(d) != QDialog::Accepted) return;
    sk::VyberPrehledu v = d.vyber();
    v.podminkaKnihy = sk::PodminkaKnihyNaRadky(Q1uzivp);
    // Null for the other dialog, which therefore skips both the dialog's own check and the marked
    // cards.
    const auto* sde = qobject_cast<TFormSDE*>(&d);
    QString chyba = sde ? sde->chyba() : QString();
    // The check against the database runs only when the dialog itself found nothing wrong, so the
    // user gets one message at a time.
    if (chyba.isEmpty()) chyba = VCteniFirmy([&](db::Transaction& tr) { return sk::ChybaVyberu(tr, v); });
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // The box can be ticked yet disabled when no cards are marked, so both states are tested. Too
    // many marks shorten the list and the user is told, but the overview goes on.
    if (sde && sde->CheckBox11->isEnabled() && sde->CheckBox11->isChecked()) {
        bool zkraceno = false;
        v.karty = sk::CislaOznacenychKaret(karty, zkraceno);
        if (zkraceno)
            ui::ShowMessage(QStringLiteral("Je označeno více než 1500 sklad.karet !\nBude vybráno jen prvních 1500 karet !"));
    }
    MemTable& data = *DatSestavy;
    VCteniFirmy([&](db::Transaction& tr) { sk::NactiPrehledDokladu(tr, v, data); });
    if (v.druh == sk::DruhPrehledu::Intrastat) {
        // The open item book marks the items the groups could not take.
        if (TFormS11* polozky = OtevreneOkno<TFormS11>()) {
            // Done before the choice of output, so the marks are set for the export and the print
            // alike. An empty result is passed on as well and gets its own message.
            const QStringList cisla = VCteniFirmy([&](db::Transaction& tr) { return sk::NezarazeneIntrastat(tr, v); });
            polozky->OznacPodleKaret(cisla);
            ui::ShowMessage(cisla.isEmpty() ? QStringLiteral("Všechny skladové položky mají přiřazenu intrastat skupinu !")
                                            : QStringLiteral("Byly označeny nalezené nezařazené položky (")
                                                  + QString::number(cisla.size()) + QStringLiteral(")"));
        }
    }
    // Has to stand before the general CSV branch, which would otherwise take the Intrastat rows
    // too and write them in the common layout.
    if (v.csv && v.druh == sk::DruhPrehledu::Intrastat) {
        exportIntrastat(data, v);
        return;
    }
    if (v.csv) {
        // The lines go to a file of the user's choice instead of a print.
        ExportDatTisk(data, QStringLiteral("SKLADDOK"));
        return;
    }
    // The question stands last in the condition, so it is asked only for purchases with sorting 5.
    // Answering no continues to the normal print.
    if (v.druh == sk::DruhPrehledu::Nakupy && v.trideni == 5 && ui::Question(QStringLiteral("Uložit do Excel tabulky ?"))) {
        ulozPrehledNakupu(data);
        return;
    }
    tiskTabulky(sk::SablonaPrehledu(v), QStringList{TH002.Nazev.str()} + sk::ParametryPrehledu(v), zpus);
}

void TFormS13::ulozPrehledNakupu(MemTable& nakupy)
{
    // The path last used by this user is offered first; without one, a default name in the work
    // folder.
    QString soubor = VratParam(TH002.CU, QStringLiteral("PRENAK6XLS")).trimmed();
    if (soubor.isEmpty()) soubor = QDir(DataModule1->workDir).filePath(QStringLiteral("prehled_nakupu.xlsx"));
    soubor = ui::ChooseFile(QStringLiteral("Uložení přehledu nákupů"), soubor, QStringLiteral("Excel tabulka (*.xlsx)"), true);
    if (soubor.trimmed().isEmpty()) return;
    // A name typed without a suffix gets one: "nakup" becomes "nakup.xlsx".
    if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".xlsx");
    // Stored before the write, so the choice is remembered even if the file can't be written. A
    // cancelled dialog has returned above and leaves the old path in place.
    ZapisParam(TH002.CU, QStringLiteral("PRENAK6XLS"), soubor);
    QString chyba;
    if (!sk::UlozPrehledNakupuXLS(soubor, nakupy, &chyba)) {
        ZapisLog(QStringLiteral("Přehled nákupů ") + soubor + QStringLiteral(": ") + chyba);
        ui::ShowMessage(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat !"));
        return;
    }
    ui::ShowMessage(QStringLiteral("Přehled byl uložen do souboru ") + soubor);
}

void TFormS13::tiskOprav(int zpus)
{
    TFormSEW d(this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    QString chyba;
    sk::VyberOprav v = d.vyber(chyba);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    MemTable& data = *DatSestavy;
    const bool je = VCteniFirmy([&](db::Transaction& tr) {
        // The typed user name is turned into a number in the same read that loads the corrections;
        // a negative number means no such user, and then nothing is loaded. Without a name no
        // lookup is made.
        if (!v.uzivatel.isEmpty()) v.cu = sk::CisloUzivatele(tr, v.uzivatel);
        return v.uzivatel.isEmpty() || v.cu >= 0 ? sk::NactiOpravy(tr, v, data) : false;
    });
    // Tested before je, which is false for an unknown user too and would report that no
    // corrections were found.
    if (!v.uzivatel.isEmpty() && v.cu < 0) {
        ui::ShowMessage(QStringLiteral("Uživatel ") + v.uzivatel + QStringLiteral(" nenalezen !"));
        return;
    }
    if (!je) {
        ui::ShowMessage(QStringLiteral("Nebyla nalezena žádná oprava dokladu !"));
        return;
    }
    tiskTabulky(sk::SablonaOprav(v), QStringList{TH002.Nazev.str()} + sk::ParametryOprav(v), zpus);
}

void TFormS13::exportIntrastat(MemTable& data, const sk::VyberPrehledu& v)
{
    QString chyba;
    const QMap<QString, QString> kody = VCteniFirmy([](db::Transaction& tr) { return stock::intrastatcsv::KodyZemi(tr); });
    // The whole content is built in memory before a file is chosen, so an error in the data is
    // reported without asking for a name or touching an existing file.
    const QByteArray obsah = stock::intrastatcsv::SouborIntrastat(data, v.typDp, v.datum1, TH002.DIC.str().trimmed(), kody, chyba);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    QFileDialog d(this, QStringLiteral("Uložení souboru exportu dat"));
    d.setObjectName(QStringLiteral("SaveDialog1"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(QStringLiteral("csv"));
    d.setNameFilters({QStringLiteral("CSV soubory (*.csv)")});
    d.setDirectory(VratSlozkuDokumentu());
    if (SpustDialog(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    QFile f(d.selectedFiles().first());
    // Truncate replaces an existing file. Fewer bytes written than the content has counts as a
    // failure, just like a file that won't open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size()) {
        ui::ShowMessage(QStringLiteral("Soubor ") + QDir::toNativeSeparators(f.fileName()) + QStringLiteral(" nelze zapsat !\r")
                        + f.errorString());
        return;
    }
}

// Prints the sales overview, or hands over to the partner's export. The choice from the dialog is
// completed with the book's condition and marks, the rows are loaded in one read, and the item
// book may get marks before the print.
void TFormS13::tiskProdeje(int zpus)
{
    TFormSDG d(this);
    // The book's marks restrict the overview unless the user unticks them.
    d.CheckBoxOznDok->setEnabled(!f5key.isEmpty());
    d.CheckBoxOznDok->setChecked(!f5key.isEmpty());
    // The address book's marked firms may restrict it, while the book is open with them.
    const auto oznaceneFirmy = [] {
        // Looks the window up on each call: once to enable the box, and again after the dialog,
        // when the marks are really used.
        const TFormH32* adresar = OtevreneOkno<TFormH32>();
        return adresar ? adresar->f5key : QStringList();
    };
    d.CheckBoxFIR1->setEnabled(!oznaceneFirmy().isEmpty());
    // A double click on an entry takes the current document's value.
    d.hodnotaKnihy = [this](const QString& sloupec) {
        // No data set, no rows or an unknown column gives an empty text, so the double click has a
        // defined result in every case.
        return pFIBDataSet1 && pFIBDataSet1->RecordCount() > 0 && pFIBDataSet1->fieldIndex(sloupec) >= 0
                 ? pFIBDataSet1->FieldText(sloupec)
                 : QString();
    };
    const int odpoved = SpustDialog(d);
    // The partner's file goes whichever button closed the dialog, and nothing prints.
    if (d.exportZadan()) {
        exportProdeje(d);
        return;
    }
    if (odpoved != QDialog::Accepted) return;
    QString chyba;
    sk::VyberProdeje v = d.vyber(chyba);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // Only an explicit "N" means the firm is not a VAT payer; an empty setting counts as one.
    v.platceDph = TH002.PlatceDPH.str() != QLatin1String("N");
    v.podminkaKnihy = sk::PodminkaKnihyProdeje(Q1uzivp);
    if (v.jenOznaceneFirmy) v.oznaceneFirmy = oznaceneFirmy();
    // One marked firm names the print's customer.
    sk::VyberProdeje hlavicka = v;
    // Changed in a copy, because the same name in v would also reach the query as a condition. The
    // rows are chosen by v, the heading is printed from hlavicka.
    if (v.jenOznaceneFirmy && v.oznaceneFirmy.size() == 1) hlavicka.nazevDO = v.oznaceneFirmy.first();
    // The assortment marks its items in the item book, opened for it when it is not.
    TFormS11* polozky = nullptr;
    // Settled before the read, since v.polozky goes into the query. If the book still isn't there
    // after OtevriPolozky, the option is switched off and the overview is made without marking.
    if (v.vyhodnoceni == 5 && v.polozky) {
        polozky = OtevreneOkno<TFormS11>();
        if (!polozky) {
            OtevriPolozky();
            polozky = OtevreneOkno<TFormS11>();
        }
        v.polozky = polozky != nullptr;
    }
    MemTable& data = *DatSestavy;
    VCteniFirmy([&](db::Transaction& tr) {
        // The marked documents are written first, in the same transaction, so that they are in
        // place when the overview is read.
        if (v.oznaceneDoklady) sk::ZapisOznaceneDoklady(tr, f5key);
        sk::NactiPrehledProdeje(tr, v, data);
        // The completion reads the stock without the book's condition: not with one.
        if (v.vyhodnoceni == 5 && v.volba && v.podminkaKnihy.isEmpty()) {
            sk::VyberDoplneni dv;
            dv.cislo1 = v.cislo1;
            dv.cislo2 = v.cislo2;
            dv.nazev = v.nazev;
            for (int i = 0; i < 3; ++i) dv.stat[i] = v.stat[i];
            // The count limits the completion only with sorting 2: a count of 20 gives 20 there,
            // while with another sorting, or a count of 0, the limit is 999999.
            dv.limit = v.trideni == 2 && v.pocet > 0 ? v.pocet : 999999;
            sk::DoplnStavAObjednavky(tr, data, dv);
            const char* razeni[] = {"CISLO", "NAZEV;POPIS", "MNOZ DESC;NAZEV;POPIS", "CARKOD"};
            // The sorting picks the index, and qBound keeps it inside the four entries: 2 gives
            // "MNOZ DESC;NAZEV;POPIS", 7 gives "CARKOD" and -1 gives "CISLO".
            data.setIndexFieldNames(QString::fromLatin1(razeni[qBound(0, v.trideni, 3)]));
            data.First();
        }
    });
    if (polozky) {
        QStringList cisla;
        for (data.First(); !data.Eof(); data.Next()) cisla << data.FieldByName(QStringLiteral("CISLO")).AsString();
        // The loop has left the table past its last row; it is put back to the first before the
        // print gets it.
        data.First();
        polozky->OznacPodleKaret(cisla);
    }
    tiskTabulky(sk::SablonaProdeje(v), QStringList{TH002.Nazev.str()} + sk::ParametryProdeje(hlavicka, TS001.ZpusPrir), zpus);
}

// Prints the table already calculated on the discounts page; nothing is read here. Without a
// calculation the user is taken to that page and asked to run it.
void TFormS13::tiskSlev(int zpus, const QString& r)
{
    if (!slevyVypocteny()) {
        PageControl1->setCurrentIndex(StrSlevy);
        ui::ShowMessage(QStringLiteral("Proveďte výpočet !"));
        return;
    }
    // Button 1 means prices with VAT; no such group, or another button, means prices without it.
    const bool sDph = RadioGroupA51 && RadioGroupA51->checkedId() == 1;
    // The low prices print with the same template, told apart by its first parameter.
    const QString sablona = CheckBoxA51 && CheckBoxA51->isChecked() ? QStringLiteral("TSKPSLE2") : r;
    TiskovaUloha uloha;
    // The job keeps the requested code as its name while the first parameter may be "TSKPSLE2".
    // tiskTabulky would set both to the same text and take its rows from DatSestavy, so the job is
    // put together here.
    uloha.nazev = r;
    uloha.parametry = QStringList{sablona,
                                  TH002.Nazev.str(),
                                  sDph ? QStringLiteral("Ceny včetně DPH") : QStringLiteral("Ceny bez DPH"),
                                  forms13_sestavy::den(DateA5Datum1->date()),
                                  forms13_sestavy::den(DateA5Datum2->date()),
                                  EditA5Sklad1->text(),
                                  EditA5Sklad2->text(),
                                  EditA5Dp1->text(),
                                  EditA5Dp2->text()};
    // Points at the page's own table rather than a copy, so the table must not be recalculated or
    // released before SpustSestavu returns.
    uloha.radky = &tabulkaSlev();
    uloha.kopie = forms13_sestavy::kopieSestavy();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// "Zapsat doklad": the checks and questions (kontrolazapisu.h), the attempts
// (zapispokusy.h), then the prints and the next document. The window only
// asks, shows and moves on; the data work is the two services'.
#include "stock/pohyb/forms21.h"
#include "shared/dialogs/formse4.h"
#include "stock/rozvoz/volbadopravce.h"
#include "platform/ui.h"
#include <QDir>
#include <QFile>
#include <QListWidget>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QTableView>
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/printing/soubory.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "shared/text/texts.h"
#include "stock/forms01.h"
#include "stock/pohyb/kontrolazapisu.h"
#include "stock/pohyb/obsluhahlavy.h"
#include "stock/pohyb/protidoklad.h"
#include "stock/pohyb/volnyradek.h"
#include "stock/pohyb/zapispokusy.h"
#include "stock/pokladna/uhrady.h"
#include "stock/tisk/dodl.h"
#include "stock/tisk/tiskdokl.h"
#include "stock/tisk/tiskfakt.h"
#include "stock/tisk/odeslanidokladu.h"

namespace {

QString txtZ(const char* t) { return QString::fromUtf8(t); }

} // namespace

namespace forms21_zapsat_p {

// What the checks before the write take from the window: the kind of sale,
// its options and the window's dialogs and recalculations.
stock::pohyb::VstupKontroly vstupKontroly(TFormS21& o)
{
    using namespace stock::pohyb;
    // The checks call these back on the window, which outlives them.
    TFormS21* okno = &o;
    VstupKontroly v;
    v.typProdeje = o.TypProdejeOkna();
    v.mnozSleva = o.CheckBoxMnozSleva && o.CheckBoxMnozSleva->isChecked();
    v.minFaktura = VolbaMinimalniFaktury();
    v.vypocetSouctu = [okno](int rezim) { okno->VypocetSouctu(rezim); };
    v.zapisPolRecPri = [okno](int druh, int radek, Currency mnoz, Currency poplatek) {
        okno->ZapisPolRecPri(druh, radek, mnoz, poplatek);
    };
    v.zadaniProd = [](int& kod, QString& jmeno) {
        if (FormS01) FormS01->ZadaniProd(kod, jmeno);
    };
    v.kontrolaDic = [](const QString& dic) { return KontrolaDIC(dic); };
    v.zadaniVydal = [okno](int& kodVydal, int& kodPrijal, int& cisOsoby, int& doplneni, QString& jmeno) {
        if (FormS01) FormS01->ZadaniVydal(kodVydal, kodPrijal, cisOsoby, doplneni, jmeno, okno->dotazy);
        else kodVydal = -1;
    };

    v.zpusobDopravy = [okno](const QString& zeme, int sklad, int64_t trasa) {
        TFormSE4 d(okno);
        d.postcz = trasa != 999 && trasa != 997;
        d.intime = trasa != 998 && trasa != 997;
        d.dpdcz = trasa != 996;
        d.kuryr123 = trasa != 995;
        d.sklad = sklad;
        d.btnPoslat->setText(QStringLiteral("Poslat balík"));
        d.btnKonec->setText(QStringLiteral("Neposílat (Esc)"));
        stock::baliky::NaplnDopravce(d, zeme);
        if (d.ListBox1->count() == 0 || SpustDialog(d) != QDialog::Accepted) return QString();
        return d.vybrano();
    };
    return v;
}

// The product list the lines came from, saved with the written invoice's number.
void ulozSeznamVyrobku(TFormS21& o)
{
    using namespace stock::pohyb;
    const StavZapisu& w = o.stav.zapisDokladu;
    const auto den = [&o](const char* pole) {
        const MemField f = o.pamet.S091.FieldByName(QLatin1String(pole));
        return f.isNull() ? QDate() : f.AsDate();
    };
    const QString cislo = QString::number(w.faktura > 0 ? w.faktura : w.doklad);
    QString soubor, chyba;
    if (!UlozSeznamVyrobku(QDir(VratPracovniSlozku()).filePath(QStringLiteral("seznamy")), cislo,
                           PrestavenySeznam(w.seznamVyrobku, QString::number(w.faktura), den("DATUM"), den("DATSPLAT")),
                           soubor, chyba))
        o.dotazy.Oznameni(chyba);
}

// After the write: a counter document written at once or entered next, the
// material issue of a sale of kits, else the next new document.
void dalsiDoklad(TFormS21& o, const stock::pohyb::StavZapisu& z, bool pprodej, bool materialProdeje)
{
    using namespace stock::pohyb;
    const int druh = o.stav.DruhZap;
    // A new document whose movement type names a counter type: written at
    // once under the installation's option, else entered next (mode 12).
    bool protidoklad = false;
    if (druh == RezimZapis) {
        bool cislo = false;
        const int dp2 = z.dp2.toInt(&cislo);
        if (cislo && dp2 >= 1 && !o.ZapisProtidokladu(z)) {
            protidoklad = true;
            o.stav.OprDoklad = z.doklad;
            o.stav.oprDokDp2 = z.dp2;
        }
    }
    if (!protidoklad && materialProdeje && (druh == RezimZapis || druh == RezimFakturaceObjednavky)
        && o.dotazy.Otazka(txtZ("Zapsat výdejku materiálu ?"), true)) {
        o.stav.DruhZap = RezimVydejkaMaterialu;
        o.stav.OprDoklad = z.doklad;
        o.StartPorizeni(false);
        return;
    }
    if (druh == RezimZapis || druh == RezimVydejkaMaterialu || druh == RezimPrevodkaFakturace
        || druh == RezimProtidoklad) {
        o.stav.DruhZap = protidoklad ? RezimProtidoklad : RezimZapis;
        o.StartPorizeni(false);
        if (pprodej && TS002.Heslo_PZ == 3) o.PrepniProdavajiciho(false);
    } else {
        o.Uvolni();
    }
}

} // namespace forms21_zapsat_p

int TFormS21::TypProdejeOkna() const
{
    using namespace stock::pohyb;
    if (!stav.pprodej || !RadioGroup2) return ProdejHotove;
    // The items stand in the order of the kinds.
    const QList<QRadioButton*> typy = RadioGroup2->findChildren<QRadioButton*>();
    for (int i = 0; i < typy.size(); ++i)
        if (typy[i]->isChecked()) return i;
    return ProdejHotove;
}

void TFormS21::PrevezmiRozepsanyRadek()
{
    // Ctrl+Enter while a quantity is still in the grid's editor: the editor
    // gives its text to the line as leaving it does, and the line is posted,
    // so that the sale is written with it.
    if (QWidget* f = QApplication::focusWidget(); f && f != DBGrid1 && DBGrid1->isAncestorOf(f)) {
        DBGrid1->setFocus();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    MemTable& r = pamet.S092;
    if (!r.isActive() || (r.state() != MemTable::State::Insert && r.state() != MemTable::State::Edit)) return;
    // An empty new line is no line; one with a name typed is a free-text line at the desk.
    if (r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty() && !(stav.pprodej && stock::pohyb::JeVolnyTextRadku(r))) return;
    try {
        r.Post();
    } catch (const MemTableAbort&) {
    }
}

void TFormS21::PripravRadkyKZapisu()
{
    PrevezmiRozepsanyRadek();
    // A receipt or a production carries its acquisition costs on its goods
    // lines: the cards take them into the average price.
    const QString t = stav.S003.Typ.str().trimmed();
    if (t == QLatin1String("NA") || t == QLatin1String("VY")) RozpocitejNaklady();
}

void TFormS21::ZapsatKlavesou()
{
    if (zapisBezi_ || !btnZapsat || !btnZapsat->isEnabled()) return;
    if (!stav.pprodej && !dotazy.Otazka(txtZ("Opravdu zapsat doklad ?"), true)) return;
    btnZapsatClick();
}

void TFormS21::btnZapsatClick()
{
    using namespace stock::pohyb;
    // The button and Ctrl+Enter may come again while a question is open.
    if (zapisBezi_ || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    PripravRadkyKZapisu();
    zapisBezi_ = true;
    struct Konec {
        TFormS21* o;
        ~Konec()
        {
            o->zapisBezi_ = false;
            if (o->btnZapsat) o->btnZapsat->setEnabled(true);
        }
    } konec{this};
    btnZapsat->setEnabled(false);
    // Writing a stock document is the right "F2" of S021, that code and no other.
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F2"))) {
        dotazy.Oznameni(txtZ("Nemáte oprávnění pro zápis !"));
        return;
    }

    if (pamet.S091.FieldByName(QStringLiteral("ADRNAZEV1")).AsString().trimmed().isEmpty()) NaplnPostAdresuFirmy();
    // What the writer takes from the window's own widgets.
    StavZapisu& zw = stav.zapisDokladu;
    zw.Memo1 = Memo1 ? Memo1->toPlainText() : QString();
    zw.Memo2 = Memo2 ? Memo2->toPlainText() : QString();
    zw.checkBoxRecPri = CheckBoxRecPri && CheckBoxRecPri->isChecked();
    zw.opravnyDD = CheckBoxOpravnyDD && CheckBoxOpravnyDD->isChecked();
    if (auto* n = findChild<QLineEdit*>(QStringLiteral("Edit4N"))) zw.nazevSkladu = n->text().trimmed();

    const VstupKontroly v = forms21_zapsat_p::vstupKontroly(*this);

    VysledekKontroly r;
    try {
        KontrolaZapisu kontrola(pamet, stav, dotazy);
        r = kontrola.Kontroluj(v);
    } catch (const std::exception& x) {
        HlasChybu(QStringLiteral("S021"), QString(), QStringLiteral("TFormS21.btnZapsatClick"),
                  txtZ("Doklad se nepodařilo zapsat !"), QString::fromUtf8(x.what()));
        ZobrazHlavu();
        return;
    }
    ZobrazHlavu();
    NastavPopisRezimuDPH();   // the receiving person the checks took
    if (!r.pokracovat) {
        if (r.stranka >= 0 && PageControl1 && r.stranka < PageControl1->count()) PageControl1->setCurrentIndex(r.stranka);
        if (QLineEdit* e = pole.value(r.pole); e && e->isVisible() && e->isEnabled()) e->setFocus();
        return;
    }

    // The checks may have put the quantity discount's note in front of the text.
    zw.Memo1 = Memo1 ? Memo1->toPlainText() : QString();
    if (btnUlozit) btnUlozit->setEnabled(false);
    if (btnZrusit) btnZrusit->setEnabled(false);
    stav.zapisAltPol = true;
    ZapisPokusy pokusy(pamet, stav, dotazy);
    pokusy.typProdeje = v.typProdeje;
    pokusy.slozkaZalohy = SlozkaDokladu();
    pokusy.prubeh = [](int n) {
        UkazInfo1(2, QString::number(n) + txtZ(". pokus o zápis dokladu"));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    VysledekPokusu vysledek;
    try {
        vysledek = pokusy.Zapis();
    } catch (const std::exception& x) {
        vysledek.stav = VysledekPokusu::Stav::Selhalo;
        vysledek.chyba = QString::fromUtf8(x.what());
    }
    stav.zapisAltPol = false;
    UkazInfo1(2, QString());
    ZobrazHlavu();
    // Saving and cancelling wait only while the attempts run.
    if (btnUlozit) btnUlozit->setEnabled(true);
    if (btnZrusit) btnZrusit->setEnabled(true);

    if (vysledek.stav == VysledekPokusu::Stav::Odmitnuto) return;   // the user was told; the document stays
    if (vysledek.stav == VysledekPokusu::Stav::Selhalo) {
        // The document stays in the window to be written again.
        dotazy.Oznameni(txtZ("Doklad se nepodařilo zapsat !"));
        if (!vysledek.chyba.isEmpty()) dotazy.Oznameni(vysledek.chyba);
        if (btnUlozit) btnUlozit->setEnabled(true);
        if (btnZrusit) btnZrusit->setEnabled(true);
        return;
    }

    // Written: what the follow-up reads is kept before the memory is emptied.
    const StavZapisu z = stav.zapisDokladu;
    const QString typ = stav.S003.Typ.str().trimmed();
    const QString danDokl = stav.S003.DanDokl.str().trimmed();
    const bool pprodej = stav.pprodej;
    const bool oprava = stav.DruhZap == RezimOprava;
    // A sale of kits wrote their production rows: their material may be issued next.
    const bool materialProdeje = stav.zapisV038 && typ == QLatin1String("PR");
    stav.zapisV038 = false;
    const Currency kZaplaceni = pamet.S091.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    // A partner's document taken over is not offered again.
    for (const QString& f : stav.zapisDokladu.souboryPF) QFile::remove(f);
    // The product list the lines came from goes with the written invoice.
    if (!stav.zapisDokladu.seznamVyrobku.radky.isEmpty()) forms21_zapsat_p::ulozSeznamVyrobku(*this);
    VyprazdniDoklad();
    UkazInfo1(2, txtZ("Doklad zapsán"));
    if (!z.ukazTxt.isEmpty()) dotazy.Oznameni(z.ukazTxt);
    for (const QString& t : z.hlaseniPoZapisu) dotazy.Oznameni(t);
    // The written cash receipt goes to EET before its receipt is printed, so
    // that the receipt carries its codes; a sale the service did not confirm
    // waits in the queue, and the document stays written whatever came back.
    if (z.registrovatEET && typ == QLatin1String("PR") && z.doklad > 0) {
        const TVysledekUkonu eet = stock::ZapisProdejeEET(z.doklad);
        if (!eet.hotovo() && !eet.zprava.isEmpty()) dotazy.Oznameni(eet.zprava);
    }
    // A cash sale at the desk is paid now; the document keeps what was paid.
    if (pprodej && typ == QLatin1String("PR") && v.typProdeje == ProdejHotove) ZadejTrzbu(kZaplaceni, z.doklad);

    PoZapisu(z, typ, danDokl, pprodej, oprava);

    // The payment entry of a cash receipt and the exports come with their
    // dialogs and options.
    forms21_zapsat_p::dalsiDoklad(*this, z, pprodej, materialProdeje);
}

bool TFormS21::ZapisProtidokladu(const stock::pohyb::StavZapisu& z)
{
    using namespace stock::pohyb;
    if (!Volby.AutoProtidoklad || !DataModule1) return false;
    db::Database& data = DataModule1->pFIBDBData;
    const VysledekProtidokladu v = stock::pohyb::ZapisProtidoklad(data, z.dp2, z.doklad);
    if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
    // What failed before waits in the document log until it is written.
    for (const CekajiciProtidoklad& c : CekajiciProtidoklady(data)) {
        if (c.doklad == z.doklad && c.dp2 == z.dp2) continue;
        if (!dotazy.Otazka(txtZ("Automatický doklad (Dp = ") + c.dp2 + txtZ(") k dokladu ") + QString::number(c.doklad)
                               + txtZ(" se dříve nepodařilo zapsat.\rZapsat jej nyní ?"),
                           true))
            continue;
        const VysledekProtidokladu w = stock::pohyb::ZapisProtidoklad(data, c.dp2, c.doklad);
        if (!w.zprava.isEmpty()) dotazy.Oznameni(w.zprava);
    }
    return true;
}

void TFormS21::PoZapisu(const stock::pohyb::StavZapisu& z, const QString& typ, const QString& danDokl, bool pprodej,
                        bool oprava)
{
    if (!FormS01 || z.doklad <= 0) return;
    const QString cis = QString::number(z.doklad);
    auto varianta = [](int kopie) { return kopie == 0 ? 21 : 22; };
    try {
        stock::RamecTisku& ramec = FormS01->Ramec();
        if (danDokl == QLatin1String("4")) {
            stock::TiskVydL(ramec, cis, 21, 1, pprodej, false);
            return;
        }
        if (typ == QLatin1String("PR")) {
            if ((danDokl == QLatin1String("1") || danDokl == QLatin1String("2")) && z.tiskDD) {
                int kopie = pprodej ? TS001.TiskPHotPo : danDokl == QLatin1String("1") ? TS001.TiskFaktPo : TS001.TiskProdPo;
                if (oprava) kopie = 0;
                int zpus = varianta(kopie);
                const bool naParagon = pprodej && TS002.TypProdPP >= 11;
                if (naParagon) zpus = 31;
                stock::TiskFakt(ramec, cis, zpus, kopie, naParagon, false, QStringLiteral("?"));
            }
            // A new invoice goes to the firm's FTP server for the outside programs.
            if (danDokl == QLatin1String("1") && Volby.FakturyNaFTP && !oprava) stock::FakturyNaFTP(ramec, cis, dotazy);
            // The invoice goes to the customer by the customer's dispatch definitions.
            if (danDokl == QLatin1String("1") && (TS001.ZapisFaFTP == 1 || TS001.ZapisFaFTP == 2))
                stock::OdesliFakturuProdeje(ramec, cis, dotazy);
            // The delivery note of a sale comes with its printout.
            return;
        }
        int kopie = (typ == QLatin1String("SP") || typ == QLatin1String("PV")) ? TS001.TiskVydjPo : TS001.TiskPrijPo;
        if (oprava) kopie = 0;
        if (!pprodej && (typ != QLatin1String("PV") || TS001.TiskPrevDL == 0 || TS001.TiskPrevDL > 10))
            stock::TiskDokl(ramec, cis, cis, varianta(kopie), kopie, false);
        // The transfer's delivery note and the notices to the warehouses come
        // with the delivery-note printout and the mail of the transfers.
    } catch (const std::exception& x) {
        // The document is written; a print that failed is told, not undone.
        HlasChybu(QStringLiteral("S021"), cis, QStringLiteral("TFormS21.PoZapisu"), txtZ("Tisk dokladu se nepovedl !"),
                  QString::fromUtf8(x.what()));
    }
}

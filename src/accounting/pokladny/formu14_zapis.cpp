// The check before writing a cash document, its write through the book's
// write routine, and what follows a write.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include "accounting/pokladny/bufferypokladny.h"
#include "accounting/pokladny/formu14.h"
#include "accounting/pokladny/sluzbapokladny.h"
#include "accounting/pokladny/tiskpokladny.h"
#include "accounting/pokladny/zapispokladny.h"
#include "books/dotazyoknem.h"
#include "books/sluzbaknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

namespace {

doklad::NastaveniPokladny nastaveniU14(const doklad::Sazby& sazby)
{
    doklad::NastaveniPokladny n;
    n.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
    n.jednoduche = TH002.JU;
    n.sazby = sazby;
    n.ucetZaok = TU001.FVUcetZaok.str().trimmed();
    n.stredZaok = TU001.FVStredZaok.str().trimmed();
    n.analZaok = TU001.FVAnalZaok.str().trimmed();
    n.vykonZaok = TU001.FVVykonZaok.str().trimmed();
    n.zakZaok = TU001.FVZakZaok;
    return n;
}

} // namespace

void TFormU14::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (!upravy() || U025.IsEmpty()) {
        chybaZap = true;
        return;
    }
    // The head field being typed into is left (its rules run), as a click on
    // "Zapsat" keeps the focus where it is.
    if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        e && e->property("polePokladny").isValid() && pole.value(e->property("polePokladny").toString()) == e && !e->isReadOnly())
        if (!DBEditExit(e->property("polePokladny").toString())) {
            chybaZap = true;
            return;
        }
    // The cell being typed into goes into its line (a text that is no number
    // stops the write); a line without an amount is dropped.
    if (bunkaKOtevreni_.isValid()) {   // a text refused just now is being shown again
        chybaZap = true;
        return;
    }
    QWidget* editor = DBGrid21->indexWidget(DBGrid21->currentIndex());
    if (auto* f = QApplication::focusWidget(); !editor && f && f->parentWidget() == DBGrid21->viewport()) editor = f;
    if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        if (const QString chyba = ChybaTextuBunky(DBGrid21->currentIndex(), e->text()); !chyba.isEmpty()) {
            chybaZap = true;
            OdmitniTextBunky(e, DBGrid21->currentIndex(), chyba);
            return;
        }
    }
    if (editor) ui::UkonciEditorBunky(editor);
    UkonciUpravuBunky();
    if (U026.isActive() && U026.state() != MemTable::State::Browse) {
        const MemField k = U026.FieldByName(QStringLiteral("KCBD"));
        if (k.isNull() || k.AsCurrency().isZero()) {
            U026.Cancel();
        } else {
            try {
                U026.Post();
            } catch (const MemTableError&) {
                U026.Cancel();
            }
        }
    }
    if (U025.state() != MemTable::State::Browse) U025.Post();
    dokladModel.NastavNastaveni(nastaveniU14(S003));
    pokl::ModelZBufferu(dokladModel, U025, U026);
    Soucty();
    pokl::ParametryKontroly p;
    p.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
    p.pkZapisPol = TU001.PKZapisPol.str();
    TDotazyOknem dotazy;
    const pokl::ChybaKontroly ch = pokl::KontrolaPredZap(dokladModel.hlava(), dokladModel.radky(), p, dotazy);
    if (!ch) return;
    chybaZap = true;
    if (ch.radek >= 0 && ch.radek < ModelU026->rowCount()) {
        U026.setRecNo(ch.radek + 1);
        const int c = sloupecPole(ch.pole);
        DBGrid21->setFocus();
        DBGrid21->setCurrentIndex(ModelU026->index(ch.radek, c >= 0 ? c : 0));
    } else if (QLineEdit* e = pole.value(ch.pole)) {
        e->setFocus();
    }
    if (!ch.zprava.isEmpty()) ui::ShowMessage(ch.zprava);
}

void TFormU14::btnZapsatClick(QObject*)
{
    if (!upravy()) return;
    if (bylaKontrolaPredZap) bylaKontrolaPredZap = false;
    else KontrolaPredZap();
    if (chybaZap) return;
    btnZapsat->setEnabled(false);
    const bool nova = bF2;
    if (nova) UlozKlice();
    autoSavePol = false;
    TUkonKnihy u;
    u.klice = klic123();
    u.popis = popisZmeny;
    u.seznam = seznamZmen.join(QLatin1Char('\n'));
    bool dokoncit = false;
    PripravZapis(u, dokoncit);
    if (!ProvedUkon(u) || !dokoncit) {
        // The entry stays open with what the user typed.
        btnZapsat->setEnabled(true);
        obnovPoChybe();
        return;
    }
    const int kniha = dokladModel.hlava().kniha;
    const pokl::VysledekZapisu zapsano = zapsano_;
    // A new receipt ticked for EET is registered once it is written; the
    // registration's own failure leaves the document as written.
    const bool doEET = nova && zapsano.znak == QLatin1Char('P') && CheckBoxEET->isEnabled() && CheckBoxEET->isChecked()
                       && eetPlatiPro(dokladModel.hlava().datum);
    poZapisu(nova);
    if (doEET) ZapisDokladEET(zapsano.znak, kniha, zapsano.doklad, 1);
    // The document printed as written; a new one prints even when its rows
    // fall outside the year's dates. The print's window leaves the focus
    // where the write put it.
    if (pokl::TisknoutPoZapisu(zapsano.znak, TU001.PKTiskPDPo.str(), TU001.PKTiskVDPo.str(), TU001.PKTiskPD.str(),
                               TU001.PKTiskVD.str(), TU001.PKZapisPol.str())) {
        const QPointer<QWidget> fokus = QApplication::focusWidget();
        tiskNoveho_ = nova;
        TiskPokDokl(kniha, QString(zapsano.znak), zapsano.doklad, zapsano.doklad, TS001.Datum0101, TS001.Datum3112, 21);
        tiskNoveho_ = false;
        if (fokus) {
            fokus->window()->activateWindow();
            fokus->setFocus();
        }
    }
    // A new document posted through the journal is offered for posting as the settings ask.
    if (!nova || TU001.PKZapisPol.str() != QLatin1String("0")) return;
    if (TU001.PKUctPoZap != 1 && TU001.PKUctPoZap != 2) return;
    if (TU001.PKUctPoZap == 1 && !ui::Question(QStringLiteral("Zaúčtovat pokladní doklad ?"))) return;
    ZauctujDoklad(pokl::ZdrojDokladu(zapsano.znak), pokl::KlicDokladu(kniha, zapsano.doklad));
}

void TFormU14::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    pokl::StavZapisu s;
    s.nova = bF2;
    s.puvZnak = puvZnak;
    s.zaokrouhlit = CheckBoxZaok->isChecked();
    s.odeslatEET = CheckBoxEET->isEnabled() && CheckBoxEET->isChecked() && znak == QLatin1Char('P');
    pokl::ParametryZapisu p;
    p.jednoduche = TH002.JU;
    p.pkZapisPol = TU001.PKZapisPol.str();
    p.cu = TH002.CU;
    // The piece of work the service makes of the write, with the keys and
    // changes of this entry; nothing inside it touches the screen: the
    // model's changes (its number, the rounding line) are shown after the commit.
    TUkonKnihy zapis = pokl::UkonZapisu(dokladModel, s, p, TSluzbaKnihy::DalsiRokOtevren(TU001.Rok), zapsano_);
    zapis.klice = u.klice;
    zapis.popis = u.popis;
    zapis.seznam = u.seznam;
    zapis.prace = [this, prace = std::move(zapis.prace), &dokoncit](TTransakceKnihy& t) {
        const QSignalBlocker tichy(&dokladModel);
        prace(t);
        dokoncit = true;
    };
    u = std::move(zapis);
}

void TFormU14::obnovPoChybe()
{
    // The model as the user left it: the buffers were not touched by the
    // write; the model is read from them again.
    dokladModel.NastavNastaveni(nastaveniU14(S003));
    pokl::ModelZBufferu(dokladModel, U025, U026);
    if (U025.state() == MemTable::State::Browse) U025.Edit();
    ZobrazHlavu();
    Soucty();
}

void TFormU14::poZapisu(bool nova)
{
    // The buffers show what was written: the number and a rounding line.
    nacitam_ = true;
    pokl::BufferyZModelu(dokladModel, U025, U026);
    nacitam_ = false;
    klic1 = QString::number(dokladModel.hlava().kniha);
    klic2 = QString(zapsano_.znak);
    klic3 = QString::number(zapsano_.doklad);
    ZapisParam(TH002.CU, QStringLiteral("H025KNIHA1"), klic1);
    const doklad::HlavaPokladny h = dokladModel.hlava();
    if (nova) {
        if (h.datum.isValid()) datumZap = h.datum;
        popisPok = TU001.PKNulPopis == 0 ? h.popis : QString();
        znakF2 = h.znak;
        ++PocetVet1;
    }
    if (nova && opakujF2 && !f2shift) {
        btnZapsat->setEnabled(true);
        OpenDS1();
        StartPorizeni();
    } else {
        TFormH90::btnZrusitClick(nullptr);
    }
}

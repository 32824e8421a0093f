// The commands of a book and its states browse / new entry / edit: starting
// an entry or an edit, the write sequence with its transaction, cancelling,
// deleting, refreshing and closing.
#include <QApplication>
#include <QCloseEvent>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include "books/formh90.h"
#include "books/pravidlaknih.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"

void TFormH90::tlacitkaPorizeni(const QString& zrusitText)
{
    for (QPushButton* b : {btnNova, btnOpravit, btnObnovit, btnZavrit, btnPrvni, btnPredchozi, btnDalsi, btnPosledni})
        b->setEnabled(false);
    btnZapsat->setEnabled(true);
    btnZrusit->setEnabled(true);
    btnZrusit->setText(zrusitText);
}

void TFormH90::tlacitkaProhlizeni()
{
    bF2 = bF9 = false;
    for (QPushButton* b : {btnNova, btnOpravit, btnZrusit, btnObnovit, btnZavrit, btnPrvni, btnPredchozi, btnDalsi, btnPosledni})
        b->setEnabled(true);
    btnZapsat->setEnabled(false);
    btnZrusit->setText(QStringLiteral("Zrušit položku"));
}

namespace {

// The number the server gave the transaction: it tells whether a transaction
// is still the one that was started.
qint64 cisloTransakce(db::Transaction& t)
{
    db::Query q(t, QStringLiteral("select CURRENT_TRANSACTION from RDB$DATABASE"));
    q.ExecQuery();
    const qint64 cislo = q.field(0).AsInt64();
    q.Close();
    return cislo;
}

// Page changes the book makes itself pass the guard.
struct VlastniZmena {
    bool& f;
    explicit VlastniZmena(bool& flag) : f(flag) { f = true; }
    ~VlastniZmena() { f = false; }
};
}

void TFormH90::btnNovaClick(QObject*)
{
    const auto mod = QApplication::keyboardModifiers();
    f2shift = mod & Qt::ShiftModifier;
    f2ctrl = mod & Qt::ControlModifier;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    ActPage = PageControl1->currentIndex();
    UlozKlice();
    tlacitkaPorizeni(QStringLiteral("Zrušit zápis"));
    bF2 = true;
    bF9 = false;
    PripravPorizeni();
    if (vzhled == 1) {
        const TPravidlaKnihy* pravidla = PravidlaKnihy(Tabulka);
        const bool naStrance = pravidla && pravidla->zapisNaStrance;
        VlastniZmena z(vracimStranku_);
        if (PageControl1->currentIndex() > 1 && !naStrance) PageControl1->setCurrentIndex(1);
        if (PageControl1->currentIndex() == 0) {
            PageControl1->setCurrentIndex(1);
            PageControl1->setTabText(1, QStringLiteral("Zápis"));
        }
        predchoziStranka_ = PageControl1->currentIndex();
    }
    if (PageControl1->currentIndex() != 0) DetailSetFocus();
    stavKnihy = QStringLiteral("Zápis");
    popisZmeny.clear();
    seznamZmen.clear();
    nastavStavovyRadek();
    StartPorizeni();
    autoSavePol = true;
}

void TFormH90::btnOpravitClick(QObject*)
{
    const auto mod = QApplication::keyboardModifiers();
    f2shift = mod & Qt::ShiftModifier;
    f2ctrl = mod & Qt::ControlModifier;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    ActPage = PageControl1->currentIndex();
    UlozKlice();
    pFIBTransactionU1->restart();
    tlacitkaPorizeni(QStringLiteral("Zrušit opravu"));
    bF2 = false;
    bF9 = true;
    PripravPorizeni();
    if (vzhled == 1 && PageControl1->currentIndex() == 0) {
        VlastniZmena z(vracimStranku_);
        PageControl1->setCurrentIndex(1);
        PageControl1->setTabText(1, QStringLiteral("Oprava"));
        predchoziStranka_ = 1;
    }
    if (PageControl1->currentIndex() != 0) DetailSetFocus();
    stavKnihy = QStringLiteral("Oprava");
    popisZmeny.clear();
    seznamZmen.clear();
    nastavStavovyRadek();
    StartPorizeni();
    autoSavePol = true;
}

void TFormH90::KontrolaPredZap()
{
    chybaZap = false;
    bylaKontrolaPredZap = false;
}

void TFormH90::PridejTransakciZapisu(db::Transaction& t)
{
    if (std::find(transakceZapisu_.begin(), transakceZapisu_.end(), &t) == transakceZapisu_.end())
        transakceZapisu_.push_back(&t);
}

void TFormH90::zapisDenikU1(const QString& klice, const QString& zmena)
{
    if (!pFIBTransactionU1->active()) pFIBTransactionU1->start();
    ZapisDenikQry(QryDenik.get(), Tabulka, klice, zmena, popisZmeny, seznamZmen.join(QLatin1Char('\n')));
}

void TFormH90::zapisDokladu(const QString& klice, const QString& zmena, bool& dokoncit)
{
    db::Transaction& tr = *pFIBTransactionU1;
    errText.clear();
    msgText.clear();
    QString poruseni;   // how ZapisData broke the rules of the write, when it did
    try {
        // An edit has started the update transaction already; a new document
        // starts it here. Whatever leaves this block uncommitted is rolled back.
        db::TransactionGuard zaruka(tr);
        const qint64 cislo = cisloTransakce(tr);
        zapisDenikU1(klice, zmena);
        ZapisData(dokoncit);
        if (zapisPotvrzujePotomek) {
            if (tr.active()) poruseni = QStringLiteral("ZapisData nechal zápis nepotvrzený, ač ho měl potvrdit sám");
        } else if (!tr.active()) {
            poruseni = QStringLiteral("ZapisData sám ukončil transakci zápisu, kterou potvrzuje kniha");
        } else if (cisloTransakce(tr) != cislo) {
            poruseni = QStringLiteral("ZapisData ukončil transakci zápisu a nechal nepotvrzený zápis v nové");
        }
        for (db::Transaction* t : transakceZapisu_)
            if (poruseni.isEmpty() && t->active())
                poruseni = QStringLiteral("ZapisData nechal nepotvrzený zápis v další transakci");
        if (poruseni.isEmpty()) {
            if (!zapisPotvrzujePotomek) zaruka.commit();
            return;
        }
        errText = poruseni;
        msgText = QStringLiteral("Zápis změn se nepovedl !");
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        if (msgText.isEmpty()) msgText = QStringLiteral("Zápis změn se nepovedl !");
    } catch (...) {
        for (db::Transaction* t : transakceZapisu_) t->rollbackQuietly();
        throw;
    }
    // Neither the document nor its change-log row stays; whatever is still
    // pending is rolled back, and the failure is reported.
    dokoncit = false;
    tr.rollbackQuietly();
    for (db::Transaction* t : transakceZapisu_) t->rollbackQuietly();
    hlasChybuZapisu();
}

void TFormH90::hlasChybuZapisu()
{
    // The routine that failed: the descendant's ZapisData, named by its class.
    const QString trida = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className())
                                                 : QStringLiteral("T") + objectName();
    if (DataModule1) DataModule1->ZapisDenik1(Tabulka, klic123(), trida + QStringLiteral(".ZapisData"), msgText, errText);
    ZapisLog(errText);
    ui::ShowMessage(msgText);
}

void TFormH90::btnZapsatClick(QObject*)
{
    if (bylaKontrolaPredZap) bylaKontrolaPredZap = false;
    else KontrolaPredZap();
    if (chybaZap) return;
    bool dokoncit = false;
    btnZapsat->setEnabled(false);
    const bool nova = bF2;
    QString zmena;
    if (nova) {
        UlozKlice();
        zmena = QStringLiteral("Nová položka");
    } else {
        zmena = QStringLiteral("Oprava položky");
    }
    autoSavePol = false;
    zapisDokladu(klic123(), zmena, dokoncit);
    if (nova) ++PocetVet1;
    if (nova && opakujF2 && !f2shift) {
        btnZapsat->setEnabled(true);
        StartPorizeni();
        return;
    }
    {
        VlastniZmena z(vracimStranku_);
        PageControl1->setCurrentIndex(ActPage);
        predchoziStranka_ = ActPage;
    }
    stavKnihy = QStringLiteral("Prohlížení");
    PageControl1->setTabText(1, QStringLiteral("Detail"));
    otevriNaRadku();
    if (dokoncit) {
        if (nova) UkazPozici1();
        NastKlice();
    }
    tlacitkaProhlizeni();
    nastavStavovyRadek();
    StartProhlizeni();
    SetFocus1();
}

void TFormH90::otevriNaRadku()
{
    if (TabKeyF.isEmpty() || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) {
        OpenDS1();
        return;
    }
    QStringList hodnoty;
    try {
        for (const QString& k : TabKeyF.split(QLatin1Char(';'))) hodnoty << pFIBDataSet1->FieldText(k);
    } catch (const std::exception&) {
        hodnoty.clear();
    }
    OpenDS1();
    try {
        if (!hodnoty.isEmpty()) pFIBDataSet1->Locate(TabKeyF, hodnoty);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

void TFormH90::btnZrusitClick(QObject*)
{
    if (!bF2 && !bF9) {
        if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("FX"))) {
            ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zrušení (storno) !"));
        } else {
            bool zrusit = false;
            TestZrusit(zrusit);
            if (zrusit && pFIBDataSet1->current() >= 0 && ui::Question(QStringLiteral("Zrušit položku ?"))) {
                try {
                    pFIBTransactionU1->restart();
                    zapisDenikU1(klic1v(), QStringLiteral("Výmaz položky"));
                    const QStringList klice = TabKeyF.split(QLatin1Char(';'), Qt::SkipEmptyParts);
                    bool ok = JeIdentifikator(TabPohl.str()) && !klice.isEmpty();
                    QStringList podm;
                    for (int i = 0; i < klice.size(); ++i) {
                        ok = ok && JeIdentifikator(klice[i]);
                        podm << QStringLiteral("(%1 = :K%2)").arg(klice[i]).arg(i);
                    }
                    if (!ok) throw std::runtime_error("the book has no table or key to delete by");
                    db::Query q(*pFIBTransactionU1, QStringLiteral("delete from %1 where %2").arg(TabPohl.str(), podm.join(QStringLiteral(" and "))));
                    for (int i = 0; i < klice.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setValue(pFIBDataSet1->FieldValue(klice[i]));
                    q.ExecQuery();
                    pFIBTransactionU1->commit();
                    --PocetVet1;
                    // The row after the deleted one takes its place; after the last, the one before.
                    pFIBDataSet1->removeRow(pFIBDataSet1->current());
                    UlozKlice();
                } catch (const std::exception& e) {
                    errText = QString::fromUtf8(e.what());
                    msgText = QStringLiteral("Záznam se nepovedlo zrušit !");
                    UlozKlice();
                    pFIBTransactionU1->rollbackQuietly();
                    DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormH90.btnZrusitClick"), msgText, errText);
                    ZapisLog(errText);
                    ui::ShowMessage(msgText);
                }
            }
            otevriNaRadku();
        }
    } else {
        const bool oprava = bF9;
        tlacitkaProhlizeni();
        if (oprava && autoSavePol && QFile::exists(autoSaveFName)) {
            const QString bak = QFileInfo(autoSaveFName).path() + QLatin1Char('/') + QFileInfo(autoSaveFName).completeBaseName() + QStringLiteral(".bak");
            QFile::remove(bak);
            QFile::rename(autoSaveFName, bak);
        }
        autoSavePol = false;
        if (!rusime_) {
            VlastniZmena z(vracimStranku_);
            PageControl1->setCurrentIndex(ActPage);
            predchoziStranka_ = ActPage;
            PageControl1->setTabText(1, QStringLiteral("Detail"));
        }
        stavKnihy = QStringLiteral("Prohlížení");
        pFIBTransactionU1->rollbackQuietly();
        if (!rusime_) {
            otevriNaRadku();
            NastKlice();
        }
    }
    tlacitkaProhlizeni();
    if (!rusime_) {
        nastavStavovyRadek();
        StartProhlizeni();
        SetFocus1();
    }
}

void TFormH90::btnObnovitClick(QObject*)
{
    if (bF2 || bF9) return;
    UlozKlice();
    otevriNaRadku();
    if (!JsouKlice()) NastKlice();
    UkazPozici1();
    UkazPrubeh(QStringLiteral("Obnoveno"));
    SetFocus1();
}

void TFormH90::btnZavritClick(QObject*)
{
    if (!FormCloseQuery()) return;
    deleteLater();
}

void TFormH90::FormKeyPress(QChar& key)
{
    if (key.unicode() != 10 || !btnZapsat->isEnabled()) return;
    key = QChar();
    KontrolaPredZap();
    if (chybaZap) return;
    bylaKontrolaPredZap = true;
    if (ui::Question(QStringLiteral("Opravdu zapsat ") + textZap + QStringLiteral(" ?"))) btnZapsatClick(nullptr);
    else bylaKontrolaPredZap = false;
}

bool TFormH90::FormCloseQuery()
{
    if (bF2 || bF9) {
        ui::ShowMessage(QStringLiteral("V knize ") + nazevKnihy2 + QStringLiteral(" probíhá zápis - ukončete !"));
        return false;
    }
    return true;
}

void TFormH90::closeEvent(QCloseEvent* e)
{
    if (FormCloseQuery()) e->accept();
    else e->ignore();
}

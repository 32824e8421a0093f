/*
 * Shows the current mail of the list in detail and lets the user print it, open its attachments or
 * send it again. The list's current row is where it all starts: aktualniId reads its key, and
 * nactiPrilohy turns the key into SeznamPriloh. That list is a copy, so it has to be reloaded
 * after the row changes and before its names are used. Reading and saving go through sluzba; the
 * window keeps to display and messages.
 */
#include "admin/formk12.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "shared/printing/soubory.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/posta.h"

namespace {

QString txtK12(const char* t) { return QString::fromUtf8(t); }

QLineEdit* textK12(QGridLayout* l, int radek, const QString& popis, const char* jmeno)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(true);
    l->addWidget(new QLabel(popis), radek, 0);
    l->addWidget(e, radek, 1);
    return e;
}

} // namespace

void OtevriKnihuOdeslanePosty(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormK12>(aText, aKlic1, aKlic2, aKlic3);
}

TFormK12::TFormK12(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormK12"));
    Tabulka = "K031";
    auto* obal = new QVBoxLayout(TabList2);
    auto* hlava = new QGridLayout;
    editOd = textK12(hlava, 0, txtK12("Od:"), "editOd");
    editDatum = textK12(hlava, 1, txtK12("Datum:"), "editDatum");
    editKomu = textK12(hlava, 2, txtK12("Komu:"), "editKomu");
    editPredmet = textK12(hlava, 3, txtK12("Předmět:"), "editPredmet");
    obal->addLayout(hlava);
    obal->addWidget(new QLabel(txtK12("Přílohy:")));
    ListPrilohy = new QListWidget;
    ListPrilohy->setObjectName(QStringLiteral("ListPrilohy"));
    ListPrilohy->setMaximumHeight(80);
    connect(ListPrilohy, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { OtevriPrilohu(ListPrilohy->row(i)); });
    obal->addWidget(ListPrilohy);
    MemoText = new QTextBrowser;
    MemoText->setObjectName(QStringLiteral("MemoText"));
    obal->addWidget(MemoText, 1);

    auto* puvod = new QGroupBox(txtK12("Podle původu"));
    puvod->setObjectName(QStringLiteral("rgPuvod"));
    auto* radio = new QHBoxLayout(puvod);
    rbVsechny = new QRadioButton(txtK12("Všechny"));
    rbVsechny->setObjectName(QStringLiteral("rbVsechny"));
    rbMoje = new QRadioButton(txtK12("Moje maily"));
    rbMoje->setObjectName(QStringLiteral("rbMoje"));
    // Ticking a button in code does not emit clicked, so neither this line nor the refusal in
    // ZmenaPuvodu opens the list again through the signal.
    rbMoje->setChecked(true);
    radio->addWidget(rbVsechny);
    radio->addWidget(rbMoje);
    radio->addStretch(1);
    if (auto* l = qobject_cast<QVBoxLayout*>(TabList1->layout())) l->insertWidget(0, puvod);
    connect(rbVsechny, &QRadioButton::clicked, this, [this] { ZmenaPuvodu(true); });
    connect(rbMoje, &QRadioButton::clicked, this, [this] { ZmenaPuvodu(false); });
    if (btnZapsat) btnZapsat->setText(txtK12("Odeslat znovu"));
    // While the list page is in front, moving from row to row costs no attachment query;
    // DetailSetFocus does the filling instead.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        if (PageControl1->currentIndex() == 1) zobrazMail();
    });
}

TFormK12::~TFormK12() = default;

// Zero stands for no mail, both when the list is closed and when it has no current row.
// nactiPrilohy then leaves an empty list, which in turn makes OtevriPrilohu return at its range
// test.
qint64 TFormK12::aktualniId() const
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return 0;
    return pFIBDataSet1->FieldValue(QStringLiteral("ID")).toLongLong();
}

void TFormK12::nactiPrilohy()
{
    const qint64 id = aktualniId();
    SeznamPriloh = id > 0 ? sluzba.Prilohy(id) : QStringList();
}

void TFormK12::zobrazMail()
{
    nactiPrilohy();
    const bool radek = aktualniId() > 0;
    // Without a current mail each value is an empty QVariant, so the code that fills the edits
    // also clears what the previous mail left there.
    const auto hodnota = [&](const char* s) { return radek ? pFIBDataSet1->FieldValue(QLatin1String(s)) : QVariant(); };
    editOd->setText(hodnota("JMENO").toString().trimmed());
    const QDateTime d = hodnota("DATUM").toDateTime();
    editDatum->setText(d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString());
    editKomu->setText(hodnota("ADRESAT").toString().trimmed());
    editPredmet->setText(hodnota("PREDMET").toString().trimmed());
    ListPrilohy->clear();
    ListPrilohy->addItems(SeznamPriloh);
    const QString text = hodnota("TEXT").toString();
    if (text.contains(QStringLiteral("<HTML>"), Qt::CaseInsensitive)) MemoText->setHtml(text);
    else MemoText->setPlainText(text);
}

void TFormK12::DetailSetFocus() { zobrazMail(); }

void TFormK12::StartProhlizeni()
{
    if (btnZapsat) btnZapsat->setVisible(false);
}

void TFormK12::StartPorizeni() {}

void TFormK12::PripravZapis(TUkonKnihy&, bool& dokoncit) { dokoncit = false; }

void TFormK12::TestZrusit(bool& zrusit) { zrusit = false; }

void TFormK12::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // Set ahead of the checks, so it is true on each way out, whether a report was started, the
    // name was another one or the reading failed.
    konecTisk = true;
    const QString n = rname.trimmed().toUpper();
    if (n != QLatin1String("TKMAIL01") && n != QLatin1String("TKMAIL02")) return;
    if (aktualniId() <= 0) return;
    nactiPrilohy();
    // the current mail alone, read again as the one row of the print
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        sluzba.NactiTisk(aktualniId(), *tisk_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Mail se nepodařilo načíst !"));
        return;
    }
    if (tisk_->RecordCount() == 0) return;
    // The job is a copy, so the attachment names added to its parameters do not pile up in
    // ulohaTisku from print to print. Its rows are a bare pointer to the table that tisk_ goes on
    // owning.
    TiskovaUloha u = ulohaTisku;
    u.parametry << SeznamPriloh.join(QStringLiteral(", "));
    u.zdrojDat = nullptr;
    u.radky = tisk_.get();
    u.jedenZaznam = true;
    SpustSestavu(u, zpus);
}

void TFormK12::ZmenaPuvodu(bool vsechny)
{
    // other users' mails are for those with the right to them
    if (vsechny && FormH02 && !FormH02->PravoTab(QStringLiteral("K031"), QStringLiteral("FX"))) {
        ui::ShowMessage(txtK12("Nemáte oprávnění prohlížet maily ostatních uživatelů !"));
        // The click has already moved the mark, so it is put back, and the method goes on with the
        // user's own mails instead of returning.
        rbMoje->setChecked(true);
        vsechny = false;
    }
    // The key is taken before OpenDS1 replaces the rows. Locate then seeks the same mail again,
    // which can fail when the narrower choice leaves it out.
    const qint64 id = aktualniId();
    f5editW2 = TSluzbaOdeslanePosty::PodminkaPuvodu(vsechny, TH002.CU);
    OpenDS1();
    if (id > 0) pFIBDataSet1->Locate(QStringLiteral("ID"), {QString::number(id)});
    DBGrid1->setFocus();
}

void TFormK12::OtevriPrilohu(int i)
{
    if (i < 0 || i >= SeznamPriloh.size()) return;
    QString chyba;
    // The list counts from 0 and the service from 1: a double click on the first row passes 1. An
    // empty path means failure, with the reason in chyba.
    const QString cesta = sluzba.UlozPrilohu(aktualniId(), i + 1, &chyba);
    if (cesta.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    if (TSluzbaOdeslanePosty::JeTextovyDokument(TSluzbaOdeslanePosty::BezpecnaPripona(SeznamPriloh[i]))) SpustWord(cesta);
    else ui::ShowMessage(txtK12("Příloha byla uložena do ") + cesta);
}

void TFormK12::btnNovaClick(QObject*)
{
    NovyMail(QString(), QString(), QString(), QString());
    btnObnovitClick();
}

void TFormK12::btnOpravitClick(QObject*)
{
    const qint64 id = aktualniId();
    if (id <= 0) return;
    nactiPrilohy();
    QStringList chybi;
    const QStringList soubory = sluzba.UlozPrilohyKOdeslani(id, &chybi);
    // Missing attachments are reported but do not stop the resend: of three with one missing,
    // NovyMail still gets the other two.
    if (!chybi.isEmpty())
        ui::ShowMessage(txtK12("Obsah těchto příloh nebyl uložen a nelze je odeslat znovu:\r") + chybi.join(QStringLiteral("\r")));
    QStringList seznam;
    // The paths travel as one comma-separated string, so a path with a space is put in quotes:
    // a.pdf and my file.pdf become a.pdf,"my file.pdf".
    for (const QString& s : soubory) seznam << (s.contains(QLatin1Char(' ')) ? QLatin1Char('"') + s + QLatin1Char('"') : s);
    NovyMail(pFIBDataSet1->FieldValue(QStringLiteral("ADRESAT")).toString().trimmed(),
             pFIBDataSet1->FieldValue(QStringLiteral("PREDMET")).toString().trimmed(), seznam.join(QLatin1Char(',')),
             pFIBDataSet1->FieldValue(QStringLiteral("TEXT")).toString());
    btnObnovitClick();
}

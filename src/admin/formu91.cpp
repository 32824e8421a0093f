// The window of the opening of the next accounting year.
#include "admin/formu91.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include "admin/otevrenroku.h"
#include "admin/sluzbazalohy.h"
#include "books/dotazyoknem.h"
#include "books/popisknihy.h"
#include "platform/db/database.h"
#include "payroll/tm001.h"
#include "platform/ui.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

namespace {

QString text(const char* t) { return QString::fromUtf8(t); }

int rokFirmy() { return TH002.Rok.str().trimmed().toInt(); }

QString slozkaProgramu() { return FormH02 ? FormH02->programDir : QString(); }

// The working copy lies in the backup settings' folder as this computer sees
// it (the server sends the backup over its connection).
QString pracovniKopie()
{
    const QString klic = zaloha::KlicZalohy(slozkaProgramu());
    const zaloha::Nastaveni n = zaloha::NactiNastaveni(klic, slozkaProgramu());
    QString slozka = zaloha::JeAdresa(n.sdilenaSlozka) ? QString() : n.sdilenaSlozka.trimmed();
    if (slozka.isEmpty() && FormH02) slozka = FormH02->workDir;
    return QDir(slozka).filePath(QStringLiteral("kopie1.fbk"));
}

// The opening of the firm's next year as the login context names it, but for
// its working copy (whose settings a first read writes).
otevrenroku::Zadani zadaniFirmy()
{
    otevrenroku::Zadani z;
    const int novyRok = rokFirmy() + 1;
    z.firma = TH002.CisloFirmy;
    z.rok = rokFirmy();
    z.server = TH002.ServerName.str().trimmed();
    z.databaze = TH002.DataDBName;
    z.novaDatabaze = CestaDatabazeFirmy(TH002.DBpathName, z.firma, FormH02 ? FormH02->RozDir : QLatin1Char('/'),
                                        QString::number(novyRok));
    z.slozkaVzoru = SlozkaVzoru();
    z.slozkaZamku = z.server.isEmpty() ? QFileInfo(z.novaDatabaze).absolutePath()
                    : !TH002.ServerPath.trimmed().isEmpty() ? TH002.ServerPath.trimmed()
                    : FormH02 ? FormH02->workDir : QString();
    z.datum3112 = TS001.Datum3112;
    return z;
}

} // namespace

TFormU91::TFormU91(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormU91"));
    setWindowTitle(text("Otevření dalšího účetního období (roku)"));
    setModal(true);
    resize(620, 440);
    auto* hlavni = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    horni->addWidget(new QLabel(text("Firma:"), this));
    EditFirma = new QLineEdit(TH002.Nazev.str().trimmed(), this);
    EditFirma->setObjectName(QStringLiteral("EditFirma"));
    EditFirma->setReadOnly(true);
    horni->addWidget(EditFirma, 1);
    horni->addWidget(new QLabel(text("Rok:"), this));
    EditRok = new QLineEdit(TH002.Rok.str().trimmed(), this);
    EditRok->setObjectName(QStringLiteral("EditRok"));
    EditRok->setReadOnly(true);
    EditRok->setMaximumWidth(60);
    horni->addWidget(EditRok);
    btnOtevri = new QPushButton(text("Otevřít rok ") + QString::number(rokFirmy() + 1), this);
    btnOtevri->setObjectName(QStringLiteral("btnOtevri"));
    btnOtevri->setAutoDefault(false);
    horni->addWidget(btnOtevri);
    btnKonec = new QPushButton(text("Konec   (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnKonec->setAutoDefault(false);
    horni->addWidget(btnKonec);
    hlavni->addLayout(horni);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    hlavni->addWidget(Memo1, 1);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    hlavni->addWidget(StatusBar1);
    connect(btnOtevri, &QPushButton::clicked, this, [this] { btnOtevriClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // The old backup settings are copied to the installation's key once.
    if (FormH02) FormH02->PrevedBackupKlic(zaloha::KlicZalohy(slozkaProgramu()));
}

void TFormU91::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (zobrazeno_) return;
    zobrazeno_ = true;
    FormShow();
}

void TFormU91::pridej(const QString& radek)
{
    Memo1->appendPlainText(radek);
    StatusBar1->setText(radek);
    // The window keeps painting while the opening runs; the user's input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormU91::FormShow()
{
    pridej(text("Načtení parametrů zálohování..."));
    bool prvni = false;
    zaloha::NactiNastaveni(zaloha::KlicZalohy(slozkaProgramu()), slozkaProgramu(), &prvni);
    if (prvni) {
        pridej(text("Dosud nebylo provedeno nastavení zálohování !"));
        pridej(text("Nastavte parametry zálohování !"));
    }
    pridej(text("Kontrola období jednotlivých modulů..."));
    pridej(text("Období účetnictví: ") + QString::number(TU001.Mes));
    pridej(text("Období skladu:     ") + QString::number(TS001.Mes));
    pridej(text("Období mezd:       ") + QString::number(TM001.Mes));
    pridej(QString());
    pridej(text("!!! Proveďte zálohu dat !!!"));
}

bool TFormU91::btnOtevriClick()
{
    const int novyRok = rokFirmy() + 1;
    TDotazyOknem dotazy;
    if (!dotazy.Otazka(text("Bude otevřeno nové účetní období - rok ") + QString::number(novyRok) + text(" !\r")
                           + text("Ukončete Korvantis na ostatních PC v síti !\r\rOpravdu chcete pokračovat v akci ?"),
                       false))
        return false;
    btnOtevri->setEnabled(false);
    btnKonec->setEnabled(false);
    if (FormH02 && FormH02->zavriOkna) FormH02->zavriOkna();
    // The opening carries every module's parameter rows into the new year: the
    // modules left to their first use write theirs now, as a start did before.
    for (size_t i = 0; i < ModuloveFormy().size(); ++i) ModuloveFormy()[i]->ZajistiParametry();

    otevrenroku::Zadani z = zadaniFirmy();
    z.zaloha = pracovniKopie();
    // The program's firm connection stays; one attached ahead for a start is no other user.
    db::dropAttachedAhead();
    z.vlastniPripojeni = DataModule1 && DataModule1->pFIBDBData.connected() ? 1 : 0;

    // The result holds the opening's lock until the new year is open.
    const otevrenroku::Vysledek v = otevrenroku::OtevriDalsiRok(z, dotazy, [this](const QString& r) { pridej(r); });
    for (const QString& r : v.vynechano) pridej(r);
    if (!v) {
        if (DataModule1)
            DataModule1->ZapisDenik1(QString(), QString(), QStringLiteral("TFormU91.btnOtevriClick"), v.zprava, v.chyba);
        // The firm goes on in the year it was in.
        if (FormH02 && DataModule1 && !DataModule1->pFIBDBData.connected()) FormH02->NastavData(TH002.CisloFirmy, QString());
        pridej(v.zprava);
        ui::WarningBox(v.zprava);
        btnKonec->setEnabled(true);
        return false;
    }
    // The new year for the whole program: its database, the parameters and
    // code lists of every module, the date for entry in the new stock year.
    pridej(text("Připojuji databázi nového roku"));
    if (FormH02) FormH02->NastavData(TH002.CisloFirmy, QString());
    const QString hotovo = text("Byla vytvořena databáze pro další rok (") + QString::number(novyRok) + QStringLiteral(")");
    pridej(hotovo);
    ui::ShowMessage(v.zprava.isEmpty() ? hotovo : hotovo + QStringLiteral("\r\r") + v.zprava);
    accept();
    return true;
}

void OtevriDalsiRokFirmy()
{
    QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
    TFormU91 d(hlavni);
    SpustDialog(d);
}

QStringList DokonciPrerusenaOtevreniFirmy()
{
    // Only a start of the firm's current year: an archive year is no opening's end.
    if (!DataModule1 || !DataModule1->pFIBDBData.connected() || !TH002.Archiv.str().trimmed().isEmpty()) return {};
    otevrenroku::Zadani z = zadaniFirmy();
    return otevrenroku::DokonciPrerusenaOtevreni(DataModule1->pFIBDBData, z);
}

void RegistrujOtevreniRoku()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormU91"), QStringLiteral("mnuOtevriRok"), QStringLiteral("Otevření dalšího roku"),
                          [] { OtevriDalsiRokFirmy(); });
}

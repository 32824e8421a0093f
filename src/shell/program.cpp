#include "shell/program.h"
#include "accounting/formu11.h"
#include "shared/context/seznamoken.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shell/formh01.h"
#include "shell/krokyshellu.h"
#include "shell/nastaveni.h"
#include "shell/knihymodulu.h"
#include "books/vyberzadani.h"
#include "books/dokumenty.h"
#include "books/seznamknihy.h"
#include "shared/startup/formh02_knihy.h"
#include "platform/db/database.h"
#include "platform/sftp.h"
#include "platform/ui.h"
#include "platform/zip.h"
#include "reports/navrh/tformseste.h"
#include "reports/spoustectisku.h"
#include "reports/vystupy_instalace.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace {

// Qt's Czech catalogue: the program folder's own "translations" first (an
// installation that brings its Qt along), then the system's Qt translations.
// Without it Qt's own buttons and dialogs stay in English.
std::unique_ptr<QTranslator> nactiPrekladQt(const QString& programDir)
{
    auto t = std::make_unique<QTranslator>();
    for (const QString& slozka : {programDir + QStringLiteral("translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)})
        if (t->load(QStringLiteral("qtbase_cs"), slozka) && QCoreApplication::installTranslator(t.get())) return t;
    return nullptr;
}

} // namespace

Program::Program(const QString& programDir, const QString& parametr)
{
    // The databases attach on threads of their own while the windows are built.
    PripojPredemZNastaveni(programDir, parametr);
    // Before any window: the texts Qt itself writes are Czech from the first one on.
    prekladQt_ = nactiPrekladQt(programDir);
    // The modules' rules for their books' tables are in place before any book opens.
    RegistrujKnihyModulu();
    // The print-input dialogs check typed values through the value picker.
    RegistrujVyberProZadani();
    // Print jobs of the books and modules run through the report engine.
    InstalujSpoustecTisku();
    // Its layout run, printer and file outputs and the preview window behind the runner.
    InstalujVystupySestavy();
    // The administrator's "Úprava předlohy" opens the template designer.
    InstalujNavrhar();
    dm_ = std::make_unique<TDataModule1>();
    dm2_ = std::make_unique<TDataModule2>();
    DataModule2 = dm2_.get();
    dm3_ = std::make_unique<TDataModule3>();
    DataModule3 = dm3_.get();
    // The SFTP servers' keys are kept with the user's settings; a server not
    // yet known is trusted only by the administrator's decision.
    dm3_->knownHostsFile = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                           + QStringLiteral("/sftp_known_hosts");
    dm3_->potvrdKlic = [](const QString& host, const QString& otisk) {
        if (!TFormH02::JeSpravce()) {
            ui::ShowMessage(QStringLiteral("Server ") + host + QStringLiteral(" není mezi známými servery.\r"
                                                                                 "Jeho klíč může potvrdit jen správce !"));
            return false;
        }
        return ui::Question(QStringLiteral("Server ") + host + QStringLiteral(" se prokazuje klíčem\r") + otisk
                            + QStringLiteral("\rKlíč zatím není uložen. Uložit ho a pokračovat ?"));
    };
    h01_ = std::make_unique<TFormH01>();
    h02_ = std::make_unique<TFormH02>(programDir, parametr);
    // The main window's part in the shared routines.
    TFormH01* h01 = h01_.get();
    h02_->zavriOkna = [h01] { h01->ZavriOkna(); };
    h02_->otevriKnihy = [h01] { h01->OtevriKnihy(); };
    h02_->spustPolozku = [h01](const QString& polozka) { return h01->SpustPolozku(polozka); };
    // Other books post their documents through the journal window the menu opened.
    h02_->zapisDokladDoDeniku = [](const QString& zdroj, qint64 doklad) {
        if (auto* denik = OtevreneOkno<TFormU11>()) denik->ZapisDoklad1(zdroj, doklad);
    };
    // The shell's steps of the start-up and the login.
    InstalujKrokyShellu(*h02_);
    NastavSkokNaKnihu([h01](const QString& tab, const PoleRadku& ds) { h01->OtevriKnihu2(tab, ds); });
    // A book's detail variant jumps to the document of its current row the same way.
    OtevriKnihuVarianty = [](const QString& tab, TSeznamKnihy& radek) {
        OtevriKnihu2(tab, [&radek](const QString& p) -> std::optional<QString> {
            if (radek.fieldIndex(p) < 0 || radek.current() < 0) return std::nullopt;
            return radek.FieldText(p);
        });
    };
}

Program::~Program()
{
    NastavSkokNaKnihu({});
    OtevriKnihuVarianty = nullptr;
    NastavSpoustecSestav(nullptr);
    h02_.reset();
    h01_.reset();   // closes the log
    DataModule3 = nullptr;
    DataModule2 = nullptr;
    dm3_.reset();
    dm2_.reset();
    dm_.reset();
    // A start that ended before it opened them leaves nothing attached.
    db::dropAttachedAhead();
}

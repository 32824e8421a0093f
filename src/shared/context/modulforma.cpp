/*
 * Keeps the registry of module forms and does the loading they share, parameter rows first and
 * code lists after. Derived constructors declare their lists through pridejCiselnik; the loading
 * steps walk those declarations, and NastavCis opens a list that is still closed when asked for.
 * ZajistiParametry runs a postponed load, steered by two flags: cekaji_ says one is due, nacita_
 * that one is running. nactiRadky reads several rows in one transaction and hands them over only
 * once it has succeeded.
 */
#include "shared/context/modulforma.h"
#include "shared/codelists/ciselniky.h"
#include "platform/memtable/memtable.h"
#include <algorithm>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/paramrow.h"
#include "shared/records/paramload.h"
#include "shared/text/sluzby.h"
#include "shared/journal/log.h"
#include "platform/ui.h"

namespace {

// The pointers are not owned; each form takes itself out in its destructor, so entries can be
// dereferenced.
std::vector<TModulForma*>& registrForem()
{
    static std::vector<TModulForma*> formy;
    return formy;
}

} // namespace

TModulForma::TModulForma(Databaze databaze, Popis popis, QObject* parent)
    : QObject(parent), popis_(std::move(popis))
{
    if (!DataModule1) throw std::logic_error("a hidden module form needs the data module");
    transakce_ = std::make_unique<db::Transaction>(databaze == Databaze::Reality ? DataModule1->DBReal
                                                                                 : DataModule1->pFIBDBData);
}

TModulForma::~TModulForma()
{
    // The form's transaction rolls back as it goes, after the form is out of the registry.
    OdregistrujModulovouFormu(this);
}

bool TModulForma::NactiParametry() { return true; }
void TModulForma::pridejCiselnik(MemTable& tabulka, const QString& klice, bool priStartu)
{
    // The code is fixed here from the table's name, so the name must be set before the call.
    // ciselnik() trims and upper-cases its argument the same way, so "u01 " finds U01.
    ciselniky_.push_back({tabulka.tableName.trimmed().toUpper(), &tabulka, klice, priStartu});
}

const TModulForma::Ciselnik* TModulForma::ciselnik(const QString& kod) const
{
    const QString nazev = kod.trimmed().toUpper();
    for (const Ciselnik& c : ciselniky_)
        if (c.kod == nazev) return &c;
    return nullptr;
}

bool TModulForma::nactiRadky(std::initializer_list<NacitanyRadek> radky, int& chybny,
                              const std::function<void(db::Transaction&)>& navic)
{
    chybny = -1;
    // Results wait here, so a rerun or a failure leaves the caller's rows untouched.
    std::vector<ParamRow> prectene(radky.size());
    int rozepsany = 0;
    try {
        // A collision with another program's default row (two programs opening a new
        // firm at once) is not a failure: the whole load runs again and reads that row.
        runParamLoad(*transakce_, [&](db::Transaction& tr) {
            rozepsany = 0;
            for (const NacitanyRadek& r : radky) {
                ParamRow radek = readOrInsertRow(tr, r.nacteni);
                if (r.nacteni.afterRead) r.nacteni.afterRead(tr, radek);
                // The index moves on only after the read and its afterRead rule succeed, so after
                // a throw it still names the failing row.
                prectene[size_t(rozepsany++)] = std::move(radek);
            }
            rozepsany = -1;
            if (navic) navic(tr);
        });
    } catch (const std::exception& e) {
        // A failure after the rows (the caller's own reads, the commit) is the last row's.
        chybny = rozepsany < 0 ? int(radky.size()) - 1 : rozepsany;
        // With three rows, chybny is 1 when the second one threw, and 3 - 1 = 2 when navic or the
        // commit did.
        const ParamLoad& n = std::data(radky)[chybny].nacteni;
        reportParamTableFailure(QLatin1String(n.table), n.routine, n.message, errorText(e));
        return false;
    }
    size_t i = 0;
    for (const NacitanyRadek& r : radky) r.radek = std::move(prectene[i++]);
    return true;
}

void TModulForma::ResetCis()
{
    for (const Ciselnik& c : ciselniky_) c.tabulka->Close();
}

void TModulForma::NactiCiselniky(bool nactiCis1)
{
    for (const Ciselnik& c : ciselniky_)
        if (c.priStartu) NactiCis(*c.tabulka, c.kod, c.klice, nactiCis1);
}
void TModulForma::PoNacteniCiselniku() {}
bool TModulForma::NacitatNastaveni() const { return true; }
bool TModulForma::NacitatPriOtevreni() const { return true; }

bool TModulForma::ZajistiParametry()
{
    // nacita_ turns away a call made from inside the running load, even if OznacParametry(false)
    // has set cekaji_ again meanwhile.
    if (!cekaji_ || nacita_ || !transakce_->database().connected()) return false;
    nacita_ = true;
    // Clears nacita_ on every way out: early return, success or exception.
    struct Konec {
        bool& b;
        ~Konec() { b = false; }
    } konec{nacita_};
    // Tried once per opening: a failure has been reported and ends the program.
    cekaji_ = false;
    try {
        // On false the code lists stay as they were and PoNacteniCiselniku is not run.
        if (!NactiParametry()) return false;
        ResetCis();
        NactiCiselniky(false);
        PoNacteniCiselniku();
        return true;
    } catch (const std::exception& e) {
        const QString popis = QStringLiteral("Chyba inicializace parametrů - ") + popis_.slovoModulu;
        const QString chyba = QString::fromUtf8(e.what());
        if (DataModule1) DataModule1->ZapisDenik1(QString(), QString(), QStringLiteral("NactiCisNast"), popis, chyba);
        ZapisLog(chyba);
        ui::ShowMessage(popis + QLatin1Char('\r') + chyba);
        return false;
    }
}
void TModulForma::NastavCis(const QString& kod, MemTable*& tabulka, QString& klice)
{
    const Ciselnik* c = ciselnik(kod);
    if (!c) return;
    if (!c->tabulka->isActive()) NactiCis(*c->tabulka, c->kod, c->klice);
    tabulka = c->tabulka;
    klice = c->klice;
}

void RegistrujModulovouFormu(TModulForma* forma)
{
    if (!forma) return;
    auto& formy = registrForem();
    // Modules are told apart by textNacitani alone, so each needs its own status text or the later
    // form is silently left out.
    const bool uz = std::any_of(formy.begin(), formy.end(), [forma](const TModulForma* f) {
        return f == forma || f->popis().textNacitani == forma->popis().textNacitani;
    });
    if (!uz) formy.push_back(forma);
}

// For a form that was never added this does nothing, which the destructor relies on.
void OdregistrujModulovouFormu(TModulForma* forma) { std::erase(registrForem(), forma); }

// This is the live vector: adding or destroying a form during a walk can invalidate the iterators.
const std::vector<TModulForma*>& ModuloveFormy() { return registrForem(); }

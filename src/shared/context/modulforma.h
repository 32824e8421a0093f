#pragma once
// The base of the hidden module forms (accounting, stock, production, payroll,
// assets, office, real estate). Each form owns one transaction on its database
// and has its parameter records loaded when a firm or a year is opened
// (TFormH02::NactiCisNast), or at their first use since for a module nothing
// of the start needs (NacitatPriOtevreni); its code-list caches are then emptied, and each
// loads at its first look-up (the menu command that reloads the code lists
// loads them all at once). The code that creates the forms registers them, in
// the order of the start-up; the loading walks that registry.
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace db { class Transaction; }
class MemTable;
class ParamRow;
struct ParamLoad;

class TModulForma : public QObject {
    Q_OBJECT
public:
    // The database the form's transaction works on.
    enum class Databaze { Firma, Reality };

    // What the loading shows and reports for the form's module.
    struct Popis {
        QString textNacitani;    // status text while it loads: "Načítám nastavení (U)"
        QString slovoModulu;     // the module in the failure message: "účetnictví"
        bool prekreslit = false; // the window system repaints after the status text (once per loading)
        QString pismena = {};    // first letters of the code lists the form holds ("I" and "D" for "ID")
    };

    ~TModulForma() override;

    // Reads the module's parameter records anew. A record that cannot be read
    // is reported by the loader itself; false then stops the loading of the
    // later modules. Nothing to read by default.
    virtual bool NactiParametry();
    // Closes every cached list, so that each loads again at its next use.
    virtual void ResetCis();
    // Loads the lists cached from the start-up (`nactiCis1`: with their data;
    // otherwise they are only emptied and load at their first use).
    virtual void NactiCiselniky(bool nactiCis1);
    // What the module does after its code lists are loaded; nothing by default.
    virtual void PoNacteniCiselniku();
    // Whether the loading takes this form now; by default always.
    virtual bool NacitatNastaveni() const;
    // Whether the opening of a firm loads the form's parameters at once (by
    // default); a form that answers false has them loaded at their first use
    // since (ZajistiParametry), so the start spends nothing on a module the
    // user does not open. Its records' readers load them through it.
    virtual bool NacitatPriOtevreni() const;
    // Loads the parameters as the opening of a firm does (NactiParametry, the
    // code lists emptied, PoNacteniCiselniku) when the opening of a firm left
    // them to their first use and nothing has loaded them since; not while
    // they are being loaded, nor without an attached database. A failure is
    // reported as at the start (and ends the program); it is not tried again
    // before the next opening. False when nothing was loaded.
    bool ZajistiParametry();
    // Whether the opening of a firm left the parameters to their first use
    // and they have not been loaded since.
    bool ParametryCekaji() const { return cekaji_; }
    // The opening of a firm (false): the parameters of a form loaded at first
    // use wait for it; a loading of them, whoever ran it (true), ends the wait.
    void OznacParametry(bool nacteno) { cekaji_ = !nacteno; }
    // The in-memory table that holds the cached code list `kod` and its key
    // fields (one, or two joined by ";"), loading the list first when it is not
    // open. A list the form does not hold leaves both values as they were.
    virtual void NastavCis(const QString& kod, MemTable*& tabulka, QString& klice);

    const Popis& popis() const { return popis_; }

    // The parameter rows NactiParametry reads from the firm database: a
    // one-row table ("U001"), or this workstation's row of a table keyed by
    // its number (`klic` "CU"). The opening of a firm reads those of every
    // form it loads in one query.
    struct RadekParametru {
        const char* tabulka;
        const char* klic;
    };
    const std::vector<RadekParametru>& radkyParametru() const { return radkyParametru_; }

protected:
    // Needs the data module (DataModule1): throws std::logic_error without it.
    TModulForma(Databaze databaze, Popis popis, QObject* parent);

    // The form's own transaction on its database, started and ended by its
    // routines; each form names it after itself (`TransU01` …).
    std::unique_ptr<db::Transaction> transakce_;

    // Declares a cached code list: the in-memory table named after the list's
    // table (its code), its key fields, and whether the start-up loads it
    // (otherwise it loads at its first use). Declared in the constructor, in
    // the order of loading; the table must outlive the form's use of it.
    void pridejCiselnik(MemTable& tabulka, const QString& klice, bool priStartu);
    // Declares a parameter row (radkyParametru), in the constructor.
    void pridejRadekParametru(const char* tabulka, const char* klic = nullptr) { radkyParametru_.push_back({tabulka, klic}); }
    // The declared list `kod` (upper case), or null.
    struct Ciselnik {
        QString kod;
        MemTable* tabulka;
        QString klice;
        bool priStartu;
    };
    const Ciselnik* ciselnik(const QString& kod) const;

    // One parameter row of a joint load and the row that takes the result.
    struct NacitanyRadek {
        const ParamLoad& nacteni;
        ParamRow& radek;
    };
    // Reads the rows, in their order, in one guarded transaction of the form
    // (each as loadParamRow reads it, after-read rules included), then runs
    // `navic` in the same transaction for reads of the caller's own, and
    // commits: one transaction instead of one per row. All rows take their
    // results, or none does: a failure is reported as loadParamRow reports it,
    // naming the row that failed, whose index comes back in `chybny`; false then.
    bool nactiRadky(std::initializer_list<NacitanyRadek> radky, int& chybny,
                    const std::function<void(db::Transaction&)>& navic = {});

private:
    Popis popis_;
    std::vector<Ciselnik> ciselniky_;
    std::vector<RadekParametru> radkyParametru_;
    bool cekaji_ = false, nacita_ = false;
};

// Adds a form at the end of the registry. A form already there, or a second
// form of a module already there (the same status text), is not added: the
// first one stays, as the module's global pointer does. A form leaves the
// registry when it is destroyed.
void RegistrujModulovouFormu(TModulForma* forma);
void OdregistrujModulovouFormu(TModulForma* forma);
// The registered forms in the order they were registered.
const std::vector<TModulForma*>& ModuloveFormy();

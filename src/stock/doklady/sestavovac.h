#pragma once
// Composes the rows of a written stock document from the edited document and
// inserts them into the caller's transaction: the head (and the receiving head
// of a transfer), every line row (goods, transfer receipt, fees, fee totals,
// the cash advance, acquisition costs), the serial numbers, the document log,
// supplier prices and new cost items. The stock cards follow the lines through
// the database; the transaction's context tells the database which document
// it is while the rows go in.
#include <QDate>
#include <QHash>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>
#include <QString>
#include <QVariant>
#include <memory>
#include "stock/doklady/pamet.h"
#include "stock/doklady/prikaz.h"
#include "documents/sklad/zapisradku.h"
#include "documents/ts003.h"

namespace db { class Query; class Transaction; }

namespace stock::doklady {

class SestavovacDokladu {
public:
    SestavovacDokladu(db::Transaction& tr, PametDokladu& p, const TS003Rec& s003, const OknoDokladu& okno);
    ~SestavovacDokladu();

    // Writes every row of the document. A database refusal is raised as
    // db::DbError (a too long text names its column); a row for a table that
    // is not written yet raises ChybiZapis.
    void Zapis();

    int pocetRadku() const { return radek_; }   // S022 rows of the issuing half

    // The copy of the document in the next year's database: the document's own
    // rows only, without the item master, supplier prices and change queue;
    // its lines take the values `prvni` (the composer of this year's copy,
    // which wrote first) gave them.
    void nastavDalsiRok(bool dalsiRok, const SestavovacDokladu* prvni = nullptr)
    {
        dalsiRok_ = dalsiRok;
        prvni_ = prvni;
    }
    // Kit rows of a sale went into the daily production (the material issue
    // for them can follow).
    bool zapsanoV038() const { return zapsanoV038_; }
    // What the user is told after the commit (a cancelled material issue).
    const QStringList& hlaseni() const { return hlaseni_; }

private:
    void nactiNastaveni();
    void zapisHlavu();
    void zapisHlavuPrijmu();
    void zapisLog();
    void zapisRadky();
    void zapisRadekZbozi();
    // Whether the card of the warehouse and item holds less on stock than the
    // issue takes: such an issue waits for its valuation (see zapisRadekZbozi).
    // The value a goods line takes instead of the card's average: the return
    // of a known sale its cost, a production receipt its job's material.
    void ocenRadekZbozi(Currency mnoz, int sklad);
    // Writes the line the writer holds; in the next year's copy with the
    // values this year's got.
    doklad::ZapsanyRadek provedRadek();
    void prevodNaPolozku(const QString& cislo, int sklad);
    void zapisPrijemPrevodu(const doklad::ZapsanyRadek& vydej);
    void zapisPoplatek(const QString& polozka, Currency mnoz, Currency poplatek, bool souhrn);
    void pridejDoSouhrnu(const QString& typ, Currency poplatek, Currency mnoz);
    void zapisSouhrnPoplatku();
    void zapisZalohu();
    void zapisNaklady();
    void zalozNakladovouPolozku();
    void zapisEvidCisla();
    void zapisDodavatelskouCenu();
    void zapisPolozkuZakazky();
    void zapisVyrobuRadku();
    void zapisVyrobuPoRadcich();
    void zkontrolujCiziRadky();

    QString text(const MemTable& t, const char* pole) const;
    Currency castka(const MemTable& t, const char* pole) const;
    int64_t cislo(const MemTable& t, const char* pole) const;

    db::Transaction& tr_;
    PametDokladu& p_;
    const TS003Rec& s003_;
    const OknoDokladu& okno_;

    QString typ_, dp_, dpPrijmu_;
    int64_t doklad_ = 0;
    int druhDp_ = 0;
    int cu_ = 0;
    int skladHlavy_ = 0, cilovySklad_ = 0;
    QString sc02Stred_, sc02Anal_, sc02Vykon_, sc02Zakazka_;
    int radek_ = 0;
    bool dalsiRok_ = false;
    QDate denVyroby_;                                   // S091 DATSPLAT of a receipt or issue of production
    std::vector<std::pair<QString, QString>> prikazy_;  // production orders served, with the line's order number
    bool zapsanoV038_ = false, zmenenoV038_ = false;
    int64_t dokladMat_ = 0;
    QStringList hlaseni_;
    std::unique_ptr<VkladRadku> hlavaSql_;
    std::unique_ptr<doklad::TZapisRadkuSkladu> radekSql_;
    // What the writer made of each line (document, line): the next year's copy takes it.
    std::map<std::pair<int64_t, int>, doklad::ZapsanyRadek> zapsane_;
    const SestavovacDokladu* prvni_ = nullptr;
    int64_t zapisDoklad_ = 0;   // the document of the line being written (a transfer's receipt leg has its own)
    // The quantity of a production receipt's lines of each job not yet written.
    std::map<int64_t, Currency> vyrobaZakazek_;
};

} // namespace stock::doklady

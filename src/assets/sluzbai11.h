#pragma once
// The data work of the fixed-asset register without widgets: the card in
// memory (the columns of I020 by name plus the values shown beside them), its
// derived values, its two depreciation plans, the checks before a movement is
// written and the write of one movement (the card, its plans, the price change,
// the movement row and the reserved numbers). The window TFormI11 only shows and
// edits; headless tests drive this directly.
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>
#include "assets/odpisy.h"
#include "assets/uzaverkaim.h"
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

// One asset card: the columns of I020 (upper case) and the values never stored
// (NAZEVDRUH, PUVPORCENA, ZMENACENY, OPRAVKYD, ZUSTCENAD, OPRAVKYU, ZUSTCENAU …).
struct KartaIM {
    QVariantMap pole;
    QString text(const char* n) const { return pole.value(QLatin1String(n)).toString().trimmed(); }
    Currency castka(const char* n) const;
    int cislo(const char* n) const { return pole.value(QLatin1String(n)).toInt(); }
    qint64 velke(const char* n) const { return pole.value(QLatin1String(n)).toLongLong(); }
    QDate datum(const char* n) const { return pole.value(QLatin1String(n)).toDate(); }
    void nastav(const char* n, const QVariant& v) { pole.insert(QLatin1String(n), v); }
    void nastav(const char* n, Currency c) { pole.insert(QLatin1String(n), QVariant::fromValue(c)); }
};

// A movement of the register read back for the page "Doklady".
struct PohybIM {
    qint64 doklad = 0;
    int radek = 0;
    int obdobi = 0;
    QString dp;
    qint64 invCis = 0;
    QString nazev;
    QDate datZapis;
    Currency porizCena, opravkyU, odpisy;
};

class TSluzbaMajetku : public TSluzbaKnihy {
public:
    // The register's working period from the asset parameters.
    static ObdobiRegistru Registr();

    // A new card of an entry: the document number offered, nothing else.
    static KartaIM NovaKarta(qint64 doklad);
    // The stored card; none when there is no such card.
    std::optional<KartaIM> NactiKartu(qint64 invCis) const;
    // Its stored plans and movements.
    DanovyPlan NactiDanovyPlan(qint64 invCis) const;
    UcetniPlan NactiUcetniPlan(qint64 invCis) const;
    // The movements of the card, or of the whole register when `invCis` is 0.
    std::vector<PohybIM> NactiPohyby(qint64 invCis) const;

    // The next number of the asset series `kniha` without reserving it; 0 when
    // the series is not set up.
    qint64 NabidniCislo(int kniha) const;
    // The kind's name and depreciation type (IC01); false when no such kind.
    bool Druh(const QString& druh, QString& nazev, QString& odp, int& dobaOdp) const;
    // The movement's name (IC02); false when no such movement.
    bool Pohyb(const QString& dp, QString& nazev) const;
    // The centre's name (HC51) and the name of the centre's analytics (HC52);
    // false when the list has no such row.
    bool Stredisko(const QString& stred, QString& nazev) const;
    bool Analytika(const QString& stred, const QString& anal, QString& nazev) const;
    // Whether the code list HC51 or HC52 has rows (the card shows its field only then).
    bool MaStrediska() const;
    bool MaAnalytiky() const;
    // The lists of the card's other data beside the centre: the outputs (HC53),
    // the job orders (V021) and the responsible persons (HC56), by table code.
    // A list the firm's database does not have counts as empty.
    bool MaRadky(const QString& seznam) const;
    // The selects the card's pickers show: the classification items of a rate
    // year (:ROK), the depreciation groups of a rate year (:ROK) and the
    // analytics of one centre (:STRED).
    static QString DotazPolozekSkp();
    static QString DotazSkupin();
    static QString DotazAnalytikStrediska();
    // The name shown beside the card's output, job order or responsible person;
    // empty when the list has no such row.
    QString NazevVykonu(const QString& vykon) const;
    QString NazevZakazky(const QString& zakazka) const;
    QString NazevOdpMista(const QString& cisOdp) const;
    // The period of a depreciation group (IC04) of the rate year; 0 when none.
    int DobaSkupiny(int rokSazeb, QChar skupina) const;
    // The rates of every group, read once.
    const ZdrojSazeb& Sazby() const;

    // The derived values: with `reset` the price becomes every entry price and
    // the depreciation sums start at zero; the price change of movements 30-33,
    // half of the year's tax depreciation for a disposal, accumulated and
    // remaining values.
    static void PrepoctiKartu(KartaIM& k, int dp, bool reset, Currency cena);
    // Both plans rebuilt from the card by its kind and methods; the card takes
    // their totals and its derived values.
    void PrepoctiPlany(KartaIM& k, int dp, DanovyPlan& danovy, UcetniPlan& ucetni) const;
    // A price change of movement 30-33 (amount in ZMENACENY, the card loaded
    // for the movement): the plans recalculated from the register year or
    // period. `varovani` gets the message of a decrease above the price, which
    // refuses the change.
    bool ZmenaCeny(KartaIM& k, int dp, DanovyPlan& danovy, UcetniPlan& ucetni, QString& chyba) const;

    // The check of an entry before writing: empty when it passes, else the message.
    QString Kontrola(const KartaIM& k, int dp) const;
    // The longest depreciation period the register takes: 1 200 (months, 100
    // years), beyond any asset's life and within what the card keeps.
    static constexpr qint64 kNejdelsiOdpisovani = 1200;
    // Why a depreciation period (DOBAUODP in months, DOBADODP) cannot be
    // taken: empty when it is 0 to kNejdelsiOdpisovani, else the message.
    static QString ChybaDobyOdpisovani(const QString& pole, qint64 doba);
    // The same for both periods of a card (a correction and every movement).
    static QString ChybaDobyOdpisovani(const KartaIM& k);

    // Writes one movement `dp` of the card (99: the correction of the card) in
    // the given transactions: reserves the document number (and the inventory
    // number when the offered one `invCisNabidnute` is kept), writes the card,
    // its plans, the price change and the movement row. Throws on failure.
    // With `uctovat` the movement's document is posted to the journal as well;
    // `bezPravidla` then gets its lines that no posting rule covers.
    void Zapis(TTransakceKnihy& t, KartaIM& k, const DanovyPlan& danovy, const UcetniPlan& ucetni, int dp,
               qint64 invCisNabidnute, int cu, bool uctovat = false,
               std::vector<PohybBezPravidla>* bezPravidla = nullptr) const;

private:
    mutable std::optional<ZdrojSazeb> sazby_;
};

#pragma once
#include "shared/context/globaly.h"
// The hidden real-estate service form: it loads the real-estate parameters
// (R001 of the real-estate database) into `TR001`. Created at start-up only
// when the real-estate database is enabled; lives until the program ends.
#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>
#include "shared/records/paramrow.h"
#include "platform/currency.h"
#include "shared/context/modulforma.h"
#include "books/provadecukonu.h"

// The columns of R001, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h).
#define TR001_SLOUPCE(F, C)                                                                                     \
    /* the module's period; Rok follows the firm's year */                                                      \
    F(int16_t, Mes, "MES", 1, Plain)                                                                            \
    F(int16_t, Rok, "ROK", firmYear(2016), Plain)                                                               \
    F(int16_t, RokV, "ROKV", firmYear(2015), Plain)  /* billing year of the service-charge settlement */        \
    F(int32_t, CisOrg, "CISORG", None, Plain)  /* the organisation's number in the SIPO collection */           \
    /* open period of the SIPO change batches */                                                                \
    F(int16_t, SipoMes, "SIPOMES", 1, Plain)                                                                    \
    F(int16_t, SipoRok, "SIPOROK", firmYear(2016), Plain)                                                       \
    F(int16_t, SipoZpus, "SIPOZPUS", None, Plain)                                                               \
    F(int32_t, SipoDavka, "SIPODAVKA", 1, Plain)  /* number of the next change batch */                         \
    /* issue and due date of settlement invoices */                                                             \
    F(QDate, DatVyst, "DATVYST", None, Plain)                                                                   \
    F(QDate, DatSplat, "DATSPLAT", None, Plain)                                                                 \
    /* rent per m2 by flat category */                                                                          \
    F(Currency, Sazba1, "SAZBA1", None, Plain)                                                                  \
    F(Currency, Sazba2, "SAZBA2", None, Plain)                                                                  \
    F(Currency, Sazba3, "SAZBA3", None, Plain)                                                                  \
    F(Currency, Sazba4, "SAZBA4", None, Plain)                                                                  \
    F(Currency, Sazba5, "SAZBA5", None, Plain)                                                                  \
    F(double, MesKoef, "MESKOEF", None, Plain)  /* monthly coefficient of rent by section 6 */                  \
    /* codes of the overhead items, at most 3 */                                                                                             \
    F(QString, KodSRez1, "KODSREZ1", None, Cut(3))                                                              \
    F(QString, KodSRez2, "KODSREZ2", None, Cut(3))                                                              \
    F(QString, KodSRez3, "KODSREZ3", None, Cut(3))                                                              \
    F(QString, KodSRez4, "KODSREZ4", None, Cut(3))                                                              \
    F(QString, KodSRez5, "KODSREZ5", None, Cut(3))                                                              \
    F(QString, KodSRez6, "KODSREZ6", None, Cut(3))                                                              \
    F(QString, KodSRez7, "KODSREZ7", None, Cut(3))                                                              \
    F(QString, KodSRez8, "KODSREZ8", None, Cut(3))                                                              \
    F(QString, KodSRez9, "KODSREZ9", None, Cut(3))                                                              \
    /* names of the overhead items, at most 40 */                                                                                            \
    F(QString, NazevRez1, "NAZEVREZ1", None, Cut(40))                                                           \
    F(QString, NazevRez2, "NAZEVREZ2", None, Cut(40))                                                           \
    F(QString, NazevRez3, "NAZEVREZ3", None, Cut(40))                                                           \
    F(QString, NazevRez4, "NAZEVREZ4", None, Cut(40))                                                           \
    F(QString, NazevRez5, "NAZEVREZ5", None, Cut(40))                                                           \
    F(QString, NazevRez6, "NAZEVREZ6", None, Cut(40))                                                           \
    F(QString, NazevRez7, "NAZEVREZ7", None, Cut(40))                                                           \
    F(QString, NazevRez8, "NAZEVREZ8", None, Cut(40))                                                           \
    F(QString, NazevRez9, "NAZEVREZ9", None, Cut(40))                                                           \
    /* stock items of the rent invoice lines */                                                                 \
    F(QString, PolZalohy, "POLZALOHY", "PZAL1", Plain)                                                          \
    F(QString, PolNajem, "POLNAJEM", "PNAJ1", Plain)                                                            \
    F(QString, PolNajemP, "POLNAJEMP", "PNAJ2", Plain)                                                          \
    F(QString, SlozkaSmluv, "SLOZKASMLUV", None, Plain)

// The real-estate parameters read by the rent billing and the settlement.
struct TR001Rec {
    int32_t Obdobi = 0;  // Rok * 100 + Mes
    // fixed, never taken from the table
    int16_t kMetraz = 1;
    int16_t kZalohy = 1;
    TR001_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    // Until R001 is read the monthly coefficient holds its usual value.
    TR001Rec() { MesKoef = 0.00375; }

    PARAM_RECORD_FUNCTIONS(TR001Rec)
};


class TFormR01 : public TModulForma {
    Q_OBJECT
public:
    // Works on the real-estate database of `DataModule1` (`DBReal`), which must exist.
    explicit TFormR01(QObject* parent = nullptr);
    ~TFormR01() override;

    // With `otevrit` (or when nothing was read yet) reads the one row of R001,
    // writing the default row first when the table is empty, and keeps the
    // row's year equal to the firm's working year; then copies it into
    // `TR001`. A table that cannot be read is reported and ends the program:
    // false.
    bool NactiR001(bool otevrit);
    void NaplnR001(ParamRow& radek) const;
    // The row, reread; loaded only while the real-estate database is enabled
    // (`TH002.QXRealOpen` = 1).
    bool NactiParametry() override;
    bool NacitatNastaveni() const override;
    // "Uložit změny": writes the edited copy of the row and reads it again.
    TVysledekUkonu ZapisR001(const ParamRow& r001);
    // Closes the SIPO batch (with `posunObdobi` also the period) and reads the
    // row again.
    TVysledekUkonu UzaverkaSIPO(bool posunObdobi);

    ParamRow DatR001;   // the row as read (texts of the statements, SIPO folders)

private:
    std::unique_ptr<db::Transaction>& TransR01 = transakce_;
};


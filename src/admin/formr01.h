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

// The real-estate parameters read by the rent billing and the settlement.
struct TR001Rec {
    int32_t Obdobi = 0;                // Rok * 100 + Mes
    int16_t Mes = 0, Rok = 0;          // the module's period; Rok follows the firm's year
    int16_t RokV = 0;                  // billing year of the service-charge settlement
    int32_t CisOrg = 0;                // the organisation's number in the SIPO collection
    int16_t SipoMes = 0, SipoRok = 0;  // open period of the SIPO change batches
    int16_t SipoZpus = 0;
    int32_t SipoDavka = 0;             // number of the next change batch
    QDate DatVyst, DatSplat;           // issue and due date of settlement invoices
    Currency Sazba1, Sazba2, Sazba3, Sazba4, Sazba5;   // rent per m2 by flat category
    double MesKoef = 0.00375;          // monthly coefficient of rent by section 6
    QString KodSRez1, KodSRez2, KodSRez3, KodSRez4, KodSRez5, KodSRez6, KodSRez7, KodSRez8, KodSRez9;   // at most 3
    QString NazevRez1, NazevRez2, NazevRez3, NazevRez4, NazevRez5, NazevRez6, NazevRez7, NazevRez8,
        NazevRez9;                     // at most 40
    QString PolZalohy, PolNajem, PolNajemP;   // stock items of the rent invoice lines
    int16_t kMetraz = 1, kZalohy = 1;  // fixed, never taken from the table
    QString SlozkaSmluv;

    // The fields copied from the columns of R001.
    static const std::vector<RecordField<TR001Rec>>& pole();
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

    ParamRow DatR001;   // the row as read (texts of the statements, SIPO folders)

private:
    std::unique_ptr<db::Transaction>& TransR01 = transakce_;
};


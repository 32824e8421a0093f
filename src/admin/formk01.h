#pragma once
#include "shared/context/globaly.h"
// The hidden office service form: it loads the office parameters (K001) into
// `TK001`, lends the office module's SMTP server to the login context when the
// workstation has none, and keeps the office code-list cache. Created once at
// start-up, after the asset form; lives until the program ends.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>
#include "shared/context/modulforma.h"
#include "shared/records/paramrow.h"

// The office parameters read by the vehicle log book and the business trips.
struct TK001Rec {
    int16_t KnihaDoP = 0, KnihaOdP = 0;   // books numbering received and sent post
    int16_t TiskSazby = 0;
    int16_t Zpusob = 0;                    // trips: 1 one by one, 2 in bulk, 3 summary
    QString Misto;                         // usual place of departure, at most 40
    int16_t KnihaPokl = 0;                 // cash book of trip expenses
    QString DP_CestPrik;                   // movement kind of trip payments, at most 2
    int16_t ZaokrCest = 0;                 // per-km amount: 0 crowns, 1 tenths, 2 hundredths
    QString SMTP_host, SMTP_user, SMTP_pasw;   // at most 40 each; the password is never shown
    QString SMTP_port;                     // at most 10
    QString SMTP_mail, SMTP_name;          // at most 50 each

    // The fields copied from the columns of K001.
    static const std::vector<RecordField<TK001Rec>>& pole();
};


class TFormK01 : public TModulForma {
    Q_OBJECT
public:
    // Works on the firm database of `DataModule1`, which must exist.
    explicit TFormK01(QObject* parent = nullptr);
    ~TFormK01() override;

    // With `otevrit` (or when nothing was read yet) reads the one row of K001,
    // writing the default row first when the table is empty; then copies it
    // into `TK001` and applies the SMTP fallback. A table that cannot be read
    // is reported and ends the program: false.
    bool NactiK001(bool otevrit);
    void NaplnK001(ParamRow& radek) const;

    // The row, reread.
    bool NactiParametry() override;
    // Office code-list cache (KC06 vehicles, KC07 routes, KC08 purposes, KC09
    // per-diem rates): the in-memory lists are defined when their tables
    // exist; until then the base's empty loading and reset serve.

    ParamRow DatK001;   // the row as read

private:
    std::unique_ptr<db::Transaction>& TransK01 = transakce_;
};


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
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "shared/context/modulforma.h"
#include "shared/records/paramrow.h"

// The columns of K001, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h).
#define TK001_SLOUPCE(F, C)                                                                                     \
    /* books numbering received and sent post */                                                                \
    F(int16_t, KnihaDoP, "KNIHADOP", 1, Plain)                                                                  \
    F(int16_t, KnihaOdP, "KNIHAODP", 1, Plain)                                                                  \
    F(int16_t, TiskSazby, "TISKSAZBY", 1, Plain)                                                                \
    F(int16_t, Zpusob, "ZPUSOB", 2, Plain)  /* trips: 1 one by one, 2 in bulk, 3 summary */                     \
    F(QString, Misto, "MISTO", TH002.Misto.str(), Cut(40))  /* usual place of departure, at most 40 */          \
    F(int16_t, KnihaPokl, "KNIHAPOKL", 1, Plain)  /* cash book of trip expenses */                              \
    F(QString, DP_CestPrik, "DP_CESTPRIK", "59", Cut(2))  /* movement kind of trip payments, at most 2 */       \
    F(int16_t, ZaokrCest, "ZAOKRCEST", 0, Plain)  /* per-km amount: 0 crowns, 1 tenths, 2 hundredths */         \
    /* at most 40 each; the password is never shown */                                                          \
    F(QString, SMTP_host, "SMTP_HOST", None, Cut(40))                                                           \
    F(QString, SMTP_user, "SMTP_USER", None, Cut(40))                                                           \
    F(QString, SMTP_pasw, "SMTP_PASW", None, Cut(40))                                                           \
    F(QString, SMTP_port, "SMTP_PORT", None, Cut(10))  /* at most 10 */                                         \
    /* at most 50 each */                                                                                       \
    F(QString, SMTP_mail, "SMTP_MAIL", None, Cut(50))                                                           \
    F(QString, SMTP_name, "SMTP_NAME", None, Cut(50))

// The office parameters read by the vehicle log book and the business trips.
struct TK001Rec {
    TK001_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    PARAM_RECORD_FUNCTIONS(TK001Rec)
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
    // The parameter window's row written as one piece of work, then read again.
    TVysledekUkonu ZapisK001(const ParamRow& k001);
    // Office code-list cache, each list read at its first use: vehicles KC06,
    // routes KC07, trip purposes KC08 and per-diem rates by validity KC09.
    MemTable KC06{QStringLiteral("KC06")};
    MemTable KC07{QStringLiteral("KC07")};
    MemTable KC08{QStringLiteral("KC08")};
    MemTable KC09{QStringLiteral("KC09")};

    ParamRow DatK001;   // the row as read

private:
    std::unique_ptr<db::Transaction>& TransK01 = transakce_;
};


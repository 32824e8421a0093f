#pragma once
#include "shared/context/globaly.h"
// The hidden production service form: the production parameters (V001) in TV001,
// their write, and the workstation's job book. The production module keeps no
// code-list cache of its own.
#include <QVariant>
#include <memory>
#include "books/provadecukonu.h"
#include "shared/context/modulforma.h"
#include "shared/records/paramrow.h"

class TFormV01 : public TModulForma {
    Q_OBJECT
public:
    // Works on the firm database of `DataModule1`, which must exist.
    explicit TFormV01(QObject* parent = nullptr);
    ~TFormV01() override;
    // The row read again (`otevrit`) or the held one copied into TV001, then the
    // workstation's job book applied; an empty table gets its row of defaults.
    bool NactiV001(bool otevrit);
    // The row, reread.
    bool NactiParametry() override;
    // Loaded at their first use (TV001, DatV001), not by the opening of a firm:
    // nothing the start shows needs them.
    bool NacitatPriOtevreni() const override { return false; }
    // Writes the edited row (found by the job book it was loaded with), then reloads TV001.
    TVysledekUkonu ZapisV001(const ParamRow& v001);

    // The row as last read.
    ParamRow DatV001;

private:
    std::unique_ptr<db::Transaction>& TransV01 = transakce_;
    QVariant knihaNactena_;
    bool nacteno_ = false;
};
